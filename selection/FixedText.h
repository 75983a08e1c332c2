#pragma once
// Fixed-width texts as the unit record holds its members.

#include <string>
#include <string_view>

namespace selvane::selection {

// The text cut or padded with blanks to exactly `width` characters (not bytes: "°F" is two).
std::string PadTo(std::string_view text, std::size_t width);

} // namespace selvane::selection
