// The parts of a sheet that depend on how the spreadsheet lays it out: fitting columns to their contents
// and the place of a picture.

#include "platform/runtime/Format.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Text.h"
#include "platform/workbook/Geometry.h"
#include "platform/workbook/Sheet.h"

#include <algorithm>

namespace selvane::workbook {

namespace {

// The text a cell shows: a number through its number format where the runtime knows the pattern.
std::string ShownText(const Cell& cell) {
    if (const std::optional<double> number = cell.value.Number()) {
        const std::string& pattern = cell.format.numberFormat;
        if (pattern != "General" && pattern != "@") {
            try {
                return rt::Format(*number, pattern);
            } catch (const rt::RuntimeError&) {
                // a date or another pattern the runtime does not format: the general form stands in
            }
        }
        return rt::CStr(*number);
    }
    return cell.value.ToText();
}

// Width in characters of the standard font that a text needs: its longest line, scaled by the font
// size and widened for bold, with a little room on both sides.
double TextWidth(const std::string& text, const Font& font) {
    std::size_t longest = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        longest = std::max(longest, rt::Len(rt::RTrim(std::string_view(text).substr(start, end - start))));
        start = end + 1;
    }
    const double scale = font.size / 11.0 * (font.bold ? 1.1 : 1.0);
    return static_cast<double>(longest) * scale + 0.75;
}

} // namespace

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
    for (const auto& [column, info] : columns_) {
        if (column < picture.anchor.column && info.width) {
            x += static_cast<double>(ColumnPixels(*info.width)) - defaultColumnPixels;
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
