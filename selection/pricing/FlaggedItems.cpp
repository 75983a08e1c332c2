/*
 * Builds a tick list from a unit's stored flags, using the flag table's rows for the text and slot
 * of each item.
 */
#include "selection/pricing/FlaggedItems.h"

#include "platform/runtime/Text.h"
#include "selection/options/FlagTable.h"

#include <string>

namespace selvane::selection {

CheckList FlaggedItems(const OptionFlags& flags, std::string_view series, std::string_view range,
                       FlagKind kind, std::string_view regionCode) {
    // Flags are read through a copy, leaving the caller's untouched.
    OptionFlags read = flags;
    CheckList items;
    for (const FlagRow& row : FlagRowsToSelect(SeriesFromCode(rt::Trim(series)), range,
                                               FlagLayout::UnitRecord, kind, regionCode)) {
        items.AddItem(std::string(row.text));
        // Count() - 1 is the item just added, so the tick must follow AddItem.
        items.SetChecked(items.Count() - 1, static_cast<bool>(read.Flag(kind, row.slot)));
    }
    return items;
}

} // namespace selvane::selection
