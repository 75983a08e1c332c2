/*
 * Checks how stored limits turn into the pair shown under a unit caption, and how the wet-bulb
 * band follows from dry bulb and altitude. The table tests build a SeriesLimits with a single row
 * in memory, convert it with a fixed conversion table and compare both ends as floats, so no
 * database is opened. General codes and ESP have separate tables because ESP rounds its two ends
 * differently. The wet-bulb tests take no stored row; they compare the band with the engine's own
 * wet-bulb function and with approximate chart values.
 */
#include "selection/limits/LimitConversion.h"

#include "engine/air/MoistAirState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <stdexcept>

using namespace selvane;
using namespace selvane::selection;

namespace {

// The conversions the limits need, with exact factors (1 ft = 0.3048 m, 1 in of water = 249.0889 Pa,
// 1 ft of water = 2.98898 kPa, 1 cfm = 0.4719474432 L/s, 1 USgpm = 0.0630901964 L/s).
const engine::ConversionTable kTable{
    {"Ft", "m", 0.3048},
    {"Ft", "ft", 1},
    {"m", "ft", 3.280839895},
    {"m", "Ft", 3.280839895},
    {"°F", "°C", 0.5555555556},
    {"°C", "°F", 1.8},
    {"in.wg", "Pa", 249.0889},
    {"ft.wg", "kPa", 2.98898},
    {"cfm", "L/s", 0.4719474432},
    {"cfm", "m³/h", 1.699010796},
    {"USgpm", "L/s", 0.0630901964},
};

// The result holds exactly one row, so a lookup of another code finds none;
// CodeWithoutRowHasNoLimits relies on that.
SeriesLimits Stored(const char* code, double minimum, double maximum) {
    SeriesLimits limits;
    limits.series = "QBRA";
    limits.rows.emplace(code, StoredLimits{minimum, maximum});
    return limits;
}

struct ShownCase {
    const char* name;
    const char* code;
    // In the unit the code is stored in, for example feet for ALT, °F for EDBT and cfm for AFR.
    double storedMinimum;
    double storedMaximum;
    const char* caption;
    // Applied after the conversion, to both ends: 0.1 ft.wg is 0.298898 kPa and then 0.2989 with
    // RoundTo(4).
    LimitRounding rounding;
    LimitPair expected;
};
// GoogleTest finds this by argument type and prints the name where it would otherwise dump the
// bytes of the struct.
void PrintTo(const ShownCase& c, std::ostream* os) {
    *os << c.name;
}

class ShownLimitsTest : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ShownLimitsTest, ConvertsFromTheStoredUnitAndRounds) {
    const ShownCase& c = GetParam();
    // No stored unit is passed: it follows from the code, and the caption names only the target.
    // ALT 100 with "m" is therefore read as feet and gives 30.48.
    const auto shown =
        ShownLimits(Stored(c.code, c.storedMinimum, c.storedMaximum), c.code, kTable, c.caption, c.rounding);
    // Stops the case here, since the next lines dereference the optional.
    ASSERT_TRUE(shown.has_value());
    EXPECT_FLOAT_EQ(shown->minimum, c.expected.minimum);
    EXPECT_FLOAT_EQ(shown->maximum, c.expected.maximum);
}

