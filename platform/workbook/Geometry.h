#pragma once
// Sizes on the sheet as the spreadsheet lays them out on a 96-dpi screen with its standard font, whose
// digits are 7 pixels wide: columns are measured in characters of that font plus 5 pixels of margin,
// rows and pictures in points (4 pixels to 3 points).

#include <cstdint>

namespace selvane::workbook {

// Pixels of a column of the given width in characters (0 for a hidden column).
std::uint32_t ColumnPixels(double characters);

// The width in characters that the file's stored column width stands for (the file stores the width
// with the margin, 8 characters as 8.7109375).
double ColumnWidthFromFile(double stored);

// Pixels of a row of the given height in points.
std::uint32_t RowPixels(double points);

inline double PixelsToPoints(double pixels) {
    return pixels * 0.75;
}

inline constexpr double kEmuPerPixel = 9525;

} // namespace selvane::workbook
