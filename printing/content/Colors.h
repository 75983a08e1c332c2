#pragma once

#include <cstdint>

namespace selvane::printing {

// A colour of the printed pages: 24 bits with red in the low byte, as the reports' tables write them
// (255 red, 65280 green, 16711680 blue). -1 stands for "the default colour" where a member takes one.
using Color = std::int32_t;

inline constexpr Color kBlack = 0;
inline constexpr Color kRed = 255;
inline constexpr Color kGreen = 65280;
inline constexpr Color kBlue = 16711680;
inline constexpr Color kWhite = 16777215;
inline constexpr Color kDefaultColor = -1;

constexpr int RedOf(Color color) {
    return color & 0xFF;
}
constexpr int GreenOf(Color color) {
    return (color >> 8) & 0xFF;
}
constexpr int BlueOf(Color color) {
    return (color >> 16) & 0xFF;
}
constexpr Color RGB(int red, int green, int blue) {
    return (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
}

} // namespace selvane::printing
