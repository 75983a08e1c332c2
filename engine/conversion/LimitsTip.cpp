/*
 * Builds the limits text from the trimmed caption and the two bounds, low first, as CStr writes
 * them.
 */
#include "engine/conversion/LimitsTip.h"

#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"

namespace selvane::engine {

std::string LimitsTipText(float low, float high, std::string_view caption) {
    return "Limits [ " + rt::Trim(caption) + " ] :  " + rt::CStr(low) + "  to  " + rt::CStr(high);
}

} // namespace selvane::engine
