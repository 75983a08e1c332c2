// The tolerance band of the search, including the degenerate tolerances.

#include "selection/search/ToleranceBand.h"

#include <gtest/gtest.h>

namespace selvane::selection {
namespace {

// One row of the table below: the arguments for MakeToleranceBand and the band expected from them.
// Rows whose kind is not Range put 0 in lower and upper as filler, since the test compares the
// edges only for Range.
struct BandCase {
    const char* name;
    const char* basis;
    double target;
    // Percent below the target, while tolerance2 is percent above it: 12000 with 5 and 20 gives
    // 11400 to 14400.
    double tolerance1;
    double tolerance2;
    BandKind kind;
    // Never below zero: a target of 500 with 250 % would reach 500 - 1250 = -750, and the row
    // expects 0.
    double lower;
    double upper;
    // Values probed with Contains; an empty list checks nothing, as in the ListAll rows, which
    // have no value to reject.
    std::vector<double> inside;
    std::vector<double> outside;
};

class ToleranceBands : public ::testing::TestWithParam<BandCase> {};

TEST_P(ToleranceBands, EdgesAndMembership) {
    const BandCase& c = GetParam();
    const ToleranceBand band = MakeToleranceBand(c.basis, c.target, c.tolerance1, c.tolerance2);
    EXPECT_EQ(band.kind, c.kind);
    if (c.kind == BandKind::Range) {
        // Tolerates a few units of rounding, because the edges come from percentage arithmetic.
        EXPECT_DOUBLE_EQ(band.lower, c.lower);
        EXPECT_DOUBLE_EQ(band.upper, c.upper);
    } else {
        // ListAll and Invalid both have to explain why there is no range.
        EXPECT_FALSE(band.reason.empty());
    }
    // Runs for all three kinds: ListAll must accept each probe, and Invalid must reject even the
    // target itself.
    for (double value : c.inside)
        EXPECT_TRUE(band.Contains(value)) << value;
    for (double value : c.outside)
        EXPECT_FALSE(band.Contains(value)) << value;
}

// The last argument names each case after its name field, so names must be unique and free of
// spaces or punctuation, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Tolerances, ToleranceBands,
    ::testing::Values(
        BandCase{"TenPercentEachSideEdgesIncluded",
                 "AFR",
                 500,
                 10,
                 10,
                 BandKind::Range,
                 450,
                 550,
                 {450, 500, 550},
                 {449.99, 551}},
        BandCase{"AsymmetricOnTheTotalDuty",
                 " TC ",
                 12000,
                 5,
                 20,
                 BandKind::Range,
                 11400,
                 14400,
                 {11400, 14400},
                 {11399, 14401}},
        BandCase{"LowerToleranceHundredReachesZero",
                 "SC",
                 9000,
                 100,
                 10,
                 BandKind::Range,
                 0,
                 9900,
                 {0, 100, 9000},
                 {9901}},
        BandCase{"LowerToleranceAboveHundredStopsAtZero",
                 "AFR",
                 500,
                 250,
                 0,
                 BandKind::Range,
                 0,
                 500,
                 {0, 500},
                 {501}},
        BandCase{"UpperToleranceOnlyStartsAtTheTarget",
                 "AFR",
                 500,
                 0,
                 20,
                 BandKind::Range,
                 500,
                 600,
                 {500, 600},
                 {499}},
        BandCase{
            "BothTolerancesZeroListEverything", "AFR", 500, 0, 0, BandKind::ListAll, 0, 0, {1, 500, 1e6}, {}},
        BandCase{"TargetZeroListsEverything", "SC", 0, 10, 10, BandKind::ListAll, 0, 0, {0, 7}, {}},
        BandCase{"UnknownBasisListsEverything", "XX", 500, 10, 10, BandKind::ListAll, 0, 0, {0, 7}, {}},
        BandCase{
            "NegativeLowerToleranceIsNoBand", "AFR", 500, -10, 10, BandKind::Invalid, 0, 0, {}, {550, 500}},
        BandCase{
            "NegativeUpperToleranceIsNoBand", "AFR", 500, 10, -20, BandKind::Invalid, 0, 0, {}, {400, 450}},
        BandCase{"NegativeTargetIsNoBand", "TC", -100, 10, 10, BandKind::Invalid, 0, 0, {}, {-100}}),
    [](const auto& info) { return std::string(info.param.name); });

// The distinct targets 1, 2 and 3 show which argument was picked.
TEST(BasisTarget, TakesTheTargetOfTheTrimmedBasis) {
    EXPECT_EQ(BasisTarget("AFR", 1, 2, 3), 1);
    EXPECT_EQ(BasisTarget("TC ", 1, 2, 3), 2);
    EXPECT_EQ(BasisTarget("SC", 1, 2, 3), 3);
    // A blank basis selects no target and yields 0.
    EXPECT_EQ(BasisTarget("", 1, 2, 3), 0);
}

} // namespace
} // namespace selvane::selection
