#include "platform/runtime/Text.h"
#include "platform/runtime/RuntimeError.h"

#include <gtest/gtest.h>

#include <ostream>

namespace selvane::rt {
namespace {

TEST(TextTest, CountsCharactersNotBytes) {
    EXPECT_EQ(Len("°C"), 2u);
    EXPECT_EQ(Len("m³/h"), 4u);
    EXPECT_EQ(Mid("m³/h", 2, 2), "³/");
    EXPECT_EQ(Left("°F cold", 2), "°F");
    EXPECT_EQ(Right("20 °C", 2), "°C");
    EXPECT_EQ(InStr("5 m³/h", "/"), 5u);
}

struct MidCase {
    const char* name;
    const char* text;
    std::size_t start;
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

INSTANTIATE_TEST_SUITE_P(
    Cases, MidTest,
    ::testing::Values(MidCase{"First", "QBRA", 1, 1, "Q"}, MidCase{"Middle", "QBRA02", 5, 2, "02"},
                      MidCase{"RestWhenOmitted", "QBRA02", 3, std::string_view::npos, "RA02"},
                      MidCase{"LengthBeyondEnd", "QBRA", 3, 10, "RA"},
                      MidCase{"StartBeyondEnd", "QBRA", 9, 1, ""}, MidCase{"ZeroLength", "QBRA", 2, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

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
    EXPECT_EQ(InStr(3, "a/b/c", "/"), 4u);
    EXPECT_EQ(InStr("abc", "x"), 0u);
    EXPECT_EQ(InStr(2, "abc", ""), 2u);
    EXPECT_EQ(InStr(9, "abc", "a"), 0u);
    EXPECT_EQ(InStr("ABC", "b"), 0u);
}

TEST(TextTest, ChangesAsciiCase) {
    EXPECT_EQ(UCase("qbra °c"), "QBRA °C");
    EXPECT_EQ(LCase("High"), "high");
}

} // namespace
} // namespace selvane::rt
