// Where the unit rows of an input sheet end, for the check and the walk alike, and the texts of cells as
// their input boxes take them.
#include "selection/inputsheet/InputSheet.h"

#include "InputSheetFixture.h"
#include "selection/inputsheet/SheetCheck.h"
#include "selection/inputsheet/SheetLimits.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace selvane::selection::testing {
namespace {

using workbook::MakeAddress;

// A sheet of unit rows from 7; a row is changed by its cells (an empty value empties a cell), and the check
// reports the rows it checked.
struct EndCase {
    const char* name;
    int unitRows;                                                // full rows from row 7
    std::vector<std::pair<std::uint32_t, CellList>> changedRows; // rows changed after them
    std::vector<std::uint32_t> checkedRows;
    const char* endNote = ""; // how the note in column R of the row that ends them ends; "" for none
};
void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.name;
}

class SheetEndTest : public InputSheetFixture, public ::testing::WithParamInterface<EndCase> {};

TEST_P(SheetEndTest, TheCheckStopsAtTheFirstRowThatEndsTheSheet) {
    const EndCase& c = GetParam();
    WriteDefaults(ImperialDefaults());
    const SheetCheckSetup setup = ReadSheetCheckSetup(Folder(), kProject, "°F", "U");
    workbook::Sheet sheet("Units");
    for (int unit = 0; unit < c.unitRows; ++unit) {
        PutImperialRow(sheet, kFirstUnitRow + static_cast<std::uint32_t>(unit));
    }
    for (const auto& [row, cells] : c.changedRows) {
        if (!sheet.Find(MakeAddress(row, kTagColumn))) {
            PutImperialRow(sheet, row);
        }
        for (const auto& [column, value] : cells) {
            sheet.SetValue(MakeAddress(row, column), value);
        }
    }
    std::vector<std::uint32_t> checked;
    const SheetCheckResult result =
        ValidateInputSheet(sheet, setup.setting, [&checked](std::uint32_t row) { checked.push_back(row); });
    EXPECT_EQ(checked, c.checkedRows);
    EXPECT_EQ(result.lastRowChecked, c.checkedRows.empty() ? 0 : c.checkedRows.back());
    // The check ends where the walk ends: at the first row that ends the sheet, row 7 too.
    const std::uint32_t end = kFirstUnitRow + static_cast<std::uint32_t>(c.checkedRows.size());
    EXPECT_TRUE(EndsSheet(sheet, end));
    for (std::uint32_t row = kFirstUnitRow; row < end; ++row) {
        EXPECT_FALSE(EndsSheet(sheet, row)) << row;
    }
    const std::string said = sheet.ValueAt(MakeAddress(end, kReasonColumn)).ToText();
    EXPECT_TRUE(said.ends_with(c.endNote)) << said;
    EXPECT_EQ(said.empty(), std::string(c.endNote).empty()) << said;
    EXPECT_EQ(result.notes.size(), said.empty() ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SheetEndTest,
    ::testing::Values(
        // An empty row 7 ends the rows, as it ends the walk; column R says what it leaves unread.
        EndCase{"EmptyRowSeven", 0, {}, {}},
        EndCase{"EmptyRowSevenWithRowsBelow", 0, {{8, {}}, {9, {}}}, {}, "do not read rows 8 to 9 below it."},
        EndCase{"ThreeRows", 3, {}, {7, 8, 9}},
        // D and L empty but H set: the row is a unit row, checked here and walked later.
        EndCase{"DutyWithoutAirFlowOrWater",
                2,
                {{9, {{kAirFlowColumn, kEmpty}, {kEnteringWaterColumn, kEmpty}}}},
                {7, 8, 9}},
        EndCase{"SensibleDutyOnly",
                1,
                {{8, {{kAirFlowColumn, kEmpty}, {kTotalDutyColumn, kEmpty}, {kEnteringWaterColumn, kEmpty}}}},
                {7, 8}},
        // Text that starts with no number reads 0; text that starts with one does not end the rows.
        EndCase{"TextWithoutNumbersEnds",
                1,
                {{8,
                  {{kAirFlowColumn, Txt("n/a")},
                   {kTotalDutyColumn, Txt("-")},
                   {kSensibleDutyColumn, kEmpty},
                   {kEnteringWaterColumn, Txt("tbc")}}}},
                {7}},
        EndCase{"NumberFollowedByText", 1, {{8, {{kAirFlowColumn, Txt("450 cfm")}}}}, {7, 8}},
        EndCase{"ZerosEnd",
                2,
                {{9,
                  {{kAirFlowColumn, Num(0)},
                   {kTotalDutyColumn, Num(0)},
                   {kSensibleDutyColumn, kEmpty},
                   {kEnteringWaterColumn, Txt("0 F")}}}},
                {7, 8}},
        // Rows after the first end are not reached, whatever they hold.
        EndCase{"RowsAfterAGap", 2, {{10, {}}, {11, {}}}, {7, 8}, "do not read rows 10 to 11 below it."}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

TEST(InputSheetTest, CellsReadAsTheirBoxesTakeThem) {
    workbook::Sheet sheet("Units");
    sheet.SetNumber(MakeAddress(7, kAirFlowColumn), 450);
    sheet.SetNumber(MakeAddress(7, kEspColumn), 0.1 + 0.2);
    sheet.SetNumber(MakeAddress(7, kDryBulbColumn), 26.7);
    sheet.SetText(MakeAddress(7, kRangeColumn), "ce ");
    EXPECT_EQ(CellText(sheet, 7, kAirFlowColumn), "450");
    EXPECT_EQ(CellText(sheet, 7, kEspColumn), "0.3");
    EXPECT_EQ(CellText(sheet, 7, kDryBulbColumn), "26.7");
    EXPECT_EQ(CellText(sheet, 7, kRangeColumn), "ce ");
    EXPECT_EQ(CellText(sheet, 7, kWetBulbColumn), "");
    sheet.SetText(MakeAddress(7, kAirFlowColumn), "1e999");
    EXPECT_FALSE(EndsSheet(sheet, 7));
}

TEST(InputSheetTest, SavedIsReadTrimmedAndWrittenAsItStands) {
    workbook::Sheet sheet("Units");
    sheet.SetText(MakeAddress(7, kSavedColumn), " Saved ");
    sheet.SetText(MakeAddress(8, kSavedColumn), "saved");
    EXPECT_TRUE(IsSaved(sheet, 7));
    EXPECT_FALSE(IsSaved(sheet, 8));
    EXPECT_FALSE(IsSaved(sheet, 9));
    MarkSaved(sheet, 9);
    EXPECT_EQ(sheet.ValueAt("Q9"), Txt("Saved"));
}

} // namespace
} // namespace selvane::selection::testing
