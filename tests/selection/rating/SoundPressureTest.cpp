#include "selection/rating/SoundPressure.h"
#include "tests/selection/rating/RatingFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace selvane::selection {
namespace {

// The fixture's sound rows (RatingFixture.h): band b (0 to 6) holds base + b - 4 x speed step, the overall
// level 40 + base - 4 x speed step; QBRA base 30 + 6 per 30 Pa, QDRU 35 + 6 per 50 Pa, KRVE CC 25, HW 20.
float FixtureLevel(double base, int band, int speedStep) {
    return static_cast<float>(band < 7 ? base + band - 4 * speedStep : 40 + base - 4 * speedStep);
}

struct SoundCase {
    const char* name;
    const char* series;
    const char* speed;
    double espPa;
    const char* range;     // the range argument (KRVE)
    const char* unitRange; // the unit's range
    double lowerBase;      // base level of the first row read
    double upperBase;      // base level of the second row read (interpolation)
    bool direct;           // the first row read as it is
    double factor;         // t of the interpolation
};

// The levels expected from a lower row (and an upper row with the factor t, unless read directly), each
// computed as the look-up does: the lower level in single precision, the result stored in single precision.
std::array<float, 8> Expected(double lowerBase, double upperBase, bool direct, double t, int speedStep) {
    std::array<float, 8> levels{};
    for (int band = 0; band < 8; ++band) {
        const float lower = FixtureLevel(lowerBase, band, speedStep);
        levels[band] =
            direct ? lower
                   : static_cast<float>(lower + (FixtureLevel(upperBase, band, speedStep) - lower) * t);
    }
    return levels;
}

class SoundTables : public fixtures::RatingDatabases {};

class SoundPressureTest : public fixtures::RatingDatabases,
                          public ::testing::WithParamInterface<SoundCase> {};

TEST_P(SoundPressureTest, LevelsOfTheRowsAtTheEsp) {
    const SoundCase& c = GetParam();
    const auto spectrum =
        SoundPressure(Data().product, c.series, "08", c.speed, c.espPa, c.range, c.unitRange);
    ASSERT_TRUE(spectrum.has_value());
    const int speedStep = std::string(c.speed) == "High" ? 0 : std::string(c.speed) == "Low" ? 2 : 1;
    EXPECT_EQ(spectrum->levels[0], 0.0F);
    const auto expected = Expected(c.lowerBase, c.upperBase, c.direct, c.factor, speedStep);
    for (int band = 0; band < 8; ++band)
        EXPECT_EQ(spectrum->levels[band + 1], expected[band]) << "band " << band;
}

// QBRA rows: base 30 at 0 Pa, 36 at 30 Pa, 42 at 60 Pa. QDRU rows of size 10 are asked for with "10".
INSTANTIATE_TEST_SUITE_P(
    Qbra, SoundPressureTest,
    ::testing::Values(
        SoundCase{"CbAtGridPointReadsTheRow", "QBRA", "High", 30, "", "CB", 36, 0, true, 0},
        SoundCase{"CbHalfwayAbove30", "QBRA", "High", 45, "", "CB", 36, 42, false, 0.5},
        SoundCase{"CbHalfwayBelow30", "QBRA", "Low", 15, "", "CB", 30, 36, false, 0.5},
        SoundCase{"CbAbove60Extrapolated", "QBRA", "High", 75, "", "CB", 36, 42, false, 1.5},
        SoundCase{"CbJustBelowGridIsInterpolated", "QBRA", "High", 29.9, "", "CB", 30, 36, false, 29.9 / 30},
        SoundCase{"OtherRangeAtGridReadsTenPa", "QBRA", "High", 60, "", "VE", 30, 36, false, 10.0 / 30},
        SoundCase{"OtherRangeAtZeroReadsTenPa", "QBRA", "Medium", 0, "", "CE", 30, 36, false, 10.0 / 30},
        SoundCase{"OtherRangeOffGrid", "QBRA", "Medium", 20, "", "VC", 30, 36, false, 20.0 / 30},
        SoundCase{"RangeArgumentPlaysNoPart", "QBRA", "High", 30, "VE", "CB", 36, 0, true, 0},
        SoundCase{"MidCountsAsMedium", "QBRA", "mid", 30, "", "CB", 36, 0, true, 0},
        SoundCase{"NegativeEspExtrapolatedBelowZero", "QBRA", "High", -15, "", "CB", 30, 36, false, -0.5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundTables, SoundOfDuctedUnitsFromPositionsFourToEleven) {
    // QDRU rows of size 10: base 35 at 0 Pa, 41 at 50 Pa, 47 at 100 Pa; position 3 holds 99.
    const auto check = [&](double esp, double lowerBase, double upperBase, bool direct, double t) {
        const auto spectrum = SoundPressure(Data().product, "QDRU ", "10", "High", esp, "", "CB");
        ASSERT_TRUE(spectrum.has_value());
        const auto expected = Expected(lowerBase, upperBase, direct, t, 0);
        for (int band = 0; band < 8; ++band)
            EXPECT_EQ(spectrum->levels[band + 1], expected[band]) << "esp " << esp << " band " << band;
    };
    check(100, 47, 0, true, 0);
    check(75, 41, 47, false, 0.5);
    check(25, 35, 41, false, 0.5);
    check(130, 41, 47, false, 1.6);
    EXPECT_EQ(SoundPressure(Data().product, "QDRU", "10", "High", 50, "", "CE"), engine::SoundSpectrum{});
}

TEST_F(SoundTables, InterpolationStartsFromTheLowerLevelInSinglePrecision) {
    // 30.1 dB is no float: 30.1F + (30.5 - 30.1F) x 5/30 stores 30.16666794F, where a double lower level
    // would store 30.16666603F.
    std::string rows;
    for (const char* esp : {"0", "30"}) {
        rows += std::string("INSERT INTO SOUNDPresQBRA VALUES (") + esp + ",12,'High'";
        for (int band = 0; band < 8; ++band)
            rows += std::string(",") + (esp[0] == '0' ? "30.1" : "30.5");
        rows += ");\n";
    }
    RunOn("FCU.dat", rows);
    const auto spectrum = SoundPressure(Data().product, "QBRA", "12", "High", 5, "", "CB");
    ASSERT_TRUE(spectrum.has_value());
    const float expected = static_cast<float>(30.1F + (30.5 - 30.1F) * (5.0 / 30));
    ASSERT_NE(expected, static_cast<float>(30.1 + (30.5 - 30.1) * (5.0 / 30)));
    for (int band = 1; band <= 8; ++band)
        EXPECT_EQ(spectrum->levels[band], expected) << "band " << band;
}

TEST_F(SoundTables, SoundOfKrveByRangeWhateverTheEsp) {
    const auto cc = SoundPressure(Data().product, "KRVE", "12", "Low", 0, "CC", "CC");
    const auto ccAtEsp = SoundPressure(Data().product, "KRVE", "12", "Low", 75, "CC", "CC");
    const auto hw = SoundPressure(Data().product, "KRVE", "12", "Low", 0, "HW", "CC");
    ASSERT_TRUE(cc && ccAtEsp && hw);
    EXPECT_EQ(*cc, *ccAtEsp);
    EXPECT_EQ(cc->Overall(), FixtureLevel(25, 7, 2));
    EXPECT_EQ(hw->Overall(), FixtureLevel(20, 7, 2));
}

TEST_F(SoundTables, SoundOfOtherSeriesIsZeroAndMissingRowsAreTold) {
    EXPECT_EQ(SoundPressure(Data().product, "ZOLT", "08", "High", 30, "", "CB"), engine::SoundSpectrum{});
    EXPECT_FALSE(SoundPressure(Data().product, "QBRA", "14", "High", 30, "", "CB").has_value());
    EXPECT_FALSE(SoundPressure(Data().product, "KRVE", "12", "High", 0, "FM", "FM").has_value());
}

} // namespace
} // namespace selvane::selection
