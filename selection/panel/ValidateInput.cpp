/*
 * Checks a unit window's panel in a fixed order and, when it passes, copies it into a unit record.
 * The Check class works on its own copy of the panel and gathers messages, corrected box texts,
 * the focus and the failed box in one outcome. A correction goes both into that copy and into the
 * outcome, so later checks and the final copy read the corrected text. The first failed check ends
 * the run, though some findings are only reported, and a limit pair that is absent is not tested.
 */
#include "selection/panel/ValidateInput.h"

#include "engine/air/MoistAirState.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Rounding.h"
#include "platform/runtime/Text.h"
#include "selection/FixedText.h"
#include "selection/panel/BoxNumber.h"
#include "selection/panel/ChoiceLists.h"
#include "selection/panel/UnitQuantity.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace selvane::selection {

namespace {

// The message in WetBulbFailed spells out "50%" in its own text, so the two have to change
// together.
constexpr double kSuggestedHumidityPct = 50;

// The value in single precision, as the limit test compares it.
float AsSingle(double value) {
    // C++ does not define the narrowing of a finite double beyond the float range, so such a value
    // becomes an infinity of its sign first: 1e39 turns into plus infinity and lies above any
    // finite maximum.
    if (std::fabs(value) > FLT_MAX) {
        return std::isnan(value) ? std::numeric_limits<float>::quiet_NaN()
                                 : std::copysign(std::numeric_limits<float>::infinity(), value);
    }
    return static_cast<float>(value);
}

bool Outside(double value, const LimitPair& pair) {
    // Both ends belong to the range. Narrowing matters at the ends: 0.1 as a double is slightly
    // less than 0.1 as a float, so without it a typed 0.1 would fall below a single-precision
    // minimum of 0.1.
    const float single = AsSingle(value);
    return single < pair.minimum || single > pair.maximum;
}

std::string LimitMessage(std::string_view lead, std::string_view caption, float minimum, float maximum) {
    // The lead has to end in an open "[ ", which is closed here behind the caption, as in
    // "Altitude is outside the limits : [ ft ]  0 - 5000".
    return std::string(lead) + std::string(caption) + " ]  " + rt::CStr(minimum) + " - " + rt::CStr(maximum);
}

// The check's work on a copy of the panel, which its corrections change as the window's boxes would.
class Check {
public:
    Check(const PanelSnapshot& panel, const WindowLimits& limits, const std::optional<StoredLimits>& krveRow,
          const engine::ConversionTable& table)
        : panel_(panel), limits_(limits), krveRow_(krveRow), table_(table) {}

    ValidationOutcome Run(const engine::UnitRecord& currentUnit) {
        // Each check returns true when it fails, so the || chain stops at the first failure and
        // the later checks neither report nor correct anything.
        if (UnitTagMissing() || EnteringAirImproper() || WaterTemperaturesImproper()) {
            return Finish();
        }
        // This has to come before the limit tests and the copy, so that both see the filled-in
        // pressure drop. The new text stays in the outcome even if a later check fails.
        FillPressureDrop();
        if (BasisValueMissing() || CoolingLimitFailed() || HeatingCheckFailed() || EspFailed() ||
            QuantityImproper()) {
            return Finish();
        }
        outcome_.passed = true;
        // Starting from the current unit keeps the members the panel does not hold, such as the
        // option flags and the special requests; CopyPanelToUnit overwrites the others.
        outcome_.unit = currentUnit;
        CopyPanelToUnit(panel_, outcome_.unit);
        return Finish();
    }

private:
    void Inform(std::string text) {
        outcome_.effects.push_back(
            {PanelEffect::Kind::Message, {std::move(text), NoticeIcon::Information}, {}, {}});
    }
    // Limit messages come through here without an icon; missing or improper values go through
    // Inform with the information icon.
    void Plain(std::string text) {
        outcome_.effects.push_back({PanelEffect::Kind::Message, {std::move(text), NoticeIcon::None}, {}, {}});
    }
    void SetText(std::string box, std::string text, std::string& panelBox) {
        // The panel copy is set before the text is moved into the effect. The caller has to pass
        // the panel member that belongs to the named box, or the checks and the window would
        // disagree.
        panelBox = text;
        outcome_.effects.push_back({PanelEffect::Kind::SetText, {}, std::move(box), std::move(text)});
    }
    // A failed check of `box`, which the focus moves to when `focus` is set.
    bool Fail(std::string text, std::string box, bool focus = true) {
        Inform(std::move(text));
        if (focus) {
            // The focus takes a copy because the name is moved into the failed box just below.
            outcome_.focus = box;
        }
        return FailedAt(std::move(box));
    }
    // The constant true lets a check be written as a condition && Fail(...): the message is added
    // only if the condition holds, and the whole expression then reads as failed.
    bool FailedAt(std::string box) {
        outcome_.failedBox = std::move(box);
        return true;
    }
    // This moves the outcome out, so a Check serves for a single Run.
    ValidationOutcome Finish() { return std::move(outcome_); }

