#include "progressbar/ColorRef.h"

#include "progressbar/Rounding.h"

#include <QGuiApplication>
#include <QPalette>
#include <array>
#include <optional>

namespace tavrel {

namespace {

struct PaletteEntry {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The desktop's system colours by index, as the application palette paints the same things.
std::optional<PaletteEntry> PaletteEntryOf(std::uint32_t index) {
    using P = QPalette;
    static constexpr std::array<std::optional<PaletteEntry>, 31> table = {{
        PaletteEntry{P::Active, P::Button},          // 0 scroll bar
        PaletteEntry{P::Active, P::Dark},            // 1 desktop
        PaletteEntry{P::Active, P::Highlight},       // 2 active caption
        PaletteEntry{P::Active, P::Mid},             // 3 inactive caption
        PaletteEntry{P::Active, P::Window},          // 4 menu
        PaletteEntry{P::Active, P::Base},            // 5 window
        PaletteEntry{P::Active, P::Shadow},          // 6 window frame
        PaletteEntry{P::Active, P::WindowText},      // 7 menu text
        PaletteEntry{P::Active, P::Text},            // 8 window text
        PaletteEntry{P::Active, P::HighlightedText}, // 9 caption text
        PaletteEntry{P::Active, P::Window},          // 10 active border
        PaletteEntry{P::Active, P::Window},          // 11 inactive border
        PaletteEntry{P::Active, P::Dark},            // 12 application workspace
        PaletteEntry{P::Active, P::Highlight},       // 13 highlight
        PaletteEntry{P::Active, P::HighlightedText}, // 14 highlight text
        PaletteEntry{P::Active, P::Button},          // 15 button face
        PaletteEntry{P::Active, P::Dark},            // 16 button shadow
        PaletteEntry{P::Disabled, P::Text},          // 17 grey text
        PaletteEntry{P::Active, P::ButtonText},      // 18 button text
        PaletteEntry{P::Disabled, P::WindowText},    // 19 inactive caption text
        PaletteEntry{P::Active, P::Light},           // 20 button highlight
        PaletteEntry{P::Active, P::Shadow},          // 21 3-D dark shadow
        PaletteEntry{P::Active, P::Midlight},        // 22 3-D light
        PaletteEntry{P::Active, P::ToolTipText},     // 23 tool tip text
        PaletteEntry{P::Active, P::ToolTipBase},     // 24 tool tip background
        std::nullopt,                                // 25 not a system colour
        PaletteEntry{P::Active, P::Link},            // 26 hot-tracked item
        PaletteEntry{P::Active, P::Highlight},       // 27 active caption gradient
        PaletteEntry{P::Active, P::Mid},             // 28 inactive caption gradient
        PaletteEntry{P::Active, P::Highlight},       // 29 menu highlight
        PaletteEntry{P::Active, P::Window},          // 30 menu bar
    }};
    if (index >= table.size())
        return std::nullopt;
    return table[index];
}

} // namespace

ColorRef SystemColor(std::uint32_t index) {
    const std::optional<PaletteEntry> entry = PaletteEntryOf(index);
    if (!entry)
        return 0;
    return FromQColor(QGuiApplication::palette().color(entry->group, entry->role));
}

ColorRef ResolveColor(ColorRef color) {
    if (color & SystemColorFlag)
        return SystemColor(color & ~SystemColorFlag);
    return color;
}

ColorRef LightenColor(ColorRef color, int amount) {
    auto lighten = [amount](int channel) {
        const int x = amount + ((255 - amount) * channel) / 255;
        return x > 255 ? 255 : x;
    };
    return Rgb(lighten(RedOf(color)), lighten(GreenOf(color)), lighten(BlueOf(color)));
}

ColorRef BlendColor(ColorRef a, ColorRef b, int weight) {
    const ColorRef ra = ResolveColor(a);
    const ColorRef rb = ResolveColor(b);
    auto mix = [weight](int channelA, int channelB) {
        const double x = (255.0 - weight) * channelB / 255.0 + static_cast<double>(weight) * channelA / 255.0;
        return static_cast<int>(RoundHalfEven(x));
    };
    return Rgb(mix(RedOf(ra), RedOf(rb)), mix(GreenOf(ra), GreenOf(rb)), mix(BlueOf(ra), BlueOf(rb)));
}

} // namespace tavrel
