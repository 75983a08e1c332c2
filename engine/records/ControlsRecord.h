#pragma once

#include "engine/records/RecordCodec.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace selvane::engine {

// One line of a project's controls file (.ctl): 71 bytes, written by the controls window, read by the
// window again and by the controls price sheet.
struct ControlsRecord {
    static constexpr std::size_t kRecordLength = 71;
    static constexpr std::size_t kDescriptionWidth = 40;

    std::string PartNo;      // part number or part designation of the line
    std::string Description; // the line's description ("Therm" lines); zero bytes on the other lines
    std::string Kind;        // "Valve", "Actua", "Spare" or "Therm"
    std::int16_t Qty = 0;
    float UnitPrice = 0.0F; // unit list price, US$

    friend bool operator==(const ControlsRecord&, const ControlsRecord&) = default;
};

template <typename Io, RecordRef<ControlsRecord> R> constexpr void Fields(Io& io, R& r) {
    io.Text(r.PartNo, 20);
    io.Text(r.Description, ControlsRecord::kDescriptionWidth);
    io.Text(r.Kind, 5);
    io.Integer(r.Qty);
    io.Single(r.UnitPrice);
}

SELVANE_RECORD_LAYOUT(ControlsRecord, ControlsRecord::kRecordLength);

// The kinds of line, in the order the file holds them: the valve lines of the summary, its actuator line
// (which files written before it was kept do not hold), the spare lines, then the six thermostat lines.
// A reader passes over a kind it does not know.
inline constexpr std::string_view kValveLine = "Valve";
inline constexpr std::string_view kActuatorLine = "Actua";
inline constexpr std::string_view kSpareLine = "Spare";
inline constexpr std::string_view kThermostatLine = "Therm";

} // namespace selvane::engine
