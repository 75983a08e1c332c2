#include "selection/store/SearchedItems.h"

#include "platform/runtime/Text.h"

#include <initializer_list>
#include <string>

namespace selvane::selection {

namespace {

bool StartsWithAny(const std::string& text, std::initializer_list<std::string_view> prefixes) {
    for (const std::string_view prefix : prefixes) {
        if (text.starts_with(prefix)) {
            return true;
        }
    }
    return false;
}

} // namespace

bool SearchCountsItem(FlagKind list, std::string_view itemText, bool enclosuresAndFins) {
    const std::string text = rt::Trim(itemText);
    if (list == FlagKind::SpecialRequest) {
        return enclosuresAndFins && StartsWithAny(text, {"Blue Fin", "Gold Fin", "Copper Fin"});
    }
    if (StartsWithAny(text, {"6mm Nyl", "25mm Al", "8mm Nyl", "23mm Al"})) {
        return true;
    }
    return enclosuresAndFins && StartsWithAny(text, {"IP20 50", "IP23 50", "IP54 50", "IP20 60", "IP54 60",
                                                     "Blue Fin", "Heresite Fin", "Copper Fin"});
}

} // namespace selvane::selection
