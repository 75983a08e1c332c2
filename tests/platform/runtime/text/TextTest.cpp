/*
 * Checks text functions that count characters of UTF-8 text, not bytes, with positions starting at
 * 1: slicing, searching, trimming and changing case. The final test compares the case functions
 * with the C library for the Windows-1252 characters, using two small helpers to encode and decode
 * the expected values.
 */
#include "platform/runtime/Text.h"
#include "platform/runtime/Codepage.h"
#include "platform/runtime/RuntimeError.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cwctype>
#include <locale.h>
#include <ostream>

namespace selvane::rt {
namespace {

// A character of the Basic Multilingual Plane as UTF-8.
std::string Utf8Of(char32_t c) {
    if (c < 0x80)
        return std::string(1, static_cast<char>(c));
    // Two bytes carry 5 and 6 bits: U+00E9 becomes C3 A9.
    if (c < 0x800)
        return {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
    // Three bytes carry 4, 6 and 6 bits: U+20AC becomes E2 82 AC.
    return {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
            static_cast<char>(0x80 | (c & 0x3F))};
}

// Reverses Utf8Of for the first character. It checks nothing, so the text must be non-empty,
// well-formed and start with a character of at most three bytes.
char32_t FirstCodePoint(std::string_view text) {
    const auto byte = [&text](std::size_t k) {
        // Going through unsigned char matters where char is signed: a byte from 0x80 up would
        // otherwise turn into a huge value and break the comparisons below.
        return static_cast<char32_t>(static_cast<unsigned char>(text[k]));
    };
    if (byte(0) < 0x80)
        return byte(0);
    if (byte(0) < 0xE0)
        return ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
    return ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
}

TEST(TextTest, CountsCharactersNotBytes) {
    EXPECT_EQ(Len("°C"), 2u);
    EXPECT_EQ(Len("m³/h"), 4u);
    EXPECT_EQ(Mid("m³/h", 2, 2), "³/");
    EXPECT_EQ(Left("°F cold", 2), "°F");
    EXPECT_EQ(Right("20 °C", 2), "°C");
    // The slash is the fifth character but the sixth byte.
    EXPECT_EQ(InStr("5 m³/h", "/"), 5u);
}

struct MidCase {
    const char* name;
    const char* text;
    std::size_t start;
    // The value npos stands for an omitted length and takes the rest of the text.
    std::size_t length;
    const char* expected;
};

void PrintTo(const MidCase& c, std::ostream* os) {
    *os << c.name;
}

class MidTest : public ::testing::TestWithParam<MidCase> {};

TEST_P(MidTest, TakesOneBasedCharacters) {
    const MidCase& c = GetParam();
    EXPECT_EQ(Mid(c.text, c.start, c.length), c.expected);
}

// A length past the end is cut, and a start past the end gives an empty text, where
// std::string::substr would throw.
INSTANTIATE_TEST_SUITE_P(
    Cases, MidTest,
    ::testing::Values(MidCase{"First", "QBRA", 1, 1, "Q"}, MidCase{"Middle", "QBRA02", 5, 2, "02"},
                      MidCase{"RestWhenOmitted", "QBRA02", 3, std::string_view::npos, "RA02"},
                      MidCase{"LengthBeyondEnd", "QBRA", 3, 10, "RA"},
                      MidCase{"StartBeyondEnd", "QBRA", 9, 1, ""}, MidCase{"ZeroLength", "QBRA", 2, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Positions begin at 1, so 0 is an error and not an empty result.
TEST(TextTest, MidRefusesStartZero) {
    EXPECT_THROW(Mid("abc", 0, 1), InvalidCallError);
}

TEST(TextTest, TrimsBlanksOnly) {
    EXPECT_EQ(Trim("  A1  "), "A1");
    EXPECT_EQ(LTrim("  A1 "), "A1 ");
    EXPECT_EQ(RTrim(" A1  "), " A1");
    EXPECT_EQ(Trim(std::string("A1\0\0", 4)), std::string("A1\0\0", 4)); // zero bytes are not blanks
    EXPECT_EQ(Trim("\tA1"), "\tA1");
    EXPECT_EQ(Trim("    "), "");
}

TEST(TextTest, FindsFromStart) {
    EXPECT_EQ(InStr("a/b/c", "/"), 2u);
    // The result counts from the beginning of the text, not from the start position.
    EXPECT_EQ(InStr(3, "a/b/c", "/"), 4u);
    EXPECT_EQ(InStr("abc", "x"), 0u);
    // An empty search text is found at the start position itself.
    EXPECT_EQ(InStr(2, "abc", ""), 2u);
    EXPECT_EQ(InStr(9, "abc", "a"), 0u);
    EXPECT_EQ(InStr("ABC", "b"), 0u);
}

TEST(TextTest, ChangesCaseOfEveryLetterARecordTextCanHold) {
    EXPECT_EQ(UCase("qbra °c"), "QBRA °C");
    EXPECT_EQ(LCase("High"), "high");
    // The sharp s stays, as its usual capital form SS would add a character.
    EXPECT_EQ(UCase("Tür Straße 5 ölhafen"), "TÜR STRAßE 5 ÖLHAFEN");
    EXPECT_EQ(UCase("œuvre šŽ ÿ"), "ŒUVRE ŠŽ Ÿ");
    EXPECT_EQ(LCase("ÆØÅ ŸŒ"), "æøå ÿœ");
    // The explicit length keeps the zero byte, at which a plain literal would end.
    EXPECT_EQ(UCase(std::string("a\0b\xFF", 4)), std::string("A\0B\xFF", 4)) << "zero and stray bytes stay";
}

// Every character of Windows-1252 against the C library's Unicode case mapping: a letter whose partner
// the code page holds changes to it, every other character stays, and the text stays one character long.
TEST(TextTest, CaseOfEachWindows1252CharacterFollowsUnicode) {
    // A separate locale object leaves the locale of the process unchanged.
    const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
    ASSERT_NE(utf8, locale_t{});
    // Tells whether the code page holds the partner. The micro sign, for one, has a Greek capital
    // outside it and so must stay as it is.
    const auto inCodePage = [](wint_t c) {
        return c < 0x80 || CharactersOutsideWindows1252(Utf8Of(static_cast<char32_t>(c))).empty();
    };
    // Byte 0 is left out here; the test above covers it.
    for (int byte = 1; byte < 256; ++byte) {
        const std::string text = Windows1252ToUtf8(std::string(1, static_cast<char>(byte)));
        const char32_t c = FirstCodePoint(text);
        const wint_t upper = towupper_l(static_cast<wint_t>(c), utf8);
        const wint_t lower = towlower_l(static_cast<wint_t>(c), utf8);
        EXPECT_EQ(UCase(text), Utf8Of(inCodePage(upper) ? upper : c)) << "byte " << byte;
        EXPECT_EQ(LCase(text), Utf8Of(inCodePage(lower) ? lower : c)) << "byte " << byte;
    }
    // Reached after failed cases too, because the loop uses EXPECT and not ASSERT.
    freelocale(utf8);
}

} // namespace
} // namespace selvane::rt
