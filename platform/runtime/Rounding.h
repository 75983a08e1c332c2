#pragma once

#include <cstdint>

namespace selvane::rt {

// Rounds to the nearest whole number; a value exactly halfway goes to the even one (2.5 -> 2, 3.5 -> 4,
// -2.5 -> -2). This is how Integer and Long conversions round.
double RoundHalfEven(double x);

// Rounds to the nearest whole number; a value exactly halfway goes away from zero (2.5 -> 3, -2.5 -> -3).
double RoundHalfAwayFromZero(double x);

// Single-precision value of x (the nearest float). Throws OverflowError when x is finite but beyond the
// float range, or not finite.
float CSng(double x);

// The single-precision value of x kept in a double: what a Single stored into a 64-bit field holds
// (0.1 becomes 0.100000001490116...).
double SingleValue(double x);

// Integer (16-bit) and Long (32-bit) conversions: halves to even, OverflowError outside the range.
std::int16_t CInt(double x);
std::int32_t CLng(double x);

// 16-bit Integer arithmetic: OverflowError when the result leaves -32768..32767.
std::int16_t IntegerAdd(std::int16_t a, std::int16_t b);
std::int16_t IntegerSub(std::int16_t a, std::int16_t b);
std::int16_t IntegerMul(std::int16_t a, std::int16_t b);

} // namespace selvane::rt
