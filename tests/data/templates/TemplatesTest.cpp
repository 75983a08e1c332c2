/*
 * Checks the built template workbooks in three ways: opened as new workbooks, compared with what
 * their text descriptions make, and saved and read back. One parameterised suite runs these checks
 * over a table that pairs a template with the cells that must be empty in it. A second suite
 * checks the logo and row formats of the price break-ups, and single tests cover a missing file
 * and a fixture saved by a spreadsheet program. The templates must already lie in kProgramFolder
 * when the tests run.
 */
#include "platform/workbook/Templates.h"
#include "data/templates/TemplateDescription.h"
#include "platform/workbook/Geometry.h"
#include "platform/workbook/WorkbookError.h"
#include "platform/workbook/WorkbookReader.h"
#include "platform/workbook/XlsxWriter.h"
#include "tests/data/templates/TemplateFolders.h"
#include "tests/platform/workbook/files/WorkbookFiles.h"

#include <gtest/gtest.h>

#include <ostream>
#include <unistd.h>

namespace selvane::templates {
namespace {

namespace fs = std::filesystem;
using namespace selvane::workbook;

// A template as the reports name it, and the cells its report writes, which the template leaves free.
struct TemplateCase {
    // Becomes the test's name and part of a temporary file name, so it must be unique and hold
    // only letters, digits and underscores.
    const char* name;
    // The name passed to OpenTemplate: it ends in .xlt although the file on disk is .xlsx, and it
    // may start with a backslash.
    const char* file;
    std::vector<const char*> writtenCells;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failures instead
// of the raw bytes of the struct.
void PrintTo(const TemplateCase& c, std::ostream* os) {
    *os << c.name;
}

class TemplateTest : public ::testing::TestWithParam<TemplateCase> {};

TEST_P(TemplateTest, OpensAsANewWorkbookWithTheCellsOfItsReportFree) {
    const TemplateCase& c = GetParam();
    const Workbook book = OpenTemplate(kProgramFolder, c.file);
    EXPECT_TRUE(book.Origin().empty()); // bound to no file: saving never touches the template
    const Sheet& sheet = book.ActiveSheet();
    for (const char* cell : c.writtenCells) {
        EXPECT_TRUE(sheet.ValueAt(cell).IsEmpty()) << cell;
        // A merged area shows the value of its first cell only, so a written cell may be that one
        // but no other: in an area A6:A8, A6 passes and A7 fails.
        EXPECT_FALSE(sheet.MergedAreaOf(ParseAddress(cell)).has_value() &&
                     !(sheet.MergedAreaOf(ParseAddress(cell))->first == ParseAddress(cell)))
            << cell << " lies hidden inside a merged area";
    }
}

// Catches a built template that no longer matches its description, for instance after the
// description changed without a new build.
TEST_P(TemplateTest, ReadsBackAsItsDescriptionMakesIt) {
    const TemplateCase& c = GetParam();
    // TemplateFile turns the name into the real file, so "cbcw.xlt" gives cbcw.xlsx, whose stem
    // leads to the description cbcw.txt.
    const fs::path file = TemplateFile(kProgramFolder, c.file);
    const fs::path description = kDescriptions / (file.stem().string() + ".txt");
    workbook::testing::ExpectSameWorkbook(BuildTemplate(description), ReadXlsx(file));
}

// What a report makes of a template keeps everything of it when saved and read again.
TEST_P(TemplateTest, SurvivesASaveAndAReadBack) {
    const TemplateCase& c = GetParam();
    const Workbook book = OpenTemplate(kProgramFolder, c.file);
    // The case name and the process id keep test processes that run side by side from writing the
    // same file.
    const fs::path saved = fs::temp_directory_path() / ("selvane_template_" + std::string(c.name) + "_" +
                                                        std::to_string(::getpid()) + ".xlsx");
    SaveXlsx(book, saved);
    const Workbook read = ReadXlsx(saved);
    // Removed before the comparison, so a mismatch leaves no file behind.
    fs::remove(saved);
    workbook::testing::ExpectSameWorkbook(book, read);
}

// The cells the catalogue pages write: title, conditions, unit captions and the first data row.
std::vector<const char*> CataloguePage(bool espColumn, bool heating) {
    std::vector<const char*> cells = {"C1", "C3", "C4", "A9", "B9", "C9", "D9", "I9", "J9"};
    // The extra column moves the cells after it one to the right: J3 becomes K3 here, and O3
    // becomes P3 in the heating list below. The loop keeps the chosen temporary vector alive, and
    // the copied pointers refer to string literals, which outlive it.
    for (const char* cell : espColumn ? std::vector<const char*>{"K3", "K4", "C8", "D8", "J8", "K8", "K9"}
                                      : std::vector<const char*>{"J3", "J4", "C8", "J8"}) {
        cells.push_back(cell);
    }
    if (heating) {
        for (const char* cell : espColumn ? std::vector<const char*>{"E3", "P3", "P4", "M8", "P8", "M9", "P9"}
                                          : std::vector<const char*>{"E3", "O3", "O4", "L9", "O9"}) {
            cells.push_back(cell);
        }
    }
    return cells;
}

// Shared by three sound cases; soundPres.xlt has its own list, which ends at L9 instead of L71.
const std::vector<const char*> kSoundLines = {"C8", "A9", "B9", "C9", "D9", "K9", "L71"};

INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateTest,
    ::testing::Values(
        TemplateCase{"PriceBreakUp", "PriceBreakUp.xlt", {"M1", "A6", "D6", "V6", "A7"}},
        TemplateCase{"PriceBreakUpQDRU", "PriceBreakUpQDRU.xlt", {"J1", "A6", "Q6"}},
        TemplateCase{"PriceBreakUpKRVE", "PriceBreakUpKRVE.xlt", {"C1", "A6", "I6"}},
        TemplateCase{"QbraCoolingCB", "cbcw.xlt", CataloguePage(true, false)},
        TemplateCase{"QbraHeatingCB", "cbhw.xlt", CataloguePage(true, true)},
        TemplateCase{"QbraCoolingCE", "cecw.xlt", CataloguePage(false, false)},
        TemplateCase{"QbraHeatingCE", "cehw.xlt", CataloguePage(false, true)},
        TemplateCase{"KrveCooling",
                     "kcw.xlt",
                     {"C1", "C3", "C4", "K3", "K4", "C8", "D8", "I8", "J8", "A9", "J9", "J23"}},
        TemplateCase{"DuctedCooling", "cbcwd.xlt", CataloguePage(true, false)},
        TemplateCase{"DuctedHeatingNamedWithItsFolder", "\\cbhwd.xlt", CataloguePage(true, true)},
        TemplateCase{"SoundPower", "sound.xlt", kSoundLines},
        TemplateCase{"SoundPressure", "soundPres.xlt", {"C8", "A9", "B9", "C9", "D9", "K9", "L9"}},
        TemplateCase{"SoundPowerQDRU", "soundQDRU.xlt", kSoundLines},
        TemplateCase{"SoundPressureQDRU", "soundPresQDRU.xlt", kSoundLines}),
    [](const auto& info) { return std::string(info.param.name); });

// The price break-ups carry the logo clear of the title beside it, and the look of their lines on every
// row a report writes, however many units it lists.
struct BreakUpTemplateCase {
    const char* file;
    // Column letters, joined with a row number to form an address such as "V500".
    const char* lastPriceColumn;
};

class BreakUpTemplateTest : public ::testing::TestWithParam<BreakUpTemplateCase> {};

TEST_P(BreakUpTemplateTest, LogoInTheCornerAndPriceFormatOnEveryRow) {
    const Workbook book = OpenTemplate(kProgramFolder, GetParam().file);
    const Sheet& sheet = book.ActiveSheet();
    // An ASSERT, because the next line reads the first picture and must not run on an empty list.
    ASSERT_EQ(sheet.Pictures().size(), 1u);
    const Picture& logo = sheet.Pictures()[0];
    EXPECT_EQ(logo.fileName, "RuviDIR.uro");
    const auto [left, top] = sheet.PicturePosition(logo);
    // The factor turns pixels into points at 96 pixels per inch, the unit of the picture's
    // position and size: a column 200 pixels wide leaves the logo 150 points.
    EXPECT_LE(left + logo.width, ColumnPixels(sheet.ColumnWidth(1)) * 0.75) << "the logo reaches into B1";
    EXPECT_LE(top + logo.height, sheet.RowHeight(1));
    EXPECT_EQ(sheet.ValueAt("B1").Text().substr(0, 14), "PRICE BREAK-UP");
    EXPECT_TRUE(sheet.ValueAt("A1").IsEmpty());
    // The far rows would show a format that ends after a fixed number of lines.
    for (const std::uint32_t row : {6u, 500u, 505u, 5000u}) {
        for (const std::string& column : {std::string("D"), std::string(GetParam().lastPriceColumn)}) {
            const CellFormat format = sheet.FormatAt(ParseAddress(column + std::to_string(row)));
            EXPECT_EQ(format.numberFormat, "0.00") << column << row;
            EXPECT_EQ(format.font.size, 8) << column << row;
        }
        EXPECT_EQ(sheet.FormatAt(MakeAddress(row, 1)).font.size, 8) << "A" << row;
    }
    EXPECT_NE(sheet.FormatAt(ParseAddress("D2")).alignment.horizontal, HorizontalAlignment::Right);
}

// The stem serves as the test name because GoogleTest does not accept the dot of the full file
// name.
INSTANTIATE_TEST_SUITE_P(Layouts, BreakUpTemplateTest,
                         ::testing::Values(BreakUpTemplateCase{"PriceBreakUp.xlt", "V"},
                                           BreakUpTemplateCase{"PriceBreakUpQDRU.xlt", "Q"},
                                           BreakUpTemplateCase{"PriceBreakUpKRVE.xlt", "I"}),
                         [](const auto& info) { return fs::path(info.param.file).stem().string(); });

// The message names the file that is missing, not the name the report gives the template.
TEST(TemplateFileTest, NamesTheMissingFileAndTheFolder) {
    // An exception of another type is not caught here and also fails the test.
    try {
        OpenTemplate(kProgramFolder, "\\missing.xlt");
        FAIL() << "a missing template opened";
    } catch (const WorkbookError& error) {
        EXPECT_STREQ(error.what(),
                     ("The template file \"missing.xlsx\" is missing from the program folder \"" +
                      kProgramFolder.string() + "\".")
                         .c_str());
    }
    EXPECT_EQ(TemplateFile(kProgramFolder, "CBCW.XLT").filename(), "cbcw.xlsx"); // case ignored
}

TEST(TemplateFileTest, ATemplateSavedAgainByASpreadsheetProgramStillLoads) {
    const Workbook book = ReadWorkbook(workbook::testing::FixtureFolder() / "cbhw-resaved.xlsx");
    const Sheet& sheet = book.ActiveSheet();
    EXPECT_EQ(sheet.ValueAt("D6").Text(), "Air Flow");
    EXPECT_EQ(sheet.ValueAt("O6").Text(), "LWT");
    EXPECT_EQ(sheet.ValueAt("A3").Text(), "Air on coil (DB / WB) :");
    EXPECT_TRUE(sheet.FormatAt(ParseAddress("A5")).font.bold);
    EXPECT_EQ(sheet.FormatAt(ParseAddress("A5")).fill, Color::FromRgb(0x1F3864));
    EXPECT_EQ(sheet.FormatAt(ParseAddress("I9")).numberFormat, "0.000");
    EXPECT_EQ(sheet.FormatAt(ParseAddress("D6")).borders.top.style, BorderStyle::Thin);
    // Asked from A7, the middle cell, the lookup must still return the whole area.
    EXPECT_EQ(sheet.MergedAreaOf(ParseAddress("A7")), ParseRange("A6:A8"));
    // Compared in pixels, so a stored width that differs slightly but gives the same pixel count
    // passes.
    EXPECT_EQ(ColumnPixels(sheet.ColumnWidth(1)), ColumnPixels(34));
    EXPECT_EQ(sheet.RowHeight(1), 33);
    EXPECT_TRUE(sheet.Page().landscape);
    EXPECT_EQ(sheet.Page().paperSize, 9);
    ASSERT_EQ(sheet.Pictures().size(), 1u);
    EXPECT_EQ(sheet.Pictures()[0].fileName, "RuviDIR.uro");
    // The tolerance is one pixel expressed in points.
    EXPECT_NEAR(sheet.Pictures()[0].width, 110, 0.75);
    // C3 and A9 are among the cells a catalogue page writes, so saving the template again must
    // leave them empty.
    EXPECT_TRUE(sheet.ValueAt("C3").IsEmpty());
    EXPECT_TRUE(sheet.ValueAt("A9").IsEmpty());
}

} // namespace
} // namespace selvane::templates
