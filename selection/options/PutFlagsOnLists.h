#pragma once
// Putting a record's flags onto freshly filled option and special-request lists: the project defaults or a
// unit's flags after a fill, and a unit's flags again after a change of power supply or range.

#include "selection/options/CheckList.h"
#include "selection/options/FlagTable.h"
#include "selection/options/OptionFlags.h"

#include <string>
#include <string_view>
#include <vector>

namespace selvane::selection {

// For each set flag of the series' table, in slot order: ticks the first item of `list` whose trimmed text is
// the flag's text, or clears the flag when the list lacks it. An empty list changes nothing; no item is
// unticked. `series` is the trimmed code; `range` matters for KRVE; the region code chooses the QBRA Opt5
// text (QbraOpt5Text). Returns the texts of the items whose flags were cleared. This is the work of
// SelectDefaultOptions/SQs and SelectUnitOptions/SQs.
std::vector<std::string> SelectFlagsOnList(CheckList& list, FlagKind kind, std::string_view series,
                                           std::string_view range, FlagLayout layout,
                                           std::string_view regionCode, OptionFlags& flags);

// A stored unit's or the stored defaults' flags shown on lists filled for them, the flags left as they are:
// exactly the items of the set flags are ticked, and an item that the list lacks (the lists of a region that
// does not offer the stored supply) is added ticked at its end.
void ShowFlagsOnList(CheckList& list, FlagKind kind, std::string_view series, std::string_view range,
                     FlagLayout layout, std::string_view regionCode, const OptionFlags& flags);

// The same for a unit's flags on lists refilled after a change of power supply or range (ReapplyUnitOptions,
// ReapplyUnitSQs), returning the names of the items no longer offered, each preceded by ", " (the text of
// NotApplicableOptions or NotApplicableSQs). A flag stands for the item of its slot in the table of
// `flagsRange`, the range the flags were set for; the option flags are then named anew for `listRange`, the
// range of the refilled lists (RenameOptionFlags), also when the list is empty. A fin coating that is no
// longer offered loses its flag without a name; the ZOLT drain pans Opt7 and Opt8, when both are set, are
// reapplied as one pair.
std::string ReapplyFlagsOnList(CheckList& list, FlagKind kind, std::string_view series,
                               std::string_view flagsRange, std::string_view listRange,
                               std::string_view regionCode, OptionFlags& flags);

} // namespace selvane::selection
