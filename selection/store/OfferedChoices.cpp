/*
 * Compares a unit's supply and range with the items of their lists and words one message from
 * whichever is not found. Offered judges one choice, Named turns its value into a phrase, and
 * NotOfferedMessage joins the phrases into a sentence that depends on whether the unit is new or
 * stored.
 */
#include "selection/store/OfferedChoices.h"

#include "platform/runtime/Text.h"

#include <algorithm>

namespace selvane::selection {

namespace {

bool Offered(const ChoiceShown& choice, EditedUnit unit) {
    // A blank choice passes here for a new unit only; a stored unit's blank must itself stand in
    // the list to count as offered.
    if (unit == EditedUnit::New && rt::Trim(choice.value).empty()) {
        return true;
    }
    // The match is exact. Trimming serves the blank test and the message only, so "X " does not
    // match an item "X".
    return std::find(choice.items.begin(), choice.items.end(), choice.value) != choice.items.end();
}

// "the power supply "X"", or "no power supply" for a unit stored without one.
std::string Named(const char* what, const ChoiceShown& choice) {
    const std::string value = rt::Trim(choice.value);
    return value.empty() ? std::string("no ") + what : std::string("the ") + what + " \"" + value + "\"";
}

} // namespace

std::optional<std::string> NotOfferedMessage(std::string_view unitTag, const ChoiceShown& supply,
                                             const ChoiceShown& range, EditedUnit unit) {
    const bool supplyOffered = Offered(supply, unit);
    const bool rangeOffered = Offered(range, unit);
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
        // With a supply "A" and a stored blank range, both missing, named becomes: the power
        // supply "A" and no range; choose becomes: power supply and range.
        named += (named.empty() ? "" : " and ") + Named("range", range);
        choose += (choose.empty() ? "" : " and ") + std::string("range");
    }
    const std::string tag = rt::Trim(unitTag);
    if (unit == EditedUnit::New) {
        return (tag.empty() ? std::string("The new unit") : "The new unit " + tag) + " has " + named +
               ", which the region of this installation does not offer.\r\nPlease choose another " + choose +
               ", for this unit or in the project defaults.";
    }
    return "Unit " + tag + " was stored with " + named +
           ", which the region of this installation does not offer.\r\nThe unit stays as stored unless you "
           "choose another " +
           choose + "; Cancel keeps it as it is.";
}

} // namespace selvane::selection
