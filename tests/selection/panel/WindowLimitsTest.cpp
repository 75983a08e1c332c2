/*
 * Checks how a product series' stored limits become the ranges and tip texts of a selection
 * window. Rows read from the demo databases, or written by hand, pass through LoadWindowLimits
 * with a conversion table, unit captions and the dry bulb and altitude box texts. LimitsTipFor
 * then turns the result and a panel snapshot into the tip of one box. The last tests call the wet
 * bulb band functions directly, since that band depends on what the two boxes hold.
 */
#include "selection/panel/WindowLimits.h"

#include "engine/data/EngineeringDatabase.h"
#include "platform/db/Database.h"
#include "selection/ProductDatabase.h"
#include "tests/selection/panel/PanelFixtures.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace selvane;
using namespace selvane::selection;
using namespace selvane::selection::testing;

namespace {

// The connection lasts only for this call, so the returned rows must be usable after it is gone.
SeriesLimits DemoRows(const char* series) {
    db::Connection product;
    db::OpenConnection(product, ProductDatabasePath(SELVANE_PROGRAM_DIR));
    return LoadSeriesLimits(product, series);
}

engine::ConversionTable DemoConversions() {
    db::Connection engineering = engine::OpenEngineeringDatabase(SELVANE_PROGRAM_DIR);
    return engine::LoadConversionTable(engineering);
}

TEST(WindowLimitsTest, DemoQbraInImperialCaptions) {
    const LoadedWindowLimits loaded =
        LoadWindowLimits(DemoRows("QBRA"), DemoConversions(), ImperialCaptions(), "80", "0");
    // A default Notice means that no code of the series lacked a row.
    EXPECT_EQ(loaded.missing, Notice{});
    const WindowLimits& limits = loaded.limits;
    PanelSnapshot panel = ValidPanel();
    EXPECT_EQ(LimitsTipFor(TipBox::DryBulb, limits, panel), "Limits [ °F ] :  60  to  100");
    EXPECT_EQ(LimitsTipFor(TipBox::Esp, limits, panel), "Limits [ in.wg ] :  0  to  0.25");
    EXPECT_EQ(LimitsTipFor(TipBox::AirFlow, limits, panel), "Limits [ cfm ] :  100  to  1600");
    EXPECT_EQ(LimitsTipFor(TipBox::PressureDrop, limits, panel), "Limits [ ft.wg ] :  0  to  25");
    // The wet bulb band is optional, and ASSERT ends the test here rather than letting the next
    // lines dereference an empty one.
    ASSERT_TRUE(limits.ewbt.has_value());
    EXPECT_NEAR(limits.ewbt->minimum, 63.5, 0.3);
    EXPECT_NEAR(limits.ewbt->maximum, 69.6, 0.3);
}

TEST(WindowLimitsTest, DemoKrveInInternationalCaptions) {
    const LoadedWindowLimits loaded =
        LoadWindowLimits(DemoRows("KRVE"), DemoConversions(), InternationalCaptions(), "26.7", "0");
    const WindowLimits& limits = loaded.limits;
    EXPECT_EQ(limits.esp, (LimitPair{0, 50}));
    EXPECT_EQ(limits.afr, (LimitPair{70.79f, 707.92f}));
    EXPECT_EQ(limits.wfr, (LimitPair{0.0189f, 0.7571f}));
    EXPECT_EQ(limits.wpd, (LimitPair{0, 74.7245f}));
    PanelSnapshot panel = ValidPanel();
    // ValidPanel starts with imperial captions, so the panel has to be switched to the captions
    // the limits were loaded with. The altitude maximum of 3048 m is 10000 ft × 0.3048.
    panel.captions = InternationalCaptions();
    EXPECT_EQ(LimitsTipFor(TipBox::Altitude, limits, panel), "Limits [ m ] :  0  to  3048");
}

// With only EDBT and ALT present, the eight other codes are gathered into one message in
// alphabetical order. The wet bulb band still exists because it needs no row of its own, and a box
// without limits gets an empty tip.
TEST(WindowLimitsTest, SeriesLackingCodesOpensWithOneMessageAndThoseValuesUnchecked) {
    SeriesLimits rows;
    rows.series = "ZOLT";
    rows.rows.emplace("EDBT", StoredLimits{60, 100});
    rows.rows.emplace("ALT", StoredLimits{0, 10000});
    const LoadedWindowLimits loaded = LoadWindowLimits(rows, kConversions, ImperialCaptions(), "80", "0");
    EXPECT_EQ(loaded.missing.text,
              "The Limits table holds no row for series ZOLT and code(s) AFR, ESP, EWT, HEDBT, "
              "HWFR, LWT, WFR, WPD. These values are not checked against limits.");
    EXPECT_FALSE(loaded.limits.esp.has_value());
    EXPECT_TRUE(loaded.limits.ewbt.has_value());
    EXPECT_EQ(LimitsTipFor(TipBox::AirFlow, loaded.limits, ValidPanel()), "");
}

// An empty optional in tip means the box keeps the tip it has, which differs from an empty string,
// a tip without text.
struct TipCase {
    const char* name;
    TipBox box;
    void (*change)(PanelSnapshot&);
    std::optional<std::string> tip;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const TipCase& c, std::ostream* os) {
    *os << c.name;
}

class LimitsTipTest : public ::testing::TestWithParam<TipCase> {};

// Each case changes its own fresh ValidPanel, so no change carries over to another case.
TEST_P(LimitsTipTest, TipOnFocus) {
    PanelSnapshot panel = ValidPanel();
    GetParam().change(panel);
    EXPECT_EQ(LimitsTipFor(GetParam().box, QbraLimits(), panel), GetParam().tip);
}

// The unchanged panel has a CB range and cooling on the leaving water basis, so a case with an
// empty lambda tests that state. The names become part of the test names and must stay unique,
// with no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Boxes, LimitsTipTest,
    ::testing::Values(
        TipCase{"WetBulbBand", TipBox::WetBulb, [](PanelSnapshot&) {}, "Limits [ °F ] :  63.5  to  69.6"},
        TipCase{"EspOfRangeCb", TipBox::Esp, [](PanelSnapshot&) {}, "Limits [ in.wg ] :  0  to  0.25"},
        TipCase{"EspOfRangeVcIsZero", TipBox::Esp,
                [](PanelSnapshot& p) { p.range = "VC  Vertical Concealed"; }, "Limits [ in.wg ] :  0  to  0"},
        TipCase{"EspOfRangeCeIsZero", TipBox::Esp, [](PanelSnapshot& p) { p.range = "CE  Ceiling Exposed"; },
                "Limits [ in.wg ] :  0  to  0"},
        TipCase{"LeavingWaterOnItsBasis", TipBox::LeavingWater, [](PanelSnapshot&) {},
                "Limits [ °F ] :  40  to  70"},
        TipCase{"LeavingWaterKeepsItsTipOnTheWaterFlowBasis", TipBox::LeavingWater,
                [](PanelSnapshot& p) { p.coolingSide = WaterSide::WaterFlow; }, std::nullopt},
        TipCase{"WaterFlowKeepsItsTipOnTheLeavingWaterBasis", TipBox::WaterFlow, [](PanelSnapshot&) {},
                std::nullopt},
        TipCase{"WaterFlowOnItsBasis", TipBox::WaterFlow,
                [](PanelSnapshot& p) { p.coolingSide = WaterSide::WaterFlow; },
                "Limits [ USgpm ] :  0.3  to  12"},
        TipCase{"HeatingWaterFlowOnItsBasis", TipBox::HeatingWaterFlow,
                [](PanelSnapshot& p) { p.heatingSide = WaterSide::WaterFlow; },
                "Limits [ USgpm ] :  0.2  to  10"},
        TipCase{"HeatingDryBulbFromItsRow", TipBox::HeatingDryBulb, [](PanelSnapshot&) {},
                "Limits [ °F ] :  40  to  80"},
        TipCase{"EnteringWater", TipBox::EnteringWater, [](PanelSnapshot&) {},
                "Limits [ °F ] :  35  to  60"}),
    [](const auto& info) { return std::string(info.param.name); });

