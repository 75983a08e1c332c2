// The chooser's ticks written back into the unit file when the file is not as the list was loaded from.

#include "reports/ReportError.h"
#include "reports/ReportUnitChooser.h"
#include "selection/store/UnitStore.h"
#include "tests/fixtures/ChildProcess.h"
#include "tests/fixtures/ReportFolderFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>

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

// Ticks saved once count as listed: saved again (an Export again after the order form refused its
// multiplier), they write nothing over a tick another copy of the program saved in between, while a tick
// changed since is written.
TEST_F(ChooserTicksTest, TicksSavedOnceAreNotWrittenAgain) {
    WriteUnits(kProject, {ReportUnit("FCU-1", "QBRA", false), ReportUnit("FCU-2", "QBRA", false)});
    ChooserList mine = LoadChooserLines(Project());
    mine.lines[0].checked = true;
    SaveChooserTicks(Project(), mine.lines);
    EXPECT_TRUE(mine.lines[0].listed);

    ChooserList other = LoadChooserLines(Project());
    other.lines[0].checked = false;
    SaveChooserTicks(Project(), other.lines);
    mine.lines[1].checked = true;
    SaveChooserTicks(Project(), mine.lines);

    const ChooserList stored = LoadChooserLines(Project());
    EXPECT_FALSE(stored.lines[0].checked);
    EXPECT_TRUE(stored.lines[1].checked);
}

// Another copy of the program adds units while the ticks are saved over and over: the ticks are saved and
// every unit it added is in the unit file.
TEST_F(ChooserTicksTest, TicksSavedWhileAnotherProgramAddsLoseNoUnit) {
    constexpr int kAdded = 120;
    WriteUnits(kProject, {ReportUnit("FCU-0", "QBRA", false)});
    testing::ChildProcess other([this] {
        for (int k = 1; k <= kAdded; ++k) {
            const engine::UnitRecord unit = ReportUnit("FCU-" + std::to_string(k), "QBRA", false);
            if (selection::StoreUnit(Project(), unit, "Add", 46000).outcome !=
                selection::StoreOutcome::Stored) {
                return 3;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return 0;
    });
    bool checked = false;
    while (other.Running()) {
        ChooserList list = LoadChooserLines(Project());
        checked = !checked;
        for (ChooserLine& line : list.lines) {
            line.checked = checked;
        }
        SaveChooserTicks(Project(), list.lines);
    }
    ASSERT_EQ(other.Wait(), 0);

    std::set<std::string> stored;
    for (const ChooserLine& line : LoadChooserLines(Project()).lines) {
        stored.insert(line.unitTag);
    }
    EXPECT_EQ(stored.size(), static_cast<std::size_t>(kAdded) + 1);
    EXPECT_TRUE(stored.contains("FCU-" + std::to_string(kAdded)));
}

} // namespace
} // namespace selvane::reports
