#include "selection/store/OfferedChoices.h"

#include "platform/runtime/Text.h"

#include <algorithm>

namespace selvane::selection {

namespace {

bool Offered(const ChoiceShown& choice) {
    return std::find(choice.items.begin(), choice.items.end(), choice.value) != choice.items.end();
}

// "the power supply "X"", or "no power supply" for a unit stored without one.
std::string Named(const char* what, const ChoiceShown& choice) {
    const std::string value = rt::Trim(choice.value);
    return value.empty() ? std::string("no ") + what : std::string("the ") + what + " \"" + value + "\"";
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
        named = Named("power supply", supply);
        choose = "power supply";
    }
    if (!rangeOffered) {
        named += (named.empty() ? "" : " and ") + Named("range", range);
        choose += (choose.empty() ? "" : " and ") + std::string("range");
    }
    return "Unit " + rt::Trim(unitTag) + " was stored with " + named +
           ", which the region of this installation does not offer.\r\nThe unit stays as stored unless you "
           "choose another " +
           choose + "; Cancel keeps it as it is.";
}

} // namespace selvane::selection
