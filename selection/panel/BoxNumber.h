#pragma once
// How the unit windows read a number from a box: its leading number, "." as the decimal point whatever the
// locale, 0 when the text starts with no number.

#include <string_view>

namespace selvane::selection {

// The leading number of a box's text; a number beyond the double range reads as an infinite value of its
// sign, so that it fails every limit instead of raising.
double BoxNumber(std::string_view text);

} // namespace selvane::selection
