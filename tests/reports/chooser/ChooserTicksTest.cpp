// The chooser's ticks written back into the unit file when the file is not as the list was loaded from.

#include "reports/ReportError.h"
#include "reports/ReportUnitChooser.h"
#include "tests/fixtures/ReportFolderFixture.h"

#include <gtest/gtest.h>

namespace selvane::reports {
namespace {

using engine::EncodeRecord;
using testing::FileBytes;
using testing::ReportUnit;

constexpr char kProject[] = "Tower A";

class ChooserTicksTest : public testing::ReportFolderFixture {
protected:
    engine::ProjectFiles Project() const { return engine::ProjectFiles(ProjectsFolder(), kProject); }
};

// A unit file ending in a cut-off record: the whole records are listed, the notice names the file, and
// saving the ticks keeps the cut-off bytes as they were.
TEST_F(ChooserTicksTest, CutOffRecordIsToldAndKeptBySaving) {
    const std::string tail = EncodeRecord(ReportUnit("FCU-2", "QBRA", false)).substr(0, 300);
    WriteUnitFile(kProject, {EncodeRecord(ReportUnit("FCU-1", "QBRA", false)), tail});

    ChooserList list = LoadChooserLines(Project());
    ASSERT_EQ(list.lines.size(), 1U);
    EXPECT_NE(list.notice.find("Tower A.fcu"), std::string::npos) << list.notice;
    list.lines[0].checked = true;
    SaveChooserTicks(Project(), list.lines);

    const std::string after = FileBytes(UnitFile(kProject));
    ASSERT_EQ(after.size(), engine::UnitRecord::kRecordLength + tail.size());
    EXPECT_EQ(after.substr(engine::UnitRecord::kRecordLength), tail);
    EXPECT_TRUE(LoadChooserLines(Project()).lines[0].checked);
}

// The file changed between listing and Export (a unit deleted meanwhile): no tick lands on another unit's
// record; nothing is written and the engineer is told.
TEST_F(ChooserTicksTest, FileChangedSinceListingWritesNothing) {
    WriteUnits(kProject, {ReportUnit("FCU-1", "QBRA", false), ReportUnit("FCU-2", "QBRA", false)});
    ChooserList list = LoadChooserLines(Project());
    WriteUnits(kProject, {ReportUnit("FCU-2", "QBRA", false)});
    const std::string before = FileBytes(UnitFile(kProject));

    list.lines[0].checked = true;
    list.lines[1].checked = true;
    EXPECT_THROW(SaveChooserTicks(Project(), list.lines), ReportError);
    EXPECT_EQ(FileBytes(UnitFile(kProject)), before);
}

} // namespace
} // namespace selvane::reports
