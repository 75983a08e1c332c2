// The option and special-request names of each series in their table order, the heater power read from
// the demo database, and what a missing heater row or table does.

#include "printing/content/OptionDescription.h"
#include "platform/db/Database.h"
#include "printing/content/HeaterWattage.h"
#include "tests/fixtures/ProductDatabaseFixture.h"
#include "tests/printing/fixtures/DemoSheetUnits.h"
#include "tests/printing/fixtures/UnitFlags.h"

#include <gtest/gtest.h>

#include <vector>

namespace selvane::printing {
namespace {

// Checks the option text, which OptionDescription builds by putting a comma and a name for each
// recognised flag in the order of the series' table. A DescriptionCase is turned into a UnitRecord
// by UnitWith, and the parameterised test compares the text made from that record, the region and
// the program folder. Heater names also need a power from tblheater, found by model size and
// series, so those cases depend on the demo database. The fixture at the end fills or drops tables
// in a database of its own, to test HeaterWattage directly and to see what a missing table does.
struct DescriptionCase {
    const char* name;
    const char* series;
    const char* model;
    const char* range;
    std::vector<int> options;
    std::vector<int> specialRequests;
    const char* region;
    const char* expected;
};

// Builds a record with just the fields the description needs. Flags are numbered from 1, as on the
// order form names in the cases, with options and special requests in separate lists.
engine::UnitRecord UnitWith(const DescriptionCase& c) {
    engine::UnitRecord unit;
    unit.series = c.series;
    unit.model = c.model;
    unit.range = c.range;
    // Each call passes one number and leaves the other list empty. This relies on SetFlags adding
    // to the flags already set: options {1, 2} must yield both the drain pan and the filter name.
    for (int n : c.options) {
        fixtures::SetFlags(unit, {n}, {});
    }
    for (int n : c.specialRequests) {
        fixtures::SetFlags(unit, {}, {n});
    }
    return unit;
}

// The range includes last, so OneTo(14) gives 1 to 14; a value below 1 gives an empty list. The
// cases use it to set every option or request at once, which exposes a wrong order or a stray
// name.
std::vector<int> OneTo(int last) {
    std::vector<int> numbers;
    for (int n = 1; n <= last; ++n) {
        numbers.push_back(n);
    }
    return numbers;
}

// One test body serves the three lists of cases below. Their prefixes Qbra, Qdru and OtherSeries
// keep the test names apart, so a case name such as EveryFlag may appear in more than one list.
class OptionDescriptionTest : public ::testing::TestWithParam<DescriptionCase> {};

TEST_P(OptionDescriptionTest, NamesTheSetFlagsInTableOrder) {
    const DescriptionCase& c = GetParam();
    EXPECT_EQ(OptionDescription(UnitWith(c), c.region, SELVANE_PROGRAM_DIR), c.expected);
}

// Flags can change each other's names. Option 1 alone is an extended pan; request 16 or 17 turns
// it into stainless steel without adding a second entry. Alone, 16 names a stainless pan but 17
// names nothing. Option 5 reads IP23 in region E and IP20 for U, G or an empty region. The double
// bracket after a heater is expected: "[" comes from the name, "1000 W]" from the look-up and " ]"
// from the name again, so a size without a row leaves "[ ]".
INSTANTIATE_TEST_SUITE_P(
    Qbra, OptionDescriptionTest,
    ::testing::Values(
        DescriptionCase{"DrainPanFilterFin",
                        "QBRA",
                        "08",
                        "CB",
                        {1, 2},
                        {1},
                        "U",
                        ",Extended Drain Pan,6mm Nylon Filter media,Blue Fin"},
        DescriptionCase{"Sq17MakesThePanStainless",
                        "QBRA",
                        "08",
                        "CB",
                        {1, 2},
                        {1, 17},
                        "U",
                        ",Extended Stainless Steel Drain Pan,6mm Nylon Filter media,Blue Fin"},
        DescriptionCase{"Sq16WithExtendedPanAsOrderFormPricesIt",
                        "QBRA",
                        "08",
                        "CB",
                        {1},
                        {16},
                        "U",
                        ",Extended Stainless Steel Drain Pan"},
        DescriptionCase{"Sq16Alone", "QBRA", "08", "CB", {}, {16}, "U", ",Stainless Steel Drain Pan"},
        DescriptionCase{"Sq17AloneAddsNothing", "QBRA", "08", "CB", {}, {17}, "U", ""},
        DescriptionCase{"Opt5RegionE", "QBRA", "08", "CB", {5}, {}, "E", ",IP23 50 Hz."},
        DescriptionCase{"Opt5RegionU", "QBRA", "08", "CB", {5}, {}, "U", ",IP20 50 Hz."},
        DescriptionCase{"Opt5RegionG", "QBRA", "08", "CB", {5}, {}, "G", ",IP20 50 Hz."},
        DescriptionCase{"Opt5RegionUnknown", "QBRA", "08", "CB", {5}, {}, "", ",IP20 50 Hz."},
        DescriptionCase{
            "HeaterOf1000Watts", "QBRA", "04", "CB", {}, {11}, "U", ",Heater Element 220v/50 Hz [1000 W] ]"},
        DescriptionCase{"ThreeHeatersOfOneSize",
                        "QBRA",
                        "06",
                        "VE",
                        {},
                        {11, 12, 13},
                        "U",
                        ",Heater Element 220v/50 Hz [1500 W] ],Heater Element 220v/60 Hz [1500 W] ],"
                        "Heater Element 127v/60 Hz [1500 W] ]"},
        DescriptionCase{"HeaterWithoutRowKeepsItsBrackets",
                        "QBRA",
                        "16",
                        "CB",
                        {},
                        {11},
                        "U",
                        ",Heater Element 220v/50 Hz [ ]"},
        DescriptionCase{
            "EveryFlag", "QBRA", "02", "CB", OneTo(14), OneTo(18), "E",
            ",Extended Stainless Steel Drain Pan,6mm Nylon Filter media,27mm Filter Rail,"
            "25mm Al Filter media,IP23 50 Hz.,IP20 60 Hz.,IP54 50 Hz.,IP54 60 Hz.,Blue Fin,Gold Fin,"
            "Copper Fin,6mm PE Return Plenum Insulation,Inlet Duct Flange,IP23 50 Hz,IP23 60 Hz,"
            "IP42 50 Hz,IP42 60 Hz,127v/1 Ph/60 Hz [1P20],Heater Element 220v/50 Hz [500 W] ],"
            "Heater Element 220v/60 Hz [500 W] ],Heater Element 127v/60 Hz [500 W] ],"
            "Extra Terminal Box (for Heater),Powder Coating for Casing"},
        DescriptionCase{"Nothing", "QBRA", "08", "CB", {}, {}, "U", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The same numbers mean other things here than for QBRA: request 7 makes the pan stainless, and
// request 12, a heater there, adds nothing. With option 1 the pan and the steel merge into one
// name, so EveryFlag starts with a single pan entry.
INSTANTIATE_TEST_SUITE_P(
    Qdru, OptionDescriptionTest,
    ::testing::Values(
        DescriptionCase{"ExtendedPan", "QDRU", "10", "CB", {1}, {}, "U", ",Extended Drain Pan"},
        DescriptionCase{"ExtendedPanInStainlessSteelBySq7",
                        "QDRU",
                        "10",
                        "CB",
                        {1},
                        {7},
                        "U",
                        ",Stainless St. Extended Drain Pan"},
        DescriptionCase{"Sq7Alone", "QDRU", "10", "CB", {}, {7}, "U", ",Stainless Steel Drain Pan"},
        DescriptionCase{"Sq12IsNoQdruFlag", "QDRU", "10", "CB", {1}, {12}, "U", ",Extended Drain Pan"},
        DescriptionCase{"EveryFlag", "QDRU", "12", "CB", OneTo(14), OneTo(18), "U",
                        ",Stainless St. Extended Drain Pan,25mm Al Filter media with Rail,IP54 50 Hz.,"
                        "IP54 60 Hz.,CE MARK,Blue Fin,Gold Fin,Copper Fin,"
                        "Heater Element 220v/50 Hz with Terminal Box [3000 W] ],"
                        "Heater Element 220v/60 Hz with Terminal Box [3000 W] ],Powder Coating for Casing"}),
    [](const auto& info) { return std::string(info.param.name); });

// ZOLT reads its options and ignores all 18 requests. KRVE depends on the range as well: with
// every flag set, HW names the carbon filter and both valves, CC the valves alone. A series
// without a table gives an empty text, and so does "qbra", because here the series is compared
// with its case.
INSTANTIATE_TEST_SUITE_P(
    OtherSeries, OptionDescriptionTest,
    ::testing::Values(
        DescriptionCase{
            "ZoltOptions",
            "ZOLT",
            "10",
            "CB",
            OneTo(14),
            {},
            "U",
            ",Double Insulation (12mm PE Foam),Epoxy Paint (Casing),Blue Fin,Heresite Fin,Copper Fin,"
            "Copper Header,Extended Drain Pan,Stainless Steel Drain Pan,"
            "25mm Rail Only (For 8mm Nylon Filter),8mm Nylon Filter media with rail,"
            "23mm Al Filter media with Rail,IP54 50 Hz.,IP54 60 Hz.,Electric Heater"},
        DescriptionCase{"ZoltRequestsNeverShow", "ZOLT", "10", "CB", {}, OneTo(18), "U", ""},
        DescriptionCase{"KrveHighWall", "KRVE", "06", "HW", OneTo(14), OneTo(18), "U",
                        ",Carbon Filter,2 Way Valve,3 Way Valve"},
        DescriptionCase{"KrveCassette", "KRVE", "24", "CC", OneTo(14), OneTo(18), "U",
                        ",2 Way Valve,3 Way Valve"},
        DescriptionCase{"SeriesWithoutTable", "XYZW", "10", "CB", OneTo(14), OneTo(18), "U", ""},
        DescriptionCase{"SeriesComparedExactly", "qbra", "08", "CB", {1}, {}, "U", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The District Cooling QDRU of the demo units, rated with its heater and CE mark.
TEST(OptionDescriptionDemoTest, RatedQdruNamesItsHeaterPower) {
    // The unit is picked by its position in the demo list, so the series check below stops the
    // test if that order changes, before a puzzling text mismatch.
    const engine::UnitRecord& qdru = fixtures::DemoSheetUnits()[3].unit;
    ASSERT_EQ(qdru.series, "QDRU");
    EXPECT_EQ(OptionDescription(qdru, "U", SELVANE_PROGRAM_DIR),
              ",CE MARK,Heater Element 220v/50 Hz with Terminal Box [2500 W] ]");
}

// Gives each test a product database in ProgramFolder() that Run can change, so the inserts and
// the dropped table do not touch the demo data used above.
class HeaterWattageTest : public testing::ProductDatabaseFixture {};

TEST_F(HeaterWattageTest, SizeComparedAsNumberFirstRowWins) {
    // Size 6 has two rows for QBRA, and the first, 1500, must win over 1600. The 2000.5 checks
    // that a fractional power keeps its decimal.
    Run("INSERT INTO tblheater VALUES ('QBRA', 6, 1500), ('QBRA', 6, 1600), ('QDRU', 8, 2000.5)");
    EXPECT_EQ(HeaterWattage(ProgramFolder(), "06", "QBRA"), "1500 W]");
    // The size is compared as a number and blanks are ignored, so "06" and " 6 " find the same
    // row; blanks after the series do not matter either.
    EXPECT_EQ(HeaterWattage(ProgramFolder(), " 6 ", "QBRA "), "1500 W]");
    // The look-up ignores the letter case of the series, whereas the choice of the option table
    // above does not.
    EXPECT_EQ(HeaterWattage(ProgramFolder(), "08", "qdru"), "2000.5 W]");
    // Size 8 exists for QDRU alone, so size and series must both match. A miss gives an empty
    // text, and so does "0A" below, which is no number; neither is an error.
    EXPECT_EQ(HeaterWattage(ProgramFolder(), "08", "QBRA"), "");
    EXPECT_EQ(HeaterWattage(ProgramFolder(), "0A", "QBRA"), "");
}

// A heater name without its table is a failure of the sheet, reported, not an empty power.
TEST_F(HeaterWattageTest, MissingTableIsAnError) {
    Run("DROP TABLE tblheater");
    engine::UnitRecord unit;
    unit.series = "QBRA";
    unit.model = "06";
    fixtures::SetFlags(unit, {1}, {});
    // With the pan option alone no power is needed, so the dropped table goes unnoticed and the
    // text is still complete.
    EXPECT_EQ(OptionDescription(unit, "U", ProgramFolder()), ",Extended Drain Pan");
    // Request 11 adds the first 220v/50 Hz heater name, which is what makes the description read
    // tblheater. The pan option set before stays on.
    fixtures::SetFlags(unit, {}, {11});
    // The database error must reach the caller. Catching it and printing "[ ]" would make a broken
    // database look like a size that has no heater row.
    EXPECT_THROW(OptionDescription(unit, "U", ProgramFolder()), db::DbError);
}

} // namespace
} // namespace selvane::printing
