/*
 * Checks which three ESP grid points EspGrid picks for a series, size, speed and pressure. Each
 * case runs through one parameterised test, which expects either a grid or, for the kNone marker,
 * an empty result. The cases sit on and just beyond the band limits, so a changed comparison at a
 * limit shows up. An unknown series is tested apart, because it throws where an ESP outside the
 * bands gives an empty result.
 */
#include "engine/fan/FanData.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>

using namespace selvane::engine;

namespace {

using Grid = std::array<double, 3>;
// No real grid here has a negative point, so this value can stand for "no grid" within the
// expected column.
constexpr Grid kNone = {-1, -1, -1}; // the ESP message

struct GridCase {
    const char* name;
    const char* series;
    const char* size;
    const char* speed;
    double espPa;
    Grid expected;
};
void PrintTo(const GridCase& c, std::ostream* os) {
    *os << c.name;
}

class EspGridTest : public ::testing::TestWithParam<GridCase> {};

// The upper limit of a band belongs to that band: QDRU at High gives {20, 40, 60} for 60 Pa and
// {40, 60, 80} for 60.01 Pa.
TEST_P(EspGridTest, ChoosesTheBandOfSeriesSpeedAndSize) {
    const auto& c = GetParam();
    const auto grid = EspGrid(c.series, c.size, c.speed, c.espPa);
    if (c.expected == kNone) {
        EXPECT_FALSE(grid.has_value());
    } else {
        // This must stop the test on an empty result, since the next line dereferences it.
        ASSERT_TRUE(grid.has_value());
        EXPECT_EQ(*grid, c.expected);
    }
}

// Text is not matched alike in all arguments: "QBRA " with a blank is accepted, while "16 " does
// not count as a large size and "high" falls under the other speeds. QBRA keeps its one grid at -5
// and 90 Pa, yet NaN still gives none.
INSTANTIATE_TEST_SUITE_P(
    Bands, EspGridTest,
    ::testing::Values(GridCase{"QbraAtZero", "QBRA", "08", "High", 0, {0, 30, 60}},
                      GridCase{"QbraBeyondItsGrid", "QBRA", "08", "Low", 90, {0, 30, 60}},
                      GridCase{"QbraNegative", "QBRA ", "08", "Low", -5, {0, 30, 60}},
                      GridCase{"QdruHighAtZero", "QDRU", "10", "High", 0, {20, 40, 60}},
                      GridCase{"QdruHighAt60", "QDRU", "10", "High", 60, {20, 40, 60}},
                      GridCase{"QdruHighJustAbove60", "QDRU", "10", "High", 60.01, {40, 60, 80}},
                      GridCase{"QdruHighAt80", "QDRU", "10", "High", 80, {40, 60, 80}},
                      GridCase{"QdruHighAt120", "QDRU", "10", "High", 120, {60, 80, 100}},
                      GridCase{"QdruHighAt150", "QDRU", "16", "High", 150, {60, 80, 100}},
                      GridCase{"QdruHighAbove150", "QDRU", "16", "High", 150.5, kNone},
                      GridCase{"QdruHighNegative", "QDRU", "10", "High", -0.1, kNone},
                      GridCase{"QdruLowAt100", "QDRU", "16", "Low", 100, {60, 80, 100}},
                      GridCase{"QdruLowSmallSizeAbove100", "QDRU", "10", "Low", 120, kNone},
                      GridCase{"QdruLowLargeSizeAt120", "QDRU", "16", "Low", 120, {80, 100, 120}},
                      GridCase{"QdruLowLargeSizeJustAbove100", "QDRU", "14", "Low", 100.5, {80, 100, 120}},
                      GridCase{"QdruMidLargeSizeAt121", "QDRU", "18", "mid", 121, {120, 140, 160}},
                      GridCase{"QdruLowLargeSizeAt160", "QDRU", "20", "Low", 160, {120, 140, 160}},
                      GridCase{"QdruLowLargeSizeAt200", "QDRU", "20", "Low", 200, {160, 180, 200}},
                      GridCase{"QdruLowLargeSizeAbove200", "QDRU", "20", "Low", 201, kNone},
                      GridCase{"QdruMediumAt90", "QDRU", "10", "Medium", 90, {60, 80, 100}},
                      GridCase{"LowerCaseHighTakesOtherSpeeds", "QDRU", "16", "high", 120, {80, 100, 120}},
                      GridCase{"SizeComparedExactly", "QDRU", "16 ", "Low", 120, kNone},
                      GridCase{"ZoltHighAt100", "ZOLT", "16", "High", 100, {60, 80, 100}},
                      GridCase{"ZoltHighAt101", "ZOLT", "16", "High", 101, kNone},
                      GridCase{"ZoltLowLargeSizeAt140", "ZOLT", "16", "Low", 140, {120, 140, 160}},
                      GridCase{"NotANumber", "QBRA", "08", "High", std::numeric_limits<double>::quiet_NaN(),
                               kNone}),
    [](const auto& info) { return info.param.name; });

// The ESP of 30 is an ordinary one, so the exception can come only from the series.
TEST(EspGrid, OtherSeriesHaveNoGrid) {
    EXPECT_THROW(EspGrid("ABCD", "08", "High", 30), std::invalid_argument);
}

} // namespace
