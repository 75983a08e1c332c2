#pragma once
// Where the blue boxes that mark the unit's selected fan speed stand on the performance data sheet.

#include "engine/records/UnitRecord.h"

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

// Around the sound values of the selected speed in the sound band ("High", "Medium", "Mid", "mid", "Low").
std::optional<BoxPlace> SoundSpeedBox(const engine::UnitRecord& unit);

} // namespace selvane::printing
