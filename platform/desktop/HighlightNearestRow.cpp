/*
 * Scans the candidate rows downward, stops at the first value above the target and weighs it
 * against the one row after it. Rows further down are not read, so the outcome depends on the row
 * order. The current cell moves along with the scan, and colouring the chosen row then moves it to
 * that row's last column.
 */
#include "platform/desktop/HighlightNearestRow.h"

#include "platform/runtime/NumberText.h"

#include <QColor>
#include <QTableWidget>
#include <optional>

namespace selvane::desktop {

namespace {

constexpr int FirstCandidateRow = 2;

std::optional<double> CellValue(const QTableWidget& grid, int row, int column) {
    const QTableWidgetItem* item = grid.item(row, column);
    if (item == nullptr) {
        return std::nullopt;
    }
    return rt::ParseNumber(item->text().toStdString());
}

// A missing number gives false, so a caller may dereference the value once this returns true.
bool IsAbove(const std::optional<double>& value, double target) {
    return value && *value > target;
}

void ColourRow(QTableWidget& grid, int row, int column) {
    const QColor colour(HighlightColor & 0xFF, (HighlightColor >> 8) & 0xFF, (HighlightColor >> 16) & 0xFF);
    for (int column = 0; column < grid.columnCount(); ++column) {
        QTableWidgetItem* item = grid.item(row, column);
        // The background belongs to the item, so an empty cell needs one to be coloured.
        if (item == nullptr) {
            item = new QTableWidgetItem;
            grid.setItem(row, column, item);
        }
        item->setBackground(colour);
    }
    grid.setCurrentCell(row, grid.columnCount() - 1);
    // The last column may be hidden, and a hidden cell made current scrolls nothing: bring the row into
    // sight by the column searched.
    grid.scrollToItem(grid.item(row, column));
}

} // namespace

void HighlightNearestRow(QTableWidget& grid, int column, double target) {
    grid.setCurrentCell(0, column);
    const int rows = grid.rowCount();
    for (int row = FirstCandidateRow; row < rows; ++row) {
        grid.setCurrentCell(row, column);
        const auto value = CellValue(grid, row, column);
        if (!IsAbove(value, target)) {
            continue;
        }
        int nearest = row;
        if (row + 1 < rows) {
            const auto next = CellValue(grid, row + 1, column);
            // With target 10, values 14 and 12 pick the second row (4 > 2); equal distances keep
            // the first.
            if (IsAbove(next, target) && *value - target > *next - target) {
                nearest = row + 1;
            }
        }
        ColourRow(grid, nearest, column);
        return;
    }
}

} // namespace selvane::desktop
