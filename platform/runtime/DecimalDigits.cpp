/*
 * Lets std::to_chars do the rounding, then takes its scientific text apart: 1234.5 at 3 digits is
 * "1.23e+03", which gives the digits "123" and pointPosition 4.
 */
#include "platform/runtime/DecimalDigits.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace selvane::rt {

DecimalDigits ToDecimalDigits(double value, int significant) {
    DecimalDigits result;
    // Negative zero counts as not negative.
    result.negative = std::signbit(value) && value != 0.0;
    std::array<char, 64> buffer{};
    // Scientific text "d.ddddde+XX": locale-independent, correctly rounded.
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                         std::chars_format::scientific, significant - 1);
    const std::string_view text(buffer.data(),
                                ec == std::errc() ? static_cast<std::size_t>(end - buffer.data()) : 0);
    const std::size_t e = text.find('e');
    for (std::size_t i = 0; i < e && i < text.size(); ++i) {
        if (text[i] != '.') {
            result.digits += text[i];
        }
    }
    int exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view exp = text.substr(e + 1);
        // std::from_chars accepts a minus sign but no plus sign.
        if (!exp.empty() && exp.front() == '+') {
            exp.remove_prefix(1);
        }
        std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
    }
    // One more than the exponent, because the point moves from behind the first digit to in front
    // of it.
    result.pointPosition = exponent + 1;
    return result;
}

} // namespace selvane::rt
