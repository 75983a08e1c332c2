#include "selection/store/OfferedChoices.h"

#include "platform/runtime/Text.h"

#include <algorithm>

namespace selvane::selection {

namespace {

bool Offered(const ChoiceShown& choice) {
    return std::find(choice.items.begin(), choice.items.end(), choice.value) != choice.items.end();
}

} // namespace

std::optional<std::string> NotOfferedMessage(std::string_view unitTag, const ChoiceShown& supply,
                                             const ChoiceShown& range) {
    const bool supplyOffered = Offered(supply);
    const bool rangeOffered = Offered(range);
    if (supplyOffered && rangeOffered) {
        return std::nullopt;
    }
    std::string named;
    std::string choose;
    if (!supplyOffered) {
        named = "the power supply \"" + rt::Trim(supply.value) + "\"";
        choose = "power supply";
    }
    if (!rangeOffered) {
        named += (named.empty() ? "" : " and ") + std::string("the range \"") + rt::Trim(range.value) + "\"";
        choose += (choose.empty() ? "" : " and ") + std::string("range");
    }
    return "Unit " + rt::Trim(unitTag) + " was stored with " + named +
           ", which the region of this installation does not offer.\r\nThe unit stays as stored unless you "
           "choose another " +
           choose + "; Cancel keeps it as it is.";
}

} // namespace selvane::selection
