// Two copies of the program on one project: the project's lock, what waits for it, and what a reader makes
// of a unit being appended by the other copy.

#include "RecordFixtures.h"

#include "engine/records/ControlsFiles.h"
#include "engine/records/ProjectFileAccess.h"
#include "engine/records/ProjectLock.h"
#include "tests/fixtures/ProjectLockHolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <future>
#include <thread>

namespace selvane::engine {
namespace {

using namespace testing;
using selvane::testing::ProjectLockHolder;
namespace fs = std::filesystem;
using std::chrono::milliseconds;

class ProjectLockTest : public ::testing::Test {
protected:
    TemporaryFolder folder;
    ProjectFiles project{folder.Path(), "Harbour Tower"};
};

void AppendBytes(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::app)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A lock held by another program is waited for and then refused, saying nothing was changed; a shared lock
// waits for it too. When that program dies in the middle of its change, the lock is free at once.
TEST_F(ProjectLockTest, LockGoesWithTheProgramThatHeldIt) {
    EXPECT_FALSE(ProjectLock::Shared(project));
    EXPECT_FALSE(fs::exists(project.LockPath())) << "a reader made the lock file";

    ProjectLockHolder other(project);
    try {
        ProjectLock mine(project, milliseconds(50));
        FAIL() << "locked twice";
    } catch (const RecordFileError& error) {
        EXPECT_NE(std::string(error.what()).find("\"Harbour Tower\""), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("nothing was changed"), std::string::npos) << error.what();
    }
    EXPECT_THROW(ProjectLock::Shared(project, milliseconds(50)), RecordFileError);

    other.Kill();
    EXPECT_NO_THROW(ProjectLock(project, milliseconds(0)));
    EXPECT_TRUE(ProjectLock::Shared(project, milliseconds(0)));
}

struct WaitingChange {
    const char* name;
    std::function<void(const ProjectFiles&)> change;
    std::function<fs::path(const ProjectFiles&)> written;
};

void PrintTo(const WaitingChange& c, std::ostream* os) {
    *os << c.name;
}

class ChangeWaitsForTheLock : public ProjectLockTest, public ::testing::WithParamInterface<WaitingChange> {};

// A change made while another program holds the lock waits for it: nothing is written until the lock is
// given up, and then the change is made.
TEST_P(ChangeWaitsForTheLock, WritesNothingUntilTheOtherProgramIsDone) {
    const WaitingChange& c = GetParam();
    ProjectLockHolder other(project);
    std::atomic<bool> done = false;
    std::thread change([&] {
        c.change(project);
        done = true;
    });
    std::this_thread::sleep_for(milliseconds(100));
    EXPECT_FALSE(done);
    EXPECT_FALSE(fs::exists(c.written(project)));
    other.Release();
    change.join();
    EXPECT_TRUE(fs::exists(c.written(project)));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ChangeWaitsForTheLock,
    ::testing::Values(
        WaitingChange{"Header", [](const ProjectFiles& p) { WriteProjectRecord(p, MakeProjectFixture()); },
                      [](const ProjectFiles& p) { return p.HeaderPath(); }},
        WaitingChange{"Defaults",
                      [](const ProjectFiles& p) { WriteDefaultsRecord(p, MakeDefaultsFixture()); },
                      [](const ProjectFiles& p) { return p.DefaultsPath(); }},
        WaitingChange{
            "ControlsAndValves",
            [](const ProjectFiles& p) { WriteControlsAndValveFiles(p, {ControlsRecord{}}, {ValveRecord{}}); },
            [](const ProjectFiles& p) { return ValveFilePath(p); }}),
    [](const ::testing::TestParamInfo<WaitingChange>& info) { return std::string(info.param.name); });

// A reader that meets the unit being appended, half written, by another program waits for the append and
// tells no damage: it reads the units before it. A record cut off while no program is at work is damage.
TEST_F(ProjectLockTest, HalfWrittenAppendIsNoDamage) {
    WriteBytes(project.UnitsPath(), ExpectedUnitBytes("A1") + ExpectedUnitBytes("A2"));
    const std::string appended = ExpectedUnitBytes("A3");
    std::promise<void> halfWritten;
    std::promise<void> seen;
    std::thread appending([&] {
        const ProjectLock lock(project);
        AppendBytes(project.UnitsPath(), appended.substr(0, 600));
        halfWritten.set_value();
        seen.get_future().wait();
        AppendBytes(project.UnitsPath(), appended.substr(600));
    });
    halfWritten.get_future().wait();
    std::size_t visited = 0;
    // The block holding the cut-off bytes is read before the first record is seen; at the last whole record
    // the other program may finish.
    const UnitFileContents read = ForEachUnitRecord(project, [&](const UnitRecord&) {
        if (++visited == 2) {
            seen.set_value();
        }
    });
    appending.join();
    EXPECT_EQ(visited, 2u);
    EXPECT_EQ(read.damagedTailBytes, 0u);
    EXPECT_EQ(read.damagedTailMessage, "");
    EXPECT_EQ(ReadUnitFile(project).records.size(), 3u);

    AppendBytes(project.UnitsPath(), std::string(100, 'x'));
    EXPECT_EQ(ReadUnitFile(project).damagedTailBytes, 100u);
}

} // namespace
} // namespace selvane::engine
