#pragma once
// The print class's string functions and the character rules of its line breaking; plain text work, no
// drawing.

#include <string>
#include <string_view>

namespace selvane::printing {

// A character at which a printed line may break: every code below 33 (blank, tab, carriage return,
// line feed and the other control characters).
constexpr bool BreaksLine(char32_t c) {
    return c < 33;
}

// Repeats, while a step changed the text: the first carriage return becomes a blank; then the first line
// feed is removed when it stands first (this alone is no change), removed when a carriage return was
// replaced in the same pass, else it becomes a blank. "a\r\nb" gives "a b".
std::string GetRemoveCRLF(std::string_view TextString);

// First character in capitals, the rest small; then capitals after each blank, ".", "-", "Mc" and "O'";
// leading blanks removed. Only the ASCII letters change case.
std::string GetFormalCase(std::string_view TextString);

// Removes one double quote at the start and one at the end, where present.
std::string GetStripQuotes(std::string_view TextString);

// A header value printed only when it was ever written: a member never written reads as empty or
// begins with a zero byte.
bool WasWritten(std::string_view text);

} // namespace selvane::printing
