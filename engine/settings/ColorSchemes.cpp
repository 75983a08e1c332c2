#include "engine/settings/ColorSchemes.h"

namespace selvane::engine {

namespace {

// Menu, button face, button shadow, button highlight of each scheme.
constexpr std::array<SystemColors, ColorSchemeCount> Schemes{{
    {Rgb(239, 238, 224), Rgb(240, 240, 224), Rgb(216, 210, 189), Rgb(255, 255, 255)}, // Default
    {Rgb(235, 235, 235), Rgb(235, 235, 235), Rgb(186, 186, 186), Rgb(255, 255, 255)}, // Mac Grey
    {Rgb(211, 229, 251), Rgb(211, 229, 251), Rgb(139, 188, 254), Rgb(255, 255, 255)}, // XP Blue
    {Rgb(217, 238, 205), Rgb(217, 238, 205), Rgb(149, 207, 114), Rgb(255, 255, 255)}, // Cool Green
    {Rgb(220, 220, 223), Rgb(220, 220, 223), Rgb(185, 191, 199), Rgb(235, 244, 255)}, // Light Violet
    {Rgb(218, 214, 206), Rgb(218, 214, 206), Rgb(167, 163, 155), Rgb(235, 231, 223)}, // Light Brown
    {Rgb(212, 208, 200), Rgb(212, 208, 200), Rgb(128, 128, 128), Rgb(255, 255, 255)}, // Win Classic
    {Rgb(150, 150, 250), Rgb(211, 229, 251), Rgb(139, 188, 254), Rgb(255, 255, 255)}, // Other
}};

} // namespace

std::optional<SystemColors> ColorSchemeColors(int scheme) {
    if (scheme < 0 || scheme >= ColorSchemeCount) {
        return std::nullopt;
    }
    return Schemes[static_cast<std::size_t>(scheme)];
}

} // namespace selvane::engine
