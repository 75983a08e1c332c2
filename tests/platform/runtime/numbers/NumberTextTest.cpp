/*
 * Checks three conversions between text and numbers: a lenient read that takes the number a text
 * starts with, a strict read that accepts the whole text or nothing, and the text written for a
 * single or a double. Each is driven by a table whose rows become separate named tests, with the
 * row's name serving as test suffix and as printed form. Errors that are thrown rather than
 * returned have plain tests beside the tables.
 */
#include "platform/runtime/NumberText.h"
#include "platform/runtime/RuntimeError.h"

#include <gtest/gtest.h>

#include <ostream>

#include <optional>

namespace selvane::rt {
namespace {

// A text and the number Val must read from it. The name becomes part of the test's name, so it
// must be unique in its table and hold only letters, digits and underscores.
struct ValCase {
    const char* name;
    const char* text;
    double expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it a failing case would be printed as raw bytes, pointers included.
void PrintTo(const ValCase& c, std::ostream* os) {
    *os << c.name;
}

class ValTest : public ::testing::TestWithParam<ValCase> {};

TEST_P(ValTest, ReadsLeadingNumber) {
    EXPECT_DOUBLE_EQ(Val(GetParam().text), GetParam().expected);
}

// Blanks, tabs and line feeds are skipped even between digits: "  1 2" gives 12. Reading stops at
// the first character that cannot continue the number, so "1,234.5" gives 1 and "1.2.3" gives 1.2.
// An exponent mark without digits is dropped ("2E" gives 2), and a text without a leading number
// gives 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValTest,
    ::testing::Values(ValCase{"Empty", "", 0}, ValCase{"PriceOnRequest", "SQ", 0},
                      ValCase{"TrailingLetters", "12abc", 12}, ValCase{"BlanksInside", "  1 2", 12},
                      ValCase{"LeadingPoint", ".50", 0.5}, ValCase{"Negative", "-3.25", -3.25},
                      ValCase{"PlusSign", "+7", 7}, ValCase{"SecondPointStops", "1.2.3", 1.2},
                      ValCase{"CommaStops", "1,234.5", 1}, ValCase{"Exponent", "1.5E3", 1500},
                      ValCase{"ExponentWithoutDigits", "2E", 2}, ValCase{"NegativeExponent", "25e-1x", 2.5},
                      ValCase{"TabAndLineFeed", "\t4\n2", 42}, ValCase{"SignAlone", "-", 0},
                      ValCase{"PointAlone", ".", 0}, ValCase{"VersionText", "3.0.0", 3},
                      ValCase{"HexPrefixNotRead", "&H10", 0}, ValCase{"Underflow", "1E-999", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Unlike 1E-999, which quietly becomes 0, a number too large for a double is an error. As a plain
// TEST this is registered as ValTest, while the table runs as Cases/ValTest, so a filter on one
// name misses the other.
TEST(ValTest, TooLargeIsOverflow) {
    EXPECT_THROW(Val("1E999"), OverflowError);
}

struct StrictCase {
    const char* name;
    const char* text;
    // Empty where ParseNumber must refuse the text.
    std::optional<double> expected;
};

void PrintTo(const StrictCase& c, std::ostream* os) {
    *os << c.name;
}

class StrictReadingTest : public ::testing::TestWithParam<StrictCase> {};

TEST_P(StrictReadingTest, AcceptsOnlyWholeNumbers) {
    const std::optional<double> value = ParseNumber(GetParam().text);
    // Must end the test on a mismatch: the lines below dereference both optionals, which is
    // undefined for an empty one.
    ASSERT_EQ(value.has_value(), GetParam().expected.has_value());
    if (value) {
        EXPECT_DOUBLE_EQ(*value, *GetParam().expected);
    }
}

// Commas count only as correct grouping before the point: a first group of one to three digits not
// starting with 0, then groups of exactly three. So "12,500.5" is 12500.5, while "2,5" is refused
// instead of being taken for 25 or 2.5. Blanks may surround the number but not split it.
INSTANTIATE_TEST_SUITE_P(
    Cases, StrictReadingTest,
    ::testing::Values(StrictCase{"Plain", "42", 42.0}, StrictCase{"Blanks", "  42.5 ", 42.5},
                      StrictCase{"Grouped", "1,234.5", 1234.5}, StrictCase{"LeadingPoint", ".5", 0.5},
                      StrictCase{"Negative", "-0.25", -0.25}, StrictCase{"Exponent", "1e3", 1000.0},
                      StrictCase{"TrailingLetters", "12a", std::nullopt},
                      StrictCase{"Empty", "", std::nullopt}, StrictCase{"OnlyBlanks", "   ", std::nullopt},
                      StrictCase{"TwoPoints", "1.2.3", std::nullopt},
                      StrictCase{"BlankInside", "1 2", std::nullopt},
                      StrictCase{"LeadingComma", ",5", std::nullopt},
                      StrictCase{"ExponentWithoutDigits", "1e", std::nullopt},
                      StrictCase{"PriceOnRequest", "SQ", std::nullopt},
                      StrictCase{"Thousands", "1,000", 1000.0}, StrictCase{"Millions", "1,000,000", 1e6},
                      StrictCase{"ThousandsWithDecimals", "12,500.5", 12500.5},
                      StrictCase{"NegativeThousands", "-1,250", -1250.0},
                      StrictCase{"DecimalComma", "2,5", std::nullopt},
                      StrictCase{"DecimalCommaTwoDigits", "26,7", std::nullopt},
                      StrictCase{"DecimalCommaHundredths", "1,00", std::nullopt},
                      StrictCase{"GroupOfFour", "1,0000", std::nullopt},
                      StrictCase{"FirstGroupOfFour", "1234,567", std::nullopt},
                      StrictCase{"ZeroBeforeGroup", "0,500", std::nullopt},
                      StrictCase{"ShortLaterGroup", "1,000,00", std::nullopt},
                      StrictCase{"TrailingComma", "1,", std::nullopt},
                      StrictCase{"CommaBeforePoint", "1,.5", std::nullopt},
                      StrictCase{"CommaAfterPoint", "1.000,5", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StrictReadingTest, CDblNamesTheText) {
    try {
        CDbl("12a");
        // FAIL returns from the test and throws nothing the handler below would catch. An
        // exception of another type leaves the test and fails it.
        FAIL() << "no error";
    } catch (const TypeMismatchError& e) {
        EXPECT_NE(std::string(e.what()).find("\"12a\""), std::string::npos);
    }
}

struct CStrCase {
    const char* name;
    double value;
    // Chooses the overload under test; the value is stored as a double in either case.
    bool single;
    const char* expected;
};

void PrintTo(const CStrCase& c, std::ostream* os) {
    *os << c.name;
}

class CStrTest : public ::testing::TestWithParam<CStrCase> {};

TEST_P(CStrTest, GivesGeneralText) {
    const CStrCase& c = GetParam();
    // The cast picks the float overload and brings the value back to single precision before it is
    // written.
    EXPECT_EQ(c.single ? CStr(static_cast<float>(c.value)) : CStr(c.value), c.expected);
}

// A single shows at most seven significant digits, a double fifteen. So 30.3f prints as 30.3 as a
// single but as 30.2999992370605 once widened, and 12345678 needs eight digits and becomes
// 1.234568E+07. Small values turn to exponent form between 0.00012 and 0.000015, and negative zero
// loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Cases, CStrTest,
    ::testing::Values(CStrCase{"SingleSum", static_cast<double>(10.1f + 20.2f), true, "30.3"},
                      CStrCase{"SingleTenth", 0.1, true, "0.1"}, CStrCase{"SingleWhole", 90, true, "90"},
                      CStrCase{"SingleSevenDigits", 1234567, true, "1234567"},
                      CStrCase{"SingleEightDigits", 12345678, true, "1.234568E+07"},
                      CStrCase{"SingleNegative", -0.5, true, "-0.5"}, CStrCase{"SingleZero", 0, true, "0"},
                      CStrCase{"SingleNegativeZero", -0.0, true, "0"},
                      CStrCase{"SingleSmall", 0.00012, true, "0.00012"},
                      CStrCase{"SingleTiny", 0.000015, true, "1.5E-05"},
                      CStrCase{"SingleAsDouble", static_cast<double>(30.3f), false, "30.2999992370605"},
                      CStrCase{"DoubleSum", 0.1 + 0.2, false, "0.3"},
                      CStrCase{"DoubleFifteenDigits", 123456789012345.0, false, "123456789012345"},
                      CStrCase{"DoubleLarge", 1e15, false, "1E+15"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace selvane::rt
