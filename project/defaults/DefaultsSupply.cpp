/*
 * Looks a stored power supply up in the list its series has in a region, and words the notices the
 * defaults tab shows when the two do not agree. The functions share no state; values are trimmed
 * as they go into a message.
 */
#include "project/defaults/DefaultsSupply.h"

#include "platform/runtime/Text.h"
#include "project/defaults/DefaultsLists.h"

#include <algorithm>

namespace selvane::project {

bool SupplyOffered(std::string_view series, std::string_view regionCode, std::string_view supply) {
    // Tested before the lookup, so defaults with no supply do not depend on the list holding a
    // blank entry.
    if (rt::Trim(supply).empty()) {
        return true;
    }
    const ItemList offered = DefaultsPowerSupplyItems(rt::Trim(series), regionCode);
    return std::find(offered.begin(), offered.end(), supply) != offered.end();
}

std::string UnofferedSupplyMessage(std::string_view supply) {
    return "The project defaults have the power supply \"" + rt::Trim(supply) +
           "\", which the region of this installation does not offer.\r\nThe tab shows them with their "
           "options and special requests as stored, and Set keeps these, until you choose another power "
           "supply.";
}

std::string DroppedDefaultsMessage(std::string_view supply, const std::vector<std::string>& items) {
    std::string named;
    for (const std::string& item : items) {
        // The separator goes ahead of an item once something is named: "A " and "B" give "A, B".
        named += (named.empty() ? "" : ", ") + rt::Trim(item);
    }
    return "The lists of the power supply \"" + rt::Trim(supply) +
           "\" do not offer these project defaults, which are taken off: " + named +
           "\r\nSet saves the defaults without them; Cancel keeps the defaults as stored.";
}

} // namespace selvane::project
