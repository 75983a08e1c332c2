/*
 * Turns one stored unit record into the ready-to-print strings of the input block. InputDataOf
 * first settles two questions, whether heating values apply and whether duties are sensible or
 * total, and then fills the struct field by field from those answers. The small helpers hold the
 * choices that several fields share or that need more than one expression. Numbers are only
 * rounded or formatted, captions only trimmed, and nothing is kept between calls.
 */
#include "printing/content/InputDataTexts.h"

#include "engine/conversion/RoundTo.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"
#include "printing/content/SheetSpeed.h"
#include "printing/content/SheetUnit.h"

namespace selvane::printing {

namespace {

constexpr const char* kNoValue = "---";

// Any coil type other than "CC", a blank one included, reads as cooling plus heating; `Change` is
// looked at only for "CC".
std::string UnitTypeText(const engine::UnitRecord& unit) {
    if (rt::Trim(unit.CoilType) != "CC") {
        return "Cooling + Heating";
    }
    return unit.Change ? "Cooling[Change Over]" : "Cooling Only";
}

std::string EnteringAir(const engine::CoilConditions& coil) {
    return rt::Format(coil.EDB, "##0.0#") + " / " + rt::Format(coil.EWB, "##0.0#");
}

// The water-side row of a coil; `value` formats the leaving water or the water flow it shows.
template <typename ValueText>
std::optional<WaterSideRow> WaterSide(const engine::CoilConditions& coil,
                                      const engine::UnitCaptions& captions, ValueText value) {
    // `value` is called only for the two known bases, so the caller's formatter decides the
    // number's format or a placeholder, while the caption is settled here.
    const std::string basis = rt::Trim(coil.totcapopt);
    if (basis == "LWT") {
        return WaterSideRow{"LWT", rt::Trim(captions.Temp), value(coil.LWT)};
    }
    if (basis == "WFR") {
        return WaterSideRow{"WFR", rt::Trim(captions.wfr), value(coil.wfr)};
    }
    return std::nullopt;
}

} // namespace

InputDataTexts InputDataOf(const engine::UnitRecord& unit) {
    const bool heating = HasHeatingRows(unit);
    const bool sensibleBasis = rt::Trim(unit.Basis) == "SC";
    InputDataTexts t;
    t.unitType = UnitTypeText(unit);
    t.seriesRange = AsStored(unit.series, stored::kSeries) + "/ " + AsStored(unit.range, stored::kRange);
    t.esp = rt::CStr(unit.esp);
    const auto speed = SheetSpeed(unit.Speed, SpeedSpelling::InputDataList);
    t.speed = speed ? std::string(selection::SpeedText(*speed)) : "";
    t.powerSupply = AsStored(unit.ps, stored::kPowerSupply);
    t.identification = AsStored(unit.Loc, stored::kLocation);

    t.targetAirFlow = rt::CStr(engine::RoundTo(unit.AFR, 0));
    t.dutyCaption = sensibleBasis ? "Req. Sens. Duty" : "Req. Tot. Duty";
    // The caption above and both duties follow the same flag, so the heading and the figures under
    // it stay in step.
    t.coolingDuty = rt::Format(sensibleBasis ? unit.CW.SenCap : unit.CW.TotCap, "####0.0#");
    t.coolingEntering = EnteringAir(unit.CW);
    // The total capacity decides whether a duty is shown, even when the sensible one is printed.
    // This test is separate from `heating`, which governs the other heating fields.
    t.heatingDuty = unit.HW.TotCap > 0
                        ? rt::Format(sensibleBasis ? unit.HW.SenCap : unit.HW.TotCap, "####0.0#")
                        : kNoValue;
    t.heatingEntering = heating ? EnteringAir(unit.HW) : " -- / -- ";

    t.coolingEwt = rt::Format(unit.CW.EWT, "###.0#");
    t.coolingWaterSide = WaterSide(unit.CW, unit.unit, [](double v) { return rt::Format(v, "###0.0#"); });
    t.coolingWpd = rt::CStr(unit.CW.wpd);
    t.heatingEwt = heating ? rt::Format(unit.HW.EWT, "##0.0#") : kNoValue;
    // The row depends on the heating coil's own basis, not on `heating`: with basis "LWT" and no
    // heating, the caption still prints and the value is "---".
    t.heatingWaterSide = WaterSide(unit.HW, unit.unit,
                                   [&](double v) { return heating ? rt::Format(v, "##0.0##") : kNoValue; });
    t.heatingWpd = heating ? rt::CStr(unit.HW.wpd) : kNoValue;

    t.espUnit = rt::Trim(unit.unit.esp);
    t.airFlowUnit = rt::Trim(unit.unit.AFR);
    t.capUnit = rt::Trim(unit.unit.cap);
    t.tempUnit = rt::Trim(unit.unit.Temp);
    t.wpdUnit = rt::Trim(unit.unit.wpd);
    return t;
}

} // namespace selvane::printing
