#pragma once

#include <array>
#include <cstdint>

namespace selvane::desktop {

// Four system colours in the desktop's colour form (red + 256 * green + 65536 * blue), in the order menu,
// button face, button shadow, button highlight.
using SystemColors = std::array<std::uint32_t, 4>;

// The application palette roles stand for the system colours: the menu colour paints menus and the menu
// bar; the button face paints buttons and window backgrounds; the shadow and highlight are the dark and
// light bevel colours.
SystemColors ReadSystemColors();

// Sets the four colours, one element after the other, for every window of the application.
void SetSystemColors(const SystemColors& colors);

} // namespace selvane::desktop
