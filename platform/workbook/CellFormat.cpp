/*
 * Holds the lookup tables behind cell formats and applies partial changes to a format. The three
 * name lookups share one helper, match the exact spelling and case, and give nothing for an
 * unknown name. ApplyTo copies the properties that are set and leaves the others as they were. The
 * tables are local statics, built at the first call and shared by the later ones.
 */
#include "platform/workbook/CellFormat.h"

#include <algorithm>
#include <map>

namespace selvane::workbook {

namespace {

// T comes from the table passed in, so one helper serves all three enumerations. The empty result
// keeps an unknown name apart from a real value such as BorderStyle::None.
template <typename T>
std::optional<T> Named(const std::map<std::string_view, T>& names, std::string_view name) {
    const auto it = names.find(name);
    return it != names.end() ? std::optional<T>(it->second) : std::nullopt;
}

} // namespace

const std::map<int, std::string>& BuiltInNumberFormats() {
    static const std::map<int, std::string> formats = {{0, "General"},
                                                       {1, "0"},
                                                       {2, "0.00"},
                                                       {3, "#,##0"},
                                                       {4, "#,##0.00"},
                                                       {9, "0%"},
                                                       {10, "0.00%"},
                                                       {11, "0.00E+00"},
                                                       {12, "# ?/?"},
                                                       {13, "# ?\?/?\?"},
                                                       {14, "m/d/yyyy"},
                                                       {15, "d-mmm-yy"},
                                                       {16, "d-mmm"},
                                                       {17, "mmm-yy"},
                                                       {18, "h:mm AM/PM"},
                                                       {19, "h:mm:ss AM/PM"},
                                                       {20, "h:mm"},
                                                       {21, "h:mm:ss"},
                                                       {22, "m/d/yyyy h:mm"},
                                                       {37, "#,##0 ;(#,##0)"},
                                                       {38, "#,##0 ;[Red](#,##0)"},
                                                       {39, "#,##0.00;(#,##0.00)"},
                                                       {40, "#,##0.00;[Red](#,##0.00)"},
                                                       {45, "mm:ss"},
                                                       {46, "[h]:mm:ss"},
                                                       {47, "mmss.0"},
                                                       {48, "##0.0E+0"},
                                                       {49, "@"}};
    return formats;
}

std::optional<BorderStyle> BorderStyleNamed(std::string_view name) {
    // The keys are views of string literals, which last as long as the program, so the static map
    // can hold them without copies.
    static const std::map<std::string_view, BorderStyle> kNames = {
        {"none", BorderStyle::None},
        {"thin", BorderStyle::Thin},
        {"medium", BorderStyle::Medium},
        {"dashed", BorderStyle::Dashed},
        {"dotted", BorderStyle::Dotted},
        {"thick", BorderStyle::Thick},
        {"double", BorderStyle::Double},
        {"hair", BorderStyle::Hair},
        {"mediumDashed", BorderStyle::MediumDashed},
        {"dashDot", BorderStyle::DashDot},
        {"mediumDashDot", BorderStyle::MediumDashDot},
        {"dashDotDot", BorderStyle::DashDotDot},
        {"mediumDashDotDot", BorderStyle::MediumDashDotDot},
        {"slantDashDot", BorderStyle::SlantDashDot}};
    return Named(kNames, name);
}

std::optional<HorizontalAlignment> HorizontalAlignmentNamed(std::string_view name) {
    // The keys are the file's names, which need not match the enumerators: "centerContinuous"
    // gives CenterAcrossSelection.
    static const std::map<std::string_view, HorizontalAlignment> kNames = {
        {"general", HorizontalAlignment::General},
        {"left", HorizontalAlignment::Left},
        {"center", HorizontalAlignment::Center},
        {"right", HorizontalAlignment::Right},
        {"fill", HorizontalAlignment::Fill},
        {"justify", HorizontalAlignment::Justify},
        {"centerContinuous", HorizontalAlignment::CenterAcrossSelection},
        {"distributed", HorizontalAlignment::Distributed}};
    return Named(kNames, name);
}

std::optional<VerticalAlignment> VerticalAlignmentNamed(std::string_view name) {
    // Kept apart from the horizontal names because "center", "justify" and "distributed" occur in
    // both and must give different types.
    static const std::map<std::string_view, VerticalAlignment> kNames = {
        {"bottom", VerticalAlignment::Bottom},
        {"top", VerticalAlignment::Top},
        {"center", VerticalAlignment::Center},
        {"justify", VerticalAlignment::Justify},
        {"distributed", VerticalAlignment::Distributed}};
    return Named(kNames, name);
}

void FormatChange::ApplyTo(CellFormat& format) const {
    if (numberFormat) {
        // An empty text is a change as well and resets the format to General; only an unset one
        // leaves it alone.
        format.numberFormat = numberFormat->empty() ? "General" : *numberFormat;
    }
    if (fontName) {
        format.font.name = *fontName;
    }
    if (fontSize) {
        format.font.size = *fontSize;
    }
    // Tests whether a value was set, not the value itself: bold holding false turns bold off. The
    // same goes for the other flags.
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
        // The automatic colour counts as a value here, so setting it removes the fill.
        format.fill = *fill;
    }
    // Done before the indent, whose rule looks at the alignment: General and an indent of 2 in one
    // change end as Left with 2.
    if (horizontal) {
        format.alignment.horizontal = *horizontal;
    }
    if (vertical) {
        format.alignment.vertical = *vertical;
    }
    if (wrap) {
        format.alignment.wrap = *wrap;
    }
    if (shrink) {
        format.alignment.shrink = *shrink;
    }
    if (indent) {
        // Larger values are capped, so 20 becomes 15.
        format.alignment.indent = std::min<std::uint8_t>(*indent, 15);
        // An indented text stands at a side: the general alignment becomes left, as in the spreadsheet.
        if (format.alignment.indent > 0 && format.alignment.horizontal == HorizontalAlignment::General) {
            // An alignment other than General keeps its side. Setting the indent back to 0 later
            // does not undo this Left.
            format.alignment.horizontal = HorizontalAlignment::Left;
        }
    }
    if (locked) {
        format.locked = *locked;
    }
}

} // namespace selvane::workbook