    bool UnitTagMissing() {
        return engine::TextAsShown(panel_.unitTag).empty() &&
               Fail("Please provide Unit Tag to proceed", "txtUnitTag");
    }

    bool EnteringAirImproper() {
        // Equal temperatures fail as well: a wet bulb of 67 needs a dry bulb above 67. The failed
        // box is named but the focus is not moved.
        return BoxNumber(panel_.cooling.EWB) >= BoxNumber(panel_.cooling.EDB) &&
               Fail("Please provide proper Entering Air Tempuratures", "txtEWB", false);
    }

    bool WaterTemperaturesImproper() {
        // The comparison matters only when the leaving water temperature is the chosen side.
        // Entering 45 and leaving 55 passes; 45 and 45 fails.
        return panel_.coolingSide == WaterSide::LeavingWater &&
               BoxNumber(panel_.cooling.LWT) <= BoxNumber(panel_.cooling.EWT) &&
               Fail("Please provide proper Water Tempuratures", "txtLWT", false);
    }

    void FillPressureDrop() {
        if (BoxNumber(panel_.cooling.WPD) <= 0 && limits_.wpd) {
            SetText("txtWPD", rt::CStr(limits_.wpd->maximum), panel_.cooling.WPD);
        }
    }

    bool BasisValueMissing() {
        // The basis and the water side are separate choices and each asks for its own value; None
        // asks for nothing. The leaving-water test still counts after the earlier comparison with
        // the entering water: -2 leaving over -5 entering passes there and is refused here.
        const auto missing = [](const std::string& text) { return BoxNumber(text) <= 0; };
        if (panel_.basis == SelectionBasis::AirFlow && missing(panel_.airFlow)) {
            return Fail("Please provide Air Flow Rate as your choice is to execute on AFR basis", "txtAFR");
        }
        if (panel_.basis == SelectionBasis::TotalDuty && missing(panel_.cooling.TotCap)) {
            return Fail("Please provide Total Duty as your choice is to execute on Total Duty basis",
                        "txtTotCap");
        }
        if (panel_.basis == SelectionBasis::SensibleDuty && missing(panel_.cooling.SenCap)) {
            return Fail("Please provide Sensible Duty as your choice is to execute on Sensible Duty basis",
                        "txtSenCap");
        }
        if (panel_.coolingSide == WaterSide::WaterFlow && missing(panel_.cooling.WFR)) {
            return Fail("Please provide Water Flow Rate as your choice is to execute on WFR basis", "txtWFR");
        }
        if (panel_.coolingSide == WaterSide::LeavingWater && missing(panel_.cooling.LWT)) {
            return Fail("Please provide Leaving Water Temp. as your choice is to execute on LWT basis",
                        "txtLWT");
        }
        return false;
    }

