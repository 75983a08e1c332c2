/*
 * Pins the rules the selection windows apply around an Execute and an Update: which ticked items
 * shape a search, what a picked row yields, when an Update is refused, and how figures and
 * conditions pass between grid row, search inputs and unit record. Most inputs are literal tables
 * or hand-built records, so an expected value can be checked by eye. One test instead walks the
 * FlagRows lists, so that SearchCountsItem cannot drift away from SetUpFilter and FinCoating. The
 * Update tests start from the acceptable panel Ready returns and spoil only the fields under test.
 * No test leaves state for another, so their order does not matter.
 */
#include "selection/options/FlagTable.h"
#include "selection/options/RecordFlags.h"
#include "selection/pricing/ModelPrice.h"
#include "selection/rating/RatingSteps.h"
#include "selection/store/FilterSetup.h"
#include "selection/store/PickRules.h"
#include "selection/store/SearchAndPick.h"
#include "selection/store/SearchedItems.h"
#include "selection/store/UpdateChecks.h"
#include "tests/fixtures/CheckLists.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace selvane;
using namespace selvane::selection;
using selvane::testing::CheckListOf;

namespace {

// kNylon is both a ticked input and an expected entry of CountedTicks, so editing it changes the
// question and the answer together.
const char* kNylon = "6mm Nylon Filter media with Rail";
const char* kAluminium = "25mm Al Filter media with Rail";

// One set-up and the four results expected of it. The medium and the two tick flags are checked
// separately because they need not agree: ZOLT reports "Nylon" while both flags stay false.
struct FilterCase {
    const char* name;
    const char* series;
    bool filterTicked;
    selvane::testing::TickedItems items;
    bool account;
    const char* media;
    bool nylon;
    bool aluminium;
};
// GoogleTest finds this overload through the argument's namespace and prints the case name in
// failure messages; without it the parameter would appear as raw bytes.
void PrintTo(const FilterCase& c, std::ostream* os) {
    *os << c.name;
}

class FilterSetupTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FilterSetupTest, FirstTickedFilterOfTheSeries) {
    const FilterCase& c = GetParam();
    const FilterSetup setup = SetUpFilter(c.series, c.filterTicked, CheckListOf(c.items));
    EXPECT_EQ(setup.accountFilter, c.account);
    EXPECT_EQ(setup.media, c.media);
    EXPECT_EQ(setup.nylonTicked, c.nylon);
    EXPECT_EQ(setup.aluminumTicked, c.aluminium);
}

