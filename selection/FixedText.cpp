#include "selection/FixedText.h"

namespace selvane::selection {

std::string PadTo(std::string_view text, std::size_t width) {
    std::string padded(text.substr(0, width));
    padded.resize(width, ' ');
    return padded;
}

} // namespace selvane::selection
