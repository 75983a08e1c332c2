/*
 * Checks how typed pressures become three whole Pascal values. ReadCustomEsp takes one answer and
 * its zero-based place: it rounds a good value, replaces a bad one by the default of that place
 * and flags it, or returns nothing for a blank answer. CustomEspsInOrder then judges the three
 * together.
 */
#include "catalogue/CustomEsp.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace selvane::catalogue {
namespace {

struct AnswerCase {
    const char* name;
    const char* answer;
    std::size_t place;
    std::optional<CustomEspAnswer> expected; // none: the entry ends
};

// GoogleTest finds this through the namespace of AnswerCase, so it must stay beside the type.
void PrintTo(const AnswerCase& c, std::ostream* os) {
    *os << c.name;
}

class CustomEspAnswers : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(CustomEspAnswers, ReadAsWholePascalsWithinTheLimits) {
    const AnswerCase& c = GetParam();
    const auto read = ReadCustomEsp(c.answer, c.place);
    // Both must agree on having a value before either is dereferenced below.
    ASSERT_EQ(read.has_value(), c.expected.has_value());
    if (read) {
        EXPECT_EQ(read->value, c.expected->value);
        EXPECT_EQ(read->outOfLimits, c.expected->outOfLimits);
    }
}

// The defaults by place are 0, 30 and 60. A half goes to the even neighbour, so 20.5 gives 20.
INSTANTIATE_TEST_SUITE_P(
    Answers, CustomEspAnswers,
    ::testing::Values(AnswerCase{"WithinTheLimits", "10", 0, CustomEspAnswer{10, false}},
                      AnswerCase{"UpperLimit", "60", 2, CustomEspAnswer{60, false}},
                      AnswerCase{"HalfToEven", "20.5", 1, CustomEspAnswer{20, false}},
                      AnswerCase{"AboveTheLimitsTakesThePlacesDefault", "70", 1, CustomEspAnswer{30, true}},
                      AnswerCase{"BelowZero", "-5", 0, CustomEspAnswer{0, true}},
                      AnswerCase{"BeyondTheIntegerRange", "1E9", 2, CustomEspAnswer{60, true}},
                      AnswerCase{"NotANumber", "abc", 2, CustomEspAnswer{60, true}},
                      AnswerCase{"EmptyEndsTheEntry", "  ", 0, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CustomEsps, AscendingOrEqualPass) {
    EXPECT_TRUE(CustomEspsInOrder({10, 20, 20}));
    EXPECT_TRUE(CustomEspsInOrder({10, 30, 30}));
    EXPECT_FALSE(CustomEspsInOrder({40, 20, 50}));
    EXPECT_FALSE(CustomEspsInOrder({0, 30, 20}));
    // The place counts from zero, so 1 asks for the second value.
    EXPECT_EQ(CustomEspPrompt(1), "Please Enter required second ESP value [Pa]");
}

} // namespace
} // namespace selvane::catalogue
