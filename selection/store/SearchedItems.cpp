/*
 * Reduces the two check lists to the ticked items a search counts, so that the ticks of two
 * moments can be compared with == and all other ticks drop out.
 */
#include "selection/store/SearchedItems.h"

#include "platform/runtime/Text.h"
#include "selection/options/CountedItems.h"

namespace selvane::selection {

namespace {

std::vector<std::string> TickedCounted(Series series, FlagKind kind, const CheckList& list) {
    std::vector<std::string> ticked;
    for (std::size_t position = 0; position < list.Count(); ++position) {
        if (list.IsChecked(position) && FindCountedItem(series, kind, list.Text(position)) != nullptr) {
            // Stored trimmed, so blanks around a text make no difference between two results. List
            // order is kept, and the comparison of the vectors depends on it.
            ticked.push_back(rt::Trim(list.Text(position)));
        }
    }
    return ticked;
}

} // namespace

bool SearchCountsItem(std::string_view series, FlagKind list, std::string_view itemText) {
    // Asks about the item alone, whether it is ticked or not.
    return FindCountedItem(SeriesFromCode(rt::Trim(series)), list, itemText) != nullptr;
}

CountedTicks CountedTicksOf(std::string_view series, const CheckList& options,
                            const CheckList& specialRequests) {
    const Series counted = SeriesFromCode(rt::Trim(series));
    return {TickedCounted(counted, FlagKind::Option, options),
            TickedCounted(counted, FlagKind::SpecialRequest, specialRequests)};
}

} // namespace selvane::selection
