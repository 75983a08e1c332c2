#include "platform/runtime/NumberText.h"
#include "platform/workbook/Workbook.h"
#include "platform/workbook/WorkbookError.h"

#include <gtest/gtest.h>

#include <utility>

namespace selvane::workbook {
namespace {

TEST(WorkbookTest, AddsSheetsInFrontOfTheActiveOneAsTheOrderFormsDo) {
    Workbook book;
    book.AddSheetBeforeActive("QBRA2");
    book.AddSheetBeforeActive("QBRA3");
    book.AddSheetBeforeActive("Label Summary");
    ASSERT_EQ(book.SheetCount(), 3u);
    EXPECT_EQ(book.SheetAt(0).Name(), "Label Summary");
    EXPECT_EQ(book.SheetAt(1).Name(), "QBRA3");
    EXPECT_EQ(book.SheetAt(2).Name(), "QBRA2");
    EXPECT_EQ(book.ActiveSheet().Name(), "Label Summary");
    // A sheet added at the end leaves the active one active.
    book.AddSheet("Notes");
    EXPECT_EQ(book.ActiveSheet().Name(), "Label Summary");
    book.InsertSheet(0, "First");
    EXPECT_EQ(book.ActiveSheet().Name(), "Label Summary");
}

TEST(WorkbookTest, RefusesSheetNamesTheFileCannotHold) {
    Workbook book;
    book.AddSheet("Summary");
    for (const char* name : {"", "summary", "a/b", "a:b", "a[1]", "what?", "'quoted'", "x*",
                             "a name longer than thirty-one characters"}) {
        EXPECT_THROW(book.AddSheet(name), WorkbookError) << name;
    }
    EXPECT_NO_THROW(book.AddSheet("Containerization"));
    EXPECT_NO_THROW(book.AddSheet("Wärme & Kälte (2)"));
    EXPECT_EQ(book.FindSheet("CONTAINERIZATION"), &book.SheetAt(1));
    try {
        book.SetOrigin("input.xlsx");
        book.RequireSheet("Units");
        FAIL() << "a missing sheet was found";
    } catch (const WorkbookError& error) {
        EXPECT_STREQ(error.what(), "The workbook \"input.xlsx\" has no sheet named \"Units\".");
    }
}

// The sheets count their days as their workbook does: those it has, those added later and its copy's.
TEST(WorkbookTest, SheetsCountTheirDaysInTheWorkbooksDateSystem) {
    Workbook book;
    book.AddSheet("Units");
    EXPECT_EQ(book.SheetAt(0).Dates(), DateSystem::From1900);
    book.SetDateSystem(DateSystem::From1904);
    book.AddSheet("Notes");
    const Workbook copy = book;
    for (const Workbook* workbook : {&std::as_const(book), &copy}) {
        EXPECT_EQ(workbook->Dates(), DateSystem::From1904);
        EXPECT_EQ(workbook->SheetAt(0).Dates(), DateSystem::From1904);
        EXPECT_EQ(workbook->SheetAt(1).Dates(), DateSystem::From1904);
    }
}

TEST(SheetTest, ChangesOnlyTheGivenPropertiesOverARange) {
    Sheet sheet("Label Summary");
    sheet.Format("A4:T400", {.horizontal = HorizontalAlignment::Center});
    sheet.Format("A4:Y500", {.fontSize = 8});
    sheet.Format("d1:h1", {.bold = true, .fontColor = Color::FromBgr(16711680)});
    const CellFormat a4 = sheet.FormatAt(ParseAddress("A4"));
    EXPECT_EQ(a4.alignment.horizontal, HorizontalAlignment::Center);
    EXPECT_EQ(a4.font.size, 8);
    EXPECT_EQ(sheet.FormatAt(ParseAddress("U4")).alignment.horizontal, HorizontalAlignment::General);
    EXPECT_EQ(sheet.FormatAt(ParseAddress("A401")).font.size, 8);
    EXPECT_EQ(sheet.FormatAt(ParseAddress("A501")).font.size, 11); // below the range: the default
    EXPECT_EQ(sheet.FormatAt(ParseAddress("E1")).font.color, Color::Rgb(0, 0, 255));
    // Whole columns: the cells there and the cells written later.
    sheet.Enter("F7", "45.36");
    sheet.FormatColumns("f:f", {.numberFormat = "0.0"});
    sheet.Enter("F9", "12.25");
    EXPECT_EQ(sheet.FormatAt(ParseAddress("F7")).numberFormat, "0.0");
    EXPECT_EQ(sheet.FormatAt(ParseAddress("F9")).numberFormat, "0.0");
    EXPECT_EQ(sheet.FormatAt(ParseAddress("F7")).font.size, 8); // kept
}

TEST(SheetTest, DrawsEachEdgeOnceWhateverCellItBelongsTo) {
    Sheet sheet("Borders");
    const Border hair{BorderStyle::Hair, Color::Automatic()};
    const Border thin{BorderStyle::Thin, Color::Automatic()};
    sheet.SetBorders("A4:I9", kInside, hair);
    sheet.SetBorders("A4:I6", kAround, thin);
    sheet.SetBorders("A4:I9", kAround, thin);
    // Between rows 6 and 7 the outline of the heading block wins on both sides of the edge.
    EXPECT_EQ(sheet.FormatAt(ParseAddress("C6")).borders.bottom, thin);
    EXPECT_EQ(sheet.FormatAt(ParseAddress("C7")).borders.top, thin);
    // Inside the body the hairlines stay.
    EXPECT_EQ(sheet.FormatAt(ParseAddress("C7")).borders.bottom, hair);
    EXPECT_EQ(sheet.FormatAt(ParseAddress("C8")).borders.top, hair);
    EXPECT_EQ(sheet.FormatAt(ParseAddress("C8")).borders.right, hair);
    EXPECT_EQ(sheet.FormatAt(ParseAddress("D8")).borders.left, hair);
    EXPECT_EQ(sheet.FormatAt(ParseAddress("I8")).borders.right, thin);
    EXPECT_EQ(sheet.FormatAt(ParseAddress("A8")).borders.left, thin);
    // Nothing is drawn outside the range.
    EXPECT_EQ(sheet.Find(ParseAddress("J8")), nullptr);
    EXPECT_EQ(sheet.FormatAt(ParseAddress("C10")).borders.top, Border{});
}

TEST(SheetTest, MergesKeepTheUpperLeftValueAndGrowOverEarlierOnes) {
    Sheet sheet("Merges");
    sheet.Enter("E5", "Power Input");
    sheet.Enter("E6", "W");
    sheet.Merge("E4:E5");
    EXPECT_EQ(sheet.ValueAt("E4").Text(), "Power Input"); // the upper-left-most value moves up
    EXPECT_TRUE(sheet.ValueAt("E5").IsEmpty());
    EXPECT_EQ(sheet.ValueAt("E6").Text(), "W");
    sheet.Format("H4", {.bold = true});
    sheet.Format("H6", {.italic = true});
    sheet.Merge("H4:H6");
    EXPECT_TRUE(sheet.FormatAt(ParseAddress("H5")).font.bold);  // made with the top left format
    EXPECT_FALSE(sheet.FormatAt(ParseAddress("H6")).font.bold); // kept its own
    EXPECT_TRUE(sheet.FormatAt(ParseAddress("H6")).font.italic);
    sheet.Merge("T4:W5");
    sheet.Merge("T6:W6");
    EXPECT_EQ(sheet.Merges().size(), 4u);
    sheet.Merge("S5:T5"); // overlaps T4:W5: the area takes it in
    ASSERT_EQ(sheet.Merges().size(), 4u);
    EXPECT_EQ(FormatRange(sheet.Merges().back()), "S4:W5");
    EXPECT_EQ(FormatRange(*sheet.MergedAreaOf(ParseAddress("V5"))), "S4:W5");
    sheet.Merge("A1"); // one cell: nothing to merge
    EXPECT_EQ(sheet.Merges().size(), 4u);
    sheet.Unmerge(ParseRange("U6"));
    EXPECT_EQ(sheet.Merges().size(), 3u);
}

// Widths and formats of whole columns are kept as runs of neighbouring columns alike: a run splits where
// a change begins or ends inside it and joins its neighbours again when they become alike.
TEST(SheetTest, KeepsColumnsAsRunsOfColumnsAlike) {
    Sheet sheet("Columns");
    auto runs = [&] {
        std::string shown;
        for (const auto& [first, run] : sheet.Columns().Runs()) {
            shown += FormatRange(CellRange{{1, first}, {1, run.last}}) + "=" +
                     (run.info.width ? rt::CStr(*run.info.width) : "-") +
                     (run.info.format && run.info.format->font.bold ? "b" : "") + " ";
        }
        return shown;
    };
    sheet.SetColumnWidth("A:XFD", 20);
    EXPECT_EQ(runs(), "A1:XFD1=20 ");
    sheet.SetColumnWidth("C:D", 5);
    sheet.FormatColumns("D:F", {.bold = true});
    EXPECT_EQ(runs(), "A1:B1=20 C1=5 D1=5b E1:F1=20b G1:XFD1=20 ");
    EXPECT_EQ(sheet.ColumnWidth(4), 5);
    EXPECT_TRUE(sheet.FormatAt(ParseAddress("F9")).font.bold);
    EXPECT_FALSE(sheet.FormatAt(ParseAddress("G9")).font.bold);
    sheet.SetColumnWidth("C:D", 20);
    sheet.FormatColumns("D:F", {.bold = false});
    EXPECT_EQ(runs(), "A1:C1=20 D1:F1=20 G1:XFD1=20 "); // a format made plain still is a format
    sheet.SetColumnWidth(ColumnSpan{kMaxColumns, kMaxColumns}, 0);
    EXPECT_EQ(sheet.ColumnWidth(kMaxColumns), 0);
    EXPECT_EQ(sheet.ColumnWidth(kMaxColumns - 1), 20);
}

TEST(SheetTest, FindsTheCurrentRegionOfACell) {
    Sheet sheet("Label Summary");
    // An empty sheet: every cell is its own region (so the loop over columns 1 to 20 sets each column).
    EXPECT_EQ(FormatRange(sheet.CurrentRegion(ParseAddress("C1"))), "C1");
    sheet.Enter("D1", "QBRA FAN COIL UNITS LABEL SHEET");
    sheet.Enter("D2", " Project Name : Tower A");
    sheet.Enter("A4", "S.No");
    EXPECT_EQ(FormatRange(sheet.CurrentRegion(ParseAddress("E1"))), "D1:E2");
    EXPECT_EQ(FormatRange(sheet.CurrentRegion(ParseAddress("C1"))), "C1:D2");
    EXPECT_EQ(FormatRange(sheet.CurrentRegion(ParseAddress("B1"))), "B1"); // two columns away: alone
    sheet.Enter("C3", "x"); // a diagonal neighbour joins the block
    EXPECT_EQ(FormatRange(sheet.CurrentRegion(ParseAddress("E1"))), "C1:E3");
}

TEST(SheetTest, FitsColumnsToWhatTheyShow) {
    Sheet sheet("Fit");
    sheet.Enter("C7", "QBRA04 CB ST 3 X G1 A5 220-240V~50Hz L/R");
    sheet.Enter("C8", "short");
    sheet.Enter("G7", "12.25");
    sheet.FormatColumns("G:G", {.numberFormat = "0.0"});
    sheet.Enter("H4", "A heading merged over two columns");
    sheet.Merge("H4:I4");
    sheet.SetColumnWidth("D:D", 30);
    sheet.AutofitColumns("C:C");
    sheet.AutofitColumns("D:D");
    sheet.AutofitColumns("G:G");
    sheet.AutofitColumns("H:H");
    EXPECT_GT(sheet.ColumnWidth(3), 38);
    EXPECT_LT(sheet.ColumnWidth(3), 45);
    EXPECT_EQ(sheet.ColumnWidth(4), kDefaultColumnWidth); // nothing in it
    EXPECT_LT(sheet.ColumnWidth(7), 6);                   // "12.3"
    EXPECT_EQ(sheet.ColumnWidth(8), kDefaultColumnWidth); // merged texts do not count
    sheet.SetColumnWidth("B:B", 0);
    EXPECT_EQ(sheet.ColumnWidth(2), 0);
    EXPECT_THROW(sheet.SetColumnWidth("B:B", -1), WorkbookError);
    EXPECT_THROW(sheet.SetRowHeight(3, 500), WorkbookError);
}

TEST(SheetTest, PlacesPicturesByTheColumnWidthsAndRowHeights) {
    Sheet sheet("Pictures");
    sheet.SetRowHeight(1, 19);
    sheet.SetRowHeight(4, 26.25);
    sheet.SetColumnWidth("A:A", 7.5);
    Picture picture;
    picture.anchor = ParseAddress("B3");
    picture.offsetX = 3;
    picture.offsetY = 1.5;
    // Column A: 58 pixels; rows 1 and 2: 25 + 20 pixels, at 4 pixels to 3 points.
    const auto [left, top] = sheet.PicturePosition(picture);
    EXPECT_DOUBLE_EQ(left, 58 * 0.75 + 3);
    EXPECT_DOUBLE_EQ(top, 45 * 0.75 + 1.5);
}

} // namespace
} // namespace selvane::workbook
