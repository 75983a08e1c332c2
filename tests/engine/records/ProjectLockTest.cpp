// Two copies of the program on one project: the project's lock, how a change waits for it, what a change
// to a project deleted meanwhile does, and what a reader makes of a unit being appended by the other copy.

#include "RecordFixtures.h"

#include "engine/records/ControlsFiles.h"
#include "engine/records/CutOffRecord.h"
#include "engine/records/LockWait.h"
#include "engine/records/ProjectFileAccess.h"
#include "engine/records/ProjectLock.h"
#include "engine/records/ProjectRemoval.h"
#include "tests/fixtures/ProjectLockHolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <thread>

namespace selvane::engine {
namespace {

using namespace testing;
using selvane::testing::ChildProcess;
using selvane::testing::ProjectLockHolder;
using selvane::testing::Signal;
namespace fs = std::filesystem;
using std::chrono::milliseconds;

// Every file of a folder with its bytes.
std::map<std::string, std::string> FolderBytes(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        files[entry.path().filename().string()] = ReadBytes(entry.path());
    }
    return files;
}

bool Holds(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A wait that records what the lock told it and answers each question with `answer` (given the number of
// the question, from 1).
class RecordedWait : public LockWait {
public:
    explicit RecordedWait(std::function<bool(int)> answer) : answer_(std::move(answer)) {}

    milliseconds Patience() const override { return milliseconds(30); }
    void Begin() const override { ++begun; }
    void End() const override { ++ended; }
    bool TryAgain(const std::string& cause) const override {
        causes.push_back(cause);
        return answer_(static_cast<int>(causes.size()));
    }

    mutable int begun = 0;
    mutable int ended = 0;
    mutable std::vector<std::string> causes;

private:
    std::function<bool(int)> answer_;
};

class ProjectLockTest : public ::testing::Test {
protected:
    ProjectLockTest() { WriteBytes(project.HeaderPath(), ExpectedProjectBytes()); }

    // The project, locked with `wait`.
    ProjectFiles WaitingAs(std::shared_ptr<const LockWait> wait) const {
        return ProjectFiles(folder.Path(), project.Name(), std::move(wait));
    }
    ProjectFiles Impatient() const { return WaitingAs(std::make_shared<PlainLockWait>(milliseconds(50))); }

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
        ProjectLock mine(Impatient());
        FAIL() << "locked twice";
    } catch (const RecordFileError& error) {
        EXPECT_TRUE(Holds(error.what(), "\"Harbour Tower\"")) << error.what();
        EXPECT_TRUE(Holds(error.what(), "nothing was changed")) << error.what();
    }
    EXPECT_THROW(ProjectLock::Shared(Impatient()), RecordFileError);

    other.Kill();
    EXPECT_NO_THROW(ProjectLock{Impatient()});
    EXPECT_TRUE(ProjectLock::Shared(Impatient()));
}

// While the other program holds the lock, the wait begins once, is asked after each patience whether to go
// on, naming the project and the lock file the other copy holds, and ends once, whether it is given up or
// the lock is had; a lock had at once asks nothing.
TEST_F(ProjectLockTest, WaitIsAskedUntilGivenUpOrTheLockIsHad) {
    {
        ProjectLockHolder other(project);
        const auto givenUp = std::make_shared<RecordedWait>([](int question) { return question < 3; });
        EXPECT_THROW(ProjectLock{WaitingAs(givenUp)}, RecordFileError);
        ASSERT_EQ(givenUp->causes.size(), 3u);
        for (const std::string& cause : givenUp->causes) {
            EXPECT_TRUE(Holds(cause, "The project \"Harbour Tower\" is being changed by another copy of the "
                                     "program (it holds \"" +
                                         project.LockPath().string() + "\")"))
                << cause;
        }
        EXPECT_EQ(givenUp->begun, 1);
        EXPECT_EQ(givenUp->ended, 1);
        EXPECT_THROW(ProjectLock::Shared(WaitingAs(givenUp)), RecordFileError);
        EXPECT_EQ(givenUp->causes.size(), 4u) << "a reader waits as a change does";

        const auto retried = std::make_shared<RecordedWait>([&other](int) {
            other.Release();
            return true;
        });
        EXPECT_NO_THROW(ProjectLock{WaitingAs(retried)});
        EXPECT_EQ(retried->causes.size(), 1u);
        EXPECT_EQ(retried->begun, 1);
        EXPECT_EQ(retried->ended, 1);
    }
    const auto atOnce = std::make_shared<RecordedWait>([](int) { return false; });
    EXPECT_NO_THROW(ProjectLock{WaitingAs(atOnce)});
    EXPECT_EQ(atOnce->begun, 0);
    EXPECT_TRUE(atOnce->causes.empty());
}

struct ProjectChange {
    const char* name;
    std::function<void(const ProjectFiles&)> change;
    bool cutOffUnitFile = false; // what the change needs: a unit file that ends in a cut-off record
};

void PrintTo(const ProjectChange& c, std::ostream* os) {
    *os << c.name;
}

const ProjectChange kChanges[] = {
    {"Header",
     [](const ProjectFiles& p) {
         ProjectRecord revised = MakeProjectFixture();
         revised.RevisionDate += 1;
         WriteProjectRecord(p, revised);
     }},
    {"Defaults", [](const ProjectFiles& p) { WriteDefaultsRecord(p, MakeDefaultsFixture()); }},
    {"ControlsAndValves",
     [](const ProjectFiles& p) { WriteControlsAndValveFiles(p, {ControlsRecord{}}, {ValveRecord{}}); }},
    {"UnitAppended",
     [](const ProjectFiles& p) {
         const ProjectLock lock(p);
         AppendUnitRecord(p, MakeUnitFixture("A1"));
     }},
    {"CutOffRecordSetAside", [](const ProjectFiles& p) { SetAsideCutOffRecord(p, CutOffRecordPath(p)); },
     true},
};

std::string NameOf(const ::testing::TestParamInfo<ProjectChange>& info) {
    return info.param.name;
}

class ChangeWaitsForTheLock : public ProjectLockTest, public ::testing::WithParamInterface<ProjectChange> {};

// A change made while another program holds the lock waits for it: nothing is written until the lock is
// given up, and then the change is made.
TEST_P(ChangeWaitsForTheLock, WritesNothingUntilTheOtherProgramIsDone) {
    const ProjectChange& c = GetParam();
    WriteBytes(project.UnitsPath(), ExpectedUnitBytes("A0") + (c.cutOffUnitFile ? "cut off" : ""));
    ProjectLockHolder other(project);
    const auto before = FolderBytes(folder.Path());
    std::atomic<bool> done = false;
    std::thread change([&] {
        c.change(project);
        done = true;
    });
    std::this_thread::sleep_for(milliseconds(100));
    EXPECT_FALSE(done);
    EXPECT_TRUE(FolderBytes(folder.Path()) == before);
    other.Release();
    change.join();
    EXPECT_FALSE(FolderBytes(folder.Path()) == before);
}

INSTANTIATE_TEST_SUITE_P(Changes, ChangeWaitsForTheLock, ::testing::ValuesIn(kChanges), NameOf);

class ChangeToADeletedProject : public ProjectLockTest,
                                public ::testing::WithParamInterface<ProjectChange> {};

// A change to a project whose header file is gone is refused, saying so, and creates no file: neither the
// files it would write nor the lock file. So is one that waited for the deletion, which removed the lock
// file it waited on.
TEST_P(ChangeToADeletedProject, IsRefusedAndCreatesNoFile) {
    const ProjectChange& c = GetParam();
    fs::remove(project.HeaderPath());
    try {
        c.change(project);
        FAIL() << "changed a deleted project";
    } catch (const RecordFileError& error) {
        EXPECT_TRUE(Holds(error.what(), "The project \"Harbour Tower\" no longer exists")) << error.what();
        EXPECT_TRUE(Holds(error.what(), "nothing was changed")) << error.what();
    }
    EXPECT_TRUE(FolderBytes(folder.Path()).empty());

    WriteBytes(project.HeaderPath(), ExpectedProjectBytes());
    Signal locked;
    Signal deleteNow;
    ChildProcess deleting([&] {
        const ProjectLock lock(project);
        locked.Send();
        deleteNow.Wait();
        fs::remove(project.HeaderPath());
        fs::remove(project.LockPath());
        return 0;
    });
    ASSERT_TRUE(locked.Wait());
    std::promise<std::string> told;
    std::thread change([&] {
        try {
            c.change(project);
            told.set_value("changed");
        } catch (const RecordFileError& error) {
            told.set_value(error.what());
        }
    });
    std::this_thread::sleep_for(milliseconds(50));
    deleteNow.Send();
    const std::string said = told.get_future().get();
    change.join();
    EXPECT_EQ(deleting.Wait(), 0);
    EXPECT_TRUE(Holds(said, "no longer exists")) << said;
    EXPECT_TRUE(FolderBytes(folder.Path()).empty());
}

INSTANTIATE_TEST_SUITE_P(Changes, ChangeToADeletedProject, ::testing::ValuesIn(kChanges), NameOf);

// A header file whose name is there but that cannot be read now (a symbolic link to a share not mounted) is
// no sign of a deleted project: a change under the lock goes ahead, and the clearing of what deletions cut
// short left behind removes none of the project's files.
TEST_F(ProjectLockTest, HeaderOutOfReachIsNoDeletion) {
    fs::remove(project.HeaderPath());
    fs::create_symlink(folder.Path() / "unmounted" / "Harbour Tower.prj", project.HeaderPath());
    WriteBytes(project.UnitsPath(), ExpectedUnitBytes("A1"));
    {
        const ProjectLock lock(project);
        AppendUnitRecord(project, MakeUnitFixture("A2"));
    }
    const std::string units = ExpectedUnitBytes("A1") + ExpectedUnitBytes("A2");
    EXPECT_EQ(ReadBytes(project.UnitsPath()), units);

    RemoveLeftoverProjects(folder.Path());
    EXPECT_TRUE(fs::is_symlink(project.HeaderPath()));
    EXPECT_TRUE(fs::exists(project.LockPath()));
    EXPECT_EQ(ReadBytes(project.UnitsPath()), units);
}

// The header of a new project is written without one before it, and so is the lock file.
TEST_F(ProjectLockTest, NewProjectNeedsNoHeaderBeforeIt) {
    fs::remove(project.HeaderPath());
    WriteProjectRecord(project, MakeProjectFixture(), ProjectPresence::New);
    EXPECT_EQ(ReadBytes(project.HeaderPath()), ExpectedProjectBytes());
    EXPECT_TRUE(fs::exists(project.LockPath()));
}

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