    // A limit test of a box, told when it fails; a pair the series lacks is not tested.
    bool OutsideLimits(std::string_view text, const std::optional<LimitPair>& pair, std::string_view lead,
                       std::string_view caption) {
        // The test for an absent pair has to stay first, since the pair is read right after it.
        if (!pair || !Outside(BoxNumber(text), *pair)) {
            return false;
        }
        Plain(LimitMessage(lead, caption, pair->minimum, pair->maximum));
        return true;
    }
    // The limit test of `box` as a check that fails.
    bool LimitFails(std::string box, std::string_view text, const std::optional<LimitPair>& pair,
                    std::string_view lead, std::string_view caption) {
        // FailedAt runs only after a message was added, so a value within its limits leaves no
        // failed box. The focus stays where it is.
        return OutsideLimits(text, pair, lead, caption) && FailedAt(std::move(box));
    }

    bool CoolingLimitFailed() {
        const PanelCaptions& captions = panel_.captions;
        const std::string& temperature = captions.temperature;
        // Air flow is held to its limits only when it is the chosen basis; on a duty basis its box
        // is not tested here.
        if (panel_.basis == SelectionBasis::AirFlow &&
            LimitFails("txtAFR", panel_.airFlow, limits_.afr, "Air Flow is outside the limits : [ ",
                       captions.airFlow)) {
            return true;
        }
        // Altitude and dry bulb come before the wet bulb because WetBulbFailed computes its
        // suggestion from both, and by then they have passed whatever limits the series has.
        if (LimitFails("txtAlt", panel_.altitude, limits_.alt, "Altitude is outside the limits : [ ",
                       captions.altitude) ||
            LimitFails("txtEDB", panel_.cooling.EDB, limits_.edbt,
                       "Entering Dry Bulb Temp. for Cooling Coil is outside the limits : [ ", temperature) ||
            WetBulbFailed() ||
            LimitFails("txtEWT", panel_.cooling.EWT, limits_.ewt,
                       "Entering Water Temp. for Cooling Coil is outside the limits : [ ", temperature) ||
            LimitFails("txtLWT", panel_.cooling.LWT, limits_.lwt,
                       "Leaving Water Temp. for Cooling Coil is outside the limits : [ ", temperature)) {
            return true;
        }
        // The cooling pressure drop is reported and the checks go on.
        OutsideLimits(panel_.cooling.WPD, limits_.wpd,
                      "Water Pressure Drop for Cooling Coil is outside the limits : [ ",
                      captions.pressureDrop);
        return false;
    }

    bool WetBulbFailed() {
        static constexpr std::string_view kLead =
            "Entering Wet Bulb Temp. for Cooling Coil is outside the limits : [ ";
        // The conversions take the trimmed caption as the unit name, while the messages show it
        // with its padding.
        const std::string caption = rt::Trim(panel_.captions.temperature);
        const double wetBulb = BoxNumber(panel_.cooling.EWB);
        if (panel_.series == "KRVE" && krveRow_) {
            // The KRVE catalogue spans a wet-bulb range of its own, held in °F and shown in the window's
            // caption.
            const float wetBulbF = AsSingle(engine::UnitConvert(table_, wetBulb, caption, "°F"));
            // The comparison is made in °F whatever the panel shows: a typed 20 in Celsius is
            // tested as 68. A value that passes still has to meet the general wet-bulb pair below,
            // and one that fails gets no suggested value.
            if (wetBulbF < AsSingle(krveRow_->minimum) || wetBulbF > AsSingle(krveRow_->maximum)) {
                Plain(LimitMessage(kLead, panel_.captions.temperature,
                                   AsSingle(engine::UnitConvert(table_, krveRow_->minimum, "°F", caption)),
                                   AsSingle(engine::UnitConvert(table_, krveRow_->maximum, "°F", caption))));
                return FailedAt("txtEWB");
            }
        }
        if (!limits_.ewbt || !Outside(wetBulb, *limits_.ewbt)) {
            return false;
        }
        Plain(LimitMessage(kLead, panel_.captions.temperature, limits_.ewbt->minimum, limits_.ewbt->maximum) +
              "\r\nValue at 50% Relative Humidity is move to the input box");
        // The wet-bulb function is given °F and feet, so dry bulb and altitude are converted from
        // the panel's captions first, and its result is converted back before it goes into the
        // box.
        const double dryBulbF = engine::UnitConvert(table_, BoxNumber(panel_.cooling.EDB), caption, "°F");
        const double altitudeFt =
            engine::UnitConvert(table_, BoxNumber(panel_.altitude), rt::Trim(panel_.captions.altitude), "ft");
        const double suggestionF = engine::WetBulbTemperature(dryBulbF, kSuggestedHumidityPct, altitudeFt);
        SetText("txtEWB", rt::Format(engine::UnitConvert(table_, suggestionF, "°F", caption), "#0.0"),
                panel_.cooling.EWB);
        // The check fails although the box now holds a suggestion, so the corrected value counts
        // only from the next run. The text has one decimal: 66.67 becomes 66.7.
        return FailedAt("txtEWB");
    }

