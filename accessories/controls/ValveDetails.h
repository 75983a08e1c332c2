#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace selvane::accessories {

// The columns of one valve details row, as the controls window shows them (texts, as the valve file
// takes them).
enum DetailsColumn : std::size_t {
    kSno,          // the unit's record number in the unit file
    kUnitTag,      // the unit tag
    kValve,        // the valve's part number
    kSizeMM,       // valve size, mm
    kKv,           // the valve's kv: two decimals on a first pick, as the database gives it on a re-pick
    kPressureDrop, // the coil's water pressure drop as the unit stores it (see PressureDropCaption)
    kCloseOff,     // close-off pressure, kPa
    kAuthority,    // two decimals, followed by two blanks on a first pick
    kActuator,     // the actuator's part number
    kActuatorType, // "On-Off" or "Modulating"
    kQty,          // the unit quantity
    kPrice,        // valve and actuator, "0.00"
    kWaterFlow,    // re-picks: the coil water flow as stored
    kFlowUnit,     // re-picks: the unit's water-flow caption
    kWpdUnit,      // re-picks: the unit's pressure-drop caption
    kDetailsColumns
};

using ValveRow = std::array<std::string, kDetailsColumns>;

// One line of the valve summary or of the spare parts: part number, quantity, unit MLP and Total MLP.
struct PartLine {
    std::string partNo;
    std::string quantity;
    std::string unitMLP;
    std::string totalMLP;

    friend bool operator==(const PartLine&, const PartLine&) = default;
};

} // namespace selvane::accessories
