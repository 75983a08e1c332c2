#pragma once
// Small text helpers for the item texts and codes of options and pricing.

#include <string>
#include <string_view>

namespace selvane::selection {

// The text without leading and trailing blanks (spaces only, as fixed-width record texts are padded).
std::string_view TrimBlanks(std::string_view text);

// The first `count` characters, or the whole text when it is shorter.
std::string_view Left(std::string_view text, std::size_t count);

// The text cut or padded with blanks to exactly `width` characters, as a fixed-width record member holds it.
std::string PadTo(std::string_view text, std::size_t width);

} // namespace selvane::selection
