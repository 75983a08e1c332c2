/*
 * Checks the conversion between a control's value and its stored percentage, and the rounding
 * beneath it. Each case converts a value to a percentage and, if that succeeds, converts it back
 * with the same limits. The way back need not return the original value, since the percentage is a
 * whole number.
 */
#include "progressbar/ValueScale.h"
#include "progressbar/Rounding.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace tavrel;

namespace {

struct ScaleCase {
    const char* name;
    std::int32_t value;
    std::int32_t min;
    std::int32_t max;
    LongResult percent;    // stored for value
    // Not looked at when the conversion fails; those cases hold 0.
    std::int32_t readBack; // Value read from that percentage
};

class ValueScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ValueScaleTest, StoresPercentageAndReadsItBack) {
    const ScaleCase& c = GetParam();
    const LongResult percent = PercentFromValue(c.value, c.min, c.max);
    EXPECT_EQ(percent, c.percent);
    // A failed conversion has no percentage to read back.
    if (percent.status == Status::Ok) {
        EXPECT_EQ(ValueFromPercent(percent.value, c.min, c.max), (LongResult{Status::Ok, c.readBack}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ValueScaleTest,
    ::testing::Values(ScaleCase{"Max100Value37", 37, 0, 100, {Status::Ok, 37}, 37},
                      ScaleCase{"Max100Value0", 0, 0, 100, {Status::Ok, 0}, 0},
                      ScaleCase{"Max100Value100", 100, 0, 100, {Status::Ok, 100}, 100},
                      ScaleCase{"Max200HalfRoundsDownToEven", 101, 0, 200, {Status::Ok, 50}, 100},
                      ScaleCase{"Max200HalfRoundsUpToEven", 103, 0, 200, {Status::Ok, 52}, 104},
                      ScaleCase{"AboveMaxIsKept", 150, 0, 100, {Status::Ok, 150}, 150},
                      ScaleCase{"NegativeIsKept", -5, 0, 100, {Status::Ok, -5}, -5},
                      ScaleCase{"MinCountsFromItself", 60, 50, 150, {Status::Ok, 10}, 60},
                      ScaleCase{"MinAboveMaxIsAccepted", 75, 100, 50, {Status::Ok, 50}, 75},
                      ScaleCase{"MaxZeroDividesByZero", 5, 0, 0, {Status::DivisionByZero, 0}, 0},
                      ScaleCase{"LargestHundredfold", 21474836, 0, 100, {Status::Ok, 21474836}, 21474836},
                      ScaleCase{"HundredfoldOverflows", 21474837, 0, 100, {Status::Overflow, 0}, 0},
                      ScaleCase{"NegativeHundredfoldOverflows", -21474837, 0, 100, {Status::Overflow, 0}, 0}),
    [](const ::testing::TestParamInfo<ScaleCase>& info) { return std::string(info.param.name); });

TEST(RoundHalfEvenTest, HalvesGoToTheEvenNeighbour) {
    const struct {
        double x;
        // The expected 0 for -0.5 also matches a negative zero, as the two compare equal.
        double rounded;
    } cases[] = {{0.5, 0},   {1.5, 2},    {2.5, 2},    {-0.5, 0}, {-1.5, -2},
                 {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {-7.6, -8}};
    for (const auto& c : cases)
        EXPECT_EQ(RoundHalfEven(c.x), c.rounded) << c.x;
}

TEST(RoundHalfEvenTest, LongRangeIsChecked) {
    EXPECT_EQ(RoundToLong(2147483647.4), (LongResult{Status::Ok, 2147483647}));
    // The range is checked after rounding. This half goes to the even 2147483648, one too many,
    // whereas -2147483648.5 rounds to the smallest value and is accepted.
    EXPECT_EQ(RoundToLong(2147483647.5).status, Status::Overflow);
    EXPECT_EQ(RoundToLong(-2147483648.5), (LongResult{Status::Ok, -2147483648}));
    EXPECT_EQ(RoundToLong(-2147483649.0).status, Status::Overflow);
}

} // namespace
