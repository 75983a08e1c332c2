#include "engine/air/Psychrometrics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

using namespace selvane::engine;

namespace {

constexpr double kPsiPerKpa = 1.0 / 6.894757;

double Fahrenheit(double celsius) {
    return celsius * 1.8 + 32.0;
}

// Saturation pressure of water vapour over ice (below 0 °C) and over liquid water, as tabulated in
// ASHRAE Fundamentals ch. 1 (SI thermodynamic-properties table, equal to the IAPWS values).
struct SaturationPoint {
    const char* name;
    double celsius;
    double pwsKpa;
};
void PrintTo(const SaturationPoint& p, std::ostream* os) {
    *os << p.name;
}

class SatPressureTest : public ::testing::TestWithParam<SaturationPoint> {};

// The inch-pound fit agrees with the tabulated pressures to better than 0.2 %.
TEST_P(SatPressureTest, AgreesWithPublishedTable) {
    const auto& point = GetParam();
    const double expected = point.pwsKpa * kPsiPerKpa;
    EXPECT_NEAR(SatPressure(Fahrenheit(point.celsius)), expected, 0.002 * expected);
}

INSTANTIATE_TEST_SUITE_P(
    IceAndWater, SatPressureTest,
    ::testing::Values(SaturationPoint{"IceMinus40C", -40, 0.01284},
                      SaturationPoint{"IceMinus20C", -20, 0.10326},
                      SaturationPoint{"IceMinus10C", -10, 0.25990}, SaturationPoint{"Water0C", 0, 0.61121},
                      SaturationPoint{"Water10C", 10, 1.2282}, SaturationPoint{"Water20C", 20, 2.3392},
                      SaturationPoint{"Water30C", 30, 4.2470}, SaturationPoint{"Water40C", 40, 7.3849},
                      SaturationPoint{"Water60C", 60, 19.946}),
    [](const auto& info) { return info.param.name; });

TEST(SatPressure, IceAndWaterFormulasMeetAtFreezing) {
    const double overWater = SatPressure(32.0);
    const double overIce = SatPressure(std::nextafter(32.0, 0.0));
    EXPECT_NEAR(overIce, overWater, 0.0005 * overWater);
}

// Standard atmosphere, ASHRAE Fundamentals ch. 1 table 1 (inch-pound).
TEST(BarometricPressure, FollowsTheStandardAtmosphere) {
    EXPECT_DOUBLE_EQ(BarometricPressure(0), 14.696);
    EXPECT_NEAR(BarometricPressure(1000), 14.173, 0.01);
    EXPECT_NEAR(BarometricPressure(5000), 12.228, 0.01);
    EXPECT_NEAR(BarometricPressure(10000), 10.108, 0.01);
}

// Specific volume at 20 °C (68 °F) and 101.325 kPa, ASHRAE ch. 1 (SI table): dry air 0.8301 m³/kg,
// saturated air (W = 0.014758) 0.8497 m³/kg. The ideal-gas relation is within 0.2 %.
TEST(SpecificVolume, MatchesTabulatedDryAndSaturatedAir) {
    constexpr double kCubicFeetPerPoundPerCubicMetrePerKg = 16.01846;
    const double dry = 0.8301 * kCubicFeetPerPoundPerCubicMetrePerKg;
    const double saturated = 0.8497 * kCubicFeetPerPoundPerCubicMetrePerKg;
    EXPECT_NEAR(SpecificVolume(68, 0, 14.696), dry, 0.002 * dry);
    EXPECT_NEAR(SpecificVolume(68, 0.014758, 14.696), saturated, 0.002 * saturated);
}

TEST(DewPoint, IsZeroOutsideTheWetBulbsOfItsCurves) {
    EXPECT_EQ(DewPoint(80, 49.9), 0.0);
    EXPECT_EQ(DewPoint(100, 95.1), 0.0);
    EXPECT_NE(DewPoint(80, 50), 0.0);
}

// Over the range of the curves the dew point lies near the dew point of the tabulated humidity:
// 80 °F dry bulb, 67 °F wet bulb has a dew point of about 60.3 °F.
TEST(DewPoint, IsNearTheChartValue) {
    EXPECT_NEAR(DewPoint(80, 67), 60.3, 1.0);
}

TEST(HumidityRatioFromWetBulb, FallsBelowSaturationAsTheDryBulbRises) {
    const double saturated = HumidityRatioFromWetBulb(70, 70, 14.696).w;
    EXPECT_LT(HumidityRatioFromWetBulb(80, 70, 14.696).w, saturated);
    EXPECT_DOUBLE_EQ(HumidityRatioFromWetBulb(60, 70, 14.696).w, saturated);
}

TEST(HumidityRatioFromWetBulb, IsNotFiniteWhereTheVapourReachesTheBarometricPressure) {
    const double boilingPsia = SatPressure(200);
    EXPECT_FALSE(std::isfinite(HumidityRatioFromWetBulb(210, 200, boilingPsia).w));
}

} // namespace
