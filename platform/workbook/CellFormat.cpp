#include "platform/workbook/CellFormat.h"

#include <algorithm>

namespace selvane::workbook {

void FormatChange::ApplyTo(CellFormat& format) const {
    if (numberFormat) {
        format.numberFormat = numberFormat->empty() ? "General" : *numberFormat;
    }
    if (fontName) {
        format.font.name = *fontName;
    }
    if (fontSize) {
        format.font.size = *fontSize;
    }
    if (bold) {
        format.font.bold = *bold;
    }
    if (italic) {
        format.font.italic = *italic;
    }
    if (underline) {
        format.font.underline = *underline;
    }
    if (fontColor) {
        format.font.color = *fontColor;
    }
    if (fill) {
        format.fill = *fill;
    }
    if (horizontal) {
        format.alignment.horizontal = *horizontal;
    }
    if (vertical) {
        format.alignment.vertical = *vertical;
    }
    if (wrap) {
        format.alignment.wrap = *wrap;
    }
    if (indent) {
        format.alignment.indent = std::min<std::uint8_t>(*indent, 15);
        // An indented text stands at a side: the general alignment becomes left, as in the spreadsheet.
        if (format.alignment.indent > 0 && format.alignment.horizontal == HorizontalAlignment::General) {
            format.alignment.horizontal = HorizontalAlignment::Left;
        }
    }
    if (locked) {
        format.locked = *locked;
    }
}

} // namespace selvane::workbook
