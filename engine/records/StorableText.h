#pragma once
// Texts typed by the engineer that go into the record files, which hold them in Windows-1252.

#include <optional>
#include <string>
#include <string_view>

namespace selvane::engine {

// Why the text of the box captioned `caption` cannot be stored: the caption, the text (blanks at both
// ends removed) and the characters the files cannot hold, each once ("Unit Tag "Зона-1" holds characters
// the project files cannot store (Зона)"). Nothing when every character can be stored: such a text would
// be written with "?" in their place and no longer tell its record apart from another.
std::optional<std::string> UnstorableText(std::string_view caption, std::string_view text);

} // namespace selvane::engine
