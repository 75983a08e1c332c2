/*
 * Guards ticking against an index past the end and finds items by text; the search trims the
 * stored item but not the text it is given.
 */
#include "selection/options/CheckList.h"

#include "platform/runtime/Text.h"

namespace selvane::selection {

void CheckList::SetChecked(std::size_t index, bool checked) {
    if (index < items_.size()) {
        items_[index].checked = checked;
    }
}

std::optional<std::size_t> CheckList::Find(std::string_view text) const {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (rt::Trim(items_[i].text) == text) {
            return i;
        }
    }
    return std::nullopt;
}

} // namespace selvane::selection
