/*
 * Stores planned units in a temporary program folder, counts them, writes the containerization
 * sheet and checks the workbook as read back from disk. Two of the tests go through Export, which
 * leaves its count in a member, so that the cells can be compared with the rows they were made
 * from. The desktop test calls the count and the export itself, because it needs them to run
 * inside the locale helper.
 */
#include "accessories/container/ContainerSheet.h"
#include "accessories/container/ContainerCount.h"

#include "platform/workbook/WorkbookReader.h"
#include "tests/accessories/container/ContainerProjects.h"
#include "tests/fixtures/BuiltProgramFiles.h"
#include "tests/fixtures/DesktopLocaleFiles.h"
#include "tests/fixtures/TemporaryFolderFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace selvane;
using namespace selvane::accessories;
using selvane::testing::PlannedUnit;

namespace {

// Also part of the expected file name and of the text in D1, where the tests spell it out.
constexpr char kProject[] = "Tower";

// A program folder with the demo product database and the company logo of the build.
class ContainerSheetTest : public selvane::testing::TemporaryFolderFixture {
protected:
    // The base comes first, since the copy goes into Folder().
    void SetUp() override {
        TemporaryFolderFixture::SetUp();
        selvane::testing::CopyBuiltProgramFiles(Folder(), {"FCU.dat", "RuviDIR.uro"});
    }

    // Counts the project as the window does and writes its sheet; returns the workbook read back.
    workbook::Workbook Export(const std::vector<PlannedUnit>& units) {
        // Units are appended and their tags start again at FCU-1 on each call, so a second Export
        // in one test would count the first call's units too.
        selvane::testing::WriteUnits(Folder(), kProject, units);
        count_ = CountProjectContainers(Folder(), kProject);
        const std::filesystem::path written = ExportContainerSheet(Folder(), kProject, count_.rows);
        // An EXPECT, because the ASSERT macros cannot be used in a function that returns a value.
        EXPECT_EQ(written, Folder() / "Reports" / "Tower Containerization Sheet.xlsx");
        return workbook::ReadWorkbook(written);
    }

