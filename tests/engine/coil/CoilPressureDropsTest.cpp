// Pressure drops against values worked out by hand: tube length per circuit, viscosity factor at the mean
// water temperature, friction and header terms, then the catalogue and size factors.

#include "engine/coil/CoilPressureDrops.h"

#include <gtest/gtest.h>

namespace selvane::engine {
namespace {

struct WaterPDCase {
    const char* name;
    bool heating;
    double finHeight, finLength, rows, circuits, velocity, ewt, difference;
    const char* tube;
    const char* size;
    double catalogueFactor;
    double expected;
};

class WaterPDTest : public ::testing::TestWithParam<WaterPDCase> {};

TEST_P(WaterPDTest, MatchesHandValue) {
    const auto& c = GetParam();
    const double wpd =
        c.heating ? HeatingWaterPD(c.finHeight, c.finLength, c.rows, static_cast<int>(c.circuits), c.velocity,
                                   c.ewt, c.difference, c.tube, c.size, c.catalogueFactor)
                  : CoolingWaterPD(c.finHeight, c.finLength, static_cast<int>(c.rows), c.circuits, c.velocity,
                                   c.ewt, c.difference, c.tube, c.catalogueFactor);
    EXPECT_NEAR(wpd, c.expected, 1e-12);
}

// 12 in by 24 in "3/8" coil, 6 circuits, 1.25 ft/s: 3 rows give 31.5 ft of tube per circuit
// ((2 + 1.25 + 2) x 36 / 6); the header term is (6 x 1.25 / 3.394)^0.96 x 0.195.
INSTANTIATE_TEST_SUITE_P(
    Coils, WaterPDTest,
    ::testing::Values(
        // Mean water 50 °F: viscosity 1.04.
        WaterPDCase{"ChilledThreeEighths", false, 12, 24, 3, 6, 1.25, 45, 10, "3/8", "08", 1,
                    0.9931216137013942},
        // Mean water 47.5 °F: viscosity halfway between 1.06 and 1.04.
        WaterPDCase{"ChilledViscosityInterpolated", false, 12, 24, 3, 6, 1.25, 45, 5, "3/8", "08", 1,
                    0.9986568659733422},
        // Mean water 80 °F lies outside the chilled-water table: viscosity 0, only the header term stays.
        WaterPDCase{"ChilledOutsideViscosityTable", false, 12, 24, 3, 6, 1.25, 75, 10, "3/8", "08", 1,
                    0.4174553774187959},
        WaterPDCase{"ChilledCatalogueFactor", false, 12, 24, 3, 6, 1.25, 45, 10, "3/8", "08", 2,
                    2 * 0.9931216137013942},
        // "5/8", 24 in by 30 in, 4 rows, 16 circuits, 2 ft/s: 17 ft per circuit, header 2^2.082 x 0.1674.
        WaterPDCase{"ChilledFiveEighths", false, 24, 30, 4, 16, 2, 45, 10, "5/8", "08", 1,
                    1.4517262605552173},
        // Hot water at a mean of 170 °F (viscosity 0.75), plus the third term; 3 rows take the catalogue
        // factor (1.5 here) and the 3-row size factor of "08" (0.75).
        WaterPDCase{"HotThreeRowsBothFactors", true, 12, 24, 3, 6, 1.25, 180, 20, "3/8", "08", 1.5,
                    1.0423693123262048},
        // 4 rows: no catalogue factor, the 4-row size factor of "05" (0.9).
        WaterPDCase{"HotFourRowsSizeFactorOnly", true, 12, 24, 4, 6, 1.25, 180, 20, "3/8", "05", 1.5,
                    0.9584386259797951}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CoilAirPressureDropTest, PerRowFitTimesFinAndRowFactors) {
    // "3/8": the cubic per row at 300 ft/min, x 1.41 for 12 FPI, x 3 rows x 1.3.
    EXPECT_NEAR(CoilAirPressureDrop(3, 12, 300, "3/8"), 0.11233784384315999, 1e-12);
    // Other tubes: 2.06e-6 v^1.71 per row; 9 FPI has no factor.
    EXPECT_NEAR(CoilAirPressureDrop(3, 9, 300, "5/8"), 0.13829585796960678, 1e-12);
    EXPECT_NEAR(CoilAirPressureDrop(3, 10, 300, "5/8") / CoilAirPressureDrop(3, 9, 300, "5/8"), 1.2, 1e-12);
    EXPECT_NEAR(CoilAirPressureDrop(3, 11, 300, "5/8") / CoilAirPressureDrop(3, 9, 300, "5/8"), 1.3, 1e-12);
}

} // namespace
} // namespace selvane::engine
