/*
 * Converts column widths and row heights between file units, characters or points, and whole
 * screen pixels.
 */
#include "platform/workbook/Geometry.h"

#include <cmath>

namespace selvane::workbook {

namespace {

constexpr double kDigitPixels = 7;
constexpr double kMarginPixels = 5;

} // namespace

std::uint32_t ColumnPixels(double characters) {
    if (characters <= 0) {
        return 0;
    }
    // Below one character the margin shrinks in proportion: 0.5 gives 6 pixels, and both formulas
    // meet at 12 for width 1.
    if (characters < 1) {
        return static_cast<std::uint32_t>(characters * (kDigitPixels + kMarginPixels) + 0.5);
    }
    return static_cast<std::uint32_t>(characters * kDigitPixels + 0.5) +
           static_cast<std::uint32_t>(kMarginPixels);
}

double ColumnWidthFromFile(double stored) {
    if (stored <= 0) {
        return 0;
    }
    // Rounding to whole pixels comes first: 8.7109375 gives 61, and (61 - 5) / 7 is 8.
    const double pixels = std::floor(stored * kDigitPixels + 0.5);
    if (pixels <= kDigitPixels + kMarginPixels) {
        return std::round(pixels / (kDigitPixels + kMarginPixels) * 100) / 100;
    }
    return std::round((pixels - kMarginPixels) / kDigitPixels * 100) / 100;
}

std::uint32_t RowPixels(double points) {
    return static_cast<std::uint32_t>(points / 0.75);
}

} // namespace selvane::workbook