    ContainerCount count_;
};

// True only for a merge of exactly this range; a larger merge that covers it does not count.
bool Merged(const workbook::Sheet& sheet, std::string_view range) {
    const workbook::CellRange wanted = workbook::ParseRange(range);
    return std::find(sheet.Merges().begin(), sheet.Merges().end(), wanted) != sheet.Merges().end();
}

// The unit file is there and holds a CC unit, but that range gets no row in the count, so the
// sheet ends with its headings.
TEST_F(ContainerSheetTest, WithoutUnitsHoldsTheTitleBlockAndHeadingsOnly) {
    const workbook::Workbook book = Export({{.range = "CC", .size = "06", .qty = 4}});
    // The workbook as a new one is set up: three sheets, the first one named and written.
    ASSERT_EQ(book.SheetCount(), 3u);
    EXPECT_EQ(book.SheetAt(1).Name(), "Sheet2");
    EXPECT_EQ(book.SheetAt(2).Name(), "Sheet3");
    EXPECT_TRUE(book.SheetAt(1).Cells().empty());
    const workbook::Sheet& sheet = book.SheetAt(0);
    EXPECT_EQ(book.ActiveIndex(), 0u);
    EXPECT_EQ(sheet.Name(), "Containerization");
    // Compared exactly, with the leading blank and the 25 trailing ones.
    EXPECT_EQ(sheet.ValueAt("D1").Text(), " PROJECT NAME : Tower" + std::string(25, ' '));
    EXPECT_EQ(sheet.ValueAt("D2").Text(), "FAN COIL UNITS CONTAINERIZATION SHEET");
    EXPECT_DOUBLE_EQ(sheet.RowHeight(1), 15);
    EXPECT_DOUBLE_EQ(sheet.RowHeight(2), 15);
    EXPECT_EQ(sheet.Pictures().size(), 1u);
    const std::vector<std::pair<const char*, const char*>> headings{{"A4", "Series"},   {"B4", "Size"},
                                                                    {"C4", "Quantity"}, {"D4", "Dimensions"},
                                                                    {"D5", "Length"},   {"E5", "Width"}};
    for (const auto& [cell, text] : headings) {
        EXPECT_EQ(sheet.ValueAt(cell).Text(), text) << cell;
        const workbook::CellFormat format = sheet.FormatAt(workbook::ParseAddress(cell));
        EXPECT_EQ(format.alignment.horizontal, workbook::HorizontalAlignment::Center) << cell;
        EXPECT_EQ(format.alignment.vertical, workbook::VerticalAlignment::Center) << cell;
        EXPECT_TRUE(format.font.bold) << cell;
        EXPECT_EQ(format.font.color, workbook::Color::Rgb(0, 0, 255)) << cell;
    }
    // Series, Size and Quantity span both heading rows; Dimensions spans the columns of Length and
    // Width below it.
    for (const char* range : {"A4:A5", "B4:B5", "C4:C5", "D4:E4"}) {
        EXPECT_TRUE(Merged(sheet, range)) << range;
    }
    // Row 6 is the first row below the headings, where a counted kind would stand.
    for (const char* cell : {"A6", "B6", "C6", "D6", "E6"}) {
        EXPECT_TRUE(sheet.ValueAt(cell).IsEmpty()) << cell;
    }
}

TEST_F(ContainerSheetTest, RowsAreTheWindowsKindsLargestFirstWithNumbers) {
    std::vector<PlannedUnit> units;
    std::int32_t stored = 0;
    const char* sizes[] = {"02", "03", "04", "05", "06", "07", "08", "10", "12", "14"};
    for (int i = 0; i < 10; ++i) {
        // Quantities run 10, 17, ... 73 and add up to 415. The sum is an int, and the braces below
        // would refuse to narrow it to the record's 16 bits.
        const auto qty = static_cast<std::int16_t>(10 + 7 * i);
        units.push_back({.range = i % 2 == 0 ? "CE" : "VC", .size = sizes[i], .qty = qty});
        stored += qty;
    }
    const workbook::Workbook book = Export(units);
    const workbook::Sheet& sheet = book.SheetAt(0);
    // Stops the test here on a mismatch, as the loop indexes ten rows.
    ASSERT_EQ(count_.rows.size(), 10u);
    double total = 0;
    for (std::uint32_t i = 0; i < 10; ++i) {
        const std::uint32_t row = 6 + i;
        const KindRow& kind = count_.rows[i];
        EXPECT_EQ(sheet.ValueAt(workbook::MakeAddress(row, 1)).Text(), BlockText(kind.block));
        EXPECT_EQ(sheet.ValueAt(workbook::MakeAddress(row, 2)).Number(), kind.size);
        EXPECT_EQ(sheet.ValueAt(workbook::MakeAddress(row, 3)).Number(), kind.quantity);
        // The count keeps pack sizes as text and the sheet as numbers. std::stod throws on an
        // empty text, so the database must hold pack sizes for the kinds used here.
        EXPECT_EQ(sheet.ValueAt(workbook::MakeAddress(row, 4)).Number(), std::stod(kind.lengthText));
        EXPECT_EQ(sheet.ValueAt(workbook::MakeAddress(row, 5)).Number(), std::stod(kind.widthText));
        total += sheet.ValueAt(workbook::MakeAddress(row, 3)).Number().value_or(0);
        for (std::uint32_t column = 1; column <= 5; ++column) {
            const workbook::CellFormat format = sheet.FormatAt(workbook::MakeAddress(row, column));
            // Only the first data row is bold and coloured; the rows after it have a plain font in
            // the automatic colour.
            EXPECT_EQ(format.font.bold, row == 6)
                << workbook::FormatAddress(workbook::MakeAddress(row, column));
            EXPECT_EQ(format.font.color.IsAutomatic(), row != 6);
        }
    }
    // The unit stored last has the largest quantity, so 73 in the first row shows that the rows
    // were reordered.
    EXPECT_EQ(sheet.ValueAt("C6").Number(), 73);
    EXPECT_EQ(total, stored);
    EXPECT_TRUE(sheet.ValueAt("A16").IsEmpty());
}

// On a German or Turkish desktop the sheet is written as under C: its pack sizes, widths, heights and margins
// with the point.
TEST_F(ContainerSheetTest, WrittenAsUnderCOnADecimalCommaDesktop) {
    // Written once, outside the lambda, as units written again would add to the quantities.
    selvane::testing::WriteUnits(
        Folder(), kProject,
        {{.range = "CE", .size = "04", .qty = 12}, {.range = "VC", .size = "10", .qty = 5}});
    for (const char* desktop : {selvane::testing::kGermanDesktop, selvane::testing::kTurkishDesktop}) {
        selvane::testing::ExpectWrittenAsUnderC(desktop, [this] {
            return ExportContainerSheet(Folder(), kProject, CountProjectContainers(Folder(), kProject).rows);
        });
    }
}

} // namespace
