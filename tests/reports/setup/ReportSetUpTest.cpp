// The shared set-up of the report workbooks, read back from the written file through the package reader.

#include "reports/ReportSetUp.h"
#include "reports/ReportError.h"
#include "tests/fixtures/ReportFolderFixture.h"
#include "tests/reports/package/PackageParts.h"

#include <gtest/gtest.h>

#include <fstream>

namespace selvane::reports {
namespace {

namespace fs = std::filesystem;
using testing::FileBytes;
using testing::PackageSheet;
using testing::PackageWorkbook;
using testing::ReadPackage;

// A saved picture keeps its place and size to the screen pixel.
constexpr double kPixelPoints = 0.75;

struct SetUpCase {
    const char* name;
    ReportSetUp setUp;
    const char* fileName;
    std::size_t sheets;
    bool landscape;
};

void PrintTo(const SetUpCase& c, std::ostream* os) {
    *os << c.name;
}

class ReportSetUpTest : public testing::ReportFolderFixture {};

class ReportSetUpValues : public ReportSetUpTest, public ::testing::WithParamInterface<SetUpCase> {};

// The report's first sheet as written: its name, one page wide and tall, the report margins, gridlines
// shown, the logo at the top left corner at its size; the workbook holds one sheet or three.
TEST_P(ReportSetUpValues, FirstSheetIsPreparedAsTheTableSays) {
    const SetUpCase& c = GetParam();
    ReportWorkbook report = NewReportWorkbook(c.setUp, ProgramFolder());
    const fs::path written = report.Save("Tower A");
    EXPECT_EQ(written.filename().string(), c.fileName);

    const PackageWorkbook book = ReadPackage(written);
    ASSERT_EQ(book.sheets.size(), c.sheets);
    EXPECT_EQ(book.activeSheet, 0);
    const PackageSheet& sheet = book.sheets.front();
    EXPECT_EQ(sheet.name, c.setUp.firstSheet.sheetName);
    EXPECT_EQ(sheet.landscape, c.landscape);
    EXPECT_TRUE(sheet.fitToPage);
    EXPECT_EQ(sheet.fitToWidth, 1);
    EXPECT_EQ(sheet.fitToHeight, 1);
    EXPECT_DOUBLE_EQ(sheet.margins.at("left"), 0.5);
    EXPECT_DOUBLE_EQ(sheet.margins.at("right"), 0.5);
    EXPECT_DOUBLE_EQ(sheet.margins.at("top"), 0.25);
    EXPECT_DOUBLE_EQ(sheet.margins.at("bottom"), 0.25);
    EXPECT_DOUBLE_EQ(sheet.margins.at("header"), 0);
    EXPECT_DOUBLE_EQ(sheet.margins.at("footer"), 0);
    EXPECT_TRUE(sheet.showGridlines);
    ASSERT_EQ(sheet.pictures.size(), 1U);
    const testing::PackagePicture& logo = sheet.pictures.front();
    EXPECT_EQ(logo.column, 0);
    EXPECT_EQ(logo.row, 0);
    EXPECT_DOUBLE_EQ(logo.offsetXPoints, 0);
    EXPECT_DOUBLE_EQ(logo.offsetYPoints, 0);
    EXPECT_NEAR(logo.widthPoints, c.setUp.firstSheet.logo.widthPoints, kPixelPoints);
    EXPECT_NEAR(logo.heightPoints, c.setUp.firstSheet.logo.heightPoints, kPixelPoints);
    for (std::size_t other = 1; other < book.sheets.size(); ++other) {
        EXPECT_TRUE(book.sheets[other].pictures.empty()) << book.sheets[other].name;
    }
}

INSTANTIATE_TEST_SUITE_P(Reports, ReportSetUpValues,
                         ::testing::Values(SetUpCase{"PriceSummary", setups::kPriceSummary,
                                                     "Tower A Price Summary.xlsx", 1, false},
                                           SetUpCase{"ScheduleSheet", setups::kScheduleSheet,
                                                     "Tower A Schedule Sheet.xlsx", 1, true},
                                           SetUpCase{"ContainerSheet", setups::kContainerSheet,
                                                     "Tower A Containerization Sheet.xlsx", 3, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A workbook not asked to be of one sheet (the container sheet's) keeps the three sheets of a new workbook,
// the first one prepared.
TEST_F(ReportSetUpTest, WorkbookNotOfOneSheetKeepsTheOtherSheetsOfANewWorkbook) {
    const PackageWorkbook book =
        ReadPackage(NewReportWorkbook(setups::kContainerSheet, ProgramFolder()).Save("Tower A"));
    ASSERT_EQ(book.sheets.size(), 3U);
    EXPECT_EQ(book.sheets[0].name, "Containerization");
    EXPECT_EQ(book.sheets[1].name, "Sheet2");
    EXPECT_EQ(book.sheets[2].name, "Sheet3");
}

// The order forms: the first order sheet through NewReportWorkbook, every further one and the label
// summary through PrepareReportSheet, each placed before the active sheet and made active.
TEST_F(ReportSetUpTest, OrderSheetsArePreparedEachAndAddedBeforeTheActiveSheet) {
    ReportWorkbook report = NewReportWorkbook(setups::kOrderForm, ProgramFolder(), "QBRA2");
    PrepareReportSheet(report, setups::kOrderForm.firstSheet, "QBRA3");
    PrepareReportSheet(report, setups::kLabelSummary);
    EXPECT_EQ(report.ActiveSheet().Name(), "Label Summary");
    const PackageWorkbook book = ReadPackage(report.Save("Tower A"));

    ASSERT_EQ(book.sheets.size(), 3U);
    EXPECT_EQ(book.sheets[0].name, "Label Summary");
    EXPECT_EQ(book.sheets[1].name, "QBRA3");
    EXPECT_EQ(book.sheets[2].name, "QBRA2");
    EXPECT_EQ(book.activeSheet, 0);
    for (const char* name : {"QBRA2", "QBRA3"}) {
        const PackageSheet& sheet = book.Sheet(name);
        EXPECT_FALSE(sheet.showGridlines) << name;
        EXPECT_TRUE(sheet.landscape) << name;
        EXPECT_TRUE(sheet.fitToPage) << name;
        EXPECT_DOUBLE_EQ(sheet.margins.at("left"), 0.5) << name;
        ASSERT_EQ(sheet.pictures.size(), 1U) << name;
        EXPECT_NEAR(sheet.pictures[0].widthPoints, 110, kPixelPoints) << name;
        EXPECT_NEAR(sheet.pictures[0].heightPoints, 35, kPixelPoints) << name;
    }
    // No page set-up: the label sheet keeps the spreadsheet's own margins and scale.
    const PackageSheet& label = book.Sheet("Label Summary");
    EXPECT_FALSE(label.showGridlines);
    EXPECT_FALSE(label.landscape);
    EXPECT_FALSE(label.fitToPage);
    EXPECT_NE(label.margins.at("left"), 0.5);
    ASSERT_EQ(label.pictures.size(), 1U);
    EXPECT_NEAR(label.pictures[0].widthPoints, 100, kPixelPoints);
    EXPECT_NEAR(label.pictures[0].heightPoints, 30, kPixelPoints);
}

TEST_F(ReportSetUpTest, ASecondRunWritesANewFileAndLeavesTheFirst) {
    const fs::path first = NewReportWorkbook(setups::kPriceSummary, ProgramFolder()).Save("Tower A");
    const std::string firstBytes = FileBytes(first);
    ReportWorkbook again = NewReportWorkbook(setups::kPriceSummary, ProgramFolder());
    again.ActiveSheet().SetText(workbook::MakeAddress(1, 4), "second");
    const fs::path second = again.Save("Tower A");

    EXPECT_EQ(first.filename().string(), "Tower A Price Summary.xlsx");
    EXPECT_EQ(second.filename().string(), "Tower A Price Summary (2).xlsx");
    EXPECT_EQ(FileBytes(first), firstBytes);
    EXPECT_EQ(ReadPackage(second).sheets[0].Cell("D1").text, "second");
}

TEST_F(ReportSetUpTest, UnwritableReportsFolderStopsWithAMessageAndNoFile) {
    // A file where the Reports folder should be: the folder cannot be made.
    std::ofstream(ReportsFolder()) << "not a folder";
    ReportWorkbook report = NewReportWorkbook(setups::kPriceSummary, ProgramFolder());
    try {
        report.Save("Tower A");
        FAIL() << "saved";
    } catch (const ReportError& error) {
        EXPECT_NE(std::string(error.what()).find("Price Summary"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("Reports"), std::string::npos) << error.what();
    }
    EXPECT_TRUE(fs::is_regular_file(ReportsFolder()));
    EXPECT_EQ(FileBytes(ReportsFolder()), "not a folder");
}

TEST_F(ReportSetUpTest, MissingLogoStopsTheReportNamingThePicture) {
    fs::remove(ProgramFolder() / "RuviDIR.uro");
    try {
        NewReportWorkbook(setups::kScheduleSheet, ProgramFolder());
        FAIL() << "set up without its logo";
    } catch (const ReportError& error) {
        EXPECT_NE(std::string(error.what()).find("\"ruvidir.uro\""), std::string::npos) << error.what();
    }
    EXPECT_FALSE(fs::exists(ReportsFolder()));
}

TEST_F(ReportSetUpTest, LogoThatIsNoPictureStopsTheReport) {
    std::ofstream(ProgramFolder() / "RuviDIR.uro", std::ios::trunc) << "no picture";
    EXPECT_THROW(NewReportWorkbook(setups::kPriceSummary, ProgramFolder()), ReportError);
}

} // namespace
} // namespace selvane::reports
