#include "selection/options/RecordFlags.h"
#include "selection/options/ModelCode.h"

#include "platform/runtime/Text.h"
#include "tests/fixtures/CheckLists.h"

#include <gtest/gtest.h>

using namespace selvane::selection;
using selvane::engine::DefaultsRecord;
using selvane::engine::UnitRecord;

using selvane::testing::CheckListOf;
using selvane::testing::TickedItems;
using selvane::testing::TickedTexts;
namespace rt = selvane::rt;

namespace {

// The unit windows' round: flags onto the refilled lists, the engineer's ticks back into the unit, the
// conflict check and the designation.
TEST(RecordFlags, UnitFlagsThroughTheOptionsFrame) {
    UnitRecord unit;
    unit.series = "QBRA";
    unit.range = "CB";
    unit.model = "08";
    unit.Type = "Std";
    unit.CoilType = "CC";
    unit.rows = 3;
    unit.Hand = "Left";
    unit.Opt[0] = true; // Extended Drain Pan
    unit.Opt[4] = true; // IP20 50 Hz.
    unit.sq[17] = true; // sq18, kept by the unit windows

    CheckList options = CheckListOf(
        TickedItems{{"Extended Drain Pan", false}, {"IP20 50 Hz.", false}, {"IP54 50 Hz.", false}});
    CheckList sqs = CheckListOf(TickedItems{{"Blue Fin", false}});
    SelectUnitOptions(options, unit, "U");
    SelectUnitSQs(sqs, unit, "U");
    EXPECT_TRUE(options.IsChecked(0));
    EXPECT_TRUE(options.IsChecked(1));

    options.SetChecked(2, true); // the engineer adds the IP54 motor
    ReadOptionFlags(options, sqs, "QBRA", unit);
    EXPECT_TRUE(unit.Opt[6]);
    EXPECT_TRUE(unit.sq[17]);
    const ConflictCheck check = CheckOptionConflicts(unit, "QBRA");
    EXPECT_EQ(check,
              (ConflictCheck{false, Notice{"Conflict : Please check Motor Options", NoticeIcon::Critical}}));

    options.SetChecked(1, false);
    ReadOptionFlags(options, sqs, "QBRA", unit);
    EXPECT_TRUE(CheckOptionConflicts(unit, "QBRA").passed);
    BuildModelCode(unit, "U");
    EXPECT_EQ(unit.noman, "QBRA  08 ST CB 3 E G1 X B5 L          ");
}

TEST(RecordFlags, ReapplyReportsAndClearsTheUnitsFlags) {
    UnitRecord unit;
    unit.series = "QBRA";
    unit.range = "CE";
    unit.Opt[4] = true;
    unit.Opt[5] = true;
    CheckList options = CheckListOf(TickedItems{{"IP20 60 Hz.", false}});
    EXPECT_EQ(ReapplyUnitOptions(options, unit, "QBRA", "CE", "U"), ", IP20 50 Hz.");
    EXPECT_FALSE(unit.Opt[4]);
    EXPECT_TRUE(unit.Opt[5]);
    CheckList sqs;
    EXPECT_EQ(ReapplyUnitSQs(sqs, unit, "QBRA", "CE", "U"), "");
}

// The unit last opened was a KRVE one: the flags set for a QBRA unit are named as QBRA names them.
TEST(RecordFlags, ReapplyNamesFlagsByTheListsSeriesNotTheUnitShownBefore) {
    UnitRecord unit;
    unit.series = "KRVE";
    unit.range = "CC";
    unit.Opt[4] = true;
    CheckList options = CheckListOf(TickedItems{{"IP20 60 Hz.", false}});
    EXPECT_EQ(ReapplyUnitOptions(options, unit, "QBRA", "CE", "U"), ", IP20 50 Hz.");
    EXPECT_FALSE(unit.Opt[4]);
}

// A KRVE unit's options follow it from range to range as the items they were set for, and the flags and the
// designation name them by the unit's range at every step.
TEST(RecordFlags, KrveOptionsKeepTheirItemsAcrossRanges) {
    UnitRecord unit;
    unit.series = "KRVE";
    unit.model = "08";
    unit.Type = "Std";
    unit.CoilType = "CC";
    unit.ps = "220/240 50 Hz.";
    unit.range = "HW";
    unit.Opt[0] = true; // Carbon Filter
    unit.Opt[1] = true; // 2 Way Valve
    CheckList cassette = CheckListOf(TickedItems{{"2 Way Valve", false}, {"3 Way Valve", false}});
    EXPECT_EQ(ReapplyUnitOptions(cassette, unit, "KRVE", "CC", "U"), ", Carbon Filter");
    EXPECT_EQ(unit.range, "CC");
    EXPECT_TRUE(cassette.IsChecked(0));
    EXPECT_TRUE(unit.Opt[0]) << "2 Way Valve of the cassette list";
    EXPECT_FALSE(unit.Opt[1]);

    CheckList highWall =
        CheckListOf(TickedItems{{"Carbon Filter", false}, {"2 Way Valve", false}, {"3 Way Valve", false}});
    EXPECT_EQ(ReapplyUnitOptions(highWall, unit, "KRVE", "HW", "U"), "");
    EXPECT_EQ(TickedTexts(highWall), (std::vector<std::string>{"2 Way Valve"}));
    ReadOptionFlags(highWall, CheckList(), "KRVE", unit);
    EXPECT_FALSE(unit.Opt[0]);
    EXPECT_TRUE(unit.Opt[1]);
    BuildModelCode(unit, "U");
    EXPECT_EQ(rt::Trim(unit.noman), "KRVE HW 08 ST  A5 V2 X");

    // Defaults set for the cassette and a high-wall list: the unit takes the valve, never the filter.
    unit.range = "CC";
    unit.Opt = {};
    unit.Opt[0] = true; // 2 Way Valve of the cassette
    CarryUnitOptionsToRange(unit, "KRVE", "HW");
    EXPECT_EQ(unit.range, "HW");
    EXPECT_FALSE(unit.Opt[0]);
    EXPECT_TRUE(unit.Opt[1]);
}

TEST(RecordFlags, KrveRangeComesFromTheUnitOrTheRangeBox) {
    UnitRecord unit;
    unit.series = "KRVE";
    unit.range = "HW";
    const CheckList options = CheckListOf(TickedItems{{"2 Way Valve", true}});
    ReadOptionFlags(options, CheckList(), "KRVE", unit);
    EXPECT_TRUE(unit.Opt[1]);

    DefaultsRecord defaults;
    defaults.series = "KRVE";
    defaults.range = "HW";
    ReadDefaultFlags(options, CheckList(), "CC  Cassette ", defaults);
    EXPECT_TRUE(defaults.Opt[0]);
    EXPECT_FALSE(defaults.Opt[1]);
}

TEST(RecordFlags, ProjectDefaultsUseTheirLayoutAndTexts) {
    DefaultsRecord defaults;
    defaults.series = "QDRU";
    defaults.range = "CB";
    defaults.sq[7] = true; // Extended Stainless Steel Drain Pan
    defaults.sq[17] = true;
    CheckList sqs = CheckListOf(
        TickedItems{{"Extended Stainless Steel Drain Pan", false}, {"Blue Fin", false}, {"Gold Fin", false}});
    SelectDefaultSQs(sqs, defaults, "U");
    EXPECT_TRUE(sqs.IsChecked(0));

    sqs.SetChecked(1, true);
    sqs.SetChecked(2, true);
    ReadDefaultFlags(CheckList(), sqs, "CB", defaults);
    EXPECT_TRUE(defaults.sq[7]);
    EXPECT_FALSE(defaults.sq[17]) << "the project window clears sq18";
    EXPECT_EQ(CheckDefaultConflicts(defaults, "QDRU"),
              (ConflictCheck{false, Notice{"Conflict : Please check coil SQ's", NoticeIcon::Information}}));
    EXPECT_TRUE(CheckDefaultConflicts(defaults, "KRVE").passed);

    CheckList options = CheckListOf(TickedItems{{"IP20 50 Hz.", false}});
    defaults.series = "QBRA";
    defaults.Opt[4] = true;
    SelectDefaultOptions(options, defaults, "S");
    EXPECT_TRUE(options.IsChecked(0));
}

} // namespace