// With drain pan, nylon and aluminium all ticked, QBRA passes over the drain pan and stops at
// nylon, so the aluminium flag stays false. QDRU given the same two filters skips nylon and takes
// aluminium. An account flag of true with an empty medium is a valid result: the box was ticked
// but no filter was. The blank in "ZOLT " must not keep the series from being recognised.
INSTANTIATE_TEST_SUITE_P(
    Series, FilterSetupTest,
    ::testing::Values(
        FilterCase{"QbraNylonFirst",
                   "QBRA",
                   true,
                   {{"Extended Drain Pan", true}, {kNylon, true}, {kAluminium, true}},
                   true,
                   "Nylon",
                   true,
                   false},
        FilterCase{"QbraAluminium",
                   "QBRA",
                   true,
                   {{kNylon, false}, {kAluminium, true}},
                   true,
                   "Aluminum",
                   false,
                   true},
        FilterCase{"QbraNoFilterTicked", "QBRA", true, {{kNylon, false}}, true, "", false, false},
        FilterCase{"QbraBoxUnticked", "QBRA", false, {{kNylon, true}}, false, "", false, false},
        FilterCase{"QdruTakesAluminiumOnly",
                   "QDRU",
                   true,
                   {{kNylon, true}, {kAluminium, true}},
                   true,
                   "Aluminum",
                   false,
                   true},
        FilterCase{"ZoltWithoutWindowFlags",
                   "ZOLT ",
                   true,
                   {{"8mm Nylon Filter media with rail", true}},
                   true,
                   "Nylon",
                   false,
                   false},
        FilterCase{"KrveCountsNoFilter", "KRVE", true, {{kNylon, true}}, false, "", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PickRulesTest, RowsFinsAndLaminarQuestion) {
    // Letter and digit codes lead to the same row counts, and blanks around a code are ignored: "
    // B " and "4" both give 4.
    EXPECT_EQ(RowsOfCode("A"), 3);
    EXPECT_EQ(RowsOfCode(" B "), 4);
    EXPECT_EQ(RowsOfCode("4"), 4);
    EXPECT_EQ(PickedFinsPerInch("Cooling", 3), 12);
    EXPECT_EQ(PickedFinsPerInch("Cooling", 4), 11);
    EXPECT_EQ(PickedFinsPerInch("Cooling+Heating", 3), 11);
    // This combination has no fin count, so the result is an empty optional that a caller must
    // test before using.
    EXPECT_FALSE(PickedFinsPerInch("Cooling+Heating", 4).has_value());
    // The limit lies between 1.475, which still asks, and 1.476, which does not. KRVE is not asked
    // even at 0.5, so the series matters as well as the velocity.
    EXPECT_TRUE(AsksLaminarQuestion("1.475", "QBRA"));
    EXPECT_FALSE(AsksLaminarQuestion("1.476", "QBRA"));
    EXPECT_FALSE(AsksLaminarQuestion("0.5", "KRVE"));
    // A row without a water velocity (a picked or stored unit's own row) holds no figure to ask about.
    EXPECT_FALSE(AsksLaminarQuestion("", "QBRA"));
    EXPECT_FALSE(AsksLaminarQuestion("  ", "QDRU"));
    // A written zero is a figure below the limit and does ask. Reading a blank cell as 0 would
    // therefore raise the question for rows that have no velocity.
    EXPECT_TRUE(AsksLaminarQuestion("0", "QBRA"));
}

// The items whose tick, after Execute, changes what the unit was searched on, per series: the filter media,
// the fin coatings and the motor enclosure options; the other items are priced. Texts compare trimmed.
TEST(SearchedItemsTest, FiltersFinsAndEnclosuresCountPlainItemsDoNot) {
    struct Case {
        const char* series;
        FlagKind list;
        const char* text;
        bool counted;
    };
    // The list matters as much as the text: "Heresite Fin" counts for ZOLT as an option but not as
    // a special request. The word "Filter" alone decides nothing either, since "27mm Filter Rail"
    // and the ZOLT rail-only item contain it and do not count.
    const Case cases[] = {
        {"QBRA", FlagKind::Option, "6mm Nylon Filter media with Rail", true},
        {"QBRA", FlagKind::Option, " 25mm Al Filter media with Rail ", true},
        {"QBRA", FlagKind::Option, "27mm Filter Rail", false},
        {"QBRA", FlagKind::Option, "IP23 50 Hz.", true},
        {"QBRA", FlagKind::Option, "IP54 60 Hz.", true},
        {"QBRA", FlagKind::Option, "Extended Drain Pan", false},
        {"QBRA", FlagKind::SpecialRequest, "Gold Fin", true},
        {"QBRA", FlagKind::SpecialRequest, "IP42 50 Hz", false}, // an enclosure request is priced only
        {"QBRA", FlagKind::SpecialRequest, "Inlet Duct Flange", false},
        {"QBRA", FlagKind::SpecialRequest, "6mm Nylon Filter media with Rail", false},
        {"QBRA", FlagKind::Option, "Blue Fin", false}, // a fin coating is a request there
        {"QDRU", FlagKind::Option, "6mm Nylon Filter media with Rail", false},
        {"QDRU", FlagKind::Option, "25mm Al Filter media with Rail", true},
        {"QDRU", FlagKind::Option, "CE MARK", false},
        {"QDRU", FlagKind::SpecialRequest, "Copper Fin", true},
        {"ZOLT", FlagKind::Option, "8mm Nylon Filter media with rail", true},
        {"ZOLT", FlagKind::Option, "25mm Rail Only (For 8mm Nylon Filter)", false},
        {"ZOLT", FlagKind::Option, "Heresite Fin", true},
        {"ZOLT", FlagKind::Option, "IP54 50 Hz.", true},
        {"ZOLT", FlagKind::Option, "Electric Heater", false},
        {"ZOLT", FlagKind::SpecialRequest, "Heresite Fin", false},
        {"KRVE", FlagKind::Option, "2 Way Valve", false},
        {"KRVE", FlagKind::Option, "Carbon Filter", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SearchCountsItem(c.series, c.list, c.text), c.counted) << c.series << " " << c.text;
    }
}

// The window's rule and what the search reads come from one list: for every item of every series' lists,
// the item counts exactly when the filter set-up takes it for the filter medium, when the rating takes its
// flag for the fin coating, or when it is a motor enclosure option. A filter or a coating added to the
// search counts at once after Execute.
TEST(SearchedItemsTest, CountedExactlyWhereTheSearchReadsTheItem) {
    for (const char* code : {"QBRA", "QDRU", "ZOLT", "KRVE"}) {
        const Series series = SeriesFromCode(code);
        for (const char* range : {"CB", "HW"}) {
            for (const FlagKind kind : {FlagKind::Option, FlagKind::SpecialRequest}) {
                for (const FlagRow& row : FlagRows(series, range, FlagLayout::UnitRecord, kind)) {
                    const std::string text(row.text);
                    // The item is the only tick handed to SetUpFilter, so a medium that comes back
                    // can only be due to it. Special requests are ruled out before the call.
                    const bool filter =
                        kind == FlagKind::Option &&
                        !SetUpFilter(code, true, CheckListOf(selvane::testing::TickedItems{{text, true}}))
                             .media.empty();
                    // A fresh record with a single flag set: if FinCoating then names a coating,
                    // this item's flag caused it. Reusing the record would let an earlier item's
                    // flag answer for this one.
                    engine::UnitRecord unit;
                    unit.series = code;
                    unit.range = range;
                    OptionFlags flags;
                    flags.Flag(kind, row.slot) = true;
                    StoreFlags(unit, flags);
                    const bool coating = !FinCoating(unit).empty();
                    // Enclosures are recognised here by the prefix "IP" alone, so a new option
                    // whose text begins that way would be expected to count whatever it is.
                    const bool enclosure = kind == FlagKind::Option && text.starts_with("IP");
                    // Equality checks both directions: an item the search reads but the rule
                    // misses fails, and so does one the rule counts though nothing reads it.
                    EXPECT_EQ(SearchCountsItem(code, kind, text), filter || coating || enclosure)
                        << code << " " << range << " " << text;
                }
            }
        }
    }
}

// Putting back the ticks the search counted changes nothing; a counted tick more or less, or another
// counted item, differs; plain items are not looked at.
TEST(SearchedItemsTest, CountedTicksOfTheLists) {
    const auto ticks = [](selvane::testing::TickedItems options, selvane::testing::TickedItems requests) {
        return CountedTicksOf("QBRA", CheckListOf(options), CheckListOf(requests));
    };
    // The reference state: two counted options and one counted request are ticked, and the drain
    // pan is not.
    const CountedTicks searched =
        ticks({{kNylon, true}, {"Extended Drain Pan", false}, {"IP54 50 Hz.", true}}, {{"Blue Fin", true}});
    EXPECT_EQ(searched.options, (std::vector<std::string>{kNylon, "IP54 50 Hz."}));
    EXPECT_EQ(searched.specialRequests, std::vector<std::string>{"Blue Fin"});
    // Ticking the drain pan and the powder coating leaves the result equal, as do the blanks
    // around the enclosure text.
    EXPECT_EQ(ticks({{kNylon, true}, {"Extended Drain Pan", true}, {" IP54 50 Hz. ", true}},
                    {{"Blue Fin", true}, {"Powder Coating for Casing", true}}),
              searched);
    // Three separate causes of a difference follow: a counted request unticked, one filter medium
    // swapped for the other, and a second enclosure added.
    EXPECT_NE(ticks({{kNylon, true}, {"IP54 50 Hz.", true}}, {{"Blue Fin", false}}), searched);
    EXPECT_NE(ticks({{kAluminium, true}, {"IP54 50 Hz.", true}}, {{"Blue Fin", true}}), searched);
    EXPECT_NE(ticks({{kNylon, true}, {"IP54 50 Hz.", true}, {"IP20 60 Hz.", true}}, {{"Blue Fin", true}}),
              searched);
}

// A panel the single-unit window accepts. The values are given by position, so reordering the
// fields of UpdatePanel could silently move a text into another field and still compile.
UpdatePanel Ready() {
    return {"Add", false, 8, "", "410", true, "FCU-1", "1", "Lobby", true, "Right"};
}

TEST(UpdateChecksTest, SingleUnitWindowRefusesInItsOrder) {
    // Joins the message and the control to focus with a bar. A refusal without text thus reads "|"
    // and stays distinct from "none", which means the Update may go ahead.
    const auto message = [](const UpdatePanel& panel) {
        const auto refusal = UpdateRefusal(panel, kSingleUnitWindow);
        return refusal ? refusal->message.text + "|" + refusal->focus : std::string("none");
    };
    EXPECT_EQ(message(Ready()), "none");
    UpdatePanel p = Ready();
    // Without an edit mode the Update is refused silently, with neither a text nor a control to
    // focus.
    p.editMode = "";
    EXPECT_EQ(message(p), "|");
    p = Ready();
    p.inputsChanged = true;
    // The tag is emptied too in order to fix the order of the checks: the changed inputs are
    // reported and the missing tag is not.
    p.unitTag = "";
    EXPECT_EQ(message(p), "Please re-execute and select a model to proceed|");
    p = Ready();
    p.row3Serial = "2";
    EXPECT_EQ(message(p), "Please select a model first to proceed|");
    p = Ready();
    p.row2AirFlow = "";
    EXPECT_EQ(message(p), "Please execute & select model to proceed|");
    p = Ready();
    p.rated = false;
    EXPECT_EQ(message(p), "Please select a model first to proceed|");
    // A single candidate left unpicked, or a unit shown but not picked from the latest Execute.
    p = Ready();
    p.picked = false;
    p.gridRows = 3;
    EXPECT_EQ(message(p), "Please select a model first to proceed|");
    p = Ready();
    // A tag of one blank counts as missing.
    p.unitTag = " ";
    EXPECT_EQ(message(p), "Please enter a unit tag for the selection|txtUnitTag");
    // 32768 is one more than a signed 16-bit quantity can hold; it gets the same message as zero,
    // a blank and a negative number.
    for (const char* quantity : {"0", "", "-2", "32768"}) {
        p = Ready();
        p.quantity = quantity;
        EXPECT_EQ(message(p), "Please enter unit quantity|txtQty") << quantity;
    }
    // A quantity is never rounded: one that is not a whole number is named and refused.
    for (const char* quantity : {"0.3", "2.5", "32767.6", "1.0001"}) {
        p = Ready();
        p.quantity = quantity;
        // 0.3 and 32767.6 get this message and not the one for a missing quantity, so being whole
        // is judged before the range is.
        EXPECT_EQ(message(p),
                  "The quantity in the box Qty, \"" + std::string(quantity) +
                      "\", is not a whole number: enter the number of units as a whole number.|txtQty")
            << quantity;
    }
    p = Ready();
    // A trailing point with no decimals still gives a whole number and is accepted.
    p.quantity = "3.";
    EXPECT_EQ(message(p), "none");
}

TEST(UpdateChecksTest, MultiUnitWindowChecksModeRatingTagAndRangeOnly) {
    UpdatePanel p = Ready();
    // Changed inputs and a blank quantity would each stop the single-unit window; here both pass.
    p.inputsChanged = true;
    p.quantity = "";
    EXPECT_FALSE(UpdateRefusal(p, kMultiUnitWindow).has_value());
    p.rated = false;
    const auto unrated = UpdateRefusal(p, kMultiUnitWindow);
    ASSERT_TRUE(unrated.has_value());
    // The refusal is present but carries no text, whereas the single-unit window asks for a model
    // to be selected.
    EXPECT_EQ(unrated->message.text, "");
    p.rated = true;
    p.picked = false;
    // The assertion ends the test if there is no refusal, which keeps the next line from
    // dereferencing an empty optional.
    ASSERT_TRUE(UpdateRefusal(p, kMultiUnitWindow).has_value());
    EXPECT_EQ(UpdateRefusal(p, kMultiUnitWindow)->message.text, "");
    p.picked = true;
    // This is what makes a blank quantity acceptable here: blank and negative entries are stored
    // as 1, while a usable 7 is kept in both windows.
    EXPECT_EQ(StoredQuantity("", kMultiUnitWindow), 1);
    EXPECT_EQ(StoredQuantity("-3", kMultiUnitWindow), 1);
    EXPECT_EQ(StoredQuantity("7", kMultiUnitWindow), 7);
    EXPECT_EQ(StoredQuantity("7", kSingleUnitWindow), 7);
    // The fallback to 1 does not extend to fractions: 2.5 is refused with the same text as in the
    // single-unit window, but names no control to focus.
    p.quantity = "2.5";
    ASSERT_TRUE(UpdateRefusal(p, kMultiUnitWindow).has_value());
    EXPECT_EQ(
        UpdateRefusal(p, kMultiUnitWindow)->message.text,
        "The quantity in the box Qty, \"2.5\", is not a whole number: enter the number of units as a whole "
        "number.");
    EXPECT_EQ(UpdateRefusal(p, kMultiUnitWindow)->focus, "");
    // The quantity goes back to blank so that the missing tag is the only cause left.
    p.quantity = "";
    p.unitTag = "";
    EXPECT_EQ(UpdateRefusal(p, kMultiUnitWindow)->message.text, "Please enter a unit tag for the selection");
    EXPECT_EQ(UpdateRefusal(p, kMultiUnitWindow)->focus, "");
}

TEST(UpdateChecksTest, OptionRulesOfUpdate) {
    engine::UnitRecord unit;
    unit.series = "QDRU";
    EXPECT_EQ(CeMarkWarning(unit)->text, "CE Mark is not selected as an option");
    // For QDRU the warning depends on this slot; setting it makes the warning disappear.
    unit.Opt[4] = true;
    EXPECT_FALSE(CeMarkWarning(unit).has_value());
    // Starting from an empty record keeps the QDRU option from leaking into the QBRA checks.
    unit = {};
    unit.series = "QBRA";
    unit.sq[4] = true;
    unit.Opt[2] = true; // the filter rail is no filter medium
    EXPECT_EQ(InletDuctFlangeRefusal(unit)->icon, NoticeIcon::None);
    // Slot 3 lifts the refusal that slot 2 alone left standing.
    unit.Opt[3] = true;
    EXPECT_FALSE(InletDuctFlangeRefusal(unit).has_value());
    // The message shows the tag at the width of 12 characters: this one has 14 and loses its last
    // two, while "AB" gains ten blanks before the separating one.
    unit.unitTag = "FCU-1234567890";
    EXPECT_EQ(SavedMessage(unit), "Unit Tag FCU-12345678 is saved");
    unit.unitTag = "AB";
    EXPECT_EQ(SavedMessage(unit), "Unit Tag AB           is saved");
}

TEST(SearchAndPickTest, SkippedSizesAreNamedOnlyWhenNothingIsListed) {
    SearchResult result;
    PassOutcome skipped;
    skipped.size = "08";
    skipped.rowsCode = "4";
    skipped.verdict = PassVerdict::MissingData;
    PassOutcome outside;
    outside.size = "06";
    outside.verdict = PassVerdict::OutsideBand;
    // Size 06 was tried and fell outside the band, so the message must leave it out although
    // nothing was listed.
    result.passes = {outside, skipped};
    EXPECT_EQ(SkippedSizesMessage(result),
              "No size could be listed. These sizes (rows) were skipped because the "
              "product data lack rows for them: 08 (4).");
    // A default candidate is enough to silence the message, because only the presence of a
    // candidate counts.
    result.candidates.push_back({});
    EXPECT_FALSE(SkippedSizesMessage(result).has_value());
    result.candidates.clear();
    // Nothing is listed now either, but no size lacked data, so there is nothing to name.
    result.passes = {outside};
    EXPECT_FALSE(SkippedSizesMessage(result).has_value());
}

TEST(SearchAndPickTest, RowFiguresGoIntoTheBlockOfTheUnitsSpeed) {
    engine::UnitRecord unit;
    // Figures left by an earlier rating, placed in a cooling block, a sound block and the motor
    // text, so that clearing only some of them would be noticed.
    unit.CoolHigh.TotCap = 5;
    unit.SoundLow.levels[8] = 40;
    unit.FanMotor = "M1";
    ClearRatedBlocks(unit);
    EXPECT_EQ(unit.CoolHigh.TotCap, 0);
    EXPECT_EQ(unit.SoundLow.Overall(), 0);
    EXPECT_TRUE(unit.FanMotor.empty());
    unit.Speed = "mid";
    // Cells are taken by position: cell 3 becomes the airflow 812, cell 4 the total capacity 24150
    // and cell 11 the water pressure drop 7.2. Moving a grid column would put figures into the
    // wrong fields.
    const GridRow row{"1",    "08", "A",  "812",  "24150", "18000",    "57.1",
                      "56.3", "45", "55", "4.83", "7.2",   "1,200.00", "3"};
    EXPECT_TRUE(TakeRowFigures(row, unit));
    EXPECT_EQ(unit.CoolMedium.AFR, 812);
    EXPECT_EQ(unit.CoolMedium.TotCap, 24150);
    EXPECT_EQ(unit.CoolMedium.wpd, 7.2);
    // Only the block of the unit's speed is filled; the high block keeps the zero that clearing
    // gave it.
    EXPECT_EQ(unit.CoolHigh.AFR, 0);
    // A speed that names no block makes the call return false, so the caller can tell that the row
    // was not taken.
    unit.Speed = "Fast";
    EXPECT_FALSE(TakeRowFigures(row, unit));
}

TEST(SearchAndPickTest, PickRatesWithTheSearchsConditions) {
    SearchWindowInputs search;
    search.cooling = {80, 67, 45, 55, 2.4, 10};
    search.altitude = 1500;
    SearchCoilState coil;
    coil.filterMedia = "Nylon";
    coil.accountFilter = true;
    engine::UnitRecord unit;
    // Heating conditions come from the unit's own record and cooling ones from the search inputs:
    // 180 must come back as EWT and 5 as maxWPD.
    unit.HW = {60, 50, 95, 70, 0, 0, "LWT", 180, 160, 1.2, 5};
    const RatingConditions conditions = PickConditions(search, coil, unit);
    EXPECT_EQ(conditions.cooling.EDB, 80);
    EXPECT_EQ(conditions.cooling.waterFlow, 2.4);
    EXPECT_EQ(conditions.heating.EWT, 180);
    EXPECT_EQ(conditions.heating.maxWPD, 5);
    EXPECT_EQ(conditions.altitude, 1500);
    EXPECT_EQ(conditions.filterMedia, "Nylon");
    EXPECT_TRUE(conditions.accountFilter);
}

} // namespace
