#pragma once
// The rule by which a tick after Execute takes the candidates listed, or the unit picked from them: only a
// tick of an item the search counts (CountedItems: filter media, fin coatings, motor enclosures) that makes
// the lists differ from what that search counted. Every other item enters only the unit's price and
// designation, which Update composes from the ticks it reads.

#include "selection/options/CheckList.h"
#include "selection/options/OptionFlags.h"

#include <string>
#include <string_view>
#include <vector>

namespace selvane::selection {

// True for an item of that list of the series (compared trimmed) that the series' search counts.
bool SearchCountsItem(std::string_view series, FlagKind list, std::string_view itemText);

// The counted items ticked on the two lists of a unit of that series, in list order, options first.
struct CountedTicks {
    std::vector<std::string> options;
    std::vector<std::string> specialRequests;

    bool operator==(const CountedTicks&) const = default;
};
CountedTicks CountedTicksOf(std::string_view series, const CheckList& options,
                            const CheckList& specialRequests);

} // namespace selvane::selection
