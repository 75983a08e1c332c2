/*
 * Runs the schedule export against a temporary project and reads the written .xlsx back to check
 * it. A test first writes the project files it needs, then exports, then looks at cells, pictures
 * and notices. Row 7 of the sheet holds the units and the listed units start at row 8. The
 * remaining tests cover missing project files, a missing picture and a damaged unit file.
 */
#include "reports/schedule/ScheduleExport.h"

#include "engine/records/ProjectFileAccess.h"
#include "platform/workbook/WorkbookReader.h"
#include "reports/ReportError.h"
#include "tests/fixtures/ReportFolderFixture.h"

#include <gtest/gtest.h>

namespace selvane::reports {
namespace {

using namespace selvane::workbook;
namespace fs = std::filesystem;

// Gives each test a report folder with the notes panel picture in place; captions and units are
// left to the test, so that it can leave them out.
class ScheduleExportTest : public selvane::testing::ReportFolderFixture {
protected:
    void SetUp() override {
        ReportFolderFixture::SetUp();
        // Throws when the source is missing or the target already exists, which fails the test
        // before its body runs.
        fs::copy_file(SELVANE_SOURCE_DIR "/data/Pictures/nc.bmp", Folder() / "nc.bmp");
    }

    // The name must match the "Tower A" that the tests pass to WriteUnits and to the export, or
    // they would work on different files.
    engine::ProjectFiles Project() const { return engine::ProjectFiles(ProjectsFolder(), "Tower A"); }

