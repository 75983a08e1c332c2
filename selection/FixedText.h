#pragma once
// Fixed-width texts as the unit record holds its members.

#include <string>
#include <string_view>

namespace selvane::selection {

// The text cut or padded with blanks to exactly `width` characters (not bytes: "°F" is two).
std::string PadTo(std::string_view text, std::size_t width);

// A record text as a list or a message shows it at its width: up to its first zero byte (a text never written
// shows blanks), cut or padded with blanks to exactly `width` characters.
std::string ShownPadded(std::string_view stored, std::size_t width);

// A box's text as a record member takes it: what the box shows (up to a zero byte), at most `width`
// characters; the record pads it with blanks when it is written.
std::string BoxTextToStore(std::string_view box, std::size_t width);

} // namespace selvane::selection
