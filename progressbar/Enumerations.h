#pragma once

#include <cstdint>

namespace tavrel {

// The enumerations of the control's interface. Properties of these types store any 32-bit value as it
// comes (no setter checks its value), so the members are plain constants of a 32-bit type.

/// The drawing style (`Scrolling`).
enum cScrolling : std::int32_t {
    ccScrollingStandard = 0,
    ccScrollingSmooth = 1,
    ccScrollingSearch = 2,
    ccScrollingOfficeXP = 3,
    ccScrollingPastel = 4,
    ccScrollingJavT = 5,
    ccScrollingMediaPlayer = 6,
    ccScrollingCustomBrush = 7,
    ccScrollingPicture = 8,
    ccScrollingMetallic = 9,
};

/// The fill direction of the block styles (`Orientation`); only zero or not zero counts.
enum cOrientation : std::int32_t {
    ccOrientationHorizontal = 0,
    ccOrientationVertical = 1,
};

/// The hatch of the custom brush style (`BrushStyle`).
enum BrushStyle : std::int32_t {
    HS_HORIZONTAL = 0,
    HS_VERTICAL = 1,
    HS_FDIAGONAL = 2,
    HS_BDIAGONAL = 3,
    HS_CROSS = 4,
    HS_DIAGCROSS = 5,
    HS_SOLID = 6,
};

} // namespace tavrel
