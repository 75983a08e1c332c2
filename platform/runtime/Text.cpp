#include "platform/runtime/Text.h"

#include "platform/runtime/RuntimeError.h"

#include <algorithm>

namespace selvane::rt {

namespace {

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Byte offset of the character with 0-based index `index` (text.size() when beyond the end).
std::size_t ByteOffset(std::string_view text, std::size_t index) {
    std::size_t pos = 0;
    for (std::size_t n = 0; n < index && pos < text.size(); ++n) {
        ++pos;
        while (pos < text.size() && IsContinuationByte(text[pos])) {
            ++pos;
        }
    }
    return pos;
}

// The letters of Windows-1252 (every character a record text can hold) with a partner of the other case
// in it: ASCII, the Latin-1 letters (not the signs × and ÷), Š/š, Œ/œ, Ž/ž and Ÿ/ÿ. The sharp s (ß) has
// no capital in the code page and stays ß, as in the original runtime: a text keeps its length, so a
// fixed-width text keeps its width.
char32_t UpperLetter(char32_t c) {
    if ((c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
        return c - 0x20;
    switch (c) {
    case 0xFF:
        return 0x178;
    case 0x161:
        return 0x160;
    case 0x153:
        return 0x152;
    case 0x17E:
        return 0x17D;
    default:
        return c;
    }
}

char32_t LowerLetter(char32_t c) {
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return c + 0x20;
    switch (c) {
    case 0x178:
        return 0xFF;
    case 0x160:
        return 0x161;
    case 0x152:
        return 0x153;
    case 0x17D:
        return 0x17E;
    default:
        return c;
    }
}

// Maps every character of a UTF-8 text through `map`. The letters mapped are ASCII or two-byte characters
// and map to the same kind, so only those are decoded; every other byte is copied as it stands.
std::string MapLetters(std::string_view text, char32_t (*map)(char32_t)) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t k = 0; k < text.size(); ++k) {
        const auto lead = static_cast<unsigned char>(text[k]);
        if (lead < 0x80) {
            result += static_cast<char>(map(lead));
        } else if (lead >= 0xC2 && lead <= 0xDF && k + 1 < text.size() && IsContinuationByte(text[k + 1])) {
            const char32_t mapped = map(static_cast<char32_t>(
                ((lead & 0x1F) << 6) | (static_cast<unsigned char>(text[k + 1]) & 0x3F)));
            result += static_cast<char>(0xC0 | (mapped >> 6));
            result += static_cast<char>(0x80 | (mapped & 0x3F));
            ++k;
        } else {
            result += text[k];
        }
    }
    return result;
}

} // namespace

std::size_t Len(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return !IsContinuationByte(c); }));
}

std::string Mid(std::string_view text, std::size_t start, std::size_t length) {
    if (start < 1) {
        throw InvalidCallError("Invalid procedure call: Mid start position must be 1 or more");
    }
    const std::size_t begin = ByteOffset(text, start - 1);
    const std::string_view rest = text.substr(begin);
    return std::string(
        rest.substr(0, length == std::string_view::npos ? rest.size() : ByteOffset(rest, length)));
}

std::string Left(std::string_view text, std::size_t length) {
    return std::string(text.substr(0, ByteOffset(text, length)));
}

std::string Right(std::string_view text, std::size_t length) {
    const std::size_t count = Len(text);
    return std::string(text.substr(ByteOffset(text, count > length ? count - length : 0)));
}

std::string LTrim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string RTrim(std::string_view text) {
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return std::string();
    }
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::size_t InStr(std::size_t start, std::string_view text, std::string_view find) {
    if (start < 1) {
        throw InvalidCallError("Invalid procedure call: InStr start position must be 1 or more");
    }
    if (start > Len(text) + 1) {
        return 0;
    }
    const std::size_t found = text.find(find, ByteOffset(text, start - 1));
    return found == std::string_view::npos ? 0 : Len(text.substr(0, found)) + 1;
}

std::string UCase(std::string_view text) {
    return MapLetters(text, UpperLetter);
}

std::string LCase(std::string_view text) {
    return MapLetters(text, LowerLetter);
}

bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char AsciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace selvane::rt
