#include "selection/rating/SoundPressure.h"
#include "platform/runtime/Text.h"
#include "tests/selection/rating/RatingFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <utility>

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


// The sheets' grids. Sound power rows (SoundPowerRows) hold nine levels from position 3: level k (0 to 7)
// base + k - 4 x speed step, the overall level 40 + base - 4 x speed step; QBRA size 8 base 38 + 6 per
// 30 Pa, QDRU size 10 base 43 + 6 per 50 Pa. The pressure grids read the rating fixture's rows.
enum class SheetTable { Power, PressureQbra, PressureQdru };

// The level at position 3 + k of a row of `base`.
float SheetLevel(SheetTable table, double base, int k, int speedStep) {
    switch (table) {
    case SheetTable::Power:
        return static_cast<float>(k < 8 ? base + k - 4 * speedStep : 40 + base - 4 * speedStep);
    case SheetTable::PressureQbra:
        return FixtureLevel(base, k, speedStep);
    case SheetTable::PressureQdru:
        break;
    }
    return k == 0 ? 99.0F : FixtureLevel(base, k - 1, speedStep);
}

std::string SoundPowerRows() {
    std::string sql;
    const char* speeds[] = {"High", "Medium", "Low"};
    for (int s = 0; s < 3; ++s) {
        for (int step = 0; step < 3; ++step) {
            for (const auto& [table, size, base, split] :
                 {std::tuple{"SounddataQBRA", 8, 38, 30}, std::tuple{"SounddataQDRU", 10, 43, 50}}) {
                sql += std::string("INSERT INTO ") + table + " VALUES (" + std::to_string(split * step) + "," +
                       std::to_string(size) + ",'" + speeds[s] + "'";
                for (int k = 0; k < 9; ++k)
                    sql += "," + std::to_string(SheetLevel(SheetTable::Power, base + 6 * step, k, s));
                sql += ");\n";
            }
        }
    }
    return sql;
}

struct SheetGridCase {
    const char* name;
    const SoundGrid* grid;
    SheetTable table;
    const char* size;
    const char* speed;
    double espPa;
    double lowerBase; // base of the lower row read
    double upperBase; // base of the upper row (interpolation); 0 reads the lower row itself
    double factor;    // t
};

class SheetSoundGrids : public fixtures::RatingDatabases, public ::testing::WithParamInterface<SheetGridCase> {};

