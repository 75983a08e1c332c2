#include "engine/air/EnthalpyTable.h"

#include "tests/engine/fixtures/EnthalpyTableFixture.h"

#include <gtest/gtest.h>

using namespace selvane::engine;

namespace {

const EnthalpyTable kTable = fixtures::SeaLevelEnthalpyTable();

// The altitude fits, written out independently: f(w) = a w³ − b w² + c w − d.
double Fit(int thousandsOfFeet, double w) {
    static constexpr double kCoefficients[5][4] = {{7.662119e-05, 0.005844135, 0.5732992, 3.011538},
                                                   {7.922295e-05, 0.005988304, 0.5804742, 3.017609},
                                                   {8.315477e-05, 0.006355497, 0.6006165, 3.261353},
                                                   {8.698169e-05, 0.006687103, 0.6182866, 3.437669},
                                                   {9.099016e-05, 0.007026969, 0.6362738, 3.622749}};
    const auto& k = kCoefficients[thousandsOfFeet - 1];
    return k[0] * w * w * w - k[1] * w * w + k[2] * w - k[3];
}

// The cubic through equally spaced values y(2000) ... y(5000), extrapolated one step to 6000 ft:
// its fourth difference vanishes, so y(6000) = 4 y(5000) − 6 y(4000) + 4 y(3000) − y(2000).
double CubicOneStepBeyond(double y2, double y3, double y4, double y5) {
    return 4 * y5 - 6 * y4 + 4 * y3 - y2;
}

TEST(EnthalpyAtAltitude, ReadsTheTableAtSeaLevel) {
    EXPECT_DOUBLE_EQ(EnthalpyAtAltitude(kTable, 67, 0), kTable.enthalpyBtuPerLb[37]);
    EXPECT_DOUBLE_EQ(EnthalpyAtAltitude(kTable, 67.5, 0),
                     (kTable.enthalpyBtuPerLb[37] + kTable.enthalpyBtuPerLb[38]) / 2);
    // Saturated air at 67 °F: 31.6 Btu/lb (ASHRAE ch. 1 table 2, IP).
    EXPECT_NEAR(EnthalpyAtAltitude(kTable, 67, 0), 31.6, 0.1);
}

TEST(EnthalpyAtAltitude, OutsideTheTableAtSeaLevelIsZero) {
    EXPECT_EQ(EnthalpyAtAltitude(kTable, 29, 0), 0.0);
    EXPECT_EQ(EnthalpyAtAltitude(kTable, 96, 0), 0.0);
}

TEST(EnthalpyAtAltitude, FollowsTheFitsAboveSeaLevel) {
    const double w = 63.3;
    EXPECT_NEAR(EnthalpyAtAltitude(kTable, w, 1000), Fit(1, w), 1e-12);
    EXPECT_NEAR(EnthalpyAtAltitude(kTable, w, 1500), (Fit(1, w) + Fit(2, w)) / 2, 1e-12);
    EXPECT_NEAR(EnthalpyAtAltitude(kTable, w, 500), (EnthalpyAtAltitude(kTable, w, 0) + Fit(1, w)) / 2,
                1e-12);
    EXPECT_NEAR(EnthalpyAtAltitude(kTable, w, 5000), Fit(5, w), 1e-9);
    EXPECT_NEAR(EnthalpyAtAltitude(kTable, w, 6000),
                CubicOneStepBeyond(Fit(2, w), Fit(3, w), Fit(4, w), Fit(5, w)), 1e-9);
    // Thinner air holds more moisture at the same wet bulb.
    EXPECT_GT(EnthalpyAtAltitude(kTable, w, 3000), EnthalpyAtAltitude(kTable, w, 0));
}

TEST(EnthalpyAtAltitude, BelowSeaLevelIsZero) {
    EXPECT_EQ(EnthalpyAtAltitude(kTable, 60, -100), 0.0);
}

class WetBulbFromEnthalpyTest : public ::testing::TestWithParam<double> {};

// At every tabulated wet bulb the inverse gives back the wet bulb whose enthalpy it was given.
TEST_P(WetBulbFromEnthalpyTest, InvertsEnthalpyAtAltitude) {
    const double altitude = GetParam();
    for (double w : {35.0, 50.0, 62.0, 67.0, 80.0, 94.0}) {
        EXPECT_NEAR(WetBulbFromEnthalpy(kTable, EnthalpyAtAltitude(kTable, w, altitude), altitude), w, 1e-9)
            << "wet bulb " << w << " at " << altitude << " ft";
    }
}

INSTANTIATE_TEST_SUITE_P(Altitudes, WetBulbFromEnthalpyTest,
                         ::testing::Values(0.0, 500.0, 1000.0, 1500.0, 3000.0, 4500.0, 5000.0, 6000.0));

// The loaded table stays as it is: evaluations at one altitude agree however often they run, and
// sea-level look-ups after an evaluation at altitude still read the sea-level values.
TEST(WetBulbFromEnthalpy, LeavesTheLoadedTableUnchanged) {
    EnthalpyTable table = kTable;
    const double first = WetBulbFromEnthalpy(table, 30.0, 500);
    EXPECT_EQ(WetBulbFromEnthalpy(table, 30.0, 500), first);
    WetBulbFromEnthalpy(table, 30.0, 3000);
    EXPECT_EQ(WetBulbFromEnthalpy(table, 30.0, 500), first);
    EXPECT_DOUBLE_EQ(EnthalpyAtAltitude(table, 67, 0), kTable.enthalpyBtuPerLb[37]);
}

TEST(WetBulbFromEnthalpy, OutsideTheColumnOrBelowSeaLevelIsZero) {
    EXPECT_EQ(WetBulbFromEnthalpy(kTable, 5.0, 0), 0.0);
    EXPECT_EQ(WetBulbFromEnthalpy(kTable, 200.0, 0), 0.0);
    EXPECT_EQ(WetBulbFromEnthalpy(kTable, 30.0, -10), 0.0);
}

TEST(AltitudeFactor, InterpolatesTheTableAndExtrapolatesAboveIt) {
    EXPECT_EQ(AltitudeFactor(0), 1.0);
    EXPECT_DOUBLE_EQ(AltitudeFactor(1750), (0.947 + 0.93) / 2);
    EXPECT_DOUBLE_EQ(AltitudeFactor(8000), 0.743);
    EXPECT_NEAR(AltitudeFactor(9000), CubicOneStepBeyond(0.832, 0.802, 0.771, 0.743), 1e-12);
    EXPECT_EQ(AltitudeFactor(-1), 0.0);
}

} // namespace
