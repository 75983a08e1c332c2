#pragma once
// Adding a single-precision price to a Currency running total (fixed point, four decimals, halves to even).

#include <cmath>

namespace selvane::selection {

inline void AddToCurrencyTotal(double& total, float price) {
    constexpr double kCurrencyScale = 10000.0;
    total = std::nearbyint((total + static_cast<double>(price)) * kCurrencyScale) / kCurrencyScale;
}

} // namespace selvane::selection
