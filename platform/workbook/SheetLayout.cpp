// The parts of a sheet that depend on how the spreadsheet lays it out: fitting columns to their contents
// and the place of a picture.

#include "platform/workbook/Geometry.h"
#include "platform/workbook/Sheet.h"
#include "platform/workbook/TextWidth.h"

#include <algorithm>

namespace selvane::workbook {

void Sheet::AutofitColumns(ColumnSpan columns) {
    for (std::uint32_t c = columns.first; c <= columns.last; ++c) {
        double width = 0;
        for (const auto& [address, cell] : cells_) {
            if (address.column != c || cell.value.IsEmpty()) {
                continue;
            }
            const std::optional<CellRange> merged = MergedAreaOf(address);
            if (merged && merged->Columns() > 1) {
                continue;
            }
            width = std::max(width, TextWidth(ShownText(cell), cell.format.font));
        }
        SetColumnWidth(ColumnSpan{c, c}, width > 0 ? std::min(width, 255.0) : kDefaultColumnWidth);
    }
}

std::pair<double, double> Sheet::PicturePosition(const Picture& picture) const {
    // Columns and rows without an entry have the default size; the others add their difference.
    const std::uint32_t defaultColumnPixels = ColumnPixels(kDefaultColumnWidth);
    double x = static_cast<double>(picture.anchor.column - 1) * defaultColumnPixels;
    for (const auto& [first, run] : columns_.Runs()) {
        if (first < picture.anchor.column && run.info.width) {
            const std::uint32_t count = std::min(run.last, picture.anchor.column - 1) - first + 1;
            x += count * (static_cast<double>(ColumnPixels(*run.info.width)) - defaultColumnPixels);
        }
    }
    const std::uint32_t defaultRowPixels = RowPixels(kDefaultRowHeight);
    double y = static_cast<double>(picture.anchor.row - 1) * defaultRowPixels;
    for (const auto& [row, height] : rowHeights_) {
        if (row < picture.anchor.row) {
            y += static_cast<double>(RowPixels(height)) - defaultRowPixels;
        }
    }
    return {PixelsToPoints(x) + picture.offsetX, PixelsToPoints(y) + picture.offsetY};
}

} // namespace selvane::workbook
