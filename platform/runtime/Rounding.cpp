/*
 * Rounds doubles and narrows them to the Integer, Long and Single ranges, throwing OverflowError
 * instead of wrapping. CInt and CLng round first and check afterwards, so it is the rounded value
 * that must fit. Integer arithmetic runs in 32 bits, which hold any sum, difference or product of
 * two 16-bit values, and then passes the same check.
 */
#include "platform/runtime/Rounding.h"

#include "platform/runtime/RuntimeError.h"

#include <cmath>
#include <limits>
#include <string>

namespace selvane::rt {

namespace {

template <typename Int> Int CheckedWhole(double rounded, const char* typeName) {
    // The check must precede the cast, which is undefined for a value out of range. CInt(32767.4)
    // passes as 32767, while 32767.5 rounds to 32768 and throws.
    if (!std::isfinite(rounded) || rounded < static_cast<double>(std::numeric_limits<Int>::min()) ||
        rounded > static_cast<double>(std::numeric_limits<Int>::max())) {
        throw OverflowError(std::string("Overflow: value does not fit in ") + typeName);
    }
    return static_cast<Int>(rounded);
}

std::int16_t CheckedInteger(std::int32_t value) {
    return CheckedWhole<std::int16_t>(static_cast<double>(value), "an Integer");
}

} // namespace

double RoundHalfEven(double x) {
    // The processor's rounding to nearest, halves to even. A value between -0.5 and 0 gives +0, as the
    // whole number above it always did.
    const double rounded = std::nearbyint(x);
    // An x that is itself a negative zero keeps its sign.
    return rounded == 0.0 && x != 0.0 ? 0.0 : rounded;
}

double RoundHalfAwayFromZero(double x) {
    return std::round(x);
}

float CSng(double x) {
    // A double slightly above the largest float throws even where the nearest float would be that
    // largest one.
    if (!std::isfinite(x) || std::fabs(x) > static_cast<double>(std::numeric_limits<float>::max())) {
        throw OverflowError("Overflow: value does not fit in a Single");
    }
    return static_cast<float>(x);
}

double SingleValue(double x) {
    return static_cast<double>(CSng(x));
}

std::int16_t CInt(double x) {
    return CheckedWhole<std::int16_t>(RoundHalfEven(x), "an Integer");
}

std::int32_t CLng(double x) {
    return CheckedWhole<std::int32_t>(RoundHalfEven(x), "a Long");
}

std::int16_t IntegerAdd(std::int16_t a, std::int16_t b) {
    return CheckedInteger(std::int32_t{a} + b);
}

std::int16_t IntegerSub(std::int16_t a, std::int16_t b) {
    return CheckedInteger(std::int32_t{a} - b);
}

std::int16_t IntegerMul(std::int16_t a, std::int16_t b) {
    return CheckedInteger(std::int32_t{a} * b);
}

} // namespace selvane::rt
