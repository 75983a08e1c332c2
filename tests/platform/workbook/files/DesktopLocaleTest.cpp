// A workbook written or read where the desktop's language writes numbers with a decimal comma (German,
// Turkish): the file holds its numbers with the point, byte for byte as under C, and reading takes them so.
// The C library's locale itself is that of the desktop here, as the toolkit sets it when the program starts.

#include "WorkbookFiles.h"

#include "tests/fixtures/DesktopLocaleFiles.h"
#include "tests/platform/workbook/hostile/HostileWorkbooks.h"

#include "platform/runtime/Dates.h"
#include "platform/workbook/WorkbookCopy.h"
#include "platform/workbook/WorkbookReader.h"
#include "platform/workbook/XlsxWriter.h"

#include <cstdio>

namespace selvane::workbook {
namespace {

using selvane::testing::DecimalSign;
using selvane::testing::DesktopLocale;
using selvane::testing::DifferingParts;
using testing::ExpectSameWorkbook;
using testing::FixtureFolder;

// A sheet of the decimals a report holds: figures, a single, a formula with a decimal, column widths, row
// heights, margins, a font size and a picture's place and size.
Workbook DecimalsWorkbook() {
    Workbook book;
    Sheet& sheet = book.AddSheet("Schedule");
    sheet.SetNumber(ParseAddress("A1"), 26.7);
    sheet.SetNumber(ParseAddress("B1"), 0.359);
    sheet.SetNumber(ParseAddress("C1"), -1.5e-7);
    sheet.SetNumber(ParseAddress("D1"), 1234567.891);
    sheet.SetSingle(ParseAddress("E1"), 0.85f);
    sheet.Enter("F1", "=A1*0.85");
    sheet.Format("A1:F1", {.numberFormat = "0.00", .fontSize = 10.5});
    sheet.SetColumnWidth("A:A", 13.711);
    sheet.SetColumnWidth("B:C", 40.711);
    sheet.SetRowHeight(1, 15.75);
    sheet.SetRowHeight(2, 4, 12.75);
    PageSetup& page = sheet.Page();
    page.leftMargin = 0.4;
    page.topMargin = 0.5;
    page.headerMargin = 0.25;
    page.scale = 85;
    Picture logo = LoadPicture(FixtureFolder() / "logo.png");
    logo.anchor = ParseAddress("B3");
    logo.offsetX = 4.5;
    logo.width = 110.25;
    logo.height = 35.5;
    sheet.AddPicture(logo);
    return book;
}

class DesktopLocaleTest : public testing::TemporaryFolderTest,
                          public ::testing::WithParamInterface<const char*> {};

TEST_P(DesktopLocaleTest, WorkbookIsWrittenAndReadWithThePoint) {
    const Workbook book = DecimalsWorkbook();
    const auto underC = Folder() / "c.xlsx";
    const auto underDesktop = Folder() / "desktop.xlsx";
    SaveXlsx(book, underC);
    {
        const DesktopLocale desktop(GetParam());
        ASSERT_EQ(DecimalSign(), ","); // the C library writes "26,7" here
        SaveXlsx(book, underDesktop);
        SCOPED_TRACE("read under the desktop's locale");
        ExpectSameWorkbook(book, ReadWorkbook(underC));
    }
    EXPECT_EQ(DifferingParts(underC, underDesktop), std::vector<std::string>{});
    ExpectSameWorkbook(book, ReadWorkbook(underDesktop));
}

// Numbers in the XML as other programs write them: attributes, a date cell with a fraction of a second.
TEST_P(DesktopLocaleTest, NumbersOfAnotherProgramAreReadWithThePoint) {
    const auto file = Folder() / "other.xlsx";
    testing::WriteZip(file,
                      testing::WorkbookParts(
                          {R"(<cols><col min="1" max="2" width="13.5703125" customWidth="1"/></cols>)"
                           R"(<sheetData><row r="1" ht="15.75" customHeight="1">)"
                           R"(<c r="A1"><v>26.7</v></c><c r="B1"><v>-2.5E-3</v></c>)"
                           R"(<c r="C1" t="d"><v>2025-03-12T08:30:00.5</v></c>)"
                           R"(<c r="D1" t="d"><v>2025-03-12</v></c></row></sheetData>)"
                           R"(<pageMargins left="0.4" right="+0.7" top=" 0.5" bottom="0.75" header="0.3")"
                           R"( footer="0.3"/>)"}));
    const Workbook underC = ReadWorkbook(file);
    const DesktopLocale desktop(GetParam());
    const Workbook read = ReadWorkbook(file);
    ExpectSameWorkbook(underC, read);

    const Sheet& sheet = read.ActiveSheet();
    EXPECT_EQ(sheet.ValueAt("A1").Number(), 26.7);
    EXPECT_EQ(sheet.ValueAt("B1").Number(), -2.5E-3);
    const double day = rt::DateSerial(2025, 3, 12);
    EXPECT_DOUBLE_EQ(sheet.ValueAt("C1").Number().value_or(0), day + (8 * 3600 + 30 * 60 + 0.5) / 86400);
    EXPECT_EQ(sheet.ValueAt("D1").Number(), day);
    EXPECT_EQ(sheet.RowHeight(1), 15.75);
    EXPECT_EQ(sheet.Page().leftMargin, 0.4);
    EXPECT_EQ(sheet.Page().rightMargin, 0.7);
    EXPECT_EQ(sheet.Page().topMargin, 0.5);
}

// The marked copies of an engineer's input sheet, .xlsx (patched) and .xls (written whole): read, marked and
// saved on the desktop as under C.
TEST_P(DesktopLocaleTest, MarkedCopiesOfInputSheetsAreWrittenAsUnderC) {
    for (const char* input : {"InputSheet.xlsx", "InputSheet.xls"}) {
        SCOPED_TRACE(input);
        selvane::testing::ExpectWrittenAsUnderC(GetParam(), [&] {
            WorkbookCopy copy(FixtureFolder() / input);
            Sheet& units = copy.Book().ActiveSheet();
            units.Format("D8", {.fill = Color::Rgb(0xFF, 0, 0)});
            units.SetNumber(ParseAddress("O8"), 2.5);
            units.SetText(ParseAddress("Q8"), "Saved");
            return copy.SaveAsNew(Folder(), "Marked");
        });
    }
}

// Cell references with small letters, in a formula of a sheet or a name, are read as under C: the upper case
// of "i" is "I" on a Turkish desktop too, whose C library keeps "i" as it is.
TEST_P(DesktopLocaleTest, SmallLettersOfCellReferencesAreReadAsUnderC) {
    const DesktopLocale desktop(GetParam());
    EXPECT_EQ(ParseAddress("i5"), MakeAddress(5, 9));
    EXPECT_EQ(ColumnNumber("ai"), 35u);
    Sheet sheet("Units");
    sheet.SetNumber(ParseAddress("I1"), 2);
    sheet.SetNumber(ParseAddress("I2"), 3.5);
    sheet.Enter("A1", "=sum(i1:i2)");
    sheet.Recalculate();
    EXPECT_EQ(sheet.ValueAt("A1").Number(), 5.5);
    EXPECT_EQ(sheet.Find(ParseAddress("A1"))->formula, "SUM(I1:I2)");
}

INSTANTIATE_TEST_SUITE_P(Desktops, DesktopLocaleTest,
                         ::testing::Values(selvane::testing::kGermanDesktop,
                                           selvane::testing::kTurkishDesktop),
                         [](const auto& info) { return std::string(info.param).substr(0, 2); });

} // namespace
} // namespace selvane::workbook
