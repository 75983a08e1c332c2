#pragma once

#include "platform/runtime/Text.h"

#include <string>
#include <string_view>

namespace selvane::reports {

// A text as a fixed-width member of a record holds it: cut to `width` characters and padded with blanks.
inline std::string FixedWidthText(std::string_view text, std::size_t width) {
    std::string fixed = rt::Left(text, width);
    fixed.append(width - rt::Len(fixed), ' ');
    return fixed;
}

} // namespace selvane::reports
