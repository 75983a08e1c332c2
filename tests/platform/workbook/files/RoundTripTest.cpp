/*
 * Builds workbooks in memory or reads one from a fixture, saves them as .xlsx, reads the file back
 * and compares the two. One filler lays out a sheet with formats, merges, formulas, borders,
 * pictures and protection, and two tests share it: one compares the file with the workbook built,
 * the other saves what was read a second time. The last test edits an input sheet and checks that
 * saving over its own source is refused while a copy keeps the edits. Each test works in its own
 * temporary folder.
 */
#include "WorkbookFiles.h"

#include "tests/platform/workbook/TypedEntries.h"

#include "platform/workbook/WorkbookError.h"
#include "platform/workbook/WorkbookReader.h"
#include "platform/workbook/XlsxWriter.h"

namespace selvane::workbook {
namespace {

using testing::ExpectSameWorkbook;
using testing::FixtureFolder;

class RoundTripTest : public testing::TemporaryFolderTest {};

// An order sheet as the order forms lay it out, with every feature the reports use.
void FillOrderSheet(Sheet& sheet) {
    sheet.SetShowGridlines(false);
    PageSetup& page = sheet.Page();
    page.landscape = true;
    page.paperSize = 9;
    page.fitToPages = true;
    page.leftMargin = page.rightMargin = 0.5;
    page.topMargin = page.bottomMargin = 0.25;
    page.headerMargin = page.footerMargin = 0;
    page.printArea = ParseRange("A1:W60");
    page.header = "&CQBRA Order Form";
    page.footer = "&LPage &P of &N";

    // B and G lie within A:V, so their own widths are set after the range's.
    sheet.SetColumnWidth("A:V", 7.5);
    sheet.SetColumnWidth("G:G", 10.5);
    sheet.SetColumnWidth("W:W", 18);
    sheet.SetColumnWidth("B:B", 0); // hidden
    sheet.SetRowHeight(1, 19);
    sheet.SetRowHeight(2, 15.5);
    sheet.SetRowHeight(3, 10);
    sheet.SetRowHeight(4, 26.25);
    sheet.SetRowHeight(5, 43.5);
    sheet.SetRowHeight(6, 26, 12.75);
    sheet.SetRowHeight(27, 6.75);

    // 16711680 is 0xFF0000. In BGR order the high byte is blue, so this font is blue, not red.
    sheet.Format("A1:W2", {.fontSize = 9, .fontColor = Color::FromBgr(16711680)});
    sheet.Merge("D1:G3");
    sheet.Enter("D1", " QBRA Order Form 2.0.0");
    sheet.Format("D1:G3", {.fontSize = 18,
                           .bold = true,
                           .horizontal = HorizontalAlignment::Center,
                           .vertical = VerticalAlignment::Center});
    sheet.Enter("J1", "C-104          "); // the contract number as stored, blanks and all
    sheet.Format("J1", {.bold = true, .fontColor = Color::FromBgr(0)});
    sheet.Merge("P2:Q2");
    sheet.Enter("P2", "12-03-2025"); // a date written as text stays text
    sheet.Format("P2:Q2", {.horizontal = HorizontalAlignment::Left});

    sheet.Merge("J4:L4");
    sheet.Enter("J4", "Quantity");
    sheet.Enter("J5", "L");
    // Here the text is entered before its cells are merged; D1, P2 and J4 are merged first. Both
    // orders have to keep the text.
    sheet.Enter("T4", "Options BreakUP");
    sheet.Merge("T4:W5");
    sheet.Format("A4:W5", {.fontSize = 9,
                           .bold = true,
                           .horizontal = HorizontalAlignment::Center,
                           .vertical = VerticalAlignment::Center,
                           .wrap = true});
    sheet.Enter("A28", "SQ 1                \r\nFin Protection\r\n"); // a heading with line breaks

    // One unit line with its formulas; a single-precision multiplier; list prices as typed entries.
    sheet.Enter("A6", "1");
    sheet.Enter("C6", "04");
    sheet.Enter("J6", "3");
    // The formulas feed one another: L6 is 3 + empty K6 = 3, R6 is 1000 * 0.45 = 450, S6 is 3 *
    // 450 = 1350, and S26 sums a column where only S6 is filled. The first test checks these
    // results, so changing J6, P6 or Q6 changes what it must expect.
    sheet.Enter("L6", "=sum(J6,K6)");
    sheet.Enter("M6", "1000      ");
    sheet.Enter("O6", "SQ");
    sheet.SetNumber(ParseAddress("P6"), 1000);
    // As a double, 0.45f is about 0.44999999. The file must hold 0.45 instead, or R6 would not
    // come to exactly 450.
    sheet.SetSingle(ParseAddress("Q6"), 0.45f);
    sheet.Enter("R6", "= P6* Q6");
    sheet.Enter("S6", "= L6* R6");
    sheet.Enter("T6", "   E [25]+B5 [40]+G1 [Std]");
    sheet.Enter("S26", "=sum(s6:s25)");
    sheet.SetBoolean(ParseAddress("U26"), true);
    sheet.Format("I26:S26", {.bold = true});
    // Unlocked cells stay open to typing once the sheet is protected at the end.
    sheet.Format("J6:K25", {.locked = false});
    sheet.FormatColumns("R:S", {.numberFormat = "0.00"});
    sheet.Format("E6",
                 {.numberFormat = "dd-mm-yyyy", .fontName = "Arial", .italic = true, .underline = true});
    sheet.SetNumber(ParseAddress("E6"), 45728); // 12 March 2025 as a day number
    sheet.Format("G6:H6", {.fill = Color::FromColorIndex(3), .indent = 2});
    sheet.Format(
        "W6", {.horizontal = HorizontalAlignment::Right, .vertical = VerticalAlignment::Top, .shrink = true});

    // The ranges share edges, so the order counts: the heading's thin box goes on after the hair
    // lines, and the medium frame last, over the top and sides of that box.
    sheet.SetBorders("A4:W25", kInside, Border{BorderStyle::Hair, Color::Automatic()});
    sheet.SetBorders("A4:W5", kAround, Border{BorderStyle::Thin, Color::Automatic()});
    sheet.SetBorders("A4:W25", kAround, Border{BorderStyle::Medium, Color::Rgb(0x33, 0x66, 0x99)});
    sheet.SetBorders("G51:W56", kAround, Border{BorderStyle::Double, Color::Automatic()});

    // A JPEG and a PNG here and a BMP on the label sheet take three picture formats through the
    // file.
    Picture logo = LoadPicture(FixtureFolder() / "logo.jpg");
    logo.width = 110;
    logo.height = 35;
    sheet.AddPicture(logo);
    Picture hand = LoadPicture(FixtureFolder() / "logo.png");
    hand.offsetY = 725; // far below its anchor cell: the file anchors it further down
    hand.width = 240;
    hand.height = 90;
    sheet.AddPicture(hand);
    sheet.Protect();
}

// Each sheet is added before the active one, so they end up in reverse: "Label Summary" at 0,
// "QBRA3" at 1 and "QBRA2" at 2. The checks after reading rely on these positions.
TEST_F(RoundTripTest, WorkbookReadBackHoldsWhatWasWritten) {
    Workbook book;
    FillOrderSheet(book.AddSheetBeforeActive("QBRA2"));
    Sheet& second = book.AddSheetBeforeActive("QBRA3");
    second.Enter("A6", "21");
    second.Protect("PlumWXQ5813");
    Sheet& labels = book.AddSheetBeforeActive("Label Summary");
    labels.SetColumnWidth("A:T", 8);
    labels.Format("H4", {.bold = true, .wrap = true});
    labels.Enter("H4", "Quantity");
    labels.Merge("H4:H6"); // cells that did not exist
    labels.Enter("D2", " Project Name : Café Ünïcode & Söhne  ");
    Picture bitmap = LoadPicture(FixtureFolder() / "logo.bmp");
    bitmap.anchor = ParseAddress("C3");
    bitmap.offsetX = 4.5;
    bitmap.width = 100;
    bitmap.height = 30;
    labels.AddPicture(bitmap);
    // A fixed scale, where the order sheet fits to pages, so both ways of sizing a print are
    // written.
    labels.Page().scale = 85;
    // Every typed entry of the entry test, in column F of the label sheet.
    std::uint32_t row = 10;
    for (const testing::EntryCase& entry : testing::TypedEntries()) {
        labels.Enter(CellAddress{row++, 6}, entry.typed);
    }
    labels.Page().printGridlines = true;
    // The middle sheet is made active, so a reader that fell back to the first or last sheet would
    // fail the name check at the end.
    book.Activate(1);

    const auto file = Folder() / "order.xlsx";
    SaveXlsx(book, file);
    const Workbook read = ReadWorkbook(file);
    ExpectSameWorkbook(book, read);

    // The values a viewer that does not calculate shows, and the shortest decimal of a single.
    const Sheet& order = read.SheetAt(2);
    EXPECT_EQ(order.ValueAt("Q6").Number(), 0.45);
    EXPECT_EQ(order.ValueAt("R6").Number(), 450);
    EXPECT_EQ(order.ValueAt("S6").Number(), 1350);
    EXPECT_EQ(order.ValueAt("S26").Number(), 1350);
    EXPECT_EQ(order.Find(ParseAddress("R6"))->formula, "P6*Q6");
    // Protected without a password, the sheet has a hash of 0. With one, only the hash can be
    // compared, as the file does not hold the password itself.
    EXPECT_EQ(order.Protection().passwordHash, 0);
    EXPECT_EQ(read.SheetAt(1).Protection().passwordHash, SheetPasswordHash("PlumWXQ5813"));
    EXPECT_EQ(read.ActiveSheet().Name(), "QBRA3");
}

// The second file is compared with the workbook read from the first, not with the one built: what
// the reader produces must itself survive another save.
TEST_F(RoundTripTest, SavedAgainAWorkbookReadKeepsEverything) {
    Workbook book;
    FillOrderSheet(book.AddSheet("QBRA2"));
    const auto first = Folder() / "first.xlsx";
    const auto second = Folder() / "second.xlsx";
    SaveXlsx(book, first);
    const Workbook read = ReadWorkbook(first);
    SaveXlsx(read, second);
    ExpectSameWorkbook(read, ReadWorkbook(second));
}

// The input is a copy of the fixture, so the attempt to save over it cannot touch the shared file.
TEST_F(RoundTripTest, AnInputSheetReadIsSavedAsACopyWithItsMarksAndNeverOverItself) {
    const auto input = Folder() / "input.xlsx";
    std::filesystem::copy_file(FixtureFolder() / "InputSheet.xlsx", input);
    Workbook book = ReadWorkbook(input);
    Sheet& units = book.ActiveSheet();
    units.Format("D8", {.fill = Color::FromColorIndex(3)}); // a value outside its limits
    units.Enter("O9", "1");                                 // a quantity put in
    units.Enter("Q8", "Saved");
    // Taken just before the refused save; an unchanged time afterwards shows that the refusal came
    // before the file was written to.
    const auto before = std::filesystem::last_write_time(input);
    EXPECT_THROW(SaveXlsx(book, input), WorkbookError);
    EXPECT_EQ(std::filesystem::last_write_time(input), before);

    const auto copy = Folder() / "input marked.xlsx";
    SaveXlsx(book, copy);
    const Workbook read = ReadWorkbook(copy);
    ExpectSameWorkbook(book, read);
    // Color index 3, set before saving, comes back as plain red.
    EXPECT_EQ(read.ActiveSheet().FormatAt(ParseAddress("D8")).fill, Color::Rgb(0xFF, 0, 0));
    EXPECT_EQ(read.ActiveSheet().ValueAt("Q8").Text(), "Saved");
}

} // namespace
} // namespace selvane::workbook
