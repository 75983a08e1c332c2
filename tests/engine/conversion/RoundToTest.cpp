/*
 * Checks rounding to a number of decimals: halves go to the even digit, the value is scaled in
 * double precision and the result is a float. A table of cases covers the rounding, and two
 * separate tests cover the result type and the error for values that are not finite.
 */
#include "engine/conversion/RoundTo.h"

#include "platform/runtime/RuntimeError.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <type_traits>

using namespace selvane::engine;

namespace {

struct RoundCase {
    const char* name;
    double x;
    int decimals;
    float expected;
};
// GoogleTest finds this by argument type and prints the case name instead of the bytes of the
// struct.
void PrintTo(const RoundCase& c, std::ostream* os) {
    *os << c.name;
}

class RoundToTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundToTest, RoundsHalvesToEvenInSinglePrecision) {
    const auto& c = GetParam();
    // Both sides are floats, so the comparison is exact and needs no tolerance.
    EXPECT_EQ(RoundTo(c.x, c.decimals), c.expected);
}

// 0.125 x 100 = 12.5 lies between 12 and 13 and goes to the even 12, while 37.5 goes to 38. The
// last case exceeds what a 32-bit integer holds, so rounding through one would break it.
INSTANTIATE_TEST_SUITE_P(Cases, RoundToTest,
                         ::testing::Values(RoundCase{"HalfDownToEvenHundredth", 0.125, 2, 0.12f},
                                           RoundCase{"HalfUpToEvenHundredth", 0.375, 2, 0.38f},
                                           RoundCase{"HalfToZero", 0.5, 0, 0.0f},
                                           RoundCase{"HalfToTwo", 1.5, 0, 2.0f},
                                           RoundCase{"TwoAndAHalfToTwo", 2.5, 0, 2.0f},
                                           RoundCase{"NegativeHalfToEven", -2.5, 0, -2.0f},
                                           RoundCase{"NotAHalf", 66.6666, 1, 66.7f},
                                           // 2.675 is held as 2.67499999..., but scaled by 100 in
                                           // double arithmetic it is exactly 267.5, a half: even 268.
                                           RoundCase{"ScaledInDoubleArithmetic", 2.675, 2, 2.68f},
                                           RoundCase{"ScaledHalfToEvenDown", 2.665, 2, 2.66f},
                                           RoundCase{"FourDecimals", 1.23456789, 4, 1.2346f},
                                           RoundCase{"BeyondThe32BitRange", 3.0e10 + 0.5, 0, 3.0e10f}),
                         [](const auto& info) { return info.param.name; });

TEST(RoundTo, ResultIsTheSingleNearestTheRoundedValue) {
    static_assert(std::is_same_v<decltype(RoundTo(0.1, 1)), float>);
    // Widening to double is exact, so the error of the float stays visible: the double nearest 0.1
    // is a different number.
    const double stored = RoundTo(0.1, 1);
    EXPECT_EQ(stored, static_cast<double>(0.1f));
    EXPECT_NE(stored, 0.1);
}

TEST(RoundTo, NonFiniteValueIsAnOverflow) {
    EXPECT_THROW(RoundTo(std::numeric_limits<double>::infinity(), 2), selvane::rt::OverflowError);
    EXPECT_THROW(RoundTo(std::numeric_limits<double>::quiet_NaN(), 2), selvane::rt::OverflowError);
}

} // namespace