TEST_P(SheetSoundGrids, LevelsOfTheSheetsAtTheEsp) {
    const SheetGridCase& c = GetParam();
    RunOn("FCU.dat", SoundPowerRows());
    const auto spectrum = GridSound(Data().product, *c.grid, c.size, c.speed, c.espPa);
    ASSERT_TRUE(spectrum.has_value());
    const std::string speed = rt::Trim(c.speed);
    const int speedStep = speed == "High" ? 0 : speed == "Low" ? 2 : 1;
    // QBRA sound pressure has no first band: slot 1 stays 0 and position 3 fills slot 2.
    const int firstSlot = c.table == SheetTable::PressureQbra ? 2 : 1;
    if (firstSlot == 2) {
        EXPECT_EQ(spectrum->levels[0], 0.0F);
    }
    for (int slot = firstSlot; slot <= 9; ++slot) {
        const int k = slot - firstSlot;
        const float lower = SheetLevel(c.table, c.lowerBase, k, speedStep);
        const float expected =
            c.upperBase == 0
                ? lower
                : static_cast<float>(lower + (SheetLevel(c.table, c.upperBase, k, speedStep) - lower) * c.factor);
        EXPECT_EQ(spectrum->levels[slot - 1], expected) << "slot " << slot;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, SheetSoundGrids,
    ::testing::Values(
        SheetGridCase{"PowerQbraGridRowUnchanged", &kSoundPowerQBRA, SheetTable::Power, "08", "High", 60, 50, 0, 0},
        SheetGridCase{"PowerQbraAtZero", &kSoundPowerQBRA, SheetTable::Power, "08", "Low", 0, 38, 0, 0},
        SheetGridCase{"PowerQbra15PaMeanOf0And30", &kSoundPowerQBRA, SheetTable::Power, "08", "High", 15, 38, 44,
                      0.5},
        SheetGridCase{"PowerQbra45PaMeanOf30And60", &kSoundPowerQBRA, SheetTable::Power, "08", "Medium", 45, 44,
                      50, 0.5},
        SheetGridCase{"PowerQbraMidIsMedium", &kSoundPowerQBRA, SheetTable::Power, "08", " mid ", 30, 44, 0, 0},
        SheetGridCase{"PowerQdru75PaMeanOf50And100", &kSoundPowerQDRU, SheetTable::Power, "10", "High", 75, 49,
                      55, 0.5},
        SheetGridCase{"PowerQdru150PaExtrapolated", &kSoundPowerQDRU, SheetTable::Power, "10", "Low", 150, 49, 55,
                      2},
        SheetGridCase{"PressureQbraLeavesSlotOne", &kSoundPressureQBRA, SheetTable::PressureQbra, "08", "High",
                      30, 36, 0, 0},
        SheetGridCase{"PressureQbraBetween", &kSoundPressureQBRA, SheetTable::PressureQbra, "08", "Low", 20, 30,
                      36, 20.0 / 30},
        SheetGridCase{"PressureQdruFromPosition3", &kSoundPressureQDRU, SheetTable::PressureQdru, "10", "High",
                      100, 47, 0, 0},
        SheetGridCase{"PressureQdruBetween", &kSoundPressureQDRU, SheetTable::PressureQdru, "10", "Medium", 25,
                      35, 41, 0.5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundTables, SheetsTakeTheUpperRowInSinglePrecisionTheRatingAsStored) {
    // 30.1 and 30.2 dB are no floats: halfway, the sheet's 30.1F + (30.2F - 30.1F) x 0.5 stores 30.15000153F,
    // the rating's 30.1F + (30.2 - 30.1F) x 0.5 stores 30.14999962F.
    std::string rows;
    for (const auto& [table, levels] : {std::pair{"SOUNDPresQBRA", 8}, std::pair{"SounddataQBRA", 9}}) {
        for (const char* esp : {"0", "30"}) {
            rows += std::string("INSERT INTO ") + table + " VALUES (" + esp + ",12,'High'";
            for (int band = 0; band < levels; ++band)
                rows += std::string(",") + (esp[0] == '0' ? "30.1" : "30.2");
            rows += ");\n";
        }
    }
    RunOn("FCU.dat", rows);
    const float sheet = static_cast<float>(30.1F + (static_cast<double>(30.2F) - 30.1F) * 0.5);
    const float rating = static_cast<float>(30.1F + (30.2 - 30.1F) * 0.5);
    ASSERT_NE(sheet, rating);
    const auto power = GridSound(Data().product, kSoundPowerQBRA, "12", "High", 15);
    const auto pressure = SoundPressure(Data().product, "QBRA", "12", "High", 15, "", "CB");
    ASSERT_TRUE(power && pressure);
    EXPECT_EQ(power->levels[0], sheet);
    EXPECT_EQ(pressure->levels[1], rating);
}

TEST_F(SoundTables, SheetGridWithoutTheRowsOfASizeOrSpeedGivesNone) {
    RunOn("FCU.dat", SoundPowerRows());
    EXPECT_FALSE(GridSound(Data().product, kSoundPowerQBRA, "09", "High", 30).has_value());
    EXPECT_FALSE(GridSound(Data().product, kSoundPowerQBRA, "08", "Fast", 30).has_value());
    // The interpolation needs two rows: QDRU size 10 has no row above 100 Pa once the 100 Pa rows go.
    RunOn("FCU.dat", "DELETE FROM SounddataQDRU WHERE esp = 100;");
    EXPECT_FALSE(GridSound(Data().product, kSoundPowerQDRU, "10", "High", 75).has_value());
}

} // namespace
} // namespace selvane::selection
