#pragma once
// Whether a unit window's Print prints the performance data sheet of the unit it shows.

#include "engine/records/UnitRecord.h"

#include <optional>
#include <string>

namespace selvane::selection {

inline constexpr const char* kNoUnitToPrintMessage = "Please select a unit to print";

// Why no performance data sheet is printed for `unit`, the unit a window shows (`rated`: whether it holds
// the figures the sheet prints, by its last pick or as stored, HoldsSheetFigures), or nothing when it is
// printed. A window that shows no unit (no size picked or stored) is asked to select one; a unit shown
// without those figures is named with the reason: a ZOLT unit holds no row picked, another unit's rating did
// not finish.
std::optional<std::string> PrintRefusal(const engine::UnitRecord& unit, bool rated);

} // namespace selvane::selection
