#pragma once
// How wide a cell's text shows: the estimate by which columns are fitted to their contents.

#include "platform/workbook/Sheet.h"

#include <string>
#include <string_view>

namespace selvane::workbook {

// The text a cell shows: a number through its number format where the runtime knows the pattern.
std::string ShownText(const Cell& cell);

// Width in characters of the standard font that a text needs: its longest line, scaled by the font
// size and widened for bold, with a little room on both sides.
double TextWidth(std::string_view text, const Font& font);

} // namespace selvane::workbook
