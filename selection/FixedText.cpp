#include "selection/FixedText.h"

#include "platform/runtime/Text.h"

namespace selvane::selection {

std::string PadTo(std::string_view text, std::size_t width) {
    std::string padded = rt::Left(text, width);
    padded.append(width - rt::Len(padded), ' ');
    return padded;
}

} // namespace selvane::selection
