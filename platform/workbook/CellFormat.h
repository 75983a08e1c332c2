#pragma once
// The look of one cell: number format, font, fill, borders, alignment and whether the cell stays locked
// when the sheet is protected.

#include "platform/workbook/Color.h"

#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace selvane::workbook {

struct Font {
    std::string name = "Calibri";
    double size = 11; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Color color; // automatic: black

    auto operator<=>(const Font&) const = default;
};

// The line styles of a cell edge, as the file knows them. The spreadsheet's "continuous" line is Thin at
// the default weight and Hair at the hairline weight.
enum class BorderStyle : std::uint8_t {
    None,
    Thin,
    Medium,
    Dashed,
    Dotted,
    Thick,
    Double,
    Hair,
    MediumDashed,
    DashDot,
    MediumDashDot,
    DashDotDot,
    MediumDashDotDot,
    SlantDashDot,
};

struct Border {
    BorderStyle style = BorderStyle::None;
    Color color; // automatic

    auto operator<=>(const Border&) const = default;
};

struct Borders {
    Border left;
    Border top;
    Border right;
    Border bottom;

    auto operator<=>(const Borders&) const = default;
};

enum class HorizontalAlignment : std::uint8_t {
    General,
    Left,
    Center,
    Right,
    Fill,
    Justify,
    CenterAcrossSelection,
    Distributed,
};

enum class VerticalAlignment : std::uint8_t {
    Bottom,
    Top,
    Center,
    Justify,
    Distributed,
};

struct Alignment {
    HorizontalAlignment horizontal = HorizontalAlignment::General;
    VerticalAlignment vertical = VerticalAlignment::Bottom;
    bool wrap = false;
    bool shrink = false;     // the font shrinks until the text fits the cell's width (with wrap off)
    std::uint8_t indent = 0; // levels of indentation, 0 to 15 (with the general alignment: left)

    auto operator<=>(const Alignment&) const = default;
};

struct CellFormat {
    std::string numberFormat = "General";
    Font font;
    Color fill; // solid fill colour; automatic: no fill
    Borders borders;
    Alignment alignment;
    bool locked = true;

    auto operator<=>(const CellFormat&) const = default;
};

// The number formats the file formats build in, by their index (14 is "m/d/yyyy"); a file names only the
// formats it adds.
const std::map<int, std::string>& BuiltInNumberFormats();

// The styles and alignments by the names the file gives them ("thin", "mediumDashed", "center",
// "centerContinuous"); nothing for a name the file does not use.
std::optional<BorderStyle> BorderStyleNamed(std::string_view name);
std::optional<HorizontalAlignment> HorizontalAlignmentNamed(std::string_view name);
std::optional<VerticalAlignment> VerticalAlignmentNamed(std::string_view name);

// A change of some properties of a format, as the spreadsheet sets one property over a range and leaves
// the others of each cell as they are. Borders are changed with Sheet::SetBorders.
struct FormatChange {
    std::optional<std::string> numberFormat{};
    std::optional<std::string> fontName{};
    std::optional<double> fontSize{};
    std::optional<bool> bold{};
    std::optional<bool> italic{};
    std::optional<bool> underline{};
    std::optional<Color> fontColor{};
    std::optional<Color> fill{};
    std::optional<HorizontalAlignment> horizontal{};
    std::optional<VerticalAlignment> vertical{};
    std::optional<bool> wrap{};
    std::optional<bool> shrink{};
    std::optional<std::uint8_t> indent{};
    std::optional<bool> locked{};

    void ApplyTo(CellFormat& format) const;
};

} // namespace selvane::workbook
