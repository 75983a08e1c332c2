#pragma once

#include "progressbar/Status.h"
#include "progressbar/TavrelExport.h"

namespace tavrel {

/// The nearest whole number, halves to the even neighbour (0.5 -> 0, 1.5 -> 2, -2.5 -> -2).
TAVREL_EXPORT double RoundHalfEven(double x);

/// RoundHalfEven into a 32-bit Long; Overflow when the result lies outside its range.
TAVREL_EXPORT LongResult RoundToLong(double x);

/// RoundHalfEven for a pixel coordinate. Coordinates beyond +-2^28 lie far outside any drawing surface and
/// are held there, so that later pixel arithmetic cannot overflow.
TAVREL_EXPORT int RoundPixel(double x);

} // namespace tavrel