    // Only the captions are set; the rest of the record keeps its default values.
    void WriteCaptions(const engine::UnitCaptions& captions) const {
        engine::DefaultsRecord defaults;
        defaults.unit = captions;
        WriteProjectHeader(Project().Name());
        engine::WriteDefaultsRecord(Project(), defaults);
    }
};

TEST_F(ScheduleExportTest, WritesTheSheetIntoTheReportsFolder) {
    WriteCaptions(selvane::testing::ImperialCaptions());
    // FCU-2 is the one written with false and does not appear in the sheet. FCU-3 comes last on
    // purpose: a QBRA unit in last place brings in the second picture.
    WriteUnits("Tower A", {selvane::testing::ReportUnit("FCU-1", "QDRU", true),
                           selvane::testing::ReportUnit("FCU-2", "QBRA", false),
                           selvane::testing::ReportUnit("FCU-3", "QBRA", true)});
    const WrittenSchedule written = ExportScheduleSheet(Folder(), "Tower A", ScheduleChoice::Defaults());
    EXPECT_EQ(written.file, ReportsFolder() / "Tower A Schedule Sheet.xlsx");
    EXPECT_TRUE(written.notices.empty());
    const Workbook book = ReadXlsx(written.file);
    ASSERT_EQ(book.SheetCount(), 1u);
    const Sheet& sheet = book.ActiveSheet();
    EXPECT_EQ(sheet.Name(), "Schedule");
    EXPECT_TRUE(sheet.Page().landscape);
    // An ASSERT, since the checks below index both pictures.
    ASSERT_EQ(sheet.Pictures().size(), 2u);
    EXPECT_NEAR(sheet.Pictures()[0].width, 150, 0.75);
    EXPECT_NEAR(sheet.Pictures()[0].height, 35, 0.75);
    EXPECT_EQ(sheet.Pictures()[1].fileName, "nc.bmp");
    // The unit line in the project's captions, each as stored with its width.
    EXPECT_EQ(sheet.ValueAt("C7").Text(), "in.wg");
    EXPECT_EQ(sheet.ValueAt("D7").Text(), "cfm ");
    EXPECT_EQ(sheet.ValueAt("F7").Text(), "°F");
    // Tags are padded to 12 characters: "FCU-1" is followed by seven blanks.
    EXPECT_EQ(sheet.ValueAt("A8").Text(), "FCU-1       ");
    EXPECT_EQ(sheet.ValueAt("A9").Text(), "FCU-3       ");
    EXPECT_TRUE(sheet.ValueAt("A10").IsEmpty());
    // The Specified ESP is stored as text with two decimals, whereas the Proposed air flow in N8
    // is a real number.
    EXPECT_EQ(sheet.ValueAt("C8").Text(), "0.50") << "an ESP in inches of water";
    EXPECT_EQ(sheet.ValueAt("N8").Number(), 620);
    EXPECT_TRUE(sheet.Protection().enabled);

    // A second export never writes over the first.
    EXPECT_EQ(ExportScheduleSheet(Folder(), "Tower A", ScheduleChoice::Defaults()).file,
              ReportsFolder() / "Tower A Schedule Sheet (2).xlsx");
}

// The tag and the identification keep the blanks they were stored with at their start, as the data sheet
// and the unit list show them; the identification loses only its padding behind.
TEST_F(ScheduleExportTest, TagAndIdentificationKeepTheirLeadingBlanks) {
    WriteCaptions(selvane::testing::ImperialCaptions());
    engine::UnitRecord unit = selvane::testing::ReportUnit("  T5", "QBRA", true);
    unit.Loc = "  Lobby";
    WriteUnits("Tower A", {unit});
    ScheduleChoice choice = ScheduleChoice::Defaults();
    // Puts the identification in column B, so the quantity and all that follows move one to the
    // right.
    choice.identification = true;
    const WrittenSchedule written = ExportScheduleSheet(Folder(), "Tower A", choice);
    // Copied rather than bound by reference, since the workbook read here is a temporary that ends
    // with this statement.
    const Sheet sheet = ReadXlsx(written.file).ActiveSheet();
    EXPECT_EQ(sheet.ValueAt("A8").Text(), "  T5        ");
    EXPECT_EQ(sheet.ValueAt("B8").Text(), "  Lobby");
}

// Missing project files count as empty and are not made; the unit line is then empty.
TEST_F(ScheduleExportTest, MissingProjectFilesAreReadAsEmpty) {
    const WrittenSchedule written = ExportScheduleSheet(Folder(), "Tower A", ScheduleChoice::Defaults());
    // Checked after the export, to show that reading the absent files did not create them.
    EXPECT_FALSE(fs::exists(Project().DefaultsPath()));
    EXPECT_FALSE(fs::exists(Project().UnitsPath()));
    const Sheet sheet = ReadXlsx(written.file).ActiveSheet();
    // An empty caption still gets the air flow unit's padding of four characters.
    EXPECT_EQ(sheet.ValueAt("D7").Text(), "    ");
    EXPECT_EQ(sheet.ValueAt("A19").Text().substr(0, 7), " Note :");
    EXPECT_EQ(sheet.Pictures().size(), 1u) << "the logo alone: no QBRA unit last";
}

TEST_F(ScheduleExportTest, MissingNotesPanelStopsTheReportWithoutAFile) {
    // Takes away the picture that SetUp copied; the QBRA unit below makes the export need it.
    fs::remove(Folder() / "nc.bmp");
    WriteUnits("Tower A", {selvane::testing::ReportUnit("FCU-1", "QBRA", true)});
    try {
        ExportScheduleSheet(Folder(), "Tower A", ScheduleChoice::Defaults());
        FAIL() << "a sheet without its notes panel";
    } catch (const ReportError& error) {
        // The message has to name the missing file, so that the user can tell what to restore.
        EXPECT_NE(std::string(error.what()).find("nc.bmp"), std::string::npos) << error.what();
    }
    // The folder may be absent or present but empty. The order matters, as is_empty throws on a
    // path that does not exist.
    EXPECT_FALSE(fs::exists(ReportsFolder()) && !fs::is_empty(ReportsFolder()));
}

TEST_F(ScheduleExportTest, DamagedUnitFileIsToldAndItsWholeRecordsListed) {
    std::string bytes = engine::EncodeRecord(selvane::testing::ReportUnit("FCU-1", "QDRU", true));
    // One whole record followed by 100 bytes that do not make another.
    bytes += std::string(100, 'x');
    WriteUnitFile("Tower A", {bytes});
    const WrittenSchedule written = ExportScheduleSheet(Folder(), "Tower A", ScheduleChoice::Defaults());
    // No defaults file is written here either, so a count of one also shows that its absence
    // brings no notice.
    ASSERT_EQ(written.notices.size(), 1u);
    EXPECT_NE(written.notices[0].find("Tower A.fcu"), std::string::npos) << written.notices[0];
    EXPECT_EQ(ReadXlsx(written.file).ActiveSheet().ValueAt("A8").Text(), "FCU-1       ");
}

} // namespace
} // namespace selvane::reports
