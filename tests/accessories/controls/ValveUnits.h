#pragma once
// Units of a QBRA project as the valve selection reads them: a tag, a fan speed, the cooling coil's water
// flow and pressure drop at that speed with their captions, and a quantity.

#include "engine/records/UnitRecord.h"

#include <string>
#include <vector>

namespace selvane::testing {

struct PlannedValveUnit {
    std::string tag = "FCU-1";
    std::string speed = "Medium";
    double flow = 0.5;
    std::string flowCaption = "L/s";
    double pressureDrop = 20.0;
    std::string pressureDropCaption = "kPa";
    int qty = 1;
};

// The unit; the other two speeds carry a flow three times as large, so a unit read at the wrong speed
// gets another valve.
inline engine::UnitRecord ValveUnit(const PlannedValveUnit& wanted) {
    engine::UnitRecord unit;
    unit.unitTag = wanted.tag;
    unit.series = "QBRA";
    unit.Speed = wanted.speed;
    unit.unit.wfr = wanted.flowCaption;
    unit.unit.wpd = wanted.pressureDropCaption;
    unit.qty = static_cast<std::int16_t>(wanted.qty);
    for (engine::SpeedPerformance* cooling : {&unit.CoolHigh, &unit.CoolMedium, &unit.CoolLow}) {
        cooling->wfr = 3.0 * wanted.flow;
        cooling->wpd = wanted.pressureDrop;
    }
    engine::SpeedPerformance& used = wanted.speed == "High" || wanted.speed == "HIGH" ? unit.CoolHigh
                                     : wanted.speed == "Low" || wanted.speed == "low" ? unit.CoolLow
                                                                                  : unit.CoolMedium;
    used.wfr = wanted.flow;
    return unit;
}

// Rows 1, 2 and the last of the valve table's cases with quantities 2, 3 and 1: V2D15K400 (first pick),
// V2D15K400 (re-pick) and V2D15K160 at 73 and 69 US$ with an on-off actuator.
inline std::vector<engine::UnitRecord> ThreeUnits() {
    return {ValveUnit({.tag = "FCU-1", .flow = 0.5, .qty = 2}),
            ValveUnit({.tag = "FCU-2", .flow = 0.44, .qty = 3}),
            ValveUnit({.tag = "FCU-3",
                       .speed = "HIGH",
                       .flow = 3.0,
                       .flowCaption = "USgpm",
                       .pressureDrop = 4.6,
                       .pressureDropCaption = "ft.wg",
                       .qty = 1})};
}

} // namespace selvane::testing
