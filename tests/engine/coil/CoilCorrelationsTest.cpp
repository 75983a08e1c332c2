// The heat-transfer correlations against values worked out by hand from the base fits: each expected value
// below is F(v) of the named fit evaluated with a calculator, times the table multiplier and the FPI factor.

#include "engine/coil/CoilCorrelations.h"
#include "engine/coil/CoilFailure.h"
#include "engine/coil/CoilRecords.h"

#include <gtest/gtest.h>

namespace selvane::engine {
namespace {

struct UFactorCase {
    const char* name;
    bool cooling;
    double faceVelocity;
    double waterVelocity;
    int fpi;
    const char* tube;
    const char* series;
    double expected;
};

class UFactorTest : public ::testing::TestWithParam<UFactorCase> {};

TEST_P(UFactorTest, MatchesHandValue) {
    const auto& c = GetParam();
    const double u = c.cooling ? CoolingUFactor(c.faceVelocity, c.waterVelocity, c.fpi, c.tube, c.series)
                               : HeatingUFactor(c.faceVelocity, c.waterVelocity, c.fpi, c.tube);
    EXPECT_NEAR(u, c.expected, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Fits, UFactorTest,
    ::testing::Values(
        // 350 ft/min takes set B: 0.9 x F_B(0.1)(350) = 0.9 x 73.07799655 at 0.5 ft/s, 12 FPI (factor 1).
        UFactorCase{"CoolingAt350TakesSetB", true, 350, 0.5, 12, "3/8", "QBRA", 65.770196896125},
        // 1.5 ft/s: 0.86 x mean(F_B(1), F_B(2)) = 0.86 x (103.2886085 + 133.4989961) / 2, x 0.93 for 11 FPI.
        UFactorCase{"CoolingHalfStepIsMean", true, 350, 1.5, 11, "3/8", "QBRA", 94.69136310453376},
        // 400 ft/min takes set A, whose 0.1 ft/s point is 2 F(1) - F(2) = 77.72571163; x 0.9 x 0.87 (10 FPI).
        UFactorCase{"CoolingSetAExtrapolatesLowEnd", true, 400, 0.5, 10, "3/8", "QBRA", 60.85923220715445},
        // QDRU factors whatever the tube: F_B(1)(350) x 0.84 x 0.76 at 8 FPI with "5/8" tubes.
        UFactorCase{"CoolingQdruFactorsForAnyTube", true, 350, 1, 8, "5/8", "QDRU", 65.93944769034},
        UFactorCase{"CoolingFiveEighthsNoFactorAt11Fpi", true, 350, 1, 11, "5/8", "QBRA", 0},
        // F_A(1)(400) = 107.862264 x 1.22 x 1.32 ("3/8", 12 FPI).
        UFactorCase{"HeatingSetA", false, 400, 1, 12, "3/8", "", 173.7013899456},
        // F_B(0.1)(350) x 1.4 x 0.93 ("5/8", 8 FPI).
        UFactorCase{"HeatingFiveEighthsLowWater", false, 350, 0.1, 8, "5/8", "", 95.14755150972749},
        UFactorCase{"HeatingThreeEighthsNoFactorAt9Fpi", false, 350, 1, 9, "3/8", "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WetCoilFactorTest, DryCoilWhenDewPointNotAboveEnteringWater) {
    EXPECT_EQ(WetCoilFactor(45, 80, 45), 1);
    EXPECT_EQ(WetCoilFactor(30, 95, 45), 1);
}

TEST(WetCoilFactorTest, InterpolatesTheDepressionTable) {
    // Dew point 60, water 45: a = 15. d = 35 is a table point; d = 37.5 lies halfway to the 40 curve.
    EXPECT_NEAR(WetCoilFactor(60, 80, 45), 1.124999397, 1e-9);
    EXPECT_NEAR(WetCoilFactor(60, 82.5, 45), 1.112892424375, 1e-9);
}

TEST(WetCoilFactorTest, DryBulbDepressionCappedAt80) {
    // 100 °F air on 10 °F water: d = 90 is taken as 80, where the factor is 1 + 1.87e-5 a^2.65 (a = 20).
    EXPECT_NEAR(WetCoilFactor(30, 100, 10), 1.0524289421416793, 1e-12);
    EXPECT_EQ(WetCoilFactor(30, 100, 10), WetCoilFactor(30, 90, 10));
}

TEST(CoilBypassFactorTest, DeeperCoilsFollowGeometrically) {
    // "3/8", 12 FPI, fin WL-HiX-3/8: B1 and B2 of the 12-FPI fits at 300 ft/min divided by 1.25;
    // three rows give B2^2 / B1.
    EXPECT_NEAR(CoilBypassFactor(1, 12, 300, "3/8", "WL-HiX-3/8"), 0.4309331477600001, 1e-12);
    EXPECT_NEAR(CoilBypassFactor(3, 12, 300, "3/8", " WL-HiX-3/8"), 0.12233037839990356, 1e-12);
}

TEST(CoilBypassFactorTest, ElevenFinsIsTheMeanOfTenAndTwelve) {
    EXPECT_NEAR(CoilBypassFactor(1, 11, 300, "3/8", "Plain-3/8"), 0.58849991095, 1e-12);
    EXPECT_NEAR(CoilBypassFactor(4, 11, 300, "3/8", "Plain-3/8"), 0.12575300398814676, 1e-12);
}

TEST(CoilBypassFactorTest, FinTypeAppliesToThreeEighthsTubesOnly) {
    EXPECT_LT(CoilBypassFactor(2, 10, 300, "3/8", "WL-Plain-3/8"),
              CoilBypassFactor(2, 10, 300, "3/8", "Plain-3/8"));
    EXPECT_EQ(CoilBypassFactor(2, 10, 300, "5/8", "WL-Plain-3/8"),
              CoilBypassFactor(2, 10, 300, "5/8", "Plain-3/8"));
}

TEST(CoilBypassFactorTest, OutsideTheFitsFailsTheCalculation) {
    struct Case {
        int rows, fpi;
        const char* tube;
    };
    for (const Case& c : {Case{0, 12, "3/8"}, Case{13, 12, "3/8"}, Case{3, 9, "3/8"}, Case{3, 11, "5/8"},
                          Case{3, 12, "1/2"}}) {
        try {
            CoilBypassFactor(c.rows, c.fpi, 300, c.tube, "Plain-3/8");
            ADD_FAILURE() << c.rows << " rows, " << c.fpi << " FPI, " << c.tube;
        } catch (const CoilFailure& failure) {
            EXPECT_EQ(failure.Error(), kCoilGeometry);
        }
    }
}

} // namespace
} // namespace selvane::engine
