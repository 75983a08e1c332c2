#pragma once

#include <string>
#include <string_view>

namespace selvane::rt {

// Conversions between UTF-8 (texts in memory) and Windows-1252 (single-byte texts in the record
// files). Every Windows-1252 byte maps to one character; the five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of the same number, so a round trip keeps
// every byte. A character Windows-1252 cannot hold, and a byte that is not valid UTF-8, becomes "?".
std::string Windows1252ToUtf8(std::string_view bytes);
std::string Utf8ToWindows1252(std::string_view text);

// The characters of `text` that Windows-1252 cannot hold, each once, in their first order (UTF-8); a
// byte that is not valid UTF-8 counts as the replacement character. "" when the whole text can be held.
std::string CharactersOutsideWindows1252(std::string_view text);

} // namespace selvane::rt
