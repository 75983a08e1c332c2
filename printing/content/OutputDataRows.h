#pragma once
// The rows of the Output Data block: the rated performance stored in the unit record at High, Medium and
// Low speed, formatted as the sheet prints them, nothing converted.

#include "engine/records/UnitRecord.h"

#include <array>
#include <string>
#include <vector>

namespace selvane::printing {

// One row: its place on the sheet before the running offset is taken off, caption, trimmed unit caption
// and the values of the three speeds.
struct OutputRow {
    double y = 0;
    std::string caption;
    std::string unitCaption;
    std::array<std::string, 3> values; // High, Medium, Low
};

struct OutputDataRows {
    std::vector<OutputRow> air;     // altitude, air flow, external static pressure
    std::vector<OutputRow> cooling; // below the "Cooling Data" heading
    std::vector<OutputRow> heating; // below "Heating Data"; empty when the unit has no heating rows
};

// The altitude, ESP, coil rows and entering air are the unit's own in every column; the rated values are
// the speed blocks', or selection::kNotRated for a block the program did not rate.
OutputDataRows OutputDataOf(const engine::UnitRecord& unit);

// Every series but KRVE notes "[Data provided at same ESP to facilitate selection]" beside the heading.
bool PrintsSameEspNote(const engine::UnitRecord& unit);

} // namespace selvane::printing
