// The valve submittal sheet of the details rows, written and read back from its package.
#include "ValveUnits.h"

#include "accessories/controls/PressureDropCaption.h"
#include "accessories/controls/SubmittalSheet.h"
#include "accessories/controls/ValveSelection.h"

#include "platform/workbook/WorkbookReader.h"
#include "reports/ReportError.h"
#include "tests/fixtures/DesktopLocaleFiles.h"
#include "tests/fixtures/ReportFolderFixture.h"
#include "tests/reports/package/PackageParts.h"

#include <gtest/gtest.h>

namespace selvane::accessories {
namespace {

namespace fs = std::filesystem;

// Turns valve rows into a submittal workbook, then opens the saved file again and checks its
// cells, frame, logo and protection. ThreeRows selects the rows from the valve database, Write
// passes them to ValveSubmittalSheet and saves under the project name "Tower A", and ReadPackage
// gives the tests the stored cells. The order is fixed by the file: it has to be saved before
// either reader can open it. Row 4 holds the headings, data starts in row 5, and the frame runs
// one row past the data, so the expected positions follow from the number of rows.
class SubmittalSheetTest : public testing::ReportFolderFixture {
protected:
    static std::vector<ValveRow> ThreeRows() {
        db::Connection valves;
        db::OpenConnection(valves, fs::path(SELVANE_PROGRAM_DIR) / "Valve.mdb");
        return SelectValves(testing::ThreeUnits(), valves, {"2 - Way", "On-Off"}).rows;
    }
    // Saves the rows under the given caption and returns the path that Save reports. The name is
    // checked here, so each test that writes through this helper also verifies that "Tower A"
    // becomes "Tower A Valve Submittal Sheet.xlsx" in the reports folder.
    fs::path Write(const std::vector<ValveRow>& rows, const std::string& pressureDropCaption = "kPa") {
        const fs::path file = ValveSubmittalSheet(rows, pressureDropCaption, ProgramFolder()).Save("Tower A");
        EXPECT_EQ(file, ReportsFolder() / "Tower A Valve Submittal Sheet.xlsx");
        return file;
    }
};

// Builds a cell address from a single column letter and a one-based row: 'B' and 5 give "B5". One
// character can't name a column past Z, which is enough for A to M here.
std::string At(char column, int row) {
    return std::string(1, column) + std::to_string(row);
}

// The block from A4 to L<last> has every edge thin; the cells around it have none.
void ExpectFramed(const testing::PackageSheet& sheet, int last) {
    for (int row = 4; row <= last; ++row) {
        for (char column = 'A'; column <= 'L'; ++column) {
            const testing::PackageBorders& borders = sheet.Cell(At(column, row)).borders;
            EXPECT_EQ(borders.left, "thin") << At(column, row);
            EXPECT_EQ(borders.right, "thin") << At(column, row);
            EXPECT_EQ(borders.top, "thin") << At(column, row);
            EXPECT_EQ(borders.bottom, "thin") << At(column, row);
        }
    }
    // The outside is probed on edges that no framed cell shares. The left edge of A in the next
    // row and the right edge of M5 belong to cells outside the block, whereas the left edge of M5
    // would coincide with the right edge of L5.
    EXPECT_EQ(sheet.Cell(At('A', last + 1)).borders.left, "");
    EXPECT_EQ(sheet.Cell("M5").borders.right, "");
}

TEST_F(SubmittalSheetTest, ARowPerUnitUnderTheHeadingsFramedAndProtected) {
    const std::vector<ValveRow> rows = ThreeRows();
    const fs::path file = Write(rows);
    const testing::PackageWorkbook package = testing::ReadPackage(file);
    ASSERT_EQ(package.sheets.size(), 1u);
    const testing::PackageSheet& sheet = package.Sheet("Summary");

    const char* headings[] = {"S.No.",     "Unit Tag",  "Valve",    "Size", "KV",  "PD [kPa]",
                              "Close-Off", "Authority", "Actuator", "Type", "Qty", "Price"};
    for (int c = 0; c < 12; ++c) {
        EXPECT_EQ(sheet.Cell(At(static_cast<char>('A' + c), 4)).text, headings[c]);
    }
    // Data row r sits in sheet row 5 + r. The fields of a ValveRow stand in the same order as the
    // sheet's columns, so a column letter minus 'A' is the field index: 'D' gives 3. Moving a
    // field or a column breaks this pairing.
    for (int r = 0; r < 3; ++r) {
        const int row = 5 + r;
        EXPECT_DOUBLE_EQ(sheet.Cell(At('A', row)).number, r + 1);
        EXPECT_EQ(sheet.Cell(At('B', row)).text, rows[r][kUnitTag]);
        EXPECT_EQ(sheet.Cell(At('C', row)).text, rows[r][kValve]);
        EXPECT_EQ(sheet.Cell(At('I', row)).text, "AT230-OF-100N");
        EXPECT_EQ(sheet.Cell(At('J', row)).text, "On-Off");
        for (const char column : {'D', 'E', 'F', 'G', 'H', 'K', 'L'}) {
            const testing::PackageCell& cell = sheet.Cell(At(column, row));
            EXPECT_EQ(cell.type, 'n') << At(column, row);
            // std::stod stops at trailing blanks, so "0.58  " compares as 0.58. It throws on an
            // empty text, so this loop needs rows whose units all got a valve.
            EXPECT_DOUBLE_EQ(cell.number, std::stod(rows[r][static_cast<std::size_t>(column - 'A')]))
                << At(column, row);
        }
    }
    EXPECT_DOUBLE_EQ(sheet.Cell("E5").number, 4);    // "4.00", a first pick
    EXPECT_DOUBLE_EQ(sheet.Cell("H5").number, 0.58); // "0.58  "
    EXPECT_DOUBLE_EQ(sheet.Cell("L7").number, 69);
    // Row 8 is the empty row after the three data rows 5 to 7; it stays without values but lies
    // inside the frame, hence the 8 passed below.
    for (char column = 'A'; column <= 'M'; ++column) {
        EXPECT_FALSE(sheet.Cell(At(column, 8)).hasValue) << column;
    }
    ExpectFramed(sheet, 8);
    EXPECT_EQ(sheet.columnWidths.count(1), 0u);
    EXPECT_EQ(sheet.columnWidths.count(12), 0u);
    EXPECT_EQ(sheet.columnWidths.count(2), 1u);
    EXPECT_TRUE(sheet.showGridlines);
    EXPECT_FALSE(sheet.landscape);
    ASSERT_EQ(sheet.pictures.size(), 1u);
    EXPECT_EQ(sheet.pictures[0].column, 0);
    EXPECT_EQ(sheet.pictures[0].row, 0);
    // The picture's size is kept in whole pixels (0.75 pt).
    EXPECT_NEAR(sheet.pictures[0].widthPoints, 110, 0.75);
    // At 0.75 pt a pixel, 30 pt is exactly 40 pixels, while the width of 110 pt is 146.67 pixels
    // and can only be stored as 109.5 or 110.25 pt.
    EXPECT_NEAR(sheet.pictures[0].heightPoints, 30, 0.75);

    const workbook::Workbook book = workbook::ReadWorkbook(file);
    EXPECT_TRUE(book.SheetAt(0).Protection().enabled);
    EXPECT_EQ(book.SheetAt(0).Protection().passwordHash, 0);
}

// Without valve rows: the headings, one empty row, framed.
// On a German or Turkish desktop the sheet is written as under C: its Kv values, pressure drops, widths and
// margins with the point.
TEST_F(SubmittalSheetTest, WrittenAsUnderCOnADecimalCommaDesktop) {
    // Selected once, outside the callback, so the callback does nothing but build and save the
    // sheet.
    const std::vector<ValveRow> rows = ThreeRows();
    for (const char* desktop : {testing::kGermanDesktop, testing::kTurkishDesktop}) {
        testing::ExpectWrittenAsUnderC(
            desktop, [&] { return ValveSubmittalSheet(rows, "kPa", ProgramFolder()).Save("Tower A"); });
    }
}

TEST_F(SubmittalSheetTest, NoRowsGiveTheHeadingsAndAnEmptyRow) {
    // Held by value because the package it comes from is a temporary that ends with this
    // statement; a reference into it would dangle.
    const testing::PackageSheet sheet = testing::ReadPackage(Write({})).Sheet("Summary");
    EXPECT_EQ(sheet.Cell("A4").text, "S.No.");
    EXPECT_FALSE(sheet.Cell("A5").hasValue);
    ExpectFramed(sheet, 5);
}

// The pressure drops are written as the unit stores them, under the caption they are stored in; the
// close-off pressure is the valve's, in kPa, whatever the project's units.
struct CaptionCase {
    const char* name;
    testing::PlannedValveUnit unit;
    const char* heading;
    double figure;
};

// The base fixture is already a test class, so only the parameter interface is added;
// TestWithParam would bring in a second test base.
class SubmittalCaptionTest : public SubmittalSheetTest, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(SubmittalCaptionTest, HeadsThePressureDropsWithTheirCaption) {
    const CaptionCase& c = GetParam();
    const std::vector<engine::UnitRecord> units{testing::ValveUnit(c.unit)};
    db::Connection valves;
    db::OpenConnection(valves, fs::path(SELVANE_PROGRAM_DIR) / "Valve.mdb");
    const std::vector<ValveRow> rows = SelectValves(units, valves, {"2 - Way", "On-Off"}).rows;
    // With empty defaults the caption has to come from the rows or the units. "kPa" is also the
    // answer when nothing names a caption, so it is the Imperial case that shows a unit's caption
    // reaching the heading.
    const testing::PackageSheet sheet =
        testing::ReadPackage(Write(rows, PressureDropCaption(rows, units, ""))).Sheet("Summary");
    EXPECT_EQ(sheet.Cell("F4").text, c.heading);
    EXPECT_EQ(sheet.Cell("F5").type, 'n');
    EXPECT_DOUBLE_EQ(sheet.Cell("F5").number, c.figure);
    EXPECT_EQ(sheet.Cell("G4").text, "Close-Off");
}

INSTANTIATE_TEST_SUITE_P(
    Projects, SubmittalCaptionTest,
    ::testing::Values(CaptionCase{"International", {.flow = 0.19, .pressureDrop = 20.5}, "PD [kPa]", 20.5},
                      CaptionCase{"Imperial",
                                  {.speed = "HIGH",
                                   .flow = 3.0,
                                   .flowCaption = "USgpm",
                                   .pressureDrop = 5.32,
                                   .pressureDropCaption = "ft.wg"},
                                  "PD [ft.wg]",
                                  5.32}),
    [](const ::testing::TestParamInfo<CaptionCase>& info) { return std::string(info.param.name); });

// A tag or a part number that reads as a number or a formula stays the text the window shows.
TEST_F(SubmittalSheetTest, NamesStayTexts) {
    // The tags are replaced after the selection, so only the writing is tested. Stored as a
    // number, "0012" would lose its zeros; stored as a formula, "=1+1" would show 2.
    std::vector<ValveRow> rows = ThreeRows();
    rows[0][kUnitTag] = "0012";
    rows[1][kUnitTag] = "=1+1";
    const testing::PackageSheet sheet = testing::ReadPackage(Write(rows)).Sheet("Summary");
    EXPECT_EQ(sheet.Cell("B5").text, "0012");
    EXPECT_EQ(sheet.Cell("B6").text, "=1+1");
    EXPECT_EQ(sheet.Cell("B6").formula, "");
}

TEST_F(SubmittalSheetTest, MissingLogoWritesNothing) {
    fs::remove(ProgramFolder() / "RuviDIR.uro");
    // Save is never called: the constructor itself throws when the logo is gone, and by then it
    // must not have created the reports folder.
    EXPECT_THROW(ValveSubmittalSheet(ThreeRows(), "kPa", ProgramFolder()), reports::ReportError);
    EXPECT_FALSE(fs::exists(ReportsFolder()));
}

} // namespace
} // namespace selvane::accessories
