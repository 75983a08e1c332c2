#pragma once

#include "engine/records/RecordCodec.h"

#include <cstdint>
#include <string>

namespace selvane::engine {

// One row of the controls window's valve details, as a project's valve file (.val) keeps it: 97 bytes.
// Record 1 of the file stands for the grid's units row and holds zeros and blanks.
struct ValveRecord {
    static constexpr std::size_t kRecordLength = 97;

    std::int16_t Sno = 0;      // the unit's record number in the unit file
    std::string UnitTag;       // cut to 10 characters; blanks it begins with are kept
    std::string Valve;         // valve part number, cut to 10 characters
    std::int16_t SizeMM = 0;   // valve size, mm
    float Kv = 0.0F;           // valve kv
    float PressureDrop = 0.0F; // coil water pressure drop, in the unit's caption
    float CloseOff = 0.0F;     // close-off pressure, kPa
    float Authority = 0.0F;    // valve authority, as shown (two decimals)
    std::string Actuator;      // actuator part number
    std::string ActuatorType;  // "On-Off" or "Modulating"
    std::int16_t Qty = 0;      // unit quantity
    float Price = 0.0F;        // valve and actuator, US$
    float WaterFlow = 0.0F;    // coil water flow (re-picked valves)
    std::string FlowUnit;      // the unit's water-flow caption (re-picked valves)
    std::string WpdUnit;       // the unit's pressure-drop caption (re-picked valves)

    friend bool operator==(const ValveRecord&, const ValveRecord&) = default;
};

template <typename Io, RecordRef<ValveRecord> R> constexpr void Fields(Io& io, R& r) {
    io.Integer(r.Sno);
    io.Text(r.UnitTag, 10, TextBlanks::KeepLeading);
    io.Text(r.Valve, 10);
    io.Integer(r.SizeMM);
    io.Single(r.Kv);
    io.Single(r.PressureDrop);
    io.Single(r.CloseOff);
    io.Single(r.Authority);
    io.Text(r.Actuator, 15);
    io.Text(r.ActuatorType, 20);
    io.Integer(r.Qty);
    io.Single(r.Price);
    io.Single(r.WaterFlow);
    io.Text(r.FlowUnit, 6);
    io.Text(r.WpdUnit, 6);
}

SELVANE_RECORD_LAYOUT(ValveRecord, ValveRecord::kRecordLength);

} // namespace selvane::engine
