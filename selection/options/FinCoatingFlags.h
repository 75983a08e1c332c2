#pragma once
// The flags of a unit record that stand for the fin coatings of a series: where the counted items
// (CountedItems) and the flag table (FlagRows) meet, resolved once so that a rating reads a coating by slot.

#include "selection/options/OptionFlags.h"
#include "selection/options/Series.h"

#include <span>
#include <string_view>

namespace selvane::selection {

struct FinCoatingFlag {
    FlagKind kind;
    int slot;                 // 1-based, as FlagRow
    std::string_view coating; // the counted item's coating ("Blue", "Gold", "Copper")
};

// The flags of the series' fin coatings in the order of its counted items (the first one set is the unit's
// coating); empty for a series that counts no coating.
std::span<const FinCoatingFlag> FinCoatingFlags(Series series);

} // namespace selvane::selection
