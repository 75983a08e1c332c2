/*
 * Trims, cuts and pads texts counted in bytes; TrimBlanks and Left return views into the caller's
 * text, which must outlive them.
 */
#include "selection/TextKeys.h"

namespace selvane::selection {

std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(' ');
    // For " AB " first is 1 and last is 2, so two characters remain.
    return text.substr(first, last - first + 1);
}

std::string_view Left(std::string_view text, std::size_t count) { return text.substr(0, count); }

std::string PadTo(std::string_view text, std::size_t width) {
    std::string padded(text.substr(0, width));
    padded.resize(width, ' ');
    return padded;
}

} // namespace selvane::selection
