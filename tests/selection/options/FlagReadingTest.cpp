/*
 * Checks how ReadFlagsFromLists turns the ticked items of the option list and the special request
 * list into numbered flags. The meaning of an item depends on its list, the series, the range and,
 * for some items, the record layout. A table of cases reads each item alone in both layouts. The
 * tests after it cover what a single item in fresh flags cannot show: items that share a flag,
 * earlier values that are cleared or kept, and the places where the two layouts differ.
 */
#include "selection/options/FlagReading.h"

#include "tests/fixtures/CheckLists.h"

#include <gtest/gtest.h>

#include <tuple>

#include <vector>

using namespace selvane::selection;

using selvane::testing::CheckListOf;
using selvane::testing::TickedItems;

namespace {

// One item text and the flag it must set. The kind has two uses: it picks the list the item is put
// into and the group of flags in which the slot is expected.
struct ItemFlagCase {
    const char* name;
    const char* series;
    // The range decides the slot for KRVE: "2 Way Valve" is option 2 in HW but option 1 in CC and
    // FM. The cases of the other series all use CB.
    const char* range;
    FlagKind kind;
    const char* text;
    // Slots count from 1. The cases with 0 are mostly near misses, which show that the text must
    // match exactly: "IP54 50 Hz" without its full stop, "extended drain pan" in small letters, or
    // "Blue Fin" in the option list of QBRA.
    int slot; // 0: the item sets no flag
};

// Makes a failure show the case name rather than the bytes of the struct.
void PrintTo(const ItemFlagCase& c, std::ostream* os) {
    *os << c.name;
}

using enum FlagKind;

// Every row of the flag table, written out as the product lists name the items.
const ItemFlagCase kItemFlagCases[] = {
    {"QbraExtendedDrainPan", "QBRA", "CB", Option, "Extended Drain Pan", 1},
    {"QbraNylonFilter", "QBRA", "CB", Option, "6mm Nylon Filter media with Rail", 2},
    {"QbraFilterRail", "QBRA", "CB", Option, "27mm Filter Rail", 3},
    {"QbraAlFilter", "QBRA", "CB", Option, "25mm Al Filter media with Rail", 4},
    {"QbraIp20At50", "QBRA", "CB", Option, "IP20 50 Hz.", 5},
    {"QbraIp23At50", "QBRA", "CB", Option, "IP23 50 Hz.", 5},
    {"QbraIp20At60", "QBRA", "CB", Option, "IP20 60 Hz.", 6},
    {"QbraIp54At50", "QBRA", "CB", Option, "IP54 50 Hz.", 7},
    {"QbraIp54At60", "QBRA", "CB", Option, "IP54 60 Hz.", 8},
    {"QbraBlueFin", "QBRA", "CB", SpecialRequest, "Blue Fin", 1},
    {"QbraGoldFin", "QBRA", "CB", SpecialRequest, "Gold Fin", 2},
    {"QbraCopperFin", "QBRA", "CB", SpecialRequest, "Copper Fin", 3},
    {"QbraPlenumInsulation", "QBRA", "CB", SpecialRequest, "6mm PE Return Plenum Insulation", 4},
    {"QbraInletDuctFlange", "QBRA", "CB", SpecialRequest, "Inlet Duct Flange", 5},
    {"QbraSqIp23At50", "QBRA", "CB", SpecialRequest, "IP23 50 Hz", 6},
    {"QbraSqIp23At60", "QBRA", "CB", SpecialRequest, "IP23 60 Hz", 7},
    {"QbraSqIp42At50", "QBRA", "CB", SpecialRequest, "IP42 50 Hz", 8},
    {"QbraSqIp42At60", "QBRA", "CB", SpecialRequest, "IP42 60 Hz", 9},
    {"Qbra127Volt", "QBRA", "CB", SpecialRequest, "127v/1 Ph/60 Hz", 10},
    {"QbraHeater220At50", "QBRA", "CB", SpecialRequest, "Heater Element 220v/50 Hz", 11},
    {"QbraHeater220At60", "QBRA", "CB", SpecialRequest, "Heater Element 220v/60 Hz", 12},
    {"QbraHeater127At60", "QBRA", "CB", SpecialRequest, "Heater Element 127v/60 Hz", 13},
    {"QbraTerminalBox", "QBRA", "CB", SpecialRequest, "Extra Terminal Box (for Heater)", 14},
    {"QbraPowderCoating", "QBRA", "CB", SpecialRequest, "Powder Coating for Casing", 15},
    {"QbraStainlessPan", "QBRA", "CB", SpecialRequest, "Stainless Steel Drain Pan", 16},
    {"QbraExtStainlessPan", "QBRA", "CB", SpecialRequest, "Extended Stainless Steel Drain Pan", 17},
    {"QbraOptionWithoutFullStop", "QBRA", "CB", Option, "IP54 50 Hz", 0},
    {"QbraSqWithFullStop", "QBRA", "CB", SpecialRequest, "IP23 50 Hz.", 0},
    {"QbraOtherCase", "QBRA", "CB", Option, "extended drain pan", 0},
    {"QbraSqTextInOptionList", "QBRA", "CB", Option, "Blue Fin", 0},
    {"QdruExtendedDrainPan", "QDRU", "CB", Option, "Extended Drain Pan", 1},
    {"QdruAlFilter", "QDRU", "CB", Option, "25mm Al Filter media with Rail", 2},
    {"QdruIp54At50", "QDRU", "CB", Option, "IP54 50 Hz.", 3},
    {"QdruIp54At60", "QDRU", "CB", Option, "IP54 60 Hz.", 4},
    {"QdruCeMark", "QDRU", "CB", Option, "CE MARK", 5},
    {"QdruBlueFin", "QDRU", "CB", SpecialRequest, "Blue Fin", 1},
    {"QdruGoldFin", "QDRU", "CB", SpecialRequest, "Gold Fin", 2},
    {"QdruCopperFin", "QDRU", "CB", SpecialRequest, "Copper Fin", 3},
    {"QdruHeater50", "QDRU", "CB", SpecialRequest, "Heater Element 220v/50 Hz with Terminal Box", 4},
    {"QdruHeater60", "QDRU", "CB", SpecialRequest, "Heater Element 220v/60 Hz with Terminal Box", 5},
    {"QdruPowderCoating", "QDRU", "CB", SpecialRequest, "Powder Coating for Casing", 6},
    {"QdruStainlessPan", "QDRU", "CB", SpecialRequest, "Stainless Steel Drain Pan", 7},
    {"QdruNylonFilterSetsNothing", "QDRU", "CB", Option, "6mm Nylon Filter media with Rail", 0},
    {"ZoltDoubleInsulation", "ZOLT", "CB", Option, "Double Insulation (12mm PE Foam)", 1},
    {"ZoltEpoxyPaint", "ZOLT", "CB", Option, "Epoxy Paint (Casing)", 2},
    {"ZoltBlueFin", "ZOLT", "CB", Option, "Blue Fin", 3},
    {"ZoltHeresiteFin", "ZOLT", "CB", Option, "Heresite Fin", 4},
    {"ZoltCopperFin", "ZOLT", "CB", Option, "Copper Fin", 5},
    {"ZoltCopperHeader", "ZOLT", "CB", Option, "Copper Header", 6},
    {"ZoltExtendedDrainPan", "ZOLT", "CB", Option, "Extended Drain Pan", 7},
    {"ZoltStainlessPan", "ZOLT", "CB", Option, "Stainless Steel Drain Pan", 8},
    {"ZoltRailOnly", "ZOLT", "CB", Option, "25mm Rail Only (For 8mm Nylon Filter)", 9},
    {"ZoltNylonFilter", "ZOLT", "CB", Option, "8mm Nylon Filter media with rail", 10},
    {"ZoltNylonFilterCapitalRail", "ZOLT", "CB", Option, "8mm Nylon Filter media with Rail", 0},
    {"ZoltAlFilter", "ZOLT", "CB", Option, "23mm Al Filter media with Rail", 11},
    {"ZoltIp54At50", "ZOLT", "CB", Option, "IP54 50 Hz.", 12},
    {"ZoltIp54At60", "ZOLT", "CB", Option, "IP54 60 Hz.", 13},
    {"ZoltElectricHeater", "ZOLT", "CB", Option, "Electric Heater", 14},
    {"KrveHighWallCarbonFilter", "KRVE", "HW", Option, "Carbon Filter", 1},
    {"KrveHighWallTwoWay", "KRVE", "HW", Option, "2 Way Valve", 2},
    {"KrveHighWallThreeWay", "KRVE", "HW", Option, "3 Way Valve", 3},
    {"KrveCassetteTwoWay", "KRVE", "CC", Option, "2 Way Valve", 1},
    {"KrveCassetteThreeWay", "KRVE", "CC", Option, "3 Way Valve", 2},
    {"KrveCassetteCarbonFilter", "KRVE", "CC", Option, "Carbon Filter", 0},
    {"KrveFloorTwoWay", "KRVE", "FM", Option, "2 Way Valve", 1},
    {"KrveCeilingThreeWay", "KRVE", "CM", Option, "3 Way Valve", 2},
    {"KrveSqListNotRead", "KRVE", "HW", SpecialRequest, "Blue Fin", 0},
    {"SeriesWithTrailingBlank", "QBRA ", "CB", Option, "Extended Drain Pan", 0},
    {"UnknownSeries", "ABCD", "CB", Option, "Extended Drain Pan", 0},
};

class ItemFlagCases : public ::testing::TestWithParam<ItemFlagCase> {};

// A ticked item alone in its list sets exactly its own flag, in both record layouts; every other flag of
// the cleared range stays 0.
TEST_P(ItemFlagCases, TickedItemSetsItsFlag) {
    const ItemFlagCase& c = GetParam();
    // The same result is expected from both layouts, so only items that both read alike belong in
    // the table. An item that differs, such as the extended stainless steel pan of QDRU, needs a
    // test of its own.
    for (const FlagLayout layout : {FlagLayout::UnitRecord, FlagLayout::DefaultsRecord}) {
        CheckList options;
        CheckList sqs;
        // The other list stays empty, so a flag that gets set can come only from this one item.
        CheckList& list = c.kind == Option ? options : sqs;
        list.AddItem("  " + std::string(c.text) + " "); // outer blanks of an item do not matter
        list.SetChecked(0, true);
        // The ZOLT unit layout reads its special request from the first item: keep that list empty here.
        OptionFlags flags;
        // The flags are new for each layout; nothing set by the first reading can help the second.
        ReadFlagsFromLists(options, sqs, c.series, c.range, layout, flags);

        OptionFlags expected;
        // Slot 0 names no flag and must not be passed to Flag; the expected flags then stay as
        // constructed. QbraIp23At50, with slot 5, expects option flag 5 alone.
        if (c.slot != 0) {
            expected.Flag(c.kind, c.slot) = true;
        }
        // Comparing the whole object catches a stray flag as well as a missing one. The layout
        // goes into the message because the test name covers both.
        EXPECT_EQ(flags, expected) << (layout == FlagLayout::UnitRecord ? "unit layout" : "defaults layout");
    }
}

// The name of each case becomes part of the test name, so a new row needs a name not yet used in
// the table.
INSTANTIATE_TEST_SUITE_P(FlagTable, ItemFlagCases, ::testing::ValuesIn(kItemFlagCases),
                         [](const auto& info) { return std::string(info.param.name); });

// QBRA Opt5 stands for "IP20 50 Hz." and "IP23 50 Hz.": either ticked sets it, in both windows, whatever
// their order; an item listed twice counts when either is ticked.
TEST(ReadFlagsFromLists, EitherItemOfTheSameFlagSetsIt) {
    for (const FlagLayout layout : {FlagLayout::UnitRecord, FlagLayout::DefaultsRecord}) {
        // The third value is the expected flag, true when at least one of the two items is ticked.
        for (const auto& [ip20, ip23, set] :
             {std::tuple{true, false, true}, std::tuple{false, true, true}, std::tuple{true, true, true},
              std::tuple{false, false, false}}) {
            // Both orders are needed to catch a reading in which the last item wins: with IP20
            // ticked and listed first, an unticked IP23 after it would wrongly clear the flag.
            for (const bool ip20First : {true, false}) {
                const TickedItems items = ip20First
                                              ? TickedItems{{"IP20 50 Hz.", ip20}, {"IP23 50 Hz.", ip23}}
                                              : TickedItems{{"IP23 50 Hz.", ip23}, {"IP20 50 Hz.", ip20}};
                OptionFlags flags;
                // Set beforehand, so the case with neither item ticked proves that the flag is
                // cleared and not merely left alone.
                flags.Opt(5) = true;
                ReadFlagsFromLists(CheckListOf(items), CheckList(), "QBRA", "CB", layout, flags);
                // The three digits in a failure message are ip20, ip23 and ip20First; 101 means
                // that only IP20 was ticked and that it came first.
                EXPECT_EQ(static_cast<bool>(flags.Opt(5)), set) << ip20 << ip23 << ip20First;
            }
        }
    }

    OptionFlags flags;
    // The ticked entry comes first, so the unticked duplicate after it must not clear the flag
    // again.
    const CheckList twice = CheckListOf(TickedItems{{"Blue Fin", true}, {"Blue Fin", false}});
    ReadFlagsFromLists(CheckList(), twice, "QBRA", "CB", FlagLayout::UnitRecord, flags);
    EXPECT_TRUE(flags.Sq(1));
}

// Everything starts set and the only listed item is unticked. An item that is absent from the list
// must therefore clear its flag just as an unticked one does.
TEST(ReadFlagsFromLists, UnticksClearEarlierValues) {
    OptionFlags flags;
    flags.opt.fill(true);
    flags.sq.fill(true);
    ReadFlagsFromLists(CheckListOf(TickedItems{{"Extended Drain Pan", false}}), CheckList(), "QBRA", "CB",
                       FlagLayout::UnitRecord, flags);
    // The cleared range is wider than the items of the series: the QBRA cases above use option
    // slots 1 to 8 only, yet slots 9 to 12 are cleared too.
    for (int slot = 1; slot <= 12; ++slot) {
        EXPECT_EQ(flags.Opt(slot), false) << "Opt" << slot;
    }
    for (int slot = 1; slot <= 17; ++slot) {
        EXPECT_EQ(flags.Sq(slot), false) << "sq" << slot;
    }
    // Opt13, Opt14 are written by the ZOLT table only; sq18 belongs to no table and the unit windows keep it.
    EXPECT_EQ(flags.Opt(13), true);
    EXPECT_EQ(flags.Opt(14), true);
    EXPECT_EQ(flags.Sq(18), true);

    // The same flags are read again on purpose: sq18 is still set from the first reading, so its
    // false value below comes from the defaults layout. Opt14 outlasts both readings.
    ReadFlagsFromLists(CheckList(), CheckList(), "QBRA", "CB", FlagLayout::DefaultsRecord, flags);
    EXPECT_EQ(flags.Sq(18), false) << "the project window clears sq18";
    EXPECT_EQ(flags.Opt(14), true);
}

// Opt13 belongs to "IP54 60 Hz.", which this list does not offer, so its earlier value stays.
// Opt14 has its item in the list, unticked, and ends up false. A caller that reuses flags and
// wants no leftovers in these two slots has to clear them before reading.
TEST(ReadFlagsFromLists, ZoltOptionListWithoutItemKeepsOpt13AndOpt14) {
    OptionFlags flags;
    flags.Opt(13) = true;
    ReadFlagsFromLists(CheckListOf(TickedItems{{"Electric Heater", false}}), CheckList(), "ZOLT", "CB",
                       FlagLayout::UnitRecord, flags);
    EXPECT_EQ(flags.Opt(13), true);
    EXPECT_EQ(flags.Opt(14), false);
}

TEST(ReadFlagsFromLists, ZoltSpecialRequestByLayout) {
    // The two items are chosen so that the layouts disagree: the first is ticked, while the one
    // the project window looks for by text is second and unticked.
    const CheckList sqs =
        CheckListOf(TickedItems{{"Powder Coating for Casing", true}, {"Inlet Duct Flange", false}});
    OptionFlags flags;
    ReadFlagsFromLists(CheckList(), sqs, "ZOLT", "CB", FlagLayout::UnitRecord, flags);
    EXPECT_EQ(flags.Sq(1), true) << "unit windows: the first item, whatever its text";
    // Read into the same flags, where sq1 is still true, so the false result also shows that the
    // earlier value is cleared.
    ReadFlagsFromLists(CheckList(), sqs, "ZOLT", "CB", FlagLayout::DefaultsRecord, flags);
    EXPECT_EQ(flags.Sq(1), false) << "project window: the item \"Inlet Duct Flange\"";

    // Set again because the reading before left it false; otherwise the check for clearing would
    // prove nothing.
    flags.Sq(1) = true;
    ReadFlagsFromLists(CheckList(), CheckList(), "ZOLT", "CB", FlagLayout::UnitRecord, flags);
    EXPECT_EQ(flags.Sq(1), false) << "an empty list leaves sq1 cleared";
}

// The order of the two readings matters. The defaults layout sets sq8 first, so the false value
// after the unit layout shows that this layout clears the slot and does not take the ticked item
// for it. With the unit layout first, a slot that was never touched would look the same.
TEST(ReadFlagsFromLists, QdruExtendedStainlessPanInDefaultsOnly) {
    const CheckList sqs = CheckListOf(TickedItems{{"Extended Stainless Steel Drain Pan", true}});
    OptionFlags flags;
    ReadFlagsFromLists(CheckList(), sqs, "QDRU", "CB", FlagLayout::DefaultsRecord, flags);
    EXPECT_EQ(flags.Sq(8), true);
    ReadFlagsFromLists(CheckList(), sqs, "QDRU", "CB", FlagLayout::UnitRecord, flags);
    EXPECT_EQ(flags.Sq(8), false);
}

} // namespace
