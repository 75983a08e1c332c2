#pragma once
// The options and special requests that a unit's search counts, per series: the filter media and fin
// coatings, which enter the coil calculations, and the motor enclosures. One list, read by the filter
// set-up of Execute, the fin coating of the rating, the rule that a tick after Execute takes the pick and
// the unit windows; every other item enters only the unit's price and designation.

#include "selection/options/OptionFlags.h"
#include "selection/options/Series.h"

#include <span>
#include <string_view>

namespace selvane::selection {

enum class CountedRole { FilterMedium, FinCoating, Enclosure };

struct CountedItem {
    FlagKind list;
    std::string_view text; // the item's text, trimmed
    CountedRole role;
    // A filter medium's media ("Nylon", "Aluminum") or a fin coating's coating ("Blue", "Gold", "Copper");
    // empty for an enclosure.
    std::string_view value;
    bool windowFlag = false; // a filter medium the window keeps a flag of (QBRA and QDRU)
};

// The counted items of a series in the order the search looks at them: the filter media first (the first
// ticked one is the unit's filter), then the fin coatings (the first set one is the unit's coating), then
// the enclosures. KRVE and any other series count none.
std::span<const CountedItem> CountedItems(Series series);

// The counted item of that list and trimmed text in the series, or nullptr.
const CountedItem* FindCountedItem(Series series, FlagKind list, std::string_view text);

} // namespace selvane::selection
