/*
 * Wraps rt::Val so that an overflow becomes a value instead of an exception.
 */
#include "selection/panel/BoxNumber.h"

#include "platform/runtime/NumberText.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Text.h"

#include <limits>

namespace selvane::selection {

double BoxNumber(std::string_view text) {
    try {
        return rt::Val(text);
    } catch (const rt::OverflowError&) {
        const double infinite = std::numeric_limits<double>::infinity();
        // The exception carries no number, so the sign comes from the first nonblank character:
        // "-1e999" gives minus infinity.
        return rt::Trim(text).starts_with('-') ? -infinite : infinite;
    }
}

} // namespace selvane::selection
