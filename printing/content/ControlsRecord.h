#pragma once

#include "engine/records/ProjectFiles.h"
#include "engine/records/RecordCodec.h"

#include <cstdint>
#include <string>
#include <vector>

namespace selvane::printing {

// One line of a project's controls file (.ctl): 71 bytes, written by the controls window, read by the
// controls price sheet.
struct ControlsRecord {
    static constexpr std::size_t kRecordLength = 71;

    std::string PartNo;      // part number or part designation of the line
    std::string Description; // the line's description ("Therm" lines); zero bytes on the other lines
    std::string Kind;        // "Valve", "Spare" or "Therm"
    std::int16_t Qty = 0;
    float UnitPrice = 0.0F; // unit list price, US$

    friend bool operator==(const ControlsRecord&, const ControlsRecord&) = default;
};

template <typename Io, engine::RecordRef<ControlsRecord> R> constexpr void Fields(Io& io, R& r) {
    io.Text(r.PartNo, 20);
    io.Text(r.Description, 40);
    io.Text(r.Kind, 5);
    io.Integer(r.Qty);
    io.Single(r.UnitPrice);
}

static_assert(engine::EncodedSize<ControlsRecord>() == ControlsRecord::kRecordLength);

// Every whole record of the project's controls file, in order. Reading creates no file: a missing file
// has no records. Throws engine::RecordFileError when the file cannot be read.
std::vector<ControlsRecord> ReadControlsFile(const engine::ProjectFiles& project);

} // namespace selvane::printing
