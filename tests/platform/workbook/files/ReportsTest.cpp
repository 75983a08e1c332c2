#include "WorkbookFiles.h"

#include "tests/fixtures/FullDisk.h"

#include "platform/workbook/Reports.h"
#include "platform/workbook/WorkbookError.h"
#include "platform/workbook/WorkbookReader.h"
#include "platform/workbook/XlsxWriter.h"

#include <fstream>
#include <ostream>

namespace selvane::workbook {
namespace {

namespace fs = std::filesystem;

// A one-sheet report whose title tells it apart.
Workbook Report(std::string_view title) {
    Workbook book;
    book.AddSheet("Summary").Enter("D1", title);
    return book;
}

class ReportsTest : public testing::TemporaryFolderTest {
protected:
    std::vector<std::string> ReportFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(ReportsFolder(Folder()))) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

// Project names hold any character a project name may hold (ProjectNameError): blanks, punctuation,
// quotes, ampersands, percent signs, letters of Windows-1252 beyond ASCII, a leading full stop.
struct NameCase {
    const char* name;
    const char* project;
    const char* file;
};

void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.name;
}

class ReportNameTest : public testing::TemporaryFolderTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(ReportNameTest, NamesTheFileAfterTheProjectAndTheReport) {
    const NameCase& c = GetParam();
    const fs::path written = SaveReport(Report(c.project), Folder(), c.project, "Price Summary");
    EXPECT_EQ(written, ReportsFolder(Folder()) / c.file);
    EXPECT_EQ(ReadWorkbook(written).ActiveSheet().ValueAt("D1").Text(), c.project);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReportNameTest,
    ::testing::Values(
        NameCase{"Plain", "Tower A", "Tower A Price Summary.xlsx"},
        NameCase{"StoredWithBlanks", "Tower A                       ", "Tower A Price Summary.xlsx"},
        NameCase{"Punctuation", "O'Brien & Sons; #12 (2)", "O'Brien & Sons; #12 (2) Price Summary.xlsx"},
        NameCase{"Percent", "100% Fresh Air, phase-1", "100% Fresh Air, phase-1 Price Summary.xlsx"},
        NameCase{"Accents", "Café Ünïcode ß €", "Café Ünïcode ß € Price Summary.xlsx"},
        NameCase{"LeadingFullStop", ".Annex", ".Annex Price Summary.xlsx"},
        NameCase{"Brackets", "[Block] {B} =1+1", "[Block] {B} =1+1 Price Summary.xlsx"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReportsTest, NeverWritesOverAnExistingFile) {
    const fs::path first = SaveReport(Report("first"), Folder(), "Tower A", "Order Form");
    const fs::path second = SaveReport(Report("second"), Folder(), "Tower A", "Order Form");
    // A file that the engineer made by hand with the next number is passed over too.
    std::ofstream(ReportsFolder(Folder()) / "Tower A Order Form (3).xlsx") << "mine";
    const fs::path fourth = SaveReport(Report("fourth"), Folder(), "Tower A", "Order Form");
    EXPECT_EQ(first.filename(), "Tower A Order Form.xlsx");
    EXPECT_EQ(second.filename(), "Tower A Order Form (2).xlsx");
    EXPECT_EQ(fourth.filename(), "Tower A Order Form (4).xlsx");
    EXPECT_EQ(ReadWorkbook(first).ActiveSheet().ValueAt("D1").Text(), "first");
    EXPECT_EQ(ReadWorkbook(second).ActiveSheet().ValueAt("D1").Text(), "second");
    std::ifstream mine(ReportsFolder(Folder()) / "Tower A Order Form (3).xlsx");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(mine), {}), "mine");
    EXPECT_EQ(ReportFiles().size(), 4u); // no temporary file is left
}

TEST_F(ReportsTest, KeepsEveryReportInsideTheReportsFolder) {
    EXPECT_EQ(ReportFileStem("../../etc/x", "Order Form"), ".._.._etc_x Order Form");
    EXPECT_EQ(ReportFileStem("a\\b", "Schedule"), "a_b Schedule");
    EXPECT_EQ(ReportFileStem("Tower\tA", "Price: Summary?"), "Tower_A Price_ Summary_");
    EXPECT_EQ(SaveReport(Report("x"), Folder(), "..", "Order Form").parent_path(), ReportsFolder(Folder()));
    for (const char* project : {"", "   "}) {
        EXPECT_THROW(SaveReport(Report("x"), Folder(), project, "Order Form"), WorkbookError) << project;
    }
    EXPECT_EQ(ReportFiles().size(), 1u);
}

// On a full disk the report names the file that was not saved and why, in words, and leaves no file.
TEST_F(ReportsTest, FullDiskNamesTheFileNotSavedAndWhy) {
    const fs::path reports = ReportsFolder(Folder());
    Workbook book = Report("full");
    for (int row = 1; row <= 2000; ++row) {
        book.ActiveSheet().Enter("A" + std::to_string(row), "line " + std::to_string(row) + " of the report");
    }
    const std::string said = selvane::testing::OnFullDisk(
        Folder(), [&] { fs::create_directories(reports); },
        [&] {
            std::string text;
            try {
                SaveReport(book, Folder(), "Tower A", "Order Form");
                text = "saved";
            } catch (const WorkbookError& error) {
                text = error.what();
            }
            return text + (fs::is_empty(reports) ? "" : " | a file is left");
        });
    FULL_DISK_OR_SKIP(said);
    EXPECT_EQ(said, "The workbook \"" + (reports / "Tower A Order Form.xlsx").string() +
                        "\" was not saved: No space left on device.");
}

TEST_F(ReportsTest, AWriteThatFailsSaysSoAndLeavesNoFile) {
    // The writer refuses a page header of more than 255 characters once the file is begun.
    Workbook failing = Report("failing");
    failing.ActiveSheet().Page().header = std::string(300, 'x');
    try {
        SaveReport(failing, Folder(), "Tower A", "Schedule");
        FAIL() << "the write succeeded";
    } catch (const WorkbookError& error) {
        EXPECT_NE(std::string(error.what()).find("Tower A Schedule.xlsx\" could not be written"),
                  std::string::npos)
            << error.what();
    }
    EXPECT_TRUE(ReportFiles().empty());

    // Saving over a file: the old file stays as it was.
    const fs::path file = Folder() / "kept.xlsx";
    SaveXlsx(Report("kept"), file);
    EXPECT_THROW(SaveXlsx(failing, file), WorkbookError);
    EXPECT_EQ(ReadWorkbook(file).ActiveSheet().ValueAt("D1").Text(), "kept");

    // A program folder where no Reports folder can be made, and a folder that does not exist.
    EXPECT_THROW(SaveReport(Report("x"), "/proc/selvane", "Tower A", "Schedule"), WorkbookError);
    EXPECT_THROW(SaveXlsx(Report("x"), Folder() / "missing" / "x.xlsx"), WorkbookError);
    std::ofstream(Folder() / "file") << "a file, not a folder";
    EXPECT_THROW(SaveReport(Report("x"), Folder() / "file", "Tower A", "Schedule"), WorkbookError);
}

} // namespace
} // namespace selvane::workbook
