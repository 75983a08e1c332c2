/*
 * Rounds doubles to whole numbers, ties to even; of the two integer conversions, one reports a
 * result out of range and the other clamps it.
 */
#include "progressbar/Rounding.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace tavrel {

double RoundHalfEven(double x) {
    const double below = std::floor(x);
    const double diff = x - below;
    if (diff > 0.5)
        return below + 1.0;
    if (diff < 0.5)
        return below;
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

LongResult RoundToLong(double x) {
    const double r = RoundHalfEven(x);
    // Negated so that NaN, which fails both comparisons, gives Overflow instead of reaching the
    // cast.
    if (!(r >= std::numeric_limits<std::int32_t>::min() && r <= std::numeric_limits<std::int32_t>::max()))
        return {Status::Overflow, 0};
    return {Status::Ok, static_cast<std::int32_t>(r)};
}

int RoundPixel(double x) {
    constexpr double limit = 1 << 28;
    const double r = RoundHalfEven(x);
    // NaN also ends up here and becomes the lower limit.
    if (!(r > -limit))
        return -static_cast<int>(limit);
    if (r > limit)
        return static_cast<int>(limit);
    return static_cast<int>(r);
}

} // namespace tavrel
