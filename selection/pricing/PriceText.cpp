/*
 * Formats prices through the runtime's number-to-text conversion, so price texts share one form.
 */
#include "selection/pricing/PriceText.h"

#include "platform/runtime/NumberText.h"

namespace selvane::selection {

std::string PriceText(float price) {
    return rt::CStr(price);
}

} // namespace selvane::selection