    bool HeatingCheckFailed() {
        // Without a heating duty the heating boxes are not checked at all, yet CopyPanelToUnit
        // still copies them.
        if (!HasHeatingDuty(panel_.coil, panel_.changeOver)) {
            return false;
        }
        const CoilBoxes& heating = panel_.heating;
        if (BoxNumber(heating.EDB) <= 0) {
            return Fail("Please provide Entering Dry Bulb Temp.for Heating Coil", "txtHEDB", false);
        }
        if (BoxNumber(heating.EWB) >= BoxNumber(heating.EDB)) {
            return Fail("Please provide proper Entering Air Temp. for Heating Coil", "txtHEWB", false);
        }
        if (BoxNumber(heating.EWT) <= 0) {
            return Fail("Please provide Entering Water Temp. for Heating Coil", "txtHEWT", false);
        }
        if (panel_.heatingSide == WaterSide::LeavingWater && BoxNumber(heating.LWT) <= 0) {
            return Fail("Please provide Leaving Water Temp. for Heating Coil", "txtHLWT", false);
        }
        // The heating water pressure drop is held to the cooling coil's pair: the window keeps none of its
        // own.
        return LimitFails("txtHWPD", heating.WPD, limits_.wpd,
                          "Water Pressure Drop for Heating Coil is outside the limits : [ ",
                          panel_.captions.heatingPressureDrop);
    }

    bool EspFailed() {
        const std::string range = RangeCode(panel_.range);
        if (range == "CB") {
            return LimitFails("txtESP", panel_.esp, limits_.esp,
                              "External Static Pressure is outside the limits : [ ", panel_.captions.esp);
        }
        // Outside range CB an ESP other than 0 is reported and set to 0, and the run goes on. With
        // range CE and 0.2 typed, the user gets the message, the box shows 0, and the unit record
        // takes 0 because the copy reads the corrected panel.
        if (BoxNumber(panel_.esp) != 0) {
            Inform("For " + range + " Range ESP is to be 0 " + panel_.captions.esp);
            SetText("txtESP", "0", panel_.esp);
        }
        return false;
    }

    // A quantity that is not a whole number, or that the record's Integer cannot hold, is refused before
    // anything is copied: it is never rounded.
    bool QuantityImproper() {
        const double quantity = BoxNumber(panel_.quantity);
        if (!IsWholeQuantity(quantity)) {
            return Fail(NotWholeQuantityMessage(kQuantityBox, rt::Trim(panel_.quantity)), "txtQty");
        }
        // The range is written as the accepted case, so a value that compares false with
        // everything is refused as well. 40000 is whole but above 32767 and ends at the message
        // below, as does an infinite quantity.
        if (quantity >= -32768 && quantity <= 32767) {
            return false;
        }
        return Fail("Please enter unit quantity", "txtQty");
    }

