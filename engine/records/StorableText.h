#pragma once
// Texts typed by the engineer that go into the record files, which hold them in Windows-1252.

#include <optional>
#include <string>
#include <string_view>

namespace selvane::engine {

// The first control character of a text named ("a line break", "a tab", "a control character"), or ""
// when it holds none. A box shows such a character as a blank, and a record would keep it as it is.
std::string ControlCharacter(std::string_view text);

// Why the text of the box captioned `caption` cannot be stored: the caption, the text (blanks at both
// ends removed) and what the files cannot keep: a control character, named, or the characters outside
// Windows-1252, each once ("Unit Tag "Зона-1" holds characters the project files cannot store (Зона)").
// Nothing when every character can be stored: such a text would be written with "?" in their place and no
// longer tell its record apart from another.
std::optional<std::string> UnstorableText(std::string_view caption, std::string_view text);

} // namespace selvane::engine
