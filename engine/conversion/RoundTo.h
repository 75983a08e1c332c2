#pragma once

namespace selvane::engine {

// Rounds x to `decimals` decimals (the callers pass 0 to 4), halves to the even digit (0.125 to 2
// decimals gives 0.12), and returns the single-precision value of the result (0.1 comes back as the
// float nearest 0.1). Values whose scaled form lies beyond the 32-bit integer range round the same way.
// Throws rt::OverflowError for a value that is not finite.
float RoundTo(double x, int decimals);

} // namespace selvane::engine
