/*
 * Converts through code points: one direction looks bytes up and writes UTF-8, the other decodes
 * UTF-8 and searches the same table backwards. The list of characters that do not fit uses the
 * decoder and lookup of the conversion, so the two agree on what gets replaced. Malformed input is
 * not an error here; it travels as an out-of-range code point until the lookup fails.
 */
#include "platform/runtime/Codepage.h"

#include <array>
#include <cstdint>

namespace selvane::rt {

namespace {

// Code points of the bytes 0x80..0x9F; the rest of the code page equals Unicode.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr char kReplacement = '?';

// Three bytes are enough, as the largest code point passed in is 0x2122. 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char ToWindows1252(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        return static_cast<char>(cp);
    }
    // 0x20AC is found at index 0 and gives byte 0x80. U+0080 itself is not in the table and gives
    // the replacement.
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == cp) {
            return static_cast<char>(0x80 + i);
        }
    }
    return kReplacement;
}

// Decodes one UTF-8 sequence at `pos`, advancing it; returns no character (0xFFFFFFFF) for a bad one.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos) {
    constexpr char32_t kBad = 0xFFFFFFFF;
    // Needs pos < text.size(). The lead byte is consumed even when it is bad, so the callers'
    // loops always move on.
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80) {
        return lead;
    }
    int extra = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, minimum = 0x10000;
    } else {
        return kBad;
    }
    for (int i = 0; i < extra; ++i) {
        // The byte that breaks the sequence is not consumed and starts the next one: E2 82 41
        // gives one bad character, then "A".
        if (pos >= text.size() || (static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80) {
            return kBad;
        }
        cp = (cp << 6) | (static_cast<unsigned char>(text[pos++]) & 0x3F);
    }
    // The minimum rejects overlong forms: C0 80 would decode to 0, which is below 0x80.
    return cp < minimum || cp > 0x10FFFF ? kBad : cp;
}

} // namespace

std::string Windows1252ToUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        AppendUtf8(text, b >= 0x80 && b < 0xA0 ? kHighControls[b - 0x80] : char32_t{b});
    }
    return text;
}

std::string Utf8ToWindows1252(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        bytes += ToWindows1252(DecodeUtf8(text, pos));
    }
    return bytes;
}

std::string CharactersOutsideWindows1252(std::string_view text) {
    std::string outside;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        const char32_t cp = DecodeUtf8(text, pos);
        // A real "?" in the text converts to itself, so it must not be mistaken for a replacement.
        if (cp != kReplacement && ToWindows1252(cp) == kReplacement) {
            const std::string character =
                cp > 0x10FFFF ? std::string("\xEF\xBF\xBD") : std::string(text.substr(start, pos - start));
            // Lead and continuation bytes differ in UTF-8, so a match cannot begin inside another
            // character.
            if (outside.find(character) == std::string::npos) {
                outside += character;
            }
        }
    }
    return outside;
}

} // namespace selvane::rt
