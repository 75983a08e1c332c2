/*
 * Checks the three functions that carry option flags onto check lists by way of the item text each
 * flag stands for. SelectFlagsOnList ticks the items it finds, clears flags whose item is missing
 * and returns the texts of those. ReapplyFlagsOnList serves a refilled list: it also moves KRVE
 * flags to the slots of the new range and returns the missing items as one text. ShowFlagsOnList
 * adds missing items to the list and leaves the flags alone. The text behind a slot depends on
 * series and flag kind, and for some slots on range, layout or region.
 */
#include "selection/options/PutFlagsOnLists.h"

#include "tests/fixtures/CheckLists.h"

#include <gtest/gtest.h>

#include <vector>

using namespace selvane::selection;

namespace {

using selvane::testing::TickedTexts;

// CheckListOf accepts plain texts as well as TickedItems; the typed parameter here settles that a
// braced list means plain texts.
CheckList ListOf(std::vector<std::string> texts) {
    return selvane::testing::CheckListOf(texts);
}

using Texts = std::vector<std::string>;

// QBRA Opt5 stands for one enclosure text, chosen by the region code.
struct EnclosureCase {
    const char* name;
    const char* region;
    // True in each row, even for the unrecognised region, where no item is ticked: a flag that has
    // no text for the region is kept, unlike one whose text is missing from the list.
    bool opt5After;
    Texts ticked;
};

// Lets GoogleTest name the row in its messages instead of printing the raw bytes of the struct.
void PrintTo(const EnclosureCase& c, std::ostream* os) {
    *os << c.name;
}

class QbraOpt5ByRegion : public ::testing::TestWithParam<EnclosureCase> {};

// Runs each region through both record layouts, since QBRA Opt5 has to mean the same enclosure in
// a unit and in the defaults.
TEST_P(QbraOpt5ByRegion, TicksTheRegionsEnclosure) {
    const EnclosureCase& c = GetParam();
    for (const FlagLayout layout : {FlagLayout::UnitRecord, FlagLayout::DefaultsRecord}) {
        // Both enclosures are on offer, so the region alone decides which one is ticked. List and
        // flags are built anew for each layout, because the call changes them.
        CheckList list = ListOf({"Extended Drain Pan", "IP20 50 Hz.", "IP23 50 Hz."});
        OptionFlags flags;
        flags.Opt(5) = true;
        SelectFlagsOnList(list, FlagKind::Option, "QBRA", "CB", layout, c.region, flags);
        EXPECT_EQ(TickedTexts(list), c.ticked);
        EXPECT_EQ(flags.Opt(5), c.opt5After);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Regions, QbraOpt5ByRegion,
    ::testing::Values(EnclosureCase{"U", "U", true, {"IP20 50 Hz."}},
                      EnclosureCase{"R", "R", true, {"IP20 50 Hz."}},
                      EnclosureCase{"G", "G", true, {"IP20 50 Hz."}},
                      EnclosureCase{"S", "S", true, {"IP20 50 Hz."}},
                      EnclosureCase{"E", "E", true, {"IP23 50 Hz."}},
                      EnclosureCase{"Unrecognised", "", true, {}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(SelectFlagsOnList, EastRegionNeverTicksIp20) {
    // Only the IP20 text is offered, while region E reads Opt5 as IP23 50 Hz. The item therefore
    // counts as missing, and the flag is cleared instead of ticking the other enclosure.
    CheckList list = ListOf({"IP20 50 Hz."});
    OptionFlags flags;
    flags.Opt(5) = true;
    SelectFlagsOnList(list, FlagKind::Option, "QBRA", "CB", FlagLayout::DefaultsRecord, "E", flags);
    EXPECT_TRUE(TickedTexts(list).empty());
    EXPECT_EQ(flags.Opt(5), false);
}

TEST(SelectFlagsOnList, TicksItemsAnywhereAndClearsMissingOnes) {
    // The blanks around the nylon filter text are ignored in the match, yet stay in the list's own
    // text, as the check on the ticked items shows.
    CheckList list = ListOf({"Extended Drain Pan", "27mm Filter Rail", " 6mm Nylon Filter media with Rail "});
    OptionFlags flags;
    flags.Opt(2) = true; // on the list, not first
    flags.Opt(4) = true; // not on the list
    const std::vector<std::string> cleared =
        SelectFlagsOnList(list, FlagKind::Option, "QBRA", "CB", FlagLayout::DefaultsRecord, "U", flags);
    EXPECT_EQ(TickedTexts(list), Texts{" 6mm Nylon Filter media with Rail "});
    EXPECT_EQ(flags.Opt(2), true);
    EXPECT_EQ(flags.Opt(4), false);
    // The result names the cleared flag by its item text, not by its slot: Opt(4) of QBRA comes
    // back as the aluminium filter.
    EXPECT_EQ(cleared, (std::vector<std::string>{"25mm Al Filter media with Rail"}));

    // The cleared flag stays cleared when a later list offers the item again.
    CheckList later = ListOf({"25mm Al Filter media with Rail"});
    // Uses the same flags object again, so this call sees what the first one cleared and finds
    // nothing to tick.
    SelectFlagsOnList(later, FlagKind::Option, "QBRA", "CB", FlagLayout::DefaultsRecord, "U", flags);
    EXPECT_TRUE(TickedTexts(later).empty());
}

TEST(SelectFlagsOnList, EmptyListChangesNothingAndTicksAreNeverRemoved) {
    CheckList empty;
    OptionFlags flags;
    flags.Opt(1) = true;
    // Opt(1) has no item on an empty list, but a list without items says nothing about what is
    // offered, so the flag must survive.
    SelectFlagsOnList(empty, FlagKind::Option, "QDRU", "CB", FlagLayout::UnitRecord, "U", flags);
    EXPECT_EQ(flags.Opt(1), true);

    CheckList list =
        ListOf({"Extended Drain Pan", "25mm Al Filter media with Rail", "IP54 50 Hz.", "CE MARK"});
    list.SetChecked(3, true); // the CE mark ticked by the fill in Add mode
    SelectFlagsOnList(list, FlagKind::Option, "QDRU", "CB", FlagLayout::DefaultsRecord, "U", flags);
    // The drain pan comes from Opt(1), still set from the first half of the test. The CE mark has
    // no flag set here, so its tick shows that the function adds ticks without taking others away.
    EXPECT_EQ(TickedTexts(list), (Texts{"Extended Drain Pan", "CE MARK"}));
}

TEST(SelectFlagsOnList, MatchesTrailingBlanksButNotOtherCase) {
    // The lower-case text comes first, so a match that ignored case would tick the wrong item.
    CheckList list = ListOf({"blue fin", "Blue Fin  "});
    OptionFlags flags;
    flags.Sq(1) = true;
    SelectFlagsOnList(list, FlagKind::SpecialRequest, "QBRA", "CB", FlagLayout::UnitRecord, "U", flags);
    EXPECT_EQ(TickedTexts(list), Texts{"Blue Fin  "});
}

TEST(SelectFlagsOnList, SeriesSpecificRows) {
    // KRVE options follow the range.
    for (const auto& [range, ticked] :
         std::vector<std::pair<std::string, std::string>>{{"HW", "Carbon Filter"}, {"CC", "2 Way Valve"}}) {
        // Both texts are offered for both ranges, so the range alone decides what Opt(1) means:
        // Carbon Filter for HW, 2 Way Valve for CC.
        CheckList list = ListOf({"2 Way Valve", "Carbon Filter"});
        OptionFlags flags;
        flags.Opt(1) = true;
        SelectFlagsOnList(list, FlagKind::Option, "KRVE", range, FlagLayout::UnitRecord, "U", flags);
        EXPECT_EQ(TickedTexts(list), Texts{ticked}) << range;
    }
    // The QDRU sq8 of the defaults layout; a unit's sq8 is not looked at.
    CheckList sqs = ListOf({"Extended Stainless Steel Drain Pan"});
    OptionFlags defaults;
    defaults.Sq(8) = true;
    SelectFlagsOnList(sqs, FlagKind::SpecialRequest, "QDRU", "CB", FlagLayout::DefaultsRecord, "U", defaults);
    EXPECT_EQ(TickedTexts(sqs).size(), 1U);
    // The same text as in the defaults list above, so the different result comes from the layout
    // alone.
    CheckList unitSqs = ListOf({"Extended Stainless Steel Drain Pan"});
    OptionFlags unit;
    unit.Sq(8) = true;
    SelectFlagsOnList(unitSqs, FlagKind::SpecialRequest, "QDRU", "CB", FlagLayout::UnitRecord, "U", unit);
    EXPECT_TRUE(TickedTexts(unitSqs).empty());
    // The flag stays set although the list has items and none was ticked: a slot without a text in
    // the layout is skipped, not treated as missing.
    EXPECT_EQ(unit.Sq(8), true);
}

// Reapplying a unit's flags after a refill: the names of the items no longer offered.
struct ReapplyCase {
    const char* name;
    const char* series;
    FlagKind kind;
    // The order does not matter, since the flags are plain booleans: {7, 1} is still reported with
    // slot 1 first.
    std::vector<int> setSlots;
    Texts list;
    // Each named item is preceded by a comma and a blank, so one gives ", IP20 50 Hz." and none
    // gives an empty text. Empty does not mean that no flag was cleared: the fin coating rows lose
    // a slot without a word.
    const char* notApplicable;
    // Slots set after the call, numbered for listRange. They can differ from setSlots because a
    // flag was cleared or because its item has another slot in the new range.
    std::vector<int> slotsAfter;
    Texts ticked;
    // The two ranges differ only in KRVE rows. Slots 1 and 3 set for HW are Carbon Filter and 3
    // Way Valve; on the CC list the valve moves to slot 2 and the filter, not offered there, is
    // named and cleared.
    const char* flagsRange = "CB"; // the range the flags were set for
    const char* listRange = "CB";  // the range of the refilled list
};

void PrintTo(const ReapplyCase& c, std::ostream* os) {
    *os << c.name;
}

class ReapplyCases : public ::testing::TestWithParam<ReapplyCase> {};

// Takes a row from its set slots to the returned text, the remaining flags and the ticks. With
// slots 5 and 6 set and a 60 Hz list, slot 5 is named as IP20 50 Hz. and cleared, while slot 6
// ticks IP20 60 Hz.
TEST_P(ReapplyCases, NamesMissingItemsInSlotOrder) {
    const ReapplyCase& c = GetParam();
    CheckList list = ListOf(c.list);
    OptionFlags flags;
    for (const int slot : c.setSlots) {
        flags.Flag(c.kind, slot) = true;
    }
    // Has to run before the checks below, since it changes both the list and the flags they look
    // at.
    EXPECT_EQ(ReapplyFlagsOnList(list, c.kind, c.series, c.flagsRange, c.listRange, "U", flags),
              c.notApplicable);
    OptionFlags expected;
    for (const int slot : c.slotsAfter) {
        expected.Flag(c.kind, slot) = true;
    }
    // Compares the whole set of flags, so a slot changed by mistake, also one of the other kind,
    // makes the row fail.
    EXPECT_EQ(flags, expected);
    EXPECT_EQ(TickedTexts(list), c.ticked);
}

using enum FlagKind;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    NotApplicableTexts, ReapplyCases,
    ::testing::Values(
        ReapplyCase{"StillOffered", "QBRA", Option, {2}, {"27mm Filter Rail", "6mm Nylon Filter media with Rail"},
                    "", {2}, {"6mm Nylon Filter media with Rail"}},
        ReapplyCase{"SixtyHertzRefill", "QBRA", Option, {5, 6}, {"IP20 60 Hz.", "IP54 60 Hz."},
                    ", IP20 50 Hz.", {6}, {"IP20 60 Hz."}},
        ReapplyCase{"TwoMissingInSlotOrder", "QBRA", Option, {7, 1}, {"IP20 60 Hz."},
                    ", Extended Drain Pan, IP54 50 Hz.", {}, {}},
        ReapplyCase{"SqWithoutFullStop", "QBRA", SpecialRequest, {6, 14}, {"Powder Coating for Casing"},
                    ", IP23 50 Hz, Extra Terminal Box (for Heater)", {}, {}},
        ReapplyCase{"FinCoatingDroppedSilently", "QBRA", SpecialRequest, {2}, {"Blue Fin"}, "", {}, {}},
        ReapplyCase{"QdruFinCoatingDroppedSilently", "QDRU", SpecialRequest, {3, 6}, {"Blue Fin"},
                    ", Powder Coating for Casing", {}, {}},
        ReapplyCase{"EmptySqListChangesNothing", "QBRA", SpecialRequest, {5}, {}, "", {5}, {}},
        ReapplyCase{"ZoltBothPansMissing", "ZOLT", Option, {7, 8}, {"Copper Header"},
                    ", Stainless Stell Extended Drain Pan", {8}, {}},
        ReapplyCase{"ZoltBothPansOffered", "ZOLT", Option, {7, 8},
                    {"Extended Drain Pan", "Stainless Steel Drain Pan"}, "", {7, 8},
                    {"Extended Drain Pan", "Stainless Steel Drain Pan"}},
        ReapplyCase{"ZoltStainlessPanAlone", "ZOLT", Option, {8}, {"Copper Header"},
                    ", Stainless Steel Drain Pan", {}, {}},
        ReapplyCase{"ZoltExtendedPanAlone", "ZOLT", Option, {7}, {"Copper Header"}, ", Extended Drain Pan", {},
                    {}},
        ReapplyCase{"UnknownSeriesOnlyEmptiesText", "ABCD", Option, {1}, {"Extended Drain Pan"}, "", {1}, {}},
        // A KRVE option is the item it was set for, wherever the new range's list holds it.
        ReapplyCase{"KrveTwoWayValveIntoHighWall", "KRVE", Option, {1}, {"Carbon Filter", "2 Way Valve", "3 Way Valve"},
                    "", {2}, {"2 Way Valve"}, "CC", "HW"},
        ReapplyCase{"KrveThreeWayValveIntoHighWall", "KRVE", Option, {2}, {"Carbon Filter", "2 Way Valve", "3 Way Valve"},
                    "", {3}, {"3 Way Valve"}, "FM", "HW"},
        ReapplyCase{"KrveCarbonFilterOutOfHighWall", "KRVE", Option, {1, 3}, {"2 Way Valve", "3 Way Valve"},
                    ", Carbon Filter", {2}, {"3 Way Valve"}, "HW", "CC"},
        ReapplyCase{"KrveBetweenOtherRanges", "KRVE", Option, {2}, {"2 Way Valve", "3 Way Valve"}, "", {2},
                    {"3 Way Valve"}, "CM", "FM"},
        ReapplyCase{"KrveEmptyListRenamesTheFlags", "KRVE", Option, {2}, {}, "", {1}, {}, "HW", "CC"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// A stored unit's flags shown on the lists filled for it: exactly its items ticked, those the lists lack
// added ticked at the end in slot order, and the flags left as they are.
struct ShowCase {
    const char* name;
    const char* region;
    std::vector<int> setSlots; // QBRA option flags
    selvane::testing::TickedItems list;
    // The list's own items keep their places and added ones follow: with slots 1 and 8 set, IP54
    // 60 Hz. joins two offered items as the third.
    Texts itemsAfter;
    Texts ticked;
};

void PrintTo(const ShowCase& c, std::ostream* os) {
    *os << c.name;
}

class ShowCases : public ::testing::TestWithParam<ShowCase> {};

// Unlike SelectFlagsOnList, the function shown here also removes ticks and fills an empty list.
// The 27mm Filter Rail starts out ticked without a flag and has to end unticked; slots {6, 1} on
// an empty list give the drain pan first, then IP20 60 Hz.
TEST_P(ShowCases, ShowsTheStoredItemsAndKeepsTheFlags) {
    const ShowCase& c = GetParam();
    CheckList list = selvane::testing::CheckListOf(c.list);
    OptionFlags flags;
    for (const int slot : c.setSlots) {
        flags.Opt(slot) = true;
    }
    // Copied before the call, so that the last check can show that not a single flag changed, even
    // where an item was missing.
    const OptionFlags stored = flags;
    ShowFlagsOnList(list, FlagKind::Option, "QBRA", "VE", FlagLayout::UnitRecord, c.region, flags);
    Texts items;
    for (std::size_t i = 0; i < list.Count(); ++i) {
        // Collects the unticked texts as well, because TickedTexts alone would not show whether an
        // offered item was lost or moved.
        items.push_back(list.Text(i));
    }
    EXPECT_EQ(items, c.itemsAfter);
    EXPECT_EQ(TickedTexts(list), c.ticked);
    EXPECT_EQ(flags, stored);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    StoredUnit, ShowCases,
    ::testing::Values(
        // A 60 Hz unit where the region offers no 60 Hz list.
        ShowCase{"EmptyListGetsTheUnitsItems", "E", {6, 1}, {},
                 {"Extended Drain Pan", "IP20 60 Hz."}, {"Extended Drain Pan", "IP20 60 Hz."}},
        ShowCase{"OfferedItemsTickedOthersUnticked", "U", {1, 6},
                 {{"Extended Drain Pan", false}, {"27mm Filter Rail", true}, {"IP20 60 Hz.", false}},
                 {"Extended Drain Pan", "27mm Filter Rail", "IP20 60 Hz."}, {"Extended Drain Pan", "IP20 60 Hz."}},
        ShowCase{"MissingItemAddedAtTheEnd", "U", {1, 8},
                 {{"Extended Drain Pan", false}, {"IP20 50 Hz.", false}},
                 {"Extended Drain Pan", "IP20 50 Hz.", "IP54 60 Hz."}, {"Extended Drain Pan", "IP54 60 Hz."}},
        ShowCase{"EnclosureNamedByTheRegion", "E", {5}, {{"IP20 50 Hz.", false}},
                 {"IP20 50 Hz.", "IP23 50 Hz."}, {"IP23 50 Hz."}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

} // namespace
