#pragma once

#include <string>
#include <string_view>

namespace selvane::rt {

// Text procedures of the original runtime over UTF-8 texts. Positions and lengths count characters
// (code points), not bytes: "°C" has length 2.

// Number of characters.
std::size_t Len(std::string_view text);

// Characters from the 1-based position `start`, at most `length` of them (all the rest when omitted).
// A start beyond the end gives "". Throws InvalidCallError when start < 1.
std::string Mid(std::string_view text, std::size_t start, std::size_t length = std::string_view::npos);

// The first / last `length` characters (the whole text when it is shorter).
std::string Left(std::string_view text, std::size_t length);
std::string Right(std::string_view text, std::size_t length);

// Remove blanks (the space character only; zero bytes and tabs stay) at both ends, the start or the end.
std::string Trim(std::string_view text);
std::string LTrim(std::string_view text);
std::string RTrim(std::string_view text);

// 1-based character position of the first `find` in `text` at or after position `start`; 0 when absent.
// An empty `find` gives `start` (when start <= Len(text) + 1). Comparison is exact (case included).
std::size_t InStr(std::size_t start, std::string_view text, std::string_view find);
inline std::size_t InStr(std::string_view text, std::string_view find) {
    return InStr(1, text, find);
}

// Upper / lower case of every letter of Windows-1252 that has a partner of the other case in it ("Tür
// Ölhafen" gives "TÜR ÖLHAFEN"); ß and every other character stay as they are.
std::string UCase(std::string_view text);
std::string LCase(std::string_view text);

// ASCII letters and their cases, whatever the C library's locale: its functions answer by the desktop's
// language (a Turkish one keeps "i" lower case, its upper case being "İ"; a single-byte one takes "é" for a
// letter). Every other character is no letter and keeps its case.
bool IsAsciiLetter(char c);
char AsciiUpper(char c);
char AsciiLower(char c);

} // namespace selvane::rt
