/*
 * Turns a typed multiplier into a float by checking its characters first, then parsing it and
 * testing its range.
 */
#include "reports/OrderFormMultiplier.h"

#include "platform/runtime/Text.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace selvane::reports {

std::optional<float> OrderFormMultiplier(std::string_view text) {
    const std::string number = rt::Trim(text);
    // from_chars alone would also take "-0.5", "1e-1" or "inf". The last test turns away an empty
    // text and a lone ".".
    const bool digitsAndOnePoint =
        std::all_of(number.begin(), number.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.'; }) &&
        std::count(number.begin(), number.end(), '.') <= 1 &&
        std::any_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digitsAndOnePoint) {
        return std::nullopt;
    }
    float value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The bounds are tested after rounding to float, so "0.99999999" becomes 1 and is refused.
    if (error != std::errc() || end != number.data() + number.size() || !(value > 0.0F && value < 1.0F)) {
        return std::nullopt;
    }
    return value;
}

} // namespace selvane::reports
