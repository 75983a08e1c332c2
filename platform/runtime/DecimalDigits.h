#pragma once

#include <string>

namespace selvane::rt {

// A finite number as a decimal: |value| = 0.d1 d2 d3 ... x 10^pointPosition, i.e. the first
// `pointPosition` digits stand before the decimal point (a negative position means leading zeros after
// it). `digits` holds exactly the requested count of significant digits, rounded to nearest.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int pointPosition = 0;
};

// The decimal digits of a finite value rounded to `significant` digits (1..17). Zero gives all zeros
// with pointPosition 1.
DecimalDigits ToDecimalDigits(double value, int significant);

} // namespace selvane::rt
