#pragma once

#include "progressbar/Status.h"
#include "progressbar/TavrelExport.h"

#include <cstdint>

namespace tavrel {

// Conversion between the control's Value and the percentage it stores and draws from. The percentage counts
// from Min: with Min 0 (the configuration in use) it is Value x 100 / Max.

/// The stored percentage for `value`: (value - minValue) x 100, which must fit 32 bits (else Overflow),
/// divided by (maxValue - minValue) (DivisionByZero when they are equal), rounded halves to even.
TAVREL_EXPORT LongResult PercentFromValue(std::int32_t value, std::int32_t minValue, std::int32_t maxValue);

/// The Value that `percent` stands for: minValue + percent / 100 x (maxValue - minValue), rounded halves
/// to even (Overflow outside the 32-bit range).
TAVREL_EXPORT LongResult ValueFromPercent(std::int32_t percent, std::int32_t minValue, std::int32_t maxValue);

} // namespace tavrel