// Leading blanks and trailing text are accepted, so "0ft" counts as 0.
TEST(WetBulbBandTest, EventWaitsUntilBothBoxesStartWithANumber) {
    const PanelCaptions captions = ImperialCaptions();
    const LimitPair band = WetBulbBandOfBoxes(kConversions, captions, "80", "0");
    EXPECT_EQ(WetBulbBandOfEvent(kConversions, captions, "80", "0"), band);
    EXPECT_EQ(WetBulbBandOfEvent(kConversions, captions, " 80", " .0"), band);
    EXPECT_EQ(WetBulbBandOfEvent(kConversions, captions, "80", "0ft"), band);
    // The loop puts each text in the altitude box and then in the dry bulb box, as either one
    // alone must withhold the band. "1e999" has the form of a number but exceeds the range of a
    // double.
    for (const char* altitude : {"", "abc", "-", "1e999"}) {
        EXPECT_FALSE(WetBulbBandOfEvent(kConversions, captions, "80", altitude).has_value()) << altitude;
        EXPECT_FALSE(WetBulbBandOfEvent(kConversions, captions, altitude, "0").has_value()) << altitude;
    }
}

// Only the altitude caption changes, so "80" is still °F on both sides, and 1524 m / 0.3048 = 5000
// ft must give the same band.
TEST(WetBulbBandTest, AltitudeInMetresGivesTheBandOfItsFeet) {
    PanelCaptions metres = ImperialCaptions();
    metres.altitude = "m";
    EXPECT_EQ(WetBulbBandOfBoxes(kConversions, metres, "80", "1524"),
              WetBulbBandOfBoxes(kConversions, ImperialCaptions(), "80", "5000"));
}

} // namespace
