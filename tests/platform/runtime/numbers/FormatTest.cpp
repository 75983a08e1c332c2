/*
 * Checks number formatting by pattern, for doubles through Format and for floats through
 * FormatSingle. A table pairs values with patterns and expected texts, covering rounding,
 * grouping, optional digits, percent and literals. Separate tests cover the input that is refused
 * with an exception and the cases where a float must round differently from the double it widens
 * to.
 */
#include "platform/runtime/Format.h"
#include "platform/runtime/RuntimeError.h"

#include <gtest/gtest.h>

#include <ostream>

#include <limits>

namespace selvane::rt {
namespace {

// The value is a double, so a float case in the table has to be widened by a cast; FormatSingle
// has its own test below.
struct FormatCase {
    const char* name;
    double value;
    const char* pattern;
    const char* expected;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.name;
}

class FormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTest, FormatsWithPattern) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(Format(c.value, c.pattern), c.expected);
}

// A 0 forces a digit and a # shows one only if needed, but the point stays: 5 with #.## gives
// "5.". Halves round away from zero on the decimal digits, so 2.675 gives 2.68 although the stored
// double lies slightly below it. A carry may add a digit, as 99.96 becomes 100.0, and a negative
// value that rounds to zero loses its sign, as -0.04 becomes 0.0. An empty pattern hides binary
// noise: 0.1 + 0.2 gives 0.3.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatTest,
    ::testing::Values(FormatCase{"ZeroWithHashesIsEmpty", 0, "######", ""},
                      FormatCase{"HashesRoundHalfUp", 2.5, "######", "3"},
                      FormatCase{"HashesRoundNegativeHalfAway", -2.5, "######", "-3"},
                      FormatCase{"ZeroPlaceholderHalfAway", 2.5, "0", "3"},
                      FormatCase{"FractionWithoutLeadingZero", 0.5, "###.00", ".50"},
                      FormatCase{"ZeroWithHashPoint", 0, "###.00", ".00"},
                      FormatCase{"ManyDigits", 1234.567, "######.00", "1234.57"},
                      FormatCase{"MoreDigitsThanPlaceholders", 1234567.891, "###.0", "1234567.9"},
                      FormatCase{"DecimalHalfAwayOnDecimalValue", 2.675, "0.00", "2.68"},
                      FormatCase{"SingleStoredValue", static_cast<double>(30.3f), "0.0", "30.3"},
                      FormatCase{"OptionalDecimalDropped", 1.5, "##0.00#", "1.50"},
                      FormatCase{"OptionalDecimalKept", 1.2345, "##0.00#", "1.235"},
                      FormatCase{"ZeroWithLeadingZero", 0, "##0.00#", "0.00"},
                      FormatCase{"Grouping", 1234567.5, "##,##0.00", "1,234,567.50"},
                      FormatCase{"GroupingSmall", 12.345, "##,##0.00", "12.35"},
                      FormatCase{"GroupingWithMinimumDigits", 5, "##,#00.00", "05.00"},
                      FormatCase{"GroupingThousand", 1000, "##,#00.00", "1,000.00"},
                      FormatCase{"ThreeMinimumDigits", 5.5, "##000.00", "005.50"},
                      FormatCase{"HashZeroOneDecimal", 0.25, "#0.0", "0.3"},
                      FormatCase{"ZeroOneDecimalNegative", -0.04, "0.0", "0.0"},
                      FormatCase{"OptionalSecondDecimal", 12.3, "####.0#", "12.3"},
                      FormatCase{"OptionalSecondDecimalUsed", 12.345, "####.0#", "12.35"},
                      FormatCase{"ThreeDecimals", 0.0005, "0.000", "0.001"},
                      FormatCase{"CarryIntoNewDigit", 99.96, "#0.0", "100.0"},
                      FormatCase{"TwoDigitCode", 2, "00", "02"},
                      FormatCase{"Percent", 0.125, "0.0%", "12.5%"},
                      FormatCase{"Literals", 42, "\"Size \"0\" mm\"", "Size 42 mm"},
                      FormatCase{"EscapedLiteral", 7, "\\$#0", "$7"},
                      FormatCase{"HashesOnlyNoPoint", 5, "#.##", "5."},
                      FormatCase{"LargeValue", 1e17, "0", "100000000000000000"},
                      FormatCase{"EmptyPatternIsGeneral", 0.1 + 0.2, "", "0.3"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FormatErrorsTest, RefusesWhatItCannotFormat) {
    // The pattern is a valid one, so the exception can come only from the value; in the two checks
    // after it the value is plain and the pattern is at fault, which calls for the other exception
    // type.
    EXPECT_THROW(Format(std::numeric_limits<double>::quiet_NaN(), "0.0"), OverflowError);
    EXPECT_THROW(Format(1, "0;(0)"), InvalidCallError);
    EXPECT_THROW(Format(1, "0-0"), InvalidCallError);
}

// A Single is formatted on the digits it shows, not on the double it widens to (38.35F lies just below).
TEST(FormatSingleTest, RoundsTheSevenDigitValue) {
    // Widened, the float is about 38.3499985, which rounds down to 38.3. Cut to seven digits first
    // it is 38.35, and the half then rounds up to 38.4. Passing a float to Format therefore
    // compiles but can change the last digit shown.
    EXPECT_EQ(Format(static_cast<double>(38.35F), "##0.0"), "38.3");
    EXPECT_EQ(FormatSingle(38.35F, "##0.0"), "38.4");
    EXPECT_EQ(FormatSingle(0.05F, "##0.0"), "0.1");
    EXPECT_EQ(FormatSingle(1234.5F, "##,##0.00"), "1,234.50");
    EXPECT_EQ(FormatSingle(10.1F + 20.2F, ""), "30.3");
    EXPECT_THROW(FormatSingle(std::numeric_limits<float>::infinity(), "0.0"), OverflowError);
}

} // namespace
} // namespace selvane::rt
