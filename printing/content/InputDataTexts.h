#pragma once
// The values of the Input Data block: the design conditions the unit was selected for, in its stored
// display units.

#include "engine/records/UnitRecord.h"

#include <optional>
#include <string>

namespace selvane::printing {

// A water-side row of the fluid columns: "LWT" with the temperature caption or "WFR" with the water-flow
// caption, by the coil's water-side basis; a coil with another basis has no such row.
struct WaterSideRow {
    std::string caption;     // "LWT" or "WFR"
    std::string unitCaption; // trimmed unit.Temp or unit.wfr
    std::string value;
};

struct InputDataTexts {
    // General Data
    std::string unitType;       // "Cooling Only", "Cooling[Change Over]", "Cooling + Heating"
    std::string seriesRange;    // `series` and `range` as stored: "QBRA / CB"
    std::string esp;            // `esp` as text
    std::string speed;          // "High", "Medium", "Low" or nothing
    std::string powerSupply;    // `ps` as stored
    std::string identification; // `Loc` as stored
    // Air Side, cooling and heating
    std::string targetAirFlow;   // RoundTo(AFR, 0) as text
    std::string dutyCaption;     // "Req. Sens. Duty" on basis "SC", else "Req. Tot. Duty"
    std::string coolingDuty;     // "####0.0#"
    std::string coolingEntering; // "80.0 / 67.0"
    std::string heatingDuty;     // "---" unless HW.TotCap is above 0
    std::string heatingEntering; // " -- / -- " without heating
    // Fluid Side, cooling and heating
    std::string coolingEwt; // "###.0#"
    std::optional<WaterSideRow> coolingWaterSide;
    std::string coolingWpd; // `CW.wpd` as text
    std::string heatingEwt; // "---" without heating
    std::optional<WaterSideRow> heatingWaterSide;
    std::string heatingWpd; // "---" without heating
    // Unit captions, trimmed
    std::string espUnit, airFlowUnit, capUnit, tempUnit, wpdUnit;
};

InputDataTexts InputDataOf(const engine::UnitRecord& unit);

} // namespace selvane::printing
