#pragma once

#include "progressbar/TavrelExport.h"

#include <QColor>
#include <cstdint>

namespace tavrel {

/// A colour as the control stores it: 0x00BBGGRR, red in the low byte (0xFF0000 is pure blue). A value with
/// the high bit set names a system colour by the index in its low bits (0x8000000D: the highlight colour).
using ColorRef = std::uint32_t;

inline constexpr ColorRef SystemColorFlag = 0x80000000u;
inline constexpr ColorRef SystemHighlight = SystemColorFlag | 13u;

constexpr ColorRef Rgb(int red, int green, int blue) {
    return static_cast<ColorRef>(red & 0xFF) | static_cast<ColorRef>(green & 0xFF) << 8 |
           static_cast<ColorRef>(blue & 0xFF) << 16;
}
constexpr int RedOf(ColorRef c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int GreenOf(ColorRef c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int BlueOf(ColorRef c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

/// The RGB of system colour `index`, taken from the application palette at this moment (the system colours
/// of the desktop are the palette's roles here). An index that names no system colour gives black.
TAVREL_EXPORT ColorRef SystemColor(std::uint32_t index);

/// RGB of a colour: a system colour is looked up, any other value is returned unchanged.
TAVREL_EXPORT ColorRef ResolveColor(ColorRef color);

/// The colour moved towards white by `amount` (0 to 255), channel by channel with truncating integer
/// division. The colour is not resolved first: callers pass RGB.
TAVREL_EXPORT ColorRef LightenColor(ColorRef color, int amount);

/// The mix of `a` and `b` (both resolved first), `weight` (0 to 255) counting for `a`; halves to even.
TAVREL_EXPORT ColorRef BlendColor(ColorRef a, ColorRef b, int weight);

/// Qt's colour of the low 24 bits of a stored colour.
inline QColor ToQColor(ColorRef c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}
inline ColorRef FromQColor(const QColor& c) {
    return Rgb(c.red(), c.green(), c.blue());
}

} // namespace tavrel
