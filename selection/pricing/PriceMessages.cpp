#include "selection/pricing/PriceMessages.h"

namespace selvane::selection {

void PriceMessages::MissingPrice() {
    if (sqPriceWarned_ == nullptr || *sqPriceWarned_) {
        return;
    }
    notices_.push_back({kMissingPriceMessage, NoticeIcon::None});
    *sqPriceWarned_ = true;
}

} // namespace selvane::selection
