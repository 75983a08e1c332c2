#pragma once

#include <compare>
#include <cstdint>

namespace selvane::workbook {

// A colour of a font, fill or border: either the spreadsheet's automatic colour (black text and lines,
// no fill) or red, green and blue held as 0xRRGGBB.
class Color {
public:
    // The automatic colour.
    constexpr Color() = default;

    static constexpr Color Automatic() { return Color(); }
    static constexpr Color Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
        return Color((static_cast<std::uint32_t>(red) << 16) | (static_cast<std::uint32_t>(green) << 8) |
                     blue);
    }
    // 0xRRGGBB, as the file holds it.
    static constexpr Color FromRgb(std::uint32_t rgb) { return Color(rgb & 0xFFFFFF); }
    // The colour value of the spreadsheet's automation, red in the low byte: 16711680 (0xFF0000) is blue.
    static constexpr Color FromBgr(std::uint32_t bgr) {
        return Rgb(static_cast<std::uint8_t>(bgr & 0xFF), static_cast<std::uint8_t>((bgr >> 8) & 0xFF),
                   static_cast<std::uint8_t>((bgr >> 16) & 0xFF));
    }
    // An entry 1 to 56 of the spreadsheet's default colour palette (3 is red); the automatic colour index
    // -4105 and any index outside the palette give the automatic colour.
    static Color FromColorIndex(int index);

    constexpr bool IsAutomatic() const { return automatic_; }
    // 0xRRGGBB; 0 for the automatic colour.
    constexpr std::uint32_t ToRgb() const { return rgb_; }

    constexpr auto operator<=>(const Color&) const = default;

private:
    constexpr explicit Color(std::uint32_t rgb) : automatic_(false), rgb_(rgb) {}

    bool automatic_ = true;
    std::uint32_t rgb_ = 0;
};

} // namespace selvane::workbook
