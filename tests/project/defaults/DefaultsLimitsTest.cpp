/*
 * Compares the limits LoadDefaultsLimits makes from stored rows, and the tips DefaultsLimitsTip
 * writes from those limits, with values worked out in the tests. The rows come from the program
 * folder's product database, or from one the fixture fills when codes have to be absent. The
 * captions passed in pick the unit of the results, and the dry bulb and altitude texts are read in
 * that same unit. Stored rows count as Imperial, so the International expectations apply a factor
 * or a formula first.
 */
#include "project/defaults/DefaultsLimits.h"

#include "engine/air/MoistAirState.h"
#include "platform/db/Database.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/NumberText.h"
#include "selection/ProductDatabase.h"
#include "tests/fixtures/ProductDatabaseFixture.h"
#include "tests/project/defaults/DemoConversion.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace selvane;
using namespace selvane::project;

namespace {

// Filled by position, so the order has to follow the members of DefaultsCaptions; two texts
// swapped by mistake would still compile.
const DefaultsCaptions kImperial = {"cfm",  "Ft", "in.wg", "°F",    "°F",   "Btuh",
                                    "Btuh", "°F", "°F",    "USgpm", "ft.wg"};
const DefaultsCaptions kInternational = {"L/s", "m", "Pa", "°C", "°C", "kW", "kW", "°C", "°C", "L/s", "kPa"};

// The connection closes when this returns, so the rows have to be usable without it.
selection::SeriesLimits DemoRows(const std::string& series) {
    db::Connection product;
    db::OpenConnection(product, selection::ProductDatabasePath(SELVANE_PROGRAM_DIR));
    return selection::LoadSeriesLimits(product, series);
}

// Narrowed to float because the limits are compared as floats; nothing is rounded to a decimal, so
// 40 °F gives 4.4444 °C.
float Celsius(double fahrenheit) {
    return static_cast<float>((fahrenheit - 32) / 1.8);
}

} // namespace

// Every series of the demo database in both systems: each limit is its stored row converted into the
// list's unit, ESP and pressure drop rounded as this tab rounds them.
TEST(DefaultsLimits, DemoSeriesInBothSystems) {
    for (const std::string series : {"QBRA", "QDRU", "ZOLT", "KRVE"}) {
        const selection::SeriesLimits rows = DemoRows(series);
        // The result of Find is dereferenced directly, so each series in the loop needs a row for
        // the codes asked for below.
        const auto stored = [&rows](const char* code) { return *rows.Find(code); };

        const LoadedDefaultsLimits imperial =
            LoadDefaultsLimits(rows, DemoConversion(), kImperial, "75", "0");
        EXPECT_EQ(imperial.missing.text, "") << series;
        const DefaultsLimits& i = imperial.limits;
        EXPECT_FLOAT_EQ(i.altitude->maximum, static_cast<float>(stored("ALT").maximum)) << series;
        EXPECT_FLOAT_EQ(i.dryBulb->minimum, static_cast<float>(stored("EDBT").minimum)) << series;
        EXPECT_FLOAT_EQ(i.esp->maximum, std::stof(rt::Format(stored("ESP").maximum, "0.00"))) << series;
        EXPECT_FLOAT_EQ(i.leavingWater->maximum, static_cast<float>(stored("LWT").maximum)) << series;
        EXPECT_FLOAT_EQ(*i.pressureDropMaximum, static_cast<float>(stored("WPD").maximum)) << series;

        const LoadedDefaultsLimits international =
            LoadDefaultsLimits(rows, DemoConversion(), kInternational, "24", "0");
        const DefaultsLimits& m = international.limits;
        EXPECT_NEAR(m.altitude->maximum, stored("ALT").maximum * 0.3048, 1e-3) << series;
        EXPECT_FLOAT_EQ(m.dryBulb->maximum, Celsius(stored("EDBT").maximum)) << series;
        EXPECT_FLOAT_EQ(m.enteringWater->minimum, Celsius(stored("EWT").minimum)) << series;
        // Pascals are rounded to whole numbers: 0.25 in.wg is 62.27 Pa and becomes 62.
        EXPECT_FLOAT_EQ(m.esp->maximum, std::nearbyint(stored("ESP").maximum * 249.0889)) << series;
        // Kilopascals keep four decimals: 25 ft.wg times 2.98898 gives 74.7245.
        EXPECT_NEAR(*m.pressureDropMaximum, std::round(stored("WPD").maximum * 2.98898 * 1e4) / 1e4, 1e-4)
            << series;
    }
}