    // The panel is held by value, so corrections never reach the caller's snapshot. The three
    // references below point to the arguments of ValidateInput and are valid only as long as those
    // are.
    PanelSnapshot panel_;
    const WindowLimits& limits_;
    const std::optional<StoredLimits>& krveRow_;
    const engine::ConversionTable& table_;
    ValidationOutcome outcome_;
};

// A fixed-width member takes the text as it stands, cut to its width (the record pads it).
void CopyCoil(const CoilBoxes& boxes, WaterSide side, engine::CoilConditions& coil) {
    coil.EDB = BoxNumber(boxes.EDB);
    coil.EWB = BoxNumber(boxes.EWB);
    coil.ldb = BoxNumber(boxes.LDB);
    coil.lwb = BoxNumber(boxes.LWB);
    coil.TotCap = BoxNumber(boxes.TotCap);
    coil.SenCap = BoxNumber(boxes.SenCap);
    coil.EWT = BoxNumber(boxes.EWT);
    coil.LWT = BoxNumber(boxes.LWT);
    coil.wfr = BoxNumber(boxes.WFR);
    coil.wpd = BoxNumber(boxes.WPD);
    // Anything but the water-flow button is stored as "LWT", also when neither button is chosen.
    coil.totcapopt = side == WaterSide::WaterFlow ? "WFR" : "LWT";
}

} // namespace

ValidationOutcome ValidateInput(const PanelSnapshot& panel, const WindowLimits& limits,
                                const std::optional<StoredLimits>& krveWetBulbRow,
                                const engine::ConversionTable& table, const engine::UnitRecord& currentUnit) {
    return Check(panel, limits, krveWetBulbRow, table).Run(currentUnit);
}

void CopyPanelToUnit(const PanelSnapshot& panel, engine::UnitRecord& unit) {
    unit.unitTag = BoxTextToStore(panel.unitTag, engine::UnitRecord::kUnitTagWidth);
    // This function checks nothing itself: the quantity has to be whole and within -32768 to
    // 32767, which QuantityImproper makes sure of before Run gets here. Another caller has to see
    // to that first.
    unit.qty = rt::CInt(BoxNumber(panel.quantity));
    unit.Loc = BoxTextToStore(panel.location, engine::UnitRecord::kLocationWidth);
    unit.series = BoxTextToStore(panel.series, 5);
    unit.range = RangeCode(panel.range);
    // Any type other than the standard one is stored as "DC", a blank one too. DefaultsAssignments
    // reads the same two codes from a defaults record.
    unit.Type = rt::Trim(panel.unitType) == kStandardType ? "Std" : "DC";
    unit.ps = BoxTextToStore(panel.powerSupply, 15);
    unit.AFR = BoxNumber(panel.airFlow);
    unit.ALT = BoxNumber(panel.altitude);
    unit.Inlet = BoxTextToStore(panel.inlet, 5);
    unit.Speed = BoxTextToStore(panel.speed, 6);
    unit.esp = BoxNumber(panel.esp);
    unit.CoilType = rt::Trim(panel.coil) == kCoolingOnly ? "CC" : "HC";
    // The panel has no box for the rows, so the value the record brought along is cleared.
    unit.rows = 0;
    switch (panel.basis) {
    case SelectionBasis::AirFlow:
        unit.Basis = "AFR";
        break;
    case SelectionBasis::TotalDuty:
        unit.Basis = "TC";
        break;
    case SelectionBasis::SensibleDuty:
        unit.Basis = "SC";
        break;
    // With no basis button chosen the record keeps the basis it came with.
    case SelectionBasis::None:
        break;
    }
    CopyCoil(panel.cooling, panel.coolingSide, unit.CW);
    CopyCoil(panel.heating, panel.heatingSide, unit.HW);
    unit.Hand = BoxTextToStore(panel.hand, engine::UnitRecord::kHandWidth);
    const PanelCaptions& captions = panel.captions;
    // The captions are filled by position, altitude before air flow, so this order has to follow
    // the members of the record's caption type. The heating pressure-drop caption is not stored;
    // DefaultsCaptions fills both pressure-drop captions from a single stored one.
    unit.unit = {BoxTextToStore(captions.altitude, 3),    BoxTextToStore(captions.airFlow, 4),
                 BoxTextToStore(captions.temperature, 2), BoxTextToStore(captions.capacity, 4),
                 BoxTextToStore(captions.waterFlow, 5),   BoxTextToStore(captions.pressureDrop, 5),
                 BoxTextToStore(captions.esp, 5)};
    unit.Change = panel.changeOver;
    unit.FilterPressure = panel.accountFilter;
}

} // namespace selvane::selection