// The values 0.125 and 0.375 are exact in binary, so they are true halves at two decimals. Only
// the minimum tells the two rules apart, 0.12 against 0.13; 0.375 gives 0.38 either way, as 8 is
// both the even digit and the one away from zero.
INSTANTIATE_TEST_SUITE_P(
    PerCaption, ShownLimitsTest,
    ::testing::Values(
        ShownCase{"AltitudeInFeetUnchanged", "ALT", 0, 10000, "Ft", LimitRounding::None(), {0, 10000}},
        ShownCase{"AltitudeInMetres", "ALT", 100, 10000, "m", LimitRounding::None(), {30.48f, 3048}},
        ShownCase{"DryBulbInCelsiusNotRounded",
                  "EDBT",
                  60,
                  100,
                  "°C",
                  LimitRounding::None(),
                  {15.555556f, 37.777779f}},
        ShownCase{"WaterTemperatureCaptionWithBlanks",
                  "LWT",
                  40,
                  70,
                  " °C ",
                  LimitRounding::None(),
                  {4.4444447f, 21.111111f}},
        ShownCase{"PressureDropInKpaToFourDecimals",
                  "WPD",
                  0.1,
                  25,
                  "kPa",
                  LimitRounding::RoundTo(4),
                  {0.2989f, 74.7245f}},
        ShownCase{"HeatingPressureDropInFeet", "HWPD", 0, 25, "ft.wg", LimitRounding::RoundTo(4), {0, 25}},
        ShownCase{"AirFlowInLitresToTwoDecimals",
                  "AFR",
                  100,
                  1600,
                  "L/s",
                  LimitRounding::RoundTo(2),
                  {47.19f, 755.12f}},
        ShownCase{
            "AirFlowInCubicMetres", "AFR", 100, 1600, "m³/h", LimitRounding::RoundTo(2), {169.9f, 2718.42f}},
        ShownCase{"WaterFlowUpToFourDecimals",
                  "WFR",
                  0.3,
                  12,
                  "L/s",
                  LimitRounding::Pattern("##0.00##"),
                  {0.0189f, 0.7571f}},
        ShownCase{"WaterFlowInGallonsKeepsTwoDecimalsAtLeast",
                  "HWFR",
                  0.2,
                  10,
                  "USgpm",
                  LimitRounding::Pattern("##0.00##"),
                  {0.2f, 10}},
        // RoundTo takes a half to the even digit, a pattern away from zero.
        ShownCase{
            "HalfByRoundToGoesToEven", "AFR", 0.125, 0.375, "cfm", LimitRounding::RoundTo(2), {0.12f, 0.38f}},
        ShownCase{"HalfByPatternGoesAwayFromZero",
                  "AFR",
                  0.125,
                  0.375,
                  "cfm",
                  LimitRounding::Pattern("0.00"),
                  {0.13f, 0.38f}},
        // A caption the conversion table cannot reach gives 0, as every conversion does.
        ShownCase{"UnknownCaptionGivesZero", "ALT", 100, 10000, "yd", LimitRounding::None(), {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// A known code without a row is an ordinary result, an empty optional, and not an error. EspLimits
// takes no code and still gives nothing when the one row is for ALT.
TEST(LimitCodesTest, CodeWithoutRowHasNoLimits) {
    EXPECT_FALSE(ShownLimits(Stored("ALT", 0, 1), "EDBT", kTable, "°F").has_value());
    EXPECT_FALSE(EspLimits(Stored("ALT", 0, 1), kTable, "Pa", kEspInWgDecimalsUnitWindows).has_value());
}

// The row for XYZ does exist here, so the exception comes from the code itself being unknown and
// not from an absent row.
TEST(LimitCodesTest, UnknownCodeIsAProgrammingError) {
    EXPECT_THROW(ShownLimits(Stored("XYZ", 0, 1), "XYZ", kTable, "°F"), std::invalid_argument);
}

struct EspCase {
    const char* name;
    double storedMinimum;
    double storedMaximum;
    const char* caption;
    // Counts for the in.wg caption only; with "Pa" the maximum is whole whatever is passed.
    int inWgDecimals;
    LimitPair expected;
};
void PrintTo(const EspCase& c, std::ostream* os) {
    *os << c.name;
}

class EspLimitsTest : public ::testing::TestWithParam<EspCase> {};

TEST_P(EspLimitsTest, MaximumRoundedByCaptionMinimumNever) {
    const EspCase& c = GetParam();
    const auto shown =
        EspLimits(Stored("ESP", c.storedMinimum, c.storedMaximum), kTable, c.caption, c.inWgDecimals);
    ASSERT_TRUE(shown.has_value());
    EXPECT_FLOAT_EQ(shown->minimum, c.expected.minimum);
    EXPECT_FLOAT_EQ(shown->maximum, c.expected.maximum);
}

// The minimum 0.0004 would become 0 at two or three decimals, so these cases fail if the minimum
// is ever rounded. The maximum 0.2345 gives 0.235 or 0.23 by the decimals passed, and the exact
// half 0.125 goes up to 0.13.
INSTANTIATE_TEST_SUITE_P(
    PerCaption, EspLimitsTest,
    ::testing::Values(
        EspCase{"PascalsWhole", 0.1, 0.25, "Pa", kEspInWgDecimalsUnitWindows, {24.90889f, 62}},
        EspCase{
            "PascalsWholeWhateverTheDecimals", 0.1, 0.25, "Pa", kEspInWgDecimalsDefaults, {24.90889f, 62}},
        EspCase{"PascalsCaptionTrimmed", 0, 0.6, " Pa ", kEspInWgDecimalsUnitWindows, {0, 149}},
        EspCase{"InchesThreeDecimalsInTheUnitWindows",
                0.0004,
                0.2345,
                "in.wg",
                kEspInWgDecimalsUnitWindows,
                {0.0004f, 0.235f}},
        EspCase{"InchesTwoDecimalsInTheProjectDefaults",
                0.0004,
                0.2345,
                "in.wg",
                kEspInWgDecimalsDefaults,
                {0.0004f, 0.23f}},
        EspCase{"InchesTwoDecimalsInTheCatalogue", 0, 0.125, "in.wg", kEspInWgDecimalsCatalogue, {0, 0.13f}},
        EspCase{
            "InchesThreeDecimalsInTheSheetCheck", 0, 0.25, "in.wg", kEspInWgDecimalsSheetCheck, {0, 0.25f}}),
    [](const auto& info) { return std::string(info.param.name); });

// The wet bulb at 40 % and 60 % relative humidity, one decimal, in the caption shown.
float OneDecimal(double value) {
    // std::round takes halves away from zero: 63.46 becomes 634.6, then 635, then 63.5. The cast
    // comes last, so the rounding is done in double and only the result is narrowed to the float
    // of a LimitPair.
    return static_cast<float>(std::round(value * 10) / 10);
}

// The expected values come from the engine's own function, so this proves the two humidities, the
// passing of the altitude and the rounding, but not the wet-bulb formula; the sea-level test below
// compares that with outside figures.
TEST(WetBulbLimitsTest, PairIsTheWetBulbAtFortyAndSixtyPercentToOneDecimal) {
    struct Case {
        double dryBulbF;
        double altitudeFt;
    };
    // Altitude varies along with dry bulb, so a band that ignored the altitude would not match at
    // 5000 and 10000 ft.
    for (const Case c : {Case{80, 0}, Case{95, 0}, Case{75, 5000}, Case{60, 10000}}) {
        const LimitPair band = WetBulbLimits(kTable, c.dryBulbF, "°F", c.altitudeFt, "Ft");
        EXPECT_FLOAT_EQ(band.minimum, OneDecimal(engine::WetBulbTemperature(c.dryBulbF, 40, c.altitudeFt)))
            << c.dryBulbF << " °F at " << c.altitudeFt << " ft";
        EXPECT_FLOAT_EQ(band.maximum, OneDecimal(engine::WetBulbTemperature(c.dryBulbF, 60, c.altitudeFt)))
            << c.dryBulbF << " °F at " << c.altitudeFt << " ft";
    }
}

TEST(WetBulbLimitsTest, BandAtSeaLevelMatchesThePsychrometricChart) {
    // 80 °F dry bulb at sea level: 40 % relative humidity is about 63.5 °F wet bulb, 60 % about 69.6 °F.
    const LimitPair band = WetBulbLimits(kTable, 80, "°F", 0, "Ft");
    // The tolerance covers the approximate chart reading as well as the rounding to one decimal,
    // which alone can shift a value by 0.05.
    EXPECT_NEAR(band.minimum, 63.5, 0.3);
    EXPECT_NEAR(band.maximum, 69.6, 0.3);
    EXPECT_LT(band.minimum, band.maximum);
}

TEST(WetBulbLimitsTest, InternationalCaptionsGiveTheSameBandInCelsius) {
    // 26.6666667 °C is 80 °F and 1524 m is 5000 ft exactly.
    const LimitPair imperial = WetBulbLimits(kTable, 80, "°F", 5000, "Ft");
    const LimitPair international = WetBulbLimits(kTable, (80.0 - 32.0) / 1.8, "°C", 1524, "m");
    // The rounding must come after the change to Celsius; rounding in °F first could give another
    // last digit.
    EXPECT_FLOAT_EQ(international.minimum, OneDecimal((engine::WetBulbTemperature(80, 40, 5000) - 32) / 1.8));
    EXPECT_FLOAT_EQ(international.maximum, OneDecimal((engine::WetBulbTemperature(80, 60, 5000) - 32) / 1.8));
    // Both bands are already rounded: up to 0.05 °F, or 0.028 °C, on one side and 0.05 °C on the
    // other, together 0.078 and so within 0.1.
    EXPECT_NEAR(international.minimum, (imperial.minimum - 32) / 1.8, 0.1);
    // Higher up the same relative humidity has a lower wet bulb.
    EXPECT_LT(imperial.minimum, WetBulbLimits(kTable, 80, "°F", 0, "Ft").minimum);
}

TEST(WetBulbLimitsTest, NoDryBulbGivesNoBand) {
    // A dry bulb of 0 counts as not given, even in °F, and yields the pair of zeros instead of an
    // empty optional. The parentheses keep the macro from splitting its argument at the comma
    // inside the braces.
    EXPECT_EQ(WetBulbLimits(kTable, 0, "°F", 0, "Ft"), (LimitPair{0, 0}));
}

} // namespace
