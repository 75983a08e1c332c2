#pragma once
// The text form of a list price in the unit record: the shortest decimal text of the single-precision value
// with a point as decimal separator ("1234.5", "86", "0"), or "SQ" for a price on request.

#include <string>

namespace selvane::selection {

inline constexpr const char* kPriceOnRequest = "SQ";

std::string PriceText(float price);

} // namespace selvane::selection
