/*
 * Compares rounding halves to the even neighbour with rounding them away from zero, then checks
 * the conversions and the 16-bit arithmetic that build on whole numbers. Results outside the
 * target range must throw OverflowError instead of wrapping. The last test covers narrowing to
 * single precision.
 */
#include "platform/runtime/Rounding.h"
#include "platform/runtime/RuntimeError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

namespace selvane::rt {
namespace {

struct RoundCase {
    const char* name;
    double value;
    double halfEven;
    double halfAway;
};

void PrintTo(const RoundCase& c, std::ostream* os) {
    *os << c.name;
}

class RoundingTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundingTest, RoundsHalves) {
    // Exact comparison suits whole results, but it takes +0 and -0 as equal; the sign of zero has
    // its own test below.
    EXPECT_EQ(RoundHalfEven(GetParam().value), GetParam().halfEven);
    EXPECT_EQ(RoundHalfAwayFromZero(GetParam().value), GetParam().halfAway);
}

// The two rules differ only where the even neighbour lies nearer to zero: 2.5 gives 2 and 3, but
// 3.5 gives 4 under both. The values just beside 2.5 are the adjacent doubles and must not be
// treated as halves.
INSTANTIATE_TEST_SUITE_P(Cases, RoundingTest,
                         ::testing::Values(RoundCase{"TwoAndHalf", 2.5, 2, 3},
                                           RoundCase{"ThreeAndHalf", 3.5, 4, 4},
                                           RoundCase{"MinusTwoAndHalf", -2.5, -2, -3},
                                           RoundCase{"Half", 0.5, 0, 1}, RoundCase{"OneAndHalf", 1.5, 2, 2},
                                           RoundCase{"JustBelowHalf", 2.4999999999999996, 2, 2},
                                           RoundCase{"JustAboveHalf", 2.5000000000000004, 3, 3},
                                           RoundCase{"Whole", -7, -7, -7}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RoundHalfEvenTest, GivesZeroItsSignAsBefore) {
    EXPECT_FALSE(std::signbit(RoundHalfEven(-0.3))) << "a small negative value rounds to +0";
    EXPECT_FALSE(std::signbit(RoundHalfEven(-0.5)));
    EXPECT_TRUE(std::signbit(RoundHalfEven(-0.0)));
    // NaN compares unequal even to itself, so it needs isnan.
    EXPECT_TRUE(std::isnan(RoundHalfEven(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_EQ(RoundHalfEven(-std::numeric_limits<double>::infinity()), -std::numeric_limits<double>::infinity());
    // Adding 0.5 to this odd number would itself round up to 4503599627370498.
    EXPECT_EQ(RoundHalfEven(4503599627370497.0), 4503599627370497.0); // beyond 2^52: already whole
}

TEST(IntegerTest, ConvertsWithHalvesToEvenAndOverflowChecks) {
    EXPECT_EQ(CInt(2.5), 2);
    EXPECT_EQ(CInt(-32768.5), -32768);
    EXPECT_EQ(CInt(32767.4), 32767);
    EXPECT_THROW(CInt(32767.5), OverflowError);
    EXPECT_THROW(CInt(std::numeric_limits<double>::infinity()), OverflowError);
    EXPECT_EQ(CLng(2147483647.0), 2147483647);
    EXPECT_THROW(CLng(2147483647.5), OverflowError);
    EXPECT_EQ(IntegerAdd(32766, 1), 32767);
    EXPECT_THROW(IntegerAdd(32767, 1), OverflowError);
    EXPECT_THROW(IntegerSub(-32768, 1), OverflowError);
    // The product is 32768, one past the largest value; its negative just fits.
    EXPECT_THROW(IntegerMul(256, 128), OverflowError);
    EXPECT_EQ(IntegerMul(-256, 128), -32768);
}

TEST(SingleTest, KeepsSinglePrecision) {
    // The result is a double again, but holds the value of the nearest float.
    EXPECT_EQ(SingleValue(0.1), static_cast<double>(0.1f));
    EXPECT_NE(SingleValue(0.1), 0.1);
    // The largest float is about 3.4e38. NaN, which has no range to exceed, is reported by the
    // same error.
    EXPECT_THROW(CSng(1e39), OverflowError);
    EXPECT_THROW(CSng(std::numeric_limits<double>::quiet_NaN()), OverflowError);
}

} // namespace
} // namespace selvane::rt
