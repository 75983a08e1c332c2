// Consolidation of a project's selected units into the order work table.

#include "reports/ConsolidateUnits.h"
#include "engine/records/ProjectFileAccess.h"
#include "platform/runtime/Text.h"
#include "reports/CoilRowsCode.h"
#include "reports/OrderSpecialRequests.h"
#include "selection/options/ModelCode.h"
#include "selection/pricing/ModelPrice.h"
#include "tests/fixtures/ProductDatabaseFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace selvane::reports {
namespace {

using engine::UnitRecord;

// Builds a selected unit that consolidation accepts as it stands, so a case states only what
// differs. The designation is passed in freely and not derived from the model or range, which lets
// a case make two units share a key or differ in it at will.
UnitRecord Unit(std::string tag, std::string series, std::string noman, std::int16_t qty = 1) {
    UnitRecord unit;
    unit.unitTag = std::move(tag);
    unit.series = std::move(series);
    unit.noman = std::move(noman);
    unit.model = "08";
    unit.Type = "Std";
    unit.range = "CB";
    unit.CoilType = "CC";
    unit.rows = 3;
    unit.qty = qty;
    unit.UnitMLP = "1200";
    unit.OptMLP = "150.5";
    unit.SQMlp = "SQ";
    unit.Hand = "Left";
    unit.ps = "220V/1P/50 Hz.";
    unit.Speed = "High";
    unit.Selected = true;
    return unit;
}

// Flags are numbered from 1, as ConsolidatedLine::Sq takes them, while the record's array starts
// at 0: flag 8 sets sq[7]. A flag of 0 would index far outside the array. The unit comes in by
// value, so the caller's copy keeps its flags.
UnitRecord WithRequests(UnitRecord unit, std::initializer_list<int> flags) {
    for (int flag : flags) unit.sq[static_cast<std::size_t>(flag - 1)] = true;
    return unit;
}

// One consolidation: the units in file order and the lines expected from them, in the order they
// come out.
struct Case {
    const char* name;
    std::vector<UnitRecord> units;
    // Per expected line: designation (trimmed), special-request text, quantity.
    std::vector<std::tuple<std::string, std::string, int>> lines;
    // Extra checks on columns the tuple leaves out. An empty function means none, so it is tested
    // before it is called.
    std::function<void(const std::vector<ConsolidatedLine>&)> more = {};
};

class ConsolidationCase : public ::testing::TestWithParam<Case> {};

// The line count is asserted first, because the loop indexes the expected list with the same k and
// would run past its end if more lines came out.
TEST_P(ConsolidationCase, GivesOneLinePerDesignationAndRequests) {
    const std::vector<ConsolidatedLine> lines = ConsolidateUnitRecords(GetParam().units);
    ASSERT_EQ(lines.size(), GetParam().lines.size());
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const auto& [noman, sqdetails, qty] = GetParam().lines[k];
        // The designation comes back padded with blanks to 38 characters: "QBRA-08" has 7, so 31
        // follow. An expected designation longer than 38 would make the unsigned count wrap round.
        EXPECT_EQ(lines[k].noman, noman + std::string(38 - noman.size(), ' ')) << k;
        EXPECT_EQ(lines[k].sqdetails, sqdetails) << k;
        EXPECT_EQ(lines[k].qty, qty) << k;
    }
    if (GetParam().more) GetParam().more(lines);
}

UnitRecord Unselected(UnitRecord unit) {
    unit.Selected = false;
    return unit;
}

// A tag of twelve NUL characters marks a record to skip, although it is selected here. A tag of
// twelve blanks is different: such a unit still counts.
UnitRecord NulTag(UnitRecord unit) {
    unit.unitTag = std::string(12, '\0');
    return unit;
}

// Four rows on a heating coil are the telling choice: a QDRU line then reads "B", not the plain
// number 4.
UnitRecord Heating(UnitRecord unit) {
    unit.CoilType = "HC";
    unit.rows = 4;
    return unit;
}

// Changes columns outside the key, so that two units still fold into one line and the case can
// tell whose price and hand the line kept.
UnitRecord Priced(UnitRecord unit, std::string unitPrice, std::string hand) {
    unit.UnitMLP = std::move(unitPrice);
    unit.Hand = std::move(hand);
    return unit;
}

