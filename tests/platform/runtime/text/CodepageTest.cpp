/*
 * Checks the conversion between UTF-8 and Windows-1252 in both directions, and what happens to
 * text that the code page cannot hold. Such characters and broken sequences turn into question
 * marks, and a separate function lists them so that a caller can tell what would be lost.
 */
#include "platform/runtime/Codepage.h"

#include <gtest/gtest.h>

#include <ostream>
#include <utility>

namespace selvane::rt {
namespace {

// One text in both encodings. Each form is converted to the other, so a row must be reversible.
struct CodepageCase {
    const char* name;
    const char* utf8;
    std::string bytes;
};

void PrintTo(const CodepageCase& c, std::ostream* os) {
    *os << c.name;
}

class CodepageTest : public ::testing::TestWithParam<CodepageCase> {};

TEST_P(CodepageTest, ConvertsBothWays) {
    EXPECT_EQ(Utf8ToWindows1252(GetParam().utf8), GetParam().bytes);
    EXPECT_EQ(Windows1252ToUtf8(GetParam().bytes), GetParam().utf8);
}

// The degree case splits its literal because a hex escape swallows every hex digit after it, and
// the C would join "\xB0". Byte 0x81 has no character of its own in the code page and travels as
// U+0081, which is C2 81 in UTF-8.
INSTANTIATE_TEST_SUITE_P(Cases, CodepageTest,
                         ::testing::Values(CodepageCase{"Ascii", "QBRA 02", "QBRA 02"},
                                           CodepageCase{"Degree", "°C",
                                                        "\xB0"
                                                        "C"},
                                           CodepageCase{"CubicMetre", "m³/h", "m\xB3/h"},
                                           CodepageCase{"Euro", "€ 12", "\x80 12"},
                                           CodepageCase{"Quotes", "“x”", "\x93x\x94"},
                                           CodepageCase{"UndefinedByteKept", "\xC2\x81", "\x81"},
                                           CodepageCase{"Latin", "Müller Æ ÿ", "M\xFCller \xC6 \xFF"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Starts from bytes, since the opposite order would lose characters outside the code page. The
// zero byte is included, so neither direction may stop at it.
TEST(CodepageTest, EveryByteSurvivesRoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) {
        all += static_cast<char>(b);
    }
    EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(all)), all);
}

TEST(CodepageTest, UnmappableAndBrokenBecomeQuestionMark) {
    // One mark per character, not per byte: the second character takes three bytes in UTF-8.
    EXPECT_EQ(Utf8ToWindows1252("Ω 漢"), "? ?");
    EXPECT_EQ(Utf8ToWindows1252("a\xFF"
                                "b"),
              "a?b");
    EXPECT_EQ(Utf8ToWindows1252("a\xC3"), "a?");   // cut sequence at the end
    // Decoded carelessly, these two bytes would give the digit 0 (0x30).
    EXPECT_EQ(Utf8ToWindows1252("\xC0\xB0"), "?"); // overlong form
}

// Repeated characters are listed once, in order of first appearance. A broken byte is listed as
// U+FFFD, while a genuine question mark is not listed, which tells it from a replacement.
TEST(CodepageTest, CharactersOutsideAreNamedOnceInOrder) {
    const std::pair<std::string, std::string> cases[] = {
        {"Müller € ½ “x”", ""},
        {"Зона-1 Зона-2", "Зона"},
        {"A😀B漢😀", "😀漢"},
        {"a\xFF"
         "b",
         "\uFFFD"},
        {"?", ""},
    };
    for (const auto& [text, outside] : cases) {
        EXPECT_EQ(CharactersOutsideWindows1252(text), outside) << text;
    }
}

} // namespace
} // namespace selvane::rt
