/*
 * Finds the one filter medium a search counts by walking the option list in order and looking each
 * ticked text up among the counted items of the series.
 */
#include "selection/store/FilterSetup.h"

#include "platform/runtime/Text.h"
#include "selection/options/CountedItems.h"

#include <algorithm>

namespace selvane::selection {

FilterSetup SetUpFilter(std::string_view series, bool filterTicked, const CheckList& options) {
    FilterSetup setup;
    const Series counted = SeriesFromCode(rt::Trim(series));
    const auto isFilter = [](const CountedItem& item) { return item.role == CountedRole::FilterMedium; };
    const std::span<const CountedItem> items = CountedItems(counted);
    if (!filterTicked || std::none_of(items.begin(), items.end(), isFilter)) {
        return setup;
    }
    // Set before a medium is looked for: with the box ticked but no medium ticked, accountFilter
    // is true and media stays empty.
    setup.accountFilter = true;
    for (std::size_t position = 0; position < options.Count(); ++position) {
        if (!options.IsChecked(position)) {
            continue;
        }
        const CountedItem* item = FindCountedItem(counted, FlagKind::Option, options.Text(position));
        if (item == nullptr || !isFilter(*item)) {
            continue;
        }
        setup.media = item->value;
        if (item->windowFlag) {
            (item->value == "Nylon" ? setup.nylonTicked : setup.aluminumTicked) = true;
        }
        // The first match ends the walk, so at most one window flag is set even when both media
        // are ticked.
        return setup;
    }
    return setup;
}

} // namespace selvane::selection
