/*
 * Adds the missing-price notice at most once, tracked by the caller's flag or, without one, the
 * object's own.
 */
#include "selection/pricing/PriceMessages.h"

namespace selvane::selection {

void PriceMessages::MissingPrice() {
    bool& told = sqPriceWarned_ != nullptr ? *sqPriceWarned_ : missingCollected_;
    if (told) {
        return;
    }
    notices_.push_back({kMissingPriceMessage, NoticeIcon::None});
    told = true;
}

} // namespace selvane::selection