// The key is the designation together with the request text. Request codes follow the order of the
// flags, joined by ", ", and equal codes are not merged: flags 11 and 12 give "SQ6, SQ6". Flags
// without a code for the series leave no gap or stray comma.
INSTANTIATE_TEST_SUITE_P(
    Units, ConsolidationCase,
    ::testing::Values(
        Case{"QbraBlueFinAndIp42", {WithRequests(Unit("A", "QBRA", "QBRA-08"), {1, 8})},
             {{"QBRA-08", "SQ1(Blue), SQ4(IP42)", 1}}},
        Case{"QbraIp42Alone", {WithRequests(Unit("A", "QBRA", "QBRA-08"), {8})}, {{"QBRA-08", "SQ4(IP42)", 1}}},
        Case{"QbraTwoHeatersGiveTheirCodeTwice", {WithRequests(Unit("A", "QBRA", "QBRA-08"), {11, 12})},
             {{"QBRA-08", "SQ6, SQ6", 1}}},
        Case{"QbraEveryFlagHasItsCode",
             {WithRequests(Unit("A", "QBRA", "QBRA-08"), {3, 4, 5, 6, 9, 10, 13, 14, 15, 16, 17, 18})},
             {{"QBRA-08", "SQ1(Copper), SQ2, SQ3, SQ4(IP23), SQ4(IP42), SQ5, SQ6, SQ6a, SQ7, SQ8, SQ9, SQ10", 1}}},
        Case{"QdruHeaterAndPowderCoating", {WithRequests(Unit("A", "QDRU", "QDRU-10"), {5, 6})},
             {{"QDRU-10", "SQ2, SQ3", 1}}},
        Case{"QdruFlagsWithoutCodeAddNothing", {WithRequests(Unit("A", "QDRU", "QDRU-10"), {2, 7, 8, 9, 14, 18})},
             {{"QDRU-10", "SQ1(Gold), SQ4, SQ5", 1}}},
        Case{"KrveAndZoltHaveNoRequestText",
             {WithRequests(Unit("A", "KRVE", "KRVE-24"), {1}), WithRequests(Unit("B", "ZOLT", "ZOLT-12"), {1})},
             {{"KRVE-24", "", 1}, {"ZOLT-12", "", 1}},
             [](const std::vector<ConsolidatedLine>& lines) {
                 // The KRVE line carries the speed, padded to six characters. The ZOLT line leaves
                 // it empty although its unit was picked with the same "High".
                 EXPECT_EQ(lines[0].sped, "High  ");
                 EXPECT_EQ(lines[1].sped, "");
             }},
        Case{"OneKeySumsWithTheFirstUnitsColumns",
             {Priced(Unit("A", "QBRA", "QBRA-08", 2), "1000", "Left"),
              Priced(Unit("B", "QBRA", "QBRA-08", 3), "2000", "Right")},
             {{"QBRA-08", "", 5}},
             [](const std::vector<ConsolidatedLine>& lines) {
                 // The quantities add up, 2 + 3 = 5, but the price and hand stay those of the
                 // first unit in the file. The second unit's "2000" and "Right" are dropped.
                 EXPECT_EQ(lines[0].UnitMLP, "1000      ");
                 EXPECT_EQ(lines[0].Hand, "Left  ");
             }},
        Case{"OtherRequestsMakeAnotherLine",
             {Unit("A", "QBRA", "QBRA-08"), WithRequests(Unit("B", "QBRA", "QBRA-08"), {4})},
             {{"QBRA-08", "", 1}, {"QBRA-08", "SQ2", 1}}},
        Case{"UnselectedAndNulTagRecordsAreSkipped",
             {Unselected(Unit("A", "QBRA", "QBRA-08", 7)), NulTag(Unit("B", "QBRA", "QBRA-08", 9)),
              Unit("            ", "QBRA", "QBRA-08", 2), UnitRecord{}},
             {{"QBRA-08", "", 2}}},
        Case{"HeatingCoilLinesKeepTheirRows", {Heating(Unit("A", "QDRU", "QDRU-10")), Unit("B", "QDRU", "QDRU-12")},
             {{"QDRU-10", "", 1}, {"QDRU-12", "", 1}},
             [](const std::vector<ConsolidatedLine>& lines) {
                 // The heating coil with 4 rows reads "B" and the cooling coil with 3 rows reads
                 // "3", so the letter tells the coil type as well as the rows.
                 EXPECT_EQ(lines[0].rows, "B");
                 EXPECT_EQ(lines[1].rows, "3");
             }},
        Case{"KeysCompareWithoutTrailingBlanksAndCase",
             {Unit("A", "QBRA", "QBRA-08"), Unit("B", "QBRA", "qbra-08   ")},
             {{"QBRA-08", "", 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A coil as picked, the code its order line must show, and the rows that code gives when read
// back. Code and rows are listed apart because reading back can lose the picked rows.
struct RowsCase {
    const char* series;
    const char* coilType;
    int rows;
    const char* code;
    int readRows; // the cooling rows the code stands for
};

// GoogleTest finds this by argument type and prints it with a failing case. The suite below has no
// name generator, so its tests are only numbered and this text tells which coil failed.
void PrintTo(const RowsCase& c, std::ostream* os) {
    *os << c.series << " " << c.coilType << " " << c.rows;
}

class CoilRows : public ::testing::TestWithParam<RowsCase> {};

// An order line carries the rows its designation names: a unit picked with 4 rows and a heating coil is a
// "B" unit, never an "A" one. The code reads back as the rows its model price row and its special requests
// are priced by (a QBRA heating coil's "A" as 3, whatever its rows).
TEST_P(CoilRows, AreThoseTheDesignationNames) {
    // "X" stands in until the real designation is composed below; the rows code is checked before
    // that and depends on the series, coil type and rows set here.
    UnitRecord unit = Unit("A", GetParam().series, "X");
    unit.CoilType = GetParam().coilType;
    unit.rows = static_cast<std::int16_t>(GetParam().rows);
    EXPECT_EQ(CoilRowsCode(unit), GetParam().code);
    // Composes the designation from the same unit, so the code inside it can be compared with the
    // one computed separately by CoilRowsCode.
    unit.noman = selection::ComposeModelCode(
        {unit.series, unit.model, unit.Type, unit.range, unit.CoilType, unit.rows, unit.ps, unit.Hand, {}},
        "U");
    std::istringstream words(unit.noman);
    const std::vector<std::string> segments{std::istream_iterator<std::string>(words), {}};
    // Counted from 0, the rows are the fifth word of a designation, but the seventh of a ZOLT one.
    // A change in the composed layout has to be followed here.
    const std::size_t rowsSegment = std::string(GetParam().series) == "ZOLT" ? 6 : 4;
    ASSERT_GT(segments.size(), rowsSegment) << unit.noman;
    EXPECT_EQ(segments[rowsSegment], GetParam().code) << unit.noman;
    // The complete round trip: the unit becomes an order line, and the line is turned back into a
    // unit for pricing. A QBRA heating coil of 4 rows becomes "A" and reads back as 3 rows, while
    // a QDRU one becomes "B" and keeps its 4. The key computed from the read-back unit must be the
    // same code again.
    const ConsolidatedLine line = ConsolidateUnitRecords({unit}).at(0);
    EXPECT_EQ(line.rows, GetParam().code);
    EXPECT_EQ(PricedUnitOf(line).rows, GetParam().readRows);
    EXPECT_EQ(selection::CoilRowsKey(PricedUnitOf(line)), GetParam().code);
}

// Both QBRA heating entries expect "A" and 3 rows, whereas QDRU and ZOLT tell 3 and 4 rows apart
// as "A" and "B".
INSTANTIATE_TEST_SUITE_P(
    Units, CoilRows,
    ::testing::Values(RowsCase{"QBRA", "CC", 3, "3", 3}, RowsCase{"QBRA", "CC", 4, "4", 4},
                      RowsCase{"QBRA", "HC", 3, "A", 3}, RowsCase{"QBRA", "HC", 4, "A", 3},
                      RowsCase{"QDRU", "CC", 3, "3", 3}, RowsCase{"QDRU", "CC", 4, "4", 4},
                      RowsCase{"QDRU", "HC", 3, "A", 3}, RowsCase{"QDRU", "HC", 4, "B", 4},
                      RowsCase{"ZOLT", "HC", 3, "A", 3}, RowsCase{"ZOLT", "HC", 4, "B", 4}));

class ConsolidateUnitsTable : public testing::ProductDatabaseFixture {
protected:
    std::filesystem::path Projects() const { return ProgramFolder() / "projects"; }

    // Record numbers in the unit file start at 1, hence k + 1. The order of the vector is the file
    // order, on which the order of lines with equal designations depends.
    void WriteUnits(const std::vector<UnitRecord>& units) const {
        std::filesystem::create_directories(Projects());
        const engine::ProjectFiles project(Projects(), "Tower");
        for (std::size_t k = 0; k < units.size(); ++k) {
            engine::WriteRecord(engine::UnitsFile(project), k + 1, units[k]);
        }
    }
};

// Units A and D share a key and give 1 + 5 = 6. B and C share a designation but not their
// requests, so they stay apart, B first as in the file. Both come before the QBRA-10 line although
// A is the first record, and the stale row is gone.
TEST_F(ConsolidateUnitsTable, ReplacesStaleRowsAndReadsBackInDesignationThenFileOrder) {
    Run("INSERT INTO tblConsolidate (model, noman, qty) VALUES ('02', 'STALE', 4)");
    WriteUnits({Unit("A", "QBRA", "QBRA-10"), WithRequests(Unit("B", "QBRA", "QBRA-08", 2), {4}),
                Unit("C", "QBRA", "QBRA-08", 3), Unit("D", "QBRA", "QBRA-10", 5)});
    db::Connection productDb;
    productDb.Open(ProgramFolder() / "FCU.dat");

    ConsolidateUnits(productDb, Projects(), "Tower");

    const std::vector<ConsolidatedLine> lines = ReadConsolidatedLines(productDb);
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines[0].sqdetails, "SQ2");
    EXPECT_EQ(lines[0].qty, 2);
    EXPECT_EQ(lines[1].sqdetails, "");
    EXPECT_EQ(lines[1].qty, 3);
    EXPECT_EQ(lines[2].qty, 6);
    EXPECT_EQ(lines[2].ps, "220V/1P/50 Hz. ");
    // The single flags survive the table too, not just the text made from them: flag 4 was set on
    // unit B and flag 5 was not.
    EXPECT_TRUE(lines[0].Sq(4));
    EXPECT_FALSE(lines[0].Sq(5));
}

// With no units there is still work to do: rows left by an earlier project must go, or they would
// be ordered under this one. Reading must not leave an empty unit file behind.
TEST_F(ConsolidateUnitsTable, MissingUnitFileEmptiesTheTableAndCreatesNothing) {
    Run("INSERT INTO tblConsolidate (model, noman, qty) VALUES ('02', 'STALE', 4)");
    std::filesystem::create_directories(Projects());
    db::Connection productDb;
    productDb.Open(ProgramFolder() / "FCU.dat");

    ConsolidateUnits(productDb, Projects(), "Tower");

    EXPECT_TRUE(ReadConsolidatedLines(productDb).empty());
    EXPECT_FALSE(std::filesystem::exists(Projects() / "Tower.fcu"));
}

// A unit file ending in a cut-off record is consolidated from its complete records, as every report takes
// them, and the message names the file.
TEST_F(ConsolidateUnitsTable, CutOffUnitFileGivesTheLinesOfItsCompleteRecords) {
    Run("INSERT INTO tblConsolidate (model, noman, qty) VALUES ('02', 'STALE', 4)");
    WriteUnits({Unit("A", "QBRA", "QBRA-10"), Unit("B", "QBRA", "QBRA-08")});
    // Keeps the first record whole and 10 bytes of the second. The survivor is therefore QBRA-10,
    // the first in the file, although QBRA-08 would sort before it.
    std::filesystem::resize_file(Projects() / "Tower.fcu", UnitRecord::kRecordLength + 10);
    db::Connection productDb;
    productDb.Open(ProgramFolder() / "FCU.dat");

    const std::string notice = ConsolidateUnits(productDb, Projects(), "Tower");

    EXPECT_NE(notice.find("\"Tower.fcu\" ends with an incomplete record (10 bytes)"), std::string::npos)
        << notice;
    const std::vector<ConsolidatedLine> lines = ReadConsolidatedLines(productDb);
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(rt::Trim(lines[0].noman), "QBRA-10");
    // A project without a unit file gives no notice, so an empty text covers both a file of
    // complete records and an absent one.
    EXPECT_EQ(ConsolidateUnits(productDb, Projects(), "Missing"), "") << "a missing file is whole";
}

} // namespace
} // namespace selvane::reports
