// A unit file that ends in a cut-off record: changes are refused until the record is set aside, and setting
// it aside keeps every complete record as it was.

#include "RecordFixtures.h"

#include "engine/records/CutOffRecord.h"
#include "engine/records/ProjectFileAccess.h"

#include <gtest/gtest.h>

namespace selvane::engine {
namespace {

using namespace testing;
namespace fs = std::filesystem;

class CutOffRecordTest : public ::testing::Test {
protected:
    CutOffRecordTest() {
        WriteBytes(project.HeaderPath(), ExpectedProjectBytes());
        WriteBytes(project.UnitsPath(), whole + cutOff);
    }

    TemporaryFolder folder;
    ProjectFiles project{folder.Path(), "Harbour Tower"};
    const std::string whole = ExpectedUnitBytes("A1") + ExpectedUnitBytes("A2");
    const std::string cutOff = ExpectedUnitBytes("A3").substr(0, 600);
};

// An append is refused with the length of the cut-off record; once the record is set aside into the file
// named for it, the complete records are as they were, the cut-off bytes are in that file, and the append
// goes on. A second cut-off record goes into a file of its own.
TEST_F(CutOffRecordTest, SetAsideKeepsTheCompleteRecordsAndLetsChangesGoOn) {
    try {
        AppendUnitRecord(project, MakeUnitFixture("B1"));
        FAIL() << "appended after a cut-off record";
    } catch (const CutOffUnitFile& refusal) {
        EXPECT_EQ(refusal.CutOffBytes(), 600u);
        EXPECT_EQ(
            std::string(refusal.what()),
            "The file \"Harbour Tower.fcu\" ends with an incomplete record (600 bytes); the unit was not "
            "added, so that nothing of the file is lost.");
    }
    EXPECT_EQ(ReadBytes(project.UnitsPath()), whole + cutOff);

    const fs::path first = CutOffRecordPath(project);
    EXPECT_EQ(first, folder.Path() / "Harbour Tower.incomplete-record");
    EXPECT_EQ(SetAsideCutOffRecord(project, first), 600u);
    EXPECT_EQ(ReadBytes(project.UnitsPath()), whole);
    EXPECT_EQ(ReadBytes(first), cutOff);
    EXPECT_EQ(AppendUnitRecord(project, MakeUnitFixture("B1")), 3u);

    WriteBytes(project.UnitsPath(), ReadBytes(project.UnitsPath()) + "xyz");
    const fs::path second = CutOffRecordPath(project);
    EXPECT_EQ(second, folder.Path() / "Harbour Tower.incomplete-record-2");
    EXPECT_EQ(SetAsideCutOffRecord(project, second), 3u);
    EXPECT_EQ(ReadBytes(second), "xyz");
    EXPECT_EQ(ReadBytes(first), cutOff);
    EXPECT_EQ(ReadBytes(project.UnitsPath()), whole + ExpectedUnitBytes("B1"));
}

// Nothing is written for a whole unit file; a set-aside file that exists is never written over; a unit file
// that cannot be cut back leaves no set-aside file. Each time the unit file keeps its bytes.
TEST_F(CutOffRecordTest, WritesNothingOverAndLeavesNothingHalfDone) {
    const fs::path setAside = CutOffRecordPath(project);
    WriteBytes(setAside, "earlier");
    EXPECT_THROW(SetAsideCutOffRecord(project, setAside), RecordFileError);
    EXPECT_EQ(ReadBytes(setAside), "earlier");
    EXPECT_EQ(ReadBytes(project.UnitsPath()), whole + cutOff);
    fs::remove(setAside);

    fs::permissions(project.UnitsPath(), fs::perms::owner_read | fs::perms::group_read);
    EXPECT_THROW(SetAsideCutOffRecord(project, setAside), RecordFileError);
    EXPECT_FALSE(fs::exists(setAside));
    EXPECT_EQ(ReadBytes(project.UnitsPath()), whole + cutOff);
    fs::permissions(project.UnitsPath(), fs::perms::owner_write, fs::perm_options::add);

    WriteBytes(project.UnitsPath(), whole);
    EXPECT_EQ(SetAsideCutOffRecord(project, setAside), 0u);
    EXPECT_FALSE(fs::exists(setAside));
    EXPECT_EQ(ReadBytes(project.UnitsPath()), whole);
}

} // namespace
} // namespace selvane::engine
