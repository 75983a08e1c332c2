#pragma once
// Turning the ticks of the option and special-request lists into flags.

#include "selection/options/CheckList.h"
#include "selection/options/FlagTable.h"
#include "selection/options/OptionFlags.h"

#include <string_view>

namespace selvane::selection {

// Clears Opt1..Opt12 and sq1..sq17 (sq18 too in the defaults layout; Opt13 and Opt14 keep their values
// unless the ZOLT table sets them), then, for the series code compared exactly, sets the flag of every list
// item whose trimmed text is in the series' table to the item's tick (-1 or 0); a flag of two items (QBRA
// Opt5: "IP20 50 Hz." and "IP23 50 Hz.") or of an item listed twice is set when any of them is ticked. KRVE reads the options list only, by `range`. Any other series text leaves only the clearing.
void ReadFlagsFromLists(const CheckList& options, const CheckList& specialRequests, std::string_view series,
                     std::string_view range, FlagLayout layout, OptionFlags& flags);

} // namespace selvane::selection
