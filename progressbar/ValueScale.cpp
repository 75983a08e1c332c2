/*
 * Converts between a value and its whole percentage, so a round trip can lose precision: with
 * limits 0 and 300, value 100 becomes 33 and reads back as 99.
 */
#include "progressbar/ValueScale.h"

#include "progressbar/Rounding.h"

#include <limits>

namespace tavrel {

LongResult PercentFromValue(std::int32_t value, std::int32_t minValue, std::int32_t maxValue) {
    // The hundredfold is taken in 32-bit arithmetic, as the stored percentage is a Long.
    const std::int64_t hundredfold = (static_cast<std::int64_t>(value) - minValue) * 100;
    // Tested before the span, so a value too far from the minimum reports Overflow even when the
    // limits are equal.
    if (hundredfold < std::numeric_limits<std::int32_t>::min() ||
        hundredfold > std::numeric_limits<std::int32_t>::max())
        return {Status::Overflow, 0};
    const std::int64_t span = static_cast<std::int64_t>(maxValue) - minValue;
    if (span == 0)
        return {Status::DivisionByZero, 0};
    return RoundToLong(static_cast<double>(hundredfold) / static_cast<double>(span));
}

LongResult ValueFromPercent(std::int32_t percent, std::int32_t minValue, std::int32_t maxValue) {
    // Subtracting as doubles keeps limits at opposite ends of the 32-bit range from overflowing.
    const double span = static_cast<double>(maxValue) - minValue;
    return RoundToLong(minValue + percent / 100.0 * span);
}

} // namespace tavrel
