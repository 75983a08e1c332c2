#pragma once
// The option and special-request lists of a unit that no window lists, made from its flags, so that a
// pricing rule reads them as it reads the ticks of a window's lists.

#include "selection/options/CheckList.h"
#include "selection/options/OptionFlags.h"

#include <string_view>

namespace selvane::selection {

// The items the flags of a unit of `series` and `range` stand for in the unit record's flag table
// (FlagRowsToSelect for `regionCode`), one per flag, in the order of the flags, each ticked as its flag is.
CheckList FlaggedItems(const OptionFlags& flags, std::string_view series, std::string_view range,
                       FlagKind kind, std::string_view regionCode);

} // namespace selvane::selection
