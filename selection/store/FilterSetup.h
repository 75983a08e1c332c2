#pragma once
// The filter whose pressure drop the coil calculations of a search count (Execute's filter set-up): from
// "Account Filter Pressure" and the first filter-media option ticked in the option list.

#include "selection/options/CheckList.h"

#include <string>
#include <string_view>

namespace selvane::selection {

struct FilterSetup {
    bool accountFilter = false;
    std::string media;           // "Nylon", "Aluminum" or empty
    bool nylonTicked = false;    // the window's NylonFilterTicked
    bool aluminumTicked = false; // the window's AluminumFilterTicked
};

// With the filter box ticked: the first ticked option that is a filter medium of the series' counted items
// (CountedItems): QBRA "6mm Nylon Filter media with Rail" or "25mm Al Filter media with Rail", QDRU the
// aluminium one only, ZOLT "8mm Nylon Filter media with rail" or "23mm Al Filter media with Rail" (without
// window flags); any other series, or the box unticked, counts no filter. `series` is compared trimmed.
FilterSetup SetUpFilter(std::string_view series, bool filterTicked, const CheckList& options);

} // namespace selvane::selection
