#include "WorkbookFiles.h"

#include "tests/platform/workbook/hostile/HostileWorkbooks.h"

#include "platform/runtime/Dates.h"
#include "platform/workbook/WorkbookReader.h"

#include <ostream>
#include <utility>
#include <vector>

namespace selvane::workbook {
namespace {

using testing::FixtureFolder;

class DateCellsTest : public testing::TemporaryFolderTest {};

// Cells that hold a date as text (t="d"): the day number of the date and time, also of an hour no day has;
// a text that begins with no date stays a text.
TEST_F(DateCellsTest, AreReadAsTheirDayNumbers) {
    const auto file = Folder() / "dates.xlsx";
    testing::WriteZip(file,
                      testing::WorkbookParts({R"(<sheetData><row r="1">)"
                                              R"(<c r="A1" t="d"><v>2025-03-12</v></c>)"
                                              R"(<c r="B1" t="d"><v>2025-03-12T08:30:00.5</v></c>)"
                                              R"(<c r="C1" t="d"><v>2025-03-12T2147483647:00:00</v></c>)"
                                              R"(<c r="D1" t="d"><v>12 March</v></c>)"
                                              R"(</row></sheetData>)"}));
    const Workbook book = ReadWorkbook(file);
    const Sheet& sheet = book.ActiveSheet();
    const double day = rt::DateSerial(2025, 3, 12);
    EXPECT_EQ(sheet.ValueAt("A1").Number(), day);
    EXPECT_DOUBLE_EQ(sheet.ValueAt("B1").Number().value_or(0), day + (8 * 3600 + 30 * 60 + 0.5) / 86400);
    EXPECT_DOUBLE_EQ(sheet.ValueAt("C1").Number().value_or(0), day + 2147483647.0 / 24);
    EXPECT_EQ(sheet.ValueAt("D1").Text(), "12 March");
}

// The input sheet that a spreadsheet program saved (tests/fixtures/workbook/README.md): a merged title,
// a date, headings in row 6, an empty row 7, two unit rows, one of them marked "Saved".
void ExpectInputSheetValues(const Sheet& units) {
    EXPECT_EQ(units.ValueAt("A1").Text(), "Tower A: fan coil units");
    EXPECT_EQ(units.ValueAt("B2").Number(), rt::DateSerial(2025, 3, 12));
    EXPECT_EQ(units.ValueAt("D6").Text(), "Air Flow");
    EXPECT_EQ(units.ValueAt("Q6").Text(), "Saved");
    for (const char* cell : {"A7", "D7", "H7", "I7", "L7", "O7", "Q7"}) {
        EXPECT_TRUE(units.ValueAt(cell).IsEmpty()) << cell;
    }
    EXPECT_EQ(units.ValueAt("A8").Text(), "FCU-01");
    EXPECT_EQ(units.ValueAt("C8").Text(), "CB");
    EXPECT_EQ(units.RequireNumber(ParseAddress("D8")), 400);
    EXPECT_EQ(units.RequireNumber(ParseAddress("F8")), 80);
    EXPECT_EQ(units.RequireNumber(ParseAddress("I8")), 8.5);
    EXPECT_TRUE(units.ValueAt("J8").IsEmpty());
    EXPECT_EQ(units.RequireNumber(ParseAddress("O8")), 2);
    EXPECT_EQ(units.ValueAt("C9").Text(), "ce "); // as typed, blank and all
    EXPECT_EQ(units.ValueAt("D9").Text(), "450 cfm");
    EXPECT_EQ(units.ValueAt("Q9").Text(), "Saved");
    EXPECT_TRUE(units.ValueAt("A10").IsEmpty());
}

TEST(ReadFixturesTest, ReadsAnXlsxSavedByASpreadsheetProgram) {
    const Workbook book = ReadWorkbook(FixtureFolder() / "InputSheet.xlsx");
    ASSERT_EQ(book.SheetCount(), 2u);
    EXPECT_EQ(book.SheetAt(1).Name(), "Notes");
    const Sheet& units = book.ActiveSheet();
    EXPECT_EQ(units.Name(), "Units");
    ExpectInputSheetValues(units);
    EXPECT_EQ(units.RequireNumber(ParseAddress("H9")), 18); // a formula's value as last computed
    EXPECT_EQ(units.Find(ParseAddress("H9"))->formula, "H8*1.5");

    // Styles, merged title, widths and heights as the program saved them.
    const CellFormat title = units.FormatAt(ParseAddress("A1"));
    EXPECT_TRUE(title.font.bold);
    EXPECT_EQ(title.font.size, 14);
    EXPECT_EQ(title.font.color, Color::Rgb(0, 0, 0x80));
    EXPECT_EQ(title.fill, Color::Rgb(0xFF, 0xFF, 0x99));
    EXPECT_EQ(title.alignment.horizontal, HorizontalAlignment::Center);
    EXPECT_EQ(title.alignment.vertical, VerticalAlignment::Center);
    ASSERT_EQ(units.Merges().size(), 1u);
    EXPECT_EQ(FormatRange(units.Merges().front()), "A1:Q1");
    EXPECT_EQ(units.FormatAt(ParseAddress("B2")).numberFormat, "dd\\-mm\\-yyyy");
    EXPECT_EQ(units.FormatAt(ParseAddress("F8")).numberFormat, "0.0");
    const CellFormat heading = units.FormatAt(ParseAddress("D6"));
    EXPECT_TRUE(heading.font.bold);
    EXPECT_TRUE(heading.alignment.wrap);
    EXPECT_EQ(heading.borders.left.style, BorderStyle::Thin);
    EXPECT_EQ(heading.borders.bottom.style, BorderStyle::Thin);
    EXPECT_NEAR(units.RowHeight(1), 22.7, 0.01);
    EXPECT_NEAR(units.ColumnWidth(1), 12.0, 0.5); // 2.5 cm
    EXPECT_NEAR(units.ColumnWidth(4), 8.5, 0.5);  // 1.8 cm
}

TEST(ReadFixturesTest, ReadsTheValuesOfAnXlsSavedByASpreadsheetProgram) {
    const Workbook book = ReadWorkbook(FixtureFolder() / "InputSheet.xls");
    ASSERT_EQ(book.SheetCount(), 2u);
    EXPECT_EQ(book.ActiveSheet().Name(), "Units");
    ExpectInputSheetValues(book.RequireSheet("units"));
    EXPECT_EQ(book.ActiveSheet().RequireNumber(ParseAddress("H9")), 18); // a formula's value as last computed
    EXPECT_EQ(book.RequireSheet("Notes").ValueAt("A1").Text(),
              "Fill in one unit per row from row 7 of the sheet Units.");
}

// Input sheets saved as .xls by other spreadsheet programs (tests/fixtures/workbook/README.md): each cell
// reads as the program that wrote it shows it.
struct OtherWriterCase {
    const char* name;
    const char* file;
    std::vector<std::pair<const char*, Value>> cells; // of the active sheet
};

void PrintTo(const OtherWriterCase& c, std::ostream* os) {
    *os << c.name;
}

class XlsOfOtherWritersTest : public ::testing::TestWithParam<OtherWriterCase> {};

TEST_P(XlsOfOtherWritersTest, ReadsEveryCellAsShown) {
    const Workbook book = ReadWorkbook(FixtureFolder() / GetParam().file);
    EXPECT_EQ(book.ActiveSheet().Name(), "Units");
    for (const auto& [cell, value] : GetParam().cells) {
        EXPECT_EQ(book.ActiveSheet().ValueAt(cell), value) << cell;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, XlsOfOtherWritersTest,
    ::testing::Values(
        // Texts with a bold or a red part, in RSTRING records.
        OtherWriterCase{"GnumericRichText",
                        "RichText.xls",
                        {{"A6", Value::Text("Unit Tag")},
                         {"A7", Value::Text("FCU-10")},
                         {"B7", Value::Text("Lev \xC3\xA9"
                                            "2 ok")},
                         {"D7", Value::Text("300")},
                         {"A8", Value::Text("FCU-11")},
                         {"D8", Value::Number(400)}}},
        // ="FCU-"&ROW() filled down from A7: the first cell's text result follows the shared formula.
        OtherWriterCase{"LibreOfficeFilledFormula",
                        "FilledFormula.xls",
                        {{"A7", Value::Text("FCU-7")},
                         {"B7", Value::Text("Level 7")},
                         {"A8", Value::Text("FCU-8")},
                         {"A9", Value::Text("FCU-9")}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace selvane::workbook
