#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace selvane::engine {

// A colour value as the desktop holds it: red + 256 * green + 65536 * blue.
using ColorRef = std::uint32_t;

constexpr ColorRef Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return ColorRef{red} | (ColorRef{green} << 8) | (ColorRef{blue} << 16);
}

// The four system colours a colour scheme dresses, in this order.
enum SystemColorElement {
    MenuColor = 0,
    ButtonFaceColor = 1,
    ButtonShadowColor = 2,
    ButtonHighlightColor = 3
};
using SystemColors = std::array<ColorRef, 4>;

// Number of colour schemes ("&Default" 0 to "&Other" 7).
inline constexpr int ColorSchemeCount = 8;

// The colours of scheme 0 to 7; any other number has none (applying it changes nothing).
std::optional<SystemColors> ColorSchemeColors(int scheme);

} // namespace selvane::engine
