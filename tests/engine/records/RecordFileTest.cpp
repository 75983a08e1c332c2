#include "RecordFixtures.h"

#include "engine/records/ProjectFileAccess.h"
#include "engine/records/RecordFile.h"

#include <gtest/gtest.h>

namespace selvane::engine {
namespace {

using namespace testing;
namespace fs = std::filesystem;

class RecordFileTest : public ::testing::Test {
protected:
    TemporaryFolder folder;
    ProjectFiles project{folder.Path(), "  Harbour Tower "};
};

TEST_F(RecordFileTest, MissingFileReadsEmptyRecordAndIsNotCreated) {
    EXPECT_TRUE(ReadProjectRecord(project).Name.empty());
    EXPECT_TRUE(ReadUnitFile(project).records.empty());
    EXPECT_FALSE(fs::exists(project.HeaderPath()));
}

TEST_F(RecordFileTest, WritesRecordOneAndReadsItBack) {
    WriteProjectRecord(project, MakeProjectFixture());
    WriteDefaultsRecord(project, MakeDefaultsFixture());
    EXPECT_EQ(ReadBytes(folder.Path() / "Harbour Tower.prj"), ExpectedProjectBytes());
    EXPECT_EQ(ReadBytes(folder.Path() / "Harbour Tower.def"), ExpectedDefaultsBytes());
    EXPECT_EQ(ReadProjectRecord(project), MakeProjectFixture());
    EXPECT_EQ(ReadDefaultsRecord(project), MakeDefaultsFixture());
}

TEST_F(RecordFileTest, ReadPastEndGivesZeroRecord) {
    WriteBytes(project.UnitsPath(), ExpectedUnitBytes() + ExpectedUnitBytes("B2").substr(0, 600));
    const RecordFile file = UnitsFile(project);
    EXPECT_EQ(file.Read(2), std::string(UnitRecord::kRecordLength, '\0')); // partly beyond the end
    EXPECT_EQ(file.Read(3), std::string(UnitRecord::kRecordLength, '\0')); // wholly beyond the end
    EXPECT_TRUE(ReadRecord<UnitRecord>(file, 2).IsEmpty());
    EXPECT_EQ(ReadRecord<UnitRecord>(file, 1), MakeUnitFixture());
}

TEST_F(RecordFileTest, DefaultsScanUsesOnlyRecordsWithEnteringDryBulb) {
    WriteDefaultsRecord(project, MakeDefaultsFixture());
    const std::vector<DefaultsRecord> used = ReadUsedDefaultsRecords(project);
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(used[0].series, "QDRU");
}

TEST_F(RecordFileTest, AppendCountsRecordsAndWritingBeyondEndFillsZeros) {
    EXPECT_EQ(AppendUnitRecord(project, MakeUnitFixture("A1")), 1u);
    EXPECT_EQ(AppendUnitRecord(project, MakeUnitFixture("A2")), 2u);
    WriteRecord(UnitsFile(project), 4, MakeUnitFixture("A4"));
    const std::string bytes = ReadBytes(project.UnitsPath());
    ASSERT_EQ(bytes.size(), 4 * UnitRecord::kRecordLength);
    EXPECT_EQ(bytes.substr(2 * UnitRecord::kRecordLength, UnitRecord::kRecordLength),
              std::string(UnitRecord::kRecordLength, '\0'));
    EXPECT_EQ(FindUnitRecord(project, " A4 ")->unitTag, "A4");
    EXPECT_FALSE(FindUnitRecord(project, "A3").has_value());
    EXPECT_FALSE(FindUnitRecord(project, "").has_value());
}

TEST_F(RecordFileTest, FailedWriteLeavesFileUnchanged) {
    WriteProjectRecord(project, MakeProjectFixture());
    ProjectRecord changed = MakeProjectFixture();
    changed.Status = "Ordered";
    const FailureInjector fail = [](ReplaceStep step) {
        if (step == ReplaceStep::BeforeRename) {
            throw RecordFileError("disk full");
        }
    };
    EXPECT_THROW(WriteRecord(HeaderFile(project), 1, changed, fail), RecordFileError);
    EXPECT_EQ(ReadBytes(project.HeaderPath()), ExpectedProjectBytes());
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
}

TEST_F(RecordFileTest, TruncatedUnitFileReadsWholeRecordsAndReportsTail) {
    WriteBytes(project.UnitsPath(),
               ExpectedUnitBytes("A1") + ExpectedUnitBytes("A2") + std::string(100, 'x'));
    const UnitFileContents contents = ReadUnitFile(project);
    ASSERT_EQ(contents.records.size(), 2u);
    EXPECT_EQ(contents.records[1].unitTag, "A2");
    EXPECT_EQ(contents.damagedTailBytes, 100u);
    EXPECT_NE(contents.damagedTailMessage.find("Harbour Tower.fcu"), std::string::npos);
    EXPECT_NE(contents.damagedTailMessage.find("100 bytes"), std::string::npos);
}

TEST_F(RecordFileTest, UnreadableFileIsReportedByName) {
    fs::create_directory(project.HeaderPath()); // a folder where the file should be
    try {
        ReadFileContents(project.HeaderPath());
        FAIL() << "no error";
    } catch (const RecordFileError& e) {
        EXPECT_NE(std::string(e.what()).find("Harbour Tower.prj"), std::string::npos);
    }
}

} // namespace
} // namespace selvane::engine
