#pragma once

#include "accessories/controls/ValveDetails.h"

#include "engine/records/ProjectFiles.h"
#include "engine/records/UnitRecord.h"

#include <string>
#include <string_view>
#include <vector>

namespace selvane::accessories {

// The caption under which the valve details show their pressure drops: the caption each figure is stored
// in, so that no figure stands under another unit than its own (the figures are never converted). A row's
// figure is in the caption the row carries (a re-picked valve's), else in that of the unit of its record
// number in `units`; else, like the heading of details without figures, in the project's caption: that of
// its first unit with a caption, else `defaultsCaption` (the project defaults'), else "kPa", the caption of
// a new project. Rows without a figure do not count. Figures of more than one caption name them all, in
// the order of the rows, joined by " / ".
std::string PressureDropCaption(const std::vector<ValveRow>& rows,
                                const std::vector<engine::UnitRecord>& units,
                                std::string_view defaultsCaption);

// The same for rows of `project`, whose unit file holds `units`: the defaults' caption is read from the
// project's defaults file. Throws engine::RecordFileError when that file cannot be read.
std::string ProjectPressureDropCaption(const engine::ProjectFiles& project, const std::vector<ValveRow>& rows,
                                       const std::vector<engine::UnitRecord>& units);

} // namespace selvane::accessories
