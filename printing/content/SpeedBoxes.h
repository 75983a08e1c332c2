#pragma once
// Where the blue boxes that mark the unit's selected fan speed stand on the performance data sheet.

#include "engine/records/UnitRecord.h"

#include <cstddef>
#include <optional>

namespace selvane::printing {

// A box in inches; `top` is the sheet's fixed position, from which the running offset is still to be taken.
struct BoxPlace {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// Around the column of the selected speed in the Output Data block (speed in any letter case). A
// cooling-only coil gets the short box, also with change-over, where the heating rows run below it.
std::optional<BoxPlace> OutputSpeedBox(const engine::UnitRecord& unit);

// The box around the sound values of the selected speed ("High", "Medium", "Mid", "mid", "Low"): its row
// (0 High, 1 Medium, 2 Low) and how far its top stands above that row's y. Without heating rows the rows
// stand at fixed places and the box tops at 7.8596, 8.0026 and 8.1456 (less YOffset); with heating rows the
// rows follow the Output Data block and the box keeps its place beside its row.
struct SoundBoxPlace {
    std::size_t row = 0;
    double left = 0;
    double width = 0;
    double height = 0;
    double aboveRow = 0;
};
std::optional<SoundBoxPlace> SoundSpeedBox(const engine::UnitRecord& unit);

} // namespace selvane::printing
