/*
 * Prepares plain text for printing: line ends become blanks, names get their capitals, enclosing
 * quotes go, and values never written are recognised. The functions do not depend on one another,
 * and those that change text work on their own copy, so the caller's text stays as it was.
 */
#include "printing/content/PrintText.h"

#include "platform/runtime/Text.h"

namespace selvane::printing {

// Each pass handles at most one carriage return and one line feed, hence the loop. "a\r\n\r\nb"
// becomes "a \r\nb", then "a  b", and a third pass finds nothing and ends it.
std::string GetRemoveCRLF(std::string_view TextString) {
    std::string text(TextString);
    bool changed = true;
    while (changed) {
        changed = false;
        bool carriageReturnReplaced = false;
        if (const std::size_t cr = text.find('\r'); cr != std::string::npos) {
            text[cr] = ' ';
            changed = true;
            carriageReturnReplaced = true;
        }
        if (const std::size_t lf = text.find('\n'); lf != std::string::npos) {
            if (lf == 0) {
                text.erase(0, 1);
            } else if (carriageReturnReplaced) {
                text.erase(lf, 1);
                changed = true;
            } else {
                text[lf] = ' ';
                changed = true;
            }
        }
    }
    return text;
}

namespace {

// Tests code ranges and not the locale, so the bytes of multi-byte characters pass through
// unchanged.
char Upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Sets the character after every occurrence of `marker` in capitals.
void CapitalAfter(std::string& text, std::string_view marker) {
    for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + 1)) {
        const std::size_t next = at + marker.size();
        if (next < text.size()) {
            text[next] = Upper(text[next]);
        }
    }
}

} // namespace

std::string GetFormalCase(std::string_view TextString) {
    std::string text(TextString);
    for (std::size_t i = 0; i < text.size(); ++i) {
        text[i] = i == 0 ? Upper(text[i]) : Lower(text[i]);
    }
    // The order matters because markers match by exact case. "OLD MCKAY" is first "Old mckay";
    // only after the blank has made it "Old Mckay" can "Mc" match and give "Old McKay".
    for (const std::string_view marker : {" ", ".", "-", "Mc", "O'"}) {
        CapitalAfter(text, marker);
    }
    // Trimming comes last: in " ab" the leading blank takes the first place, and it is the blank
    // marker that capitalises the "a".
    return rt::LTrim(text);
}

std::string GetStripQuotes(std::string_view TextString) {
    std::string text(TextString);
    if (!text.empty() && text.front() == '"') {
        text.erase(0, 1);
    }
    // The text is checked for emptiness again because a lone quote is already used up by the step
    // above.
    if (!text.empty() && text.back() == '"') {
        text.pop_back();
    }
    return text;
}

bool WasWritten(std::string_view text) {
    return !text.empty() && text.front() != '\0';
}

} // namespace selvane::printing