// The wet-bulb band: the wet bulb at 40 % and 60 % of the dry bulb at the altitude, in the list's unit with
// one decimal; the tip names the list's unit.
TEST(DefaultsLimits, WetBulbBandAndTips) {
    const selection::SeriesLimits rows = DemoRows("QBRA");
    const DefaultsLimits limits =
        LoadDefaultsLimits(rows, DemoConversion(), kInternational, "24", "300").limits;
    // WetBulbTemperature is given °F and feet, so the International inputs are turned back first:
    // 24 °C is 75.2 °F and 300 m about 984.25 ft.
    const double dryF = 24 * 1.8 + 32;
    const double altitudeFt = 300 / 0.3048;
    const auto celsius = [](double f) { return std::stof(rt::Format((f - 32) / 1.8, "#0.0")); };
    EXPECT_FLOAT_EQ(limits.wetBulb.minimum, celsius(engine::WetBulbTemperature(dryF, 40, altitudeFt)));
    EXPECT_FLOAT_EQ(limits.wetBulb.maximum, celsius(engine::WetBulbTemperature(dryF, 60, altitudeFt)));
    EXPECT_LT(limits.wetBulb.minimum, limits.wetBulb.maximum);

    EXPECT_EQ(DefaultsLimitsTip(LimitsTipBox::Altitude, limits, kInternational),
              "Limits [ m ] :  0  to  3048");
    // The tip shows temperature limits unrounded, so the expected text is built with the same
    // conversion and CStr.
    EXPECT_EQ(DefaultsLimitsTip(LimitsTipBox::LeavingWater, limits, kInternational),
              "Limits [ °C ] :  " + rt::CStr(Celsius(40)) + "  to  " + rt::CStr(Celsius(70)));
    EXPECT_EQ(DefaultsLimitsTip(LimitsTipBox::Esp, limits, kInternational), "Limits [ Pa ] :  0  to  62");
    const DefaultsLimits emptyBoxes = LoadDefaultsLimits(rows, DemoConversion(), kImperial, "", "").limits;
    EXPECT_FLOAT_EQ(emptyBoxes.wetBulb.minimum, 0);
}

class DefaultsLimitsMissing : public selvane::testing::ProductDatabaseFixture {};

// A series without some rows: those limits are absent, their tips show none, one notice names the series
// and the codes.
TEST_F(DefaultsLimitsMissing, AbsentCodesAreNamedOnce) {
    // Of the six codes used in the tests above, EWT and WPD are left out here.
    Run("INSERT INTO Limits VALUES ('QBRA', 'ALT', 0, 10000); INSERT INTO Limits VALUES ('QBRA', 'EDBT', 60, "
        "100);"
        "INSERT INTO Limits VALUES ('QBRA', 'ESP', 0, 0.25); INSERT INTO Limits VALUES ('QBRA', 'LWT', 40, "
        "70);");
    db::Connection product;
    db::OpenConnection(product, selection::ProductDatabasePath(ProgramFolder()));
    const LoadedDefaultsLimits loaded =
        LoadDefaultsLimits(selection::LoadSeriesLimits(product, ""), DemoConversion(), kImperial, "75", "0");
    EXPECT_FALSE(loaded.limits.enteringWater.has_value());
    EXPECT_FALSE(loaded.limits.pressureDropMaximum.has_value());
    EXPECT_TRUE(loaded.limits.leavingWater.has_value());
    EXPECT_EQ(DefaultsLimitsTip(LimitsTipBox::EnteringWater, loaded.limits, kImperial), "");
    EXPECT_NE(loaded.missing.text.find("QBRA"), std::string::npos) << loaded.missing.text;
    // The comma is part of the search, so both codes have to stand side by side in this order.
    EXPECT_NE(loaded.missing.text.find("EWT, WPD"), std::string::npos) << loaded.missing.text;
}
