/*
 * Checks ValidateInput, which decides whether a panel can be executed and returns what the window
 * has to do about it: messages, texts to write into boxes, and the box to focus. Each table case
 * alters one valid panel, and the result is compared in full with the expected effects. The checks
 * run in a fixed order and stop at the first failure, so a case has to satisfy all earlier checks
 * to reach its own. Two further tests use Celsius captions, where limits and suggestions pass
 * through unit conversion.
 */
#include "selection/panel/ValidateInput.h"

#include "engine/air/MoistAirState.h"
#include "platform/runtime/Format.h"
#include "tests/selection/panel/PanelFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <vector>

using namespace selvane;
using namespace selvane::selection;
using namespace selvane::selection::testing;

namespace {

// The icon is part of the comparison. Requests to provide or correct a value carry the information
// icon, as does the notice that the static pressure was set to zero.
PanelEffect Info(std::string text) {
    return {PanelEffect::Kind::Message, {std::move(text), NoticeIcon::Information}, {}, {}};
}
// Messages about a value outside its limits carry no icon, so swapping this helper with Info makes
// a case fail even when the text is right.
PanelEffect Plain(std::string text) {
    return {PanelEffect::Kind::Message, {std::move(text), NoticeIcon::None}, {}, {}};
}
// Describes a correction the window is to write into a box. The validation returns it as an
// effect, in sequence with the messages.
PanelEffect Set(std::string box, std::string text) {
    return {PanelEffect::Kind::SetText, {}, std::move(box), std::move(text)};
}

// The suggestion a failed wet bulb writes: the wet bulb at 50 % relative humidity, one decimal.
std::string Suggestion(double dryBulbF, double altitudeFt) {
    // Takes Fahrenheit and feet whatever the captions of the panel are. The expected value comes
    // from the same engine function, so the cases check which inputs are passed and how the result
    // is formatted, not the wet bulb calculation itself.
    return rt::Format(engine::WetBulbTemperature(dryBulbF, 50, altitudeFt), "#0.0");
}

// Ends inside the open bracket; a case appends the temperature caption, the closing bracket and
// the two limits.
constexpr const char* kWetBulbLead = "Entering Wet Bulb Temp. for Cooling Coil is outside the limits : [ ";
// Belongs to a failure of the wet bulb band, where the suggestion is written into the box. A
// failure of the KRVE catalogue row does not have it, because no value is suggested there.
constexpr const char* kSuggestionLine = "\r\nValue at 50% Relative Humidity is move to the input box";

struct ValidateCase {
    const char* name;
    // Edits a fresh valid panel in place, so a case states just what differs from a passing unit.
    std::function<void(PanelSnapshot&)> change;
    // Passing does not mean an empty effect list: an oversized cooling pressure drop is reported
    // and still passes.
    bool passed;
    std::vector<PanelEffect> effects;
    // Stays empty when no box is to be focused, which is how the cases with a value outside its
    // limits end, apart from those about the quantity.
    std::string focus = {};
    // Holds the KRVE wet bulb limits in Fahrenheit, as stored. Without a value the row check is
    // skipped and the band alone applies.
    std::optional<StoredLimits> krveRow = std::nullopt;
};
// Lets a failing case be reported by its name; the structure holds a std::function, which has no
// readable printed form.
void PrintTo(const ValidateCase& c, std::ostream* os) {
    *os << c.name;
}

class ValidateInputTest : public ::testing::TestWithParam<ValidateCase> {};

TEST_P(ValidateInputTest, StopsAtTheFirstFailedCheckWithItsMessage) {
    const ValidateCase& c = GetParam();
    PanelSnapshot panel = ValidPanel();
    c.change(panel);
    // The record the window already holds. Its tag must be replaced by the panel's, while noman,
    // which the panel does not have, must survive the validation.
    engine::UnitRecord current;
    current.unitTag = "OLD";
    current.noman = "kept";
    const ValidationOutcome outcome = ValidateInput(panel, QbraLimits(), c.krveRow, kConversions, current);
    EXPECT_EQ(outcome.passed, c.passed);
    // Compares the complete sequence, so a second message after the first failure, or a correction
    // placed before its message, fails the case.
    EXPECT_EQ(outcome.effects, c.effects);
    EXPECT_EQ(outcome.focus, c.focus);
    // The resulting unit is examined for passing cases alone; a failed validation is judged by its
    // effects and focus.
    if (c.passed) {
        EXPECT_EQ(outcome.unit.noman, "kept"); // members the panel does not hold stay
        // The tag as the box shows it: up to a zero byte, at most 12 characters.
        EXPECT_EQ(outcome.unit.unitTag, std::string(engine::TextUpToZeroByte(panel.unitTag)).substr(0, 12));
    }
}

// Several cases settle which check comes first. A wet bulb of 80 equals the dry bulb and also
// exceeds the band, yet the air temperature message appears. An empty leaving water reads as zero
// and is reported against the entering water, not against its lower limit of 40. For the quantity,
// 40000 exceeds the 16-bit maximum of 32767, and 2.5 is refused here although CopyPanelToUnit
// alone would round it to 2. "1E999" exceeds the range of a double and ends as an altitude outside
// its limits.
INSTANTIATE_TEST_SUITE_P(Checks, ValidateInputTest,
                         ::
                             testing::Values(ValidateCase{"EveryValueInsideItsLimits",
                                                          [](PanelSnapshot&) {},
                                                          true,
                                                          {}},
                                             ValidateCase{"UnitTagOfBlanks",
                                                          [](PanelSnapshot& p) { p.unitTag = "   "; },
                                                          false,
                                                          {Info("Please provide Unit Tag to proceed")},
                                                          "txtUnitTag"},
                                             // A default tag never written: the box shows nothing.
                                             ValidateCase{
                                                 "UnitTagOfZeroBytes",
                                                 [](PanelSnapshot& p) { p.unitTag = std::string(12, '\0'); },
                                                 false,
                                                 {Info("Please provide Unit Tag to proceed")},
                                                 "txtUnitTag"},
                                             ValidateCase{"UnitTagTypedBeforeZeroBytes",
                                                          [](PanelSnapshot& p) {
                                                              // The tag is 18 characters long, but the text before
                                                              // the first zero byte is not blank, so it passes and
                                                              // "FCU-01" is what the unit receives.
                                                              p.unitTag = "FCU-01" + std::string(12, '\0');
                                                          },
                                                          true,
                                                          {}},
                                             ValidateCase{
                                                 "WetBulbEqualToDryBulb",
                                                 [](PanelSnapshot& p) { p.cooling.EWB = "80"; },
                                                 false,
                                                 {Info("Please provide proper Entering Air Tempuratures")}},
                                             ValidateCase{"LeavingWaterEqualToEntering",
                                                          [](PanelSnapshot& p) { p.cooling.LWT = "45"; },
                                                          false,
                                                          {Info("Please provide proper Water Tempuratures")}},
                                             ValidateCase{"EmptyLeavingWaterFailsTheWaterTemperaturesFirst",
                                                          [](PanelSnapshot& p) { p.cooling.LWT = ""; },
                                                          false,
                                                          {Info("Please provide proper Water Tempuratures")}},
                                             ValidateCase{"WaterFlowBasisSkipsTheWaterTemperatures",
                                                          [](PanelSnapshot& p) {
                                                              // On the leaving water basis the same 45 °F in and
                                                              // out is refused. Here the leaving temperature is
                                                              // not an input of the selection, so the two are not
                                                              // compared, and 45 lies within its own limits of 40
                                                              // to 70.
                                                              p.coolingSide = WaterSide::WaterFlow;
                                                              p.cooling.LWT = "45";
                                                          },
                                                          true,
                                                          {}},
                                             ValidateCase{"EmptyPressureDropTakesTheMaximum",
                                                          [](PanelSnapshot& p) { p.cooling.WPD = ""; },
                                                          true,
                                                          {Set("txtWPD", "25")}},
                                             ValidateCase{"NoAirFlowOnTheAirFlowBasis",
                                                          [](PanelSnapshot& p) { p.airFlow = "0"; },
                                                          false,
                                                          {Info("Please provide Air Flow Rate as your choice "
                                                                "is to execute on AFR basis")},
                                                          "txtAFR"},
                                             ValidateCase{"NoTotalDutyOnItsBasis",
                                                          [](PanelSnapshot& p) {
                                                              p.basis = SelectionBasis::TotalDuty;
                                                              // Text that is no number reads as zero and so counts
                                                              // as not provided. The basis makes the duty
                                                              // compulsory; the air flow takes that place on the
                                                              // air flow basis.
                                                              p.cooling.TotCap = "abc";
                                                          },
                                                          false,
                                                          {Info("Please provide Total Duty as your choice is "
                                                                "to execute on Total Duty basis")},
                                                          "txtTotCap"},
                                             ValidateCase{"NoSensibleDutyOnItsBasis",
                                                          [](PanelSnapshot& p) {
                                                              p.basis = SelectionBasis::SensibleDuty;
                                                              // A negative duty is treated like a missing one, so
                                                              // the check asks for a value above zero and not
                                                              // merely for some number.
                                                              p.cooling.SenCap = "-5";
                                                          },
                                                          false,
                                                          {Info("Please provide Sensible Duty as your choice "
                                                                "is to execute on Sensible Duty basis")},
                                                          "txtSenCap"},
                                             ValidateCase{"NoWaterFlowOnItsBasis",
                                                          [](PanelSnapshot& p) {
                                                              p.coolingSide = WaterSide::WaterFlow;
                                                              // The flow is compulsory because the water flow side
                                                              // is chosen. The focus goes to the box that has to
                                                              // be filled.
                                                              p.cooling.WFR = "";
                                                          },
                                                          false,
                                                          {Info("Please provide Water Flow Rate as your "
                                                                "choice is to execute on WFR basis")},
                                                          "txtWFR"},
                                             ValidateCase{"AirFlowAboveItsLimit",
                                                          [](PanelSnapshot& p) { p.airFlow = "1600.5"; },
                                                          false,
                                                          {Plain("Air Flow is outside the limits : [ cfm ]  "
                                                                 "100 - 1600")}},
                                             ValidateCase{"AirFlowOutsideIsNotCheckedOnTheDutyBasis",
                                                          [](PanelSnapshot& p) {
                                                              p.basis = SelectionBasis::TotalDuty;
                                                              // Far above the limit of 1600, but on the total duty
                                                              // basis the air flow is not what the user asks for,
                                                              // so its limits are not applied. The duty of the
                                                              // valid panel, 12000, meets the basis.
                                                              p.airFlow = "5000";
                                                          },
                                                          true,
                                                          {}},
                                             ValidateCase{"ValuesEqualToTheirLimitsPass",
                                                          [](PanelSnapshot& p) {
                                                              // Both ends of a limit pair belong to the permitted
                                                              // range. The water temperatures below are set to the
                                                              // lower limit of one pair and the upper limit of the
                                                              // other, and still satisfy the rule that the leaving
                                                              // water is warmer.
                                                              p.airFlow = "1600";
                                                              p.altitude = "10000";
                                                              // The limit is the float 69.6f, about 69.5999985,
                                                              // slightly below the double 69.6. A plain comparison
                                                              // in double precision would therefore reject a value
                                                              // the user sees as equal to the limit.
                                                              p.cooling.EWB = "69.6";
                                                              p.cooling.EWT = "35";
                                                              p.cooling.LWT = "70";
                                                              p.cooling.WPD = "25";
                                                              // 0.25 is exact in binary, so this box meets its
                                                              // limit without any rounding, unlike the wet bulb
                                                              // above.
                                                              p.esp = "0.25";
                                                          },
                                                          true,
                                                          {}},
                                             ValidateCase{
                                                 "AltitudeAboveItsLimit",
                                                 [](PanelSnapshot& p) { p.altitude = "12000"; },
                                                 false,
                                                 {Plain(
                                                     "Altitude is outside the limits : [ Ft ]  0 - 10000")}},
                                             ValidateCase{
                                                 "DryBulbBelowItsLimit",
                                                 [](PanelSnapshot& p) {
                                                     p.cooling.EDB = "59.9";
                                                     // Lowered together with the dry bulb: the valid
                                                     // panel's 67 would exceed 59.9 and fail the air
                                                     // temperature check before the limit is reached. At
                                                     // 50 it is also outside the band of 63.5 to 69.6,
                                                     // which shows that the dry bulb limit is tested
                                                     // first.
                                                     p.cooling.EWB = "50";
                                                 },
                                                 false,
                                                 {Plain("Entering Dry Bulb Temp. for Cooling Coil is outside "
                                                        "the limits : [ °F ]  60 - 100")}},
                                             ValidateCase{"WetBulbOutsideTheBandGetsTheFiftyPercentValue",
                                                          [](PanelSnapshot& p) { p.cooling.EWB = "70"; },
                                                          false,
                                                          {Plain(std::string(kWetBulbLead) +
                                                                 "°F ]  63.5 - 69.6" + kSuggestionLine),
                                                           Set("txtEWB", Suggestion(80, 0))}},
                                             ValidateCase{"EmptyWetBulbFailsTheBand",
                                                          [](PanelSnapshot& p) { p.cooling.EWB = ""; },
                                                          false,
                                                          {Plain(std::string(kWetBulbLead) +
                                                                 "°F ]  63.5 - 69.6" + kSuggestionLine),
                                                           Set("txtEWB", Suggestion(80, 0))}},
                                             ValidateCase{
                                                 "KrveWetBulbOutsideItsCatalogueRow",
                                                 [](PanelSnapshot& p) {
                                                     p.series = "KRVE";
                                                     // 58 is below both the row's 59 and the band's 63.5.
                                                     // The row is tested first and ends the validation,
                                                     // so the message states 59 - 75 and the box keeps
                                                     // its text.
                                                     p.cooling.EWB = "58";
                                                 },
                                                 false,
                                                 {Plain(std::string(kWetBulbLead) + "°F ]  59 - 75")},
                                                 "",
                                                 StoredLimits{59, 75}},
                                             ValidateCase{"KrveWetBulbInsideItsRowStillMeetsTheBand",
                                                          [](PanelSnapshot& p) {
                                                              p.series = "KRVE";
                                                              // Inside the row of 59 to 75 but above the band's
                                                              // 69.6. Passing the row does not replace the band
                                                              // check, which then writes its suggestion for 80 °F
                                                              // at sea level.
                                                              p.cooling.EWB = "72";
                                                          },
                                                          false,
                                                          {Plain(std::string(kWetBulbLead) + "°F ]  63.5 - 69.6" +
                                                                 kSuggestionLine),
                                                           Set("txtEWB", Suggestion(80, 0))},
                                                          "",
                                                          StoredLimits{59, 75}},
                                             ValidateCase{"KrveWithoutItsRowMeetsTheBandOnly",
                                                          [](PanelSnapshot& p) {
                                                              p.series = "KRVE";
                                                              // Within the band of 63.5 to 69.6. No row is given
                                                              // in this case, and its absence is not an error for
                                                              // a KRVE unit.
                                                              p.cooling.EWB = "64";
                                                          },
                                                          true,
                                                          {}},
                                             ValidateCase{"EnteringWaterBelowItsLimit",
                                                          [](PanelSnapshot& p) { p.cooling.EWT = "30"; },
                                                          false,
                                                          {Plain("Entering Water Temp. for Cooling Coil is "
                                                                 "outside the limits : [ °F ]  35 - 60")}},
                                             ValidateCase{"LeavingWaterIsCheckedOnTheWaterFlowBasisToo",
                                                          [](PanelSnapshot& p) {
                                                              p.coolingSide = WaterSide::WaterFlow;
                                                              // Choosing water flow drops the comparison with the
                                                              // entering water, not the limits of the leaving
                                                              // water: 75 is above the maximum of 70 on either
                                                              // basis.
                                                              p.cooling.LWT = "75";
                                                          },
                                                          false,
                                                          {Plain("Leaving Water Temp. for Cooling Coil is "
                                                                 "outside the limits : [ °F ]  40 - 70")}},
                                             ValidateCase{"CoolingPressureDropIsReportedAndPasses",
                                                          [](PanelSnapshot& p) { p.cooling.WPD = "30"; },
                                                          true,
                                                          {Plain("Water Pressure Drop for Cooling Coil is "
                                                                 "outside the limits : [ ft.wg ]  0 - 25")}},
                                             ValidateCase{
                                                 "HeatingCoilWithoutDryBulb",
                                                 [](PanelSnapshot& p) { p.coil = "Cooling+Heating"; },
                                                 false,
                                                 {Info("Please provide Entering Dry Bulb Temp.for Heating "
                                                       "Coil")}},
                                             ValidateCase{"ChangeOverChecksTheHeatingCoil",
                                                          [](PanelSnapshot& p) {
                                                              // The coil is still "Cooling"; the change-over tick
                                                              // alone is enough to bring in the heating checks.
                                                              p.changeOver = true;
                                                              p.heating.EDB = "60";
                                                              // Equal to the dry bulb, which is refused for the
                                                              // heating coil just as for the cooling coil.
                                                              p.heating.EWB = "60";
                                                          },
                                                          false,
                                                          {Info("Please provide proper Entering Air Temp. "
                                                                "for Heating Coil")}},
                                             ValidateCase{"HeatingCoilWithoutEnteringWater",
                                                          [](PanelSnapshot& p) {
                                                              p.coil = "Cooling+Heating";
                                                              // The heating wet bulb stays blank and raises
                                                              // nothing, so the validation moves on to the
                                                              // entering water.
                                                              p.heating.EDB = "60";
                                                          },
                                                          false,
                                                          {Info("Please provide Entering Water Temp. for "
                                                                "Heating Coil")}},
                                             ValidateCase{"HeatingCoilWithoutLeavingWater",
                                                          [](PanelSnapshot& p) {
                                                              p.coil = "Cooling+Heating";
                                                              p.heating.EDB = "60";
                                                              // Satisfies the entering water check, leaving the
                                                              // blank leaving water as the first value to be
                                                              // missed.
                                                              p.heating.EWT = "180";
                                                          },
                                                          false,
                                                          {Info("Please provide Leaving Water Temp. for "
                                                                "Heating Coil")}},
                                             ValidateCase{"HeatingWaterFlowBasisNeedsNoLeavingWater",
                                                          [](PanelSnapshot& p) {
                                                              p.coil = "Cooling+Heating";
                                                              // On this side no leaving water is asked for. The
                                                              // heating flow itself is blank too and still passes,
                                                              // whereas a blank cooling flow on its basis is
                                                              // refused; the blank heating pressure drop is not
                                                              // filled with a maximum either.
                                                              p.heatingSide = WaterSide::WaterFlow;
                                                              p.heating.EDB = "60";
                                                              p.heating.EWT = "180";
                                                          },
                                                          true,
                                                          {}},
                                             ValidateCase{"HeatingPressureDropAgainstTheCoolingPair",
                                                          [](PanelSnapshot& p) {
                                                              p.coil = "Cooling+Heating";
                                                              // In order the boxes are dry and wet bulb entering,
                                                              // dry and wet bulb leaving, total and sensible duty,
                                                              // water entering and leaving, flow, pressure drop.
                                                              // 60, 180 and 160 carry the panel past the earlier
                                                              // heating checks; 26 then exceeds the cooling pair's
                                                              // maximum of 25. Unlike an excess on the cooling
                                                              // coil, this one stops the validation.
                                                              p.heating = {"60", "",    "",    "", "",
                                                                           "",   "180", "160", "", "26"};
                                                              p.captions.heatingPressureDrop = "ft.wg";
                                                          },
                                                          false,
                                                          {Plain("Water Pressure Drop for Heating Coil is "
                                                                 "outside the limits : [ ft.wg ]  0 - 25")}},
                                             ValidateCase{"HeatingPressureDropWithinTheCoolingPair",
                                                          [](PanelSnapshot& p) {
                                                              p.coil = "Cooling+Heating";
                                                              // 25 equals the maximum of the pair and passes, so
                                                              // the limit is inclusive here as well.
                                                              p.heating = {"60", "",    "",    "", "",
                                                                           "",   "180", "160", "", "25"};
                                                          },
                                                          true,
                                                          {}},
                                             ValidateCase{"EspAboveItsLimitInRangeCb",
                                                          [](PanelSnapshot& p) { p.esp = "0.3"; },
                                                          false,
                                                          {Plain("External Static Pressure is outside the "
                                                                 "limits : [ in.wg ]  0 - 0.25")}},
                                             ValidateCase{"EspOfAnotherRangeIsSetToZero",
                                                          [](PanelSnapshot& p) {
                                                              // In range CB a static pressure above 0.25 is
                                                              // refused. For CE the value is not measured against
                                                              // the limits at all: it is reported, set to zero,
                                                              // and the validation passes, even with 5 in the box.
                                                              p.range = "CE  Ceiling Exposed";
                                                              p.esp = "5";
                                                          },
                                                          true,
                                                          {Info("For CE Range ESP is to be 0 in.wg"),
                                                           Set("txtESP", "0")}},
                                             ValidateCase{"QuantityBeyondTheIntegerRange",
                                                          [](PanelSnapshot& p) { p.quantity = "40000"; },
                                                          false,
                                                          {Info("Please enter unit quantity")},
                                                          "txtQty"},
                                             ValidateCase{"QuantityNotWholeIsNeverRounded",
                                                          [](PanelSnapshot& p) { p.quantity = " 2.5"; },
                                                          false,
                                                          {Info("The quantity in the box Qty, \"2.5\", is "
                                                                "not a whole number: enter the number of "
                                                                "units as a whole number.")},
                                                          "txtQty"},
                                             ValidateCase{"NumberBeyondEveryRangeFailsItsLimit",
                                                          [](PanelSnapshot& p) { p.altitude = "1E999"; },
                                                          false,
                                                          {Plain("Altitude is outside the limits : [ Ft ]  0 "
                                                                 "- 10000")}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The stored row is in Fahrenheit while the panel speaks Celsius, so both ends are converted for
// the message: (59 - 32) / 1.8 = 15 and (75 - 32) / 1.8 = 23.88889.
TEST(ValidateInputCelsiusTest, KrveRowIsStatedInTheWindowsCaption) {
    PanelSnapshot panel = ValidPanel();
    panel.series = "KRVE";
    panel.captions = InternationalCaptions();
    panel.cooling.EDB = "26.7";
    // 14 °C is 57.2 °F, below the row's 59.
    panel.cooling.EWB = "14";
    panel.altitude = "0";
    WindowLimits limits = QbraLimits();
    // The window limits are passed in already in Celsius; unlike the row, they are compared as
    // they stand.
    limits.edbt = LimitPair{15.6f, 37.8f};
    limits.ewbt = LimitPair{17.5f, 20.9f};
    const ValidationOutcome outcome =
        ValidateInput(panel, limits, StoredLimits{59, 75}, kConversions, engine::UnitRecord{});
    // The single effect is the message: a failed row writes no suggestion. Stopping here also
    // keeps the next line from indexing an empty vector.
    ASSERT_EQ(outcome.effects.size(), 1U);
    EXPECT_EQ(outcome.effects[0].message.text, std::string(kWetBulbLead) + "°C ]  15 - 23.88889");
}

// Exercises the conversion in both directions: the boxes go to Fahrenheit and feet for the
// calculation, and the result returns to the caption's unit.
TEST(ValidateInputCelsiusTest, SuggestionIsComputedInFahrenheitAndShownInCelsius) {
    PanelSnapshot panel = ValidPanel();
    panel.captions = InternationalCaptions();
    panel.cooling.EDB = "26.7";
    // Below the dry bulb of 26.7, so the air temperatures are in order, but above the band's 20.9,
    // which leads to the suggestion.
    panel.cooling.EWB = "25";
    panel.altitude = "1524";
    WindowLimits limits = QbraLimits();
    limits.edbt = LimitPair{15.6f, 37.8f};
    limits.ewbt = LimitPair{17.5f, 20.9f};
    const ValidationOutcome outcome =
        ValidateInput(panel, limits, std::nullopt, kConversions, engine::UnitRecord{});
    ASSERT_EQ(outcome.effects.size(), 2U);
    // The inputs come to 80.06 °F and about 5000 ft. Passing the metres unconverted, or leaving
    // out the offset of 32, would give a different wet bulb.
    const double suggestionF = engine::WetBulbTemperature(26.7 * 1.8 + 32, 50, 1524 * 3.280839895);
    // The message is effect 0 and the correction effect 1. The result is converted before it is
    // formatted, so the rounding to one decimal applies to the Celsius value.
    EXPECT_EQ(outcome.effects[1], Set("txtEWB", rt::Format((suggestionF - 32) / 1.8, "#0.0")));
}

} // namespace
