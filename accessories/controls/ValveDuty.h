#pragma once

#include "engine/records/UnitRecord.h"

#include <string>

namespace selvane::accessories {

// What a unit's cooling coil asks of its control valve at the unit's fan speed.
struct ValveDuty {
    double flow = 0.0;         // the coil water flow as stored, in the unit's flow caption
    double pressureDrop = 0.0; // the coil water pressure drop as stored, in the unit's caption
    double gpm = 0.0;          // the flow in US gallons per minute
    double psi = 0.0;          // the pressure drop in psi
    float requiredKv = 0.0F;   // gpm / psi^0.5 x 0.86, rounded to two decimals (halves to even)
    bool pressureDropKnown = false;
    std::string problem; // why the unit has no duty ("" when it has one)
};

// The duty of a unit: the cooling performance at its `Speed` ("High", "Medium"/"mid", "Low", any case),
// the flow converted from "L/s", "m³/h" or "L/h" (taken as it is for "GPM" and "USgpm"), the pressure drop
// from "kPa" ("PSI" as it is, any other caption as feet of water). A speed that is none of these, or a
// pressure drop not above zero, gives no duty and says why.
ValveDuty ValveDutyOf(const engine::UnitRecord& unit);

} // namespace selvane::accessories
