/*
 * Checks how a defaults record becomes what a unit window shows and what a new unit starts with.
 * DefaultsAssignments turns the record into an ordered list of control assignments, and the tests
 * compare that list as data, with no window involved. The window variant decides on the filter
 * tick, on the form of the KRVE supply and on which members CopyDefaultsToUnit carries over. The
 * remaining tests cover the unit system guard and the caption texts.
 */
#include "selection/panel/DefaultsPanel.h"

#include "tests/fixtures/UnitCaptionSets.h"

#include <gtest/gtest.h>

using namespace selvane;
using namespace selvane::selection;

namespace {

using Kind = PanelAssignment::Kind;

engine::DefaultsRecord QbraDefaults() {
    engine::DefaultsRecord d;
    d.Units = "Imperial";
    d.unitTag = "FCU-1";
    d.Basis = "TC";
    // No assignment in the expected sequence carries this text, so the panel takes nothing from
    // the location.
    d.Loc = "Not used";
    d.series = "QBRA";
    d.range = "VC";
    d.Type = "DC";
    d.ps = "220V/1P/50 Hz.";
    d.Change = true;
    d.AFR = 400;
    d.esp = 0.1;
    d.ALT = 500.5;
    d.Inlet = "Back";
    d.Speed = "High";
    d.CoilType = "HC";
    d.tol1 = 10;
    d.tol2 = 20;
    d.Hand = "Left";
    d.CW = {80, 67, 55, 54, 12000, 9000, "WFR", 45, 55, 2.4, 10};
    // "XYZ" names no water side, so no heating option button appears in the expected sequence; its
    // optWFR comes from the cooling figures.
    d.HW = {60, 50, 95, 70, 8000, 7000, "XYZ", 180, 160, 1.2, 5};
    d.unit = selvane::testing::ImperialCaptions();
    d.FilterPressure = true;
    return d;
}

PanelAssignment T(std::string control, std::string text) {
    return {Kind::Text, std::move(control), std::move(text)};
}
PanelAssignment V(std::string control, std::string text) {
    return {Kind::Value, std::move(control), std::move(text)};
}
// The entry is an index counted from zero: for KRVE, 0 is "220/240 50 Hz." and 1 is "208/230 60
// Hz.".
PanelAssignment E(std::string control, int entry) {
    return {Kind::Entry, std::move(control), {}, entry};
}
PanelAssignment O(std::string button) {
    return {Kind::Option, std::move(button), {}};
}

// Order is part of the contract: the whole vectors are compared, so a moved, missing or extra
// assignment fails. Codes are already resolved here: type "DC" and coil "HC" both become entry 1,
// and basis "TC" becomes the button optTotal.
TEST(DefaultsPanelTest, AssignmentsComeInTheOrderTheHandlersRelyOn) {
    const std::vector<PanelAssignment> expected{T("txtUnitTag", "FCU-1"),
                                                V("cboSeries", "QBRA"),
                                                {Kind::RangeCode, "cboRange", "VC"},
                                                E("cboUnitType", 1),
                                                V("cboPS", "220V/1P/50 Hz."),
                                                T("txtAFR", "400"),
                                                T("txtAlt", "500.5"),
                                                V("cboInlet", "Back"),
                                                V("cboSpeed", "High"),
                                                E("cboCoil", 1),
                                                {Kind::Check, "chkCoilChange", {}, 0, true},
                                                V("cboHand", "Left"),
                                                T("txtTol1", "10"),
                                                T("txtTol2", "20"),
                                                O("optTotal"),
                                                T("txtEDB", "80"),
                                                T("txtEWB", "67"),
                                                T("txtLDB", "55"),
                                                T("txtLWB", "54"),
                                                T("txtESP", "0.1"),
                                                T("txtTotCap", "12000"),
                                                T("txtSenCap", "9000"),
                                                T("txtEWT", "45"),
                                                T("txtLWT", "55"),
                                                T("txtWFR", "2.4"),
                                                T("txtWPD", "10"),
                                                O("optWFR"),
                                                T("txtHEDB", "60"),
                                                T("txtHEWB", "50"),
                                                T("txtHLDB", "95"),
                                                T("txtHLWB", "70"),
                                                T("txtHTotCap", "8000"),
                                                T("txtHSenCap", "7000"),
                                                T("txtHEWT", "180"),
                                                T("txtHLWT", "160"),
                                                T("txtHWFR", "1.2"),
                                                T("txtHWPD", "5")};
    EXPECT_EQ(DefaultsAssignments(QbraDefaults(), kSingleUnitWindow), expected);
}

TEST(DefaultsPanelTest, MultiUnitWindowAlsoSetsTheFilterTick) {
    const auto assignments = DefaultsAssignments(QbraDefaults(), kMultiUnitWindow);
    const PanelAssignment filter{Kind::Check, "chkFilter", {}, 0, true};
    const auto found = std::find(assignments.begin(), assignments.end(), filter);
    // Stops the test before the next line steps back from an iterator that found nothing.
    ASSERT_NE(found, assignments.end());
    EXPECT_EQ((found - 1)->control, "chkCoilChange");
}

TEST(DefaultsPanelTest, KrveSupplyIsAnEntryInTheSingleUnitWindowOnly) {
    engine::DefaultsRecord d = QbraDefaults();
    d.series = "KRVE";
    // The blank supply is the edge case: in the single-unit window it selects entry 1, the same as
    // the 60 Hz text, while the multi-unit window passes the blank on as a value.
    for (const auto& [ps, entry] : {std::pair{"220/240 50 Hz.", 0}, {"208/230 60 Hz.", 1}, {"", 1}}) {
        d.ps = ps;
        const auto single = DefaultsAssignments(d, kSingleUnitWindow);
        // Index 4 is the place of cboPS, after tag, series, range and unit type. It holds in both
        // variants because the filter tick of the multi-unit window comes later.
        EXPECT_EQ(single[4], E("cboPS", entry)) << ps;
        EXPECT_EQ(DefaultsAssignments(d, kMultiUnitWindow)[4], V("cboPS", ps)) << ps;
    }
}

// An unknown code is left out of the list instead of being replaced by a fallback, so the control
// gets no assignment at all. The coil differs: a blank code still yields entry 1, as "HC" does.
TEST(DefaultsPanelTest, UnknownTypeAndBasisChooseNothingAndBlankCoilHeats) {
    engine::DefaultsRecord d = QbraDefaults();
    d.Type = "XX";
    d.Basis = "";
    d.CoilType = "";
    d.CW.totcapopt = "";
    const auto assignments = DefaultsAssignments(d, kSingleUnitWindow);
    for (const auto& a : assignments) {
        EXPECT_NE(a.control, "cboUnitType");
        EXPECT_NE(a.kind, Kind::Option) << a.control;
    }
    EXPECT_NE(std::find(assignments.begin(), assignments.end(), E("cboCoil", 1)), assignments.end());
}

// Neither a blank nor just any word counts as a unit system: "Metric" is refused, "International"
// accepted.
TEST(DefaultsPanelTest, UnitSystemGuard) {
    engine::DefaultsRecord d;
    EXPECT_FALSE(HasUnitSystem(d));
    d.Units = "Metric";
    EXPECT_FALSE(HasUnitSystem(d));
    d.Units = "International";
    EXPECT_TRUE(HasUnitSystem(d));
}

TEST(DefaultsPanelTest, CaptionRowKeepsTheStoredWidths) {
    // Blanks inside the cells belong to the expected texts, so trimming a caption or evening out
    // the padding breaks this comparison.
    const GridRow row = CaptionRow(selvane::testing::ImperialCaptions());
    const GridRow expected{"",      "",     "  #      ", "   cfm ",   "   Btuh",   "   Btuh", "   °F",
                           "   °F", "  °F", "  °F",      "    USgpm", "    ft.wg", "    US$", ""};
    EXPECT_EQ(row, expected);
    // Captions are taken by position: the second text is the air flow, the fifth the water flow,
    // and the sixth reaches the heating pressure drop.
    const PanelCaptions captions = DefaultsCaptions({"m", "L/s", "°C", "kW", "L/h", "kPa", "Pa"});
    EXPECT_EQ(captions.airFlow, "L/s");
    EXPECT_EQ(captions.waterFlow, "L/h");
    EXPECT_EQ(captions.heatingPressureDrop, "kPa");
}

TEST(DefaultsPanelTest, CurrentUnitTakesWhatTheVariantCopies) {
    engine::DefaultsRecord d = QbraDefaults();
    // With every flag set in the source, a flag still false in the target shows where the copying
    // ended.
    d.Opt.fill(true);
    d.sq.fill(true);
    engine::UnitRecord single;
    single.series = "ZOLT";
    // Copied before either call, so both units start with series ZOLT and differ afterwards only
    // by the variant.
    engine::UnitRecord multi = single;
    CopyDefaultsToUnit(d, kSingleUnitWindow, single);
    CopyDefaultsToUnit(d, kMultiUnitWindow, multi);
    EXPECT_EQ(single.Units, "Imperial");
    EXPECT_EQ(single.series, "QBRA");
    EXPECT_EQ(single.range, "VC");
    EXPECT_TRUE(single.Opt[13]);
    // The multi-unit variant leaves the unit's own series alone and copies options up to index 7
    // but not index 8, whereas the single-unit variant replaces the series and reaches index 13.
    EXPECT_EQ(multi.series, "ZOLT");
    EXPECT_TRUE(multi.Opt[7]);
    EXPECT_FALSE(multi.Opt[8]);
    EXPECT_TRUE(multi.sq[17]);
}

} // namespace
