#pragma once

class QTableWidget;

namespace selvane::desktop {

// The back colour of the highlighted candidate row: red 227, green 255, blue 0.
inline constexpr unsigned HighlightColor = 0x00FFE3;

// Marks the candidate nearest above the target in a candidate grid (headings in rows 0 and 1, candidates
// from row 2): the first row whose value in the column lies above the target, or the row after it when
// that one also lies above the target and strictly closer. Every cell of the row takes HighlightColor and
// the row becomes current with its last column. A value equal to the target is passed over, and so is a
// cell that holds no number. When no row lies above the target nothing is coloured and the last row (row
// 0 without candidates) is current in the given column.
void HighlightNearestRow(QTableWidget& grid, int column, double target);

} // namespace selvane::desktop
