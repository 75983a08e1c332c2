#pragma once
// The column plan of a schedule sheet: which column holds what, its heading rows 4 to 7 and its width, from
// the engineer's choice and the project's display units.

#include "engine/records/UnitRecordParts.h"
#include "reports/schedule/ScheduleChoice.h"

#include <cstdint>
#include <string>
#include <vector>

namespace selvane::reports {

enum class ScheduleBlock { UnitTag, Identification, Quantity, Specified, Model, Speed, Proposed };

// How a column's heading sits in rows 4 to 7.
enum class HeadingStyle {
    WholeHeight,  // rows 4 to 7 merged and centred (unit tag, identification, quantity)
    ModelOrSpeed, // rows 5 to 7 merged, centred, wrapped
    Item,         // rows 5 and 6 merged, centred, wrapped; the unit line in row 7
    SingleOfPair, // an entering or leaving bulb chosen alone: rows 5 and 6 merged, centred across only
    PairFirst,    // the heading merged over this column and the next in row 5, "DB" in row 6
    PairSecond,   // "WB" in row 6 under the heading of the column before
};

struct ScheduleColumn {
    std::uint32_t column = 0; // from 1
    ScheduleBlock block = ScheduleBlock::UnitTag;
    int item = 0; // the Specified or Proposed item (1 to 16), 0 in the other blocks
    HeadingStyle style = HeadingStyle::Item;
    std::string heading;   // row 4 (whole height) or row 5; empty under a pair heading
    std::string pairLabel; // "DB" or "WB" in row 6 of a pair
    std::string unitLine;  // row 7
    double width = 7;      // characters
};

inline constexpr double kScheduleColumnWidth = 7;

// The columns 1 to N of the choice, in order. `captions` are the project's display units, each padded
// with blanks to its stored width in the unit line.
std::vector<ScheduleColumn> ScheduleColumnPlan(const ScheduleChoice& choice,
                                               const engine::UnitCaptions& captions);

} // namespace selvane::reports
