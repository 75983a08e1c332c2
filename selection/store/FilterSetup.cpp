#include "selection/store/FilterSetup.h"

#include "platform/runtime/Text.h"

#include <utility>
#include <vector>

namespace selvane::selection {

namespace {

struct FilterItem {
    std::string_view text;
    std::string_view media;
    bool windowFlag; // the window keeps a flag of it for the search and the rating
};

std::vector<FilterItem> FilterItems(std::string_view series) {
    if (series == "QBRA") {
        return {{"6mm Nylon Filter media with Rail", "Nylon", true},
                {"25mm Al Filter media with Rail", "Aluminum", true}};
    }
    if (series == "QDRU") {
        return {{"25mm Al Filter media with Rail", "Aluminum", true}};
    }
    if (series == "ZOLT") {
        return {{"8mm Nylon Filter media with rail", "Nylon", false},
                {"23mm Al Filter media with Rail", "Aluminum", false}};
    }
    return {};
}

} // namespace

FilterSetup SetUpFilter(std::string_view series, bool filterTicked, const CheckList& options) {
    FilterSetup setup;
    const std::vector<FilterItem> items = FilterItems(rt::Trim(series));
    if (!filterTicked || items.empty()) {
        return setup;
    }
    setup.accountFilter = true;
    for (std::size_t position = 0; position < options.Count(); ++position) {
        if (!options.IsChecked(position)) {
            continue;
        }
        const std::string text = rt::Trim(options.Text(position));
        for (const FilterItem& item : items) {
            if (text != item.text) {
                continue;
            }
            setup.media = item.media;
            if (item.windowFlag) {
                (item.media == "Nylon" ? setup.nylonTicked : setup.aluminumTicked) = true;
            }
            return setup;
        }
    }
    return setup;
}

} // namespace selvane::selection
