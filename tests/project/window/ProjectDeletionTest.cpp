#include "project/window/ProjectDeletion.h"

#include "engine/records/ControlsFiles.h"
#include "engine/records/ProjectFileAccess.h"
#include "engine/records/ProjectLock.h"
#include "engine/records/RecordFile.h"
#include "project/explorer/ProjectList.h"
#include "tests/fixtures/ChildProcess.h"
#include "tests/fixtures/ProgramFolderFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <map>
#include <ostream>
#include <tuple>

using namespace selvane::project;
namespace engine = selvane::engine;
namespace fs = std::filesystem;

class ProjectDeletionTest : public selvane::testing::ProgramFolderFixture {
protected:
    void Create(const std::vector<std::string>& names) const {
        for (const std::string& name : names) {
            std::ofstream(ProgramFolder() / name) << name;
        }
    }
    std::vector<std::string> Left() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(ProgramFolder())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    // The files of the folder whose names begin with `prefix`, with their bytes.
    std::map<std::string, std::string> Files(const std::string& prefix = "") const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(ProgramFolder())) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with(prefix)) {
                std::ifstream in(entry.path(), std::ios::binary);
                files[name].assign(std::istreambuf_iterator<char>(in), {});
            }
        }
        return files;
    }
    bool Listed(const std::string& name) const {
        const std::vector<std::string> listed = ListProjects(ProgramFolder());
        return std::find(listed.begin(), listed.end(), name) != listed.end();
    }
    engine::ProjectFiles Project(const std::string& name) const { return {ProgramFolder(), name}; }
};

// Only the files the project's operations make go: its record files, the legacy unit file, the controls files
// of a save cut short (a project made later under the name would get them), the records set aside from a
// cut-off unit file and the lock file. Names that merely begin with the project's, differ in case, carry a
// second dot, or carry an extension of a person's own file stay. The header goes first, the lock file the
// deletion held last.
TEST_F(ProjectDeletionTest, RemovesOnlyTheProjectsOwnFiles) {
    Create({"Alpha.prj", "Alpha.def", "Alpha.fcu", "Alpha.ctl", "Alpha.val", "Alpha.sel", "Alpha.ctl.pending",
            "Alpha.val.pending", "Alpha.incomplete-record", "Alpha.incomplete-record-2",
            "Alpha.incomplete-record-12", "Alpha.incomplete-record-02", "Alpha.incomplete-record-2.txt",
            "Alpha.txt", "Alpha.v2.prj", "Alpha2.prj", "alpha.prj", "AlphaTP.fcu"});
    fs::create_directory(ProgramFolder() / "Alpha.old");
    const ProjectDeletion deletion = DeleteProjectFiles(Project("Alpha"));
    EXPECT_TRUE(deletion.Complete());
    ASSERT_EQ(deletion.removed.size(), 12u);
    EXPECT_EQ(deletion.removed.front().filename(), "Alpha.prj");
    EXPECT_EQ(deletion.removed.back().filename(), "Alpha.lock");
    EXPECT_EQ(Left(), (std::vector<std::string>{"Alpha.incomplete-record-02", "Alpha.incomplete-record-2.txt",
                                                "Alpha.old", "Alpha.txt", "Alpha.v2.prj", "Alpha2.prj",
                                                "AlphaTP.fcu", "alpha.prj"}));
}

// An earlier project of the name, whose deletion was cut short, left the files an import of it had staged: a
// new project of the name takes over none of them, and its first read finds its own header.
TEST_F(ProjectDeletionTest, NewProjectTakesOverNoStagedImport) {
    Create({"Alpha.lock", "Alpha.fcu.pending", "Alpha.prj.pending"});
    engine::ProjectRecord header;
    header.Name = "Alpha";
    engine::WriteProjectRecord(Project("Alpha"), header, engine::ProjectPresence::New);
    EXPECT_EQ(Left(), (std::vector<std::string>{"Alpha.lock", "Alpha.prj"}));
    EXPECT_EQ(engine::ReadProjectRecord(Project("Alpha")).record.Name, "Alpha");
    EXPECT_FALSE(fs::exists(Project("Alpha").UnitsPath()));
}

// A save killed on the way leaves its complete temporary file; the deletion removes it with the project's
// files and leaves alone the files that only look like one of the project's temporary files: without the
// program's mark, of the older naming, of another target or project, or with another suffix.
TEST_F(ProjectDeletionTest, RemovesTheTemporaryFileOfAKilledSave) {
    const std::vector<std::string> lookAlikes = {"Alpha.fcu.tmp",
                                                 "Alpha.fcu.backup.tmp",
                                                 "Alpha.fcu.Ab12Cd.tmp",
                                                 "Alpha.fcu.selvane-Ab12Cd.tmp.bak",
                                                 "AlphaTP.fcu.selvane-Ab12Cd.tmp",
                                                 "alpha.ctl.selvane-Ab12Cd.tmp"};
    Create({"Alpha.prj", "Alpha.fcu"});
    Create(lookAlikes);
    selvane::testing::ChildProcess saving([&] {
        engine::WriteControlsAndValveFiles(Project("Alpha"), {engine::ControlsRecord{}},
                                           {engine::ValveRecord{}},
                                           [](const fs::path&, engine::ReplaceStep at) {
                                               if (at == engine::ReplaceStep::TemporaryWritten) {
                                                   std::raise(SIGKILL);
                                               }
                                           });
        return 0;
    });
    ASSERT_EQ(saving.Wait(), -SIGKILL) << "the save was not killed";
    ASSERT_EQ(Files("Alpha.ctl.").size(), 1u) << "the killed save left no temporary file";
    EXPECT_TRUE(DeleteProjectFiles(Project("Alpha")).Complete());
    std::vector<std::string> left = lookAlikes;
    std::sort(left.begin(), left.end());
    EXPECT_EQ(Left(), left);
}

// Projects whose names hold dots lie beside the project whose name begins theirs: "X", "X.ctl" and "X.fcu".
// A second controls save of X was killed with both its new files staged ("X.ctl.pending", "X.val.pending");
// A has a person's own "A.fcu.backup.tmp" beside the temporary file a killed save of its unit file left.
// Deleting X.ctl removes X.ctl's files alone, and a change of A (its lock had) removes A's abandoned
// temporary file alone: every other file keeps its bytes, and X reads back whole from its second save.
TEST_F(ProjectDeletionTest, DeletingAndTidyingLeaveOtherProjectsFilesAlone) {
    const auto controls = [](std::int16_t quantity) {
        engine::ControlsRecord line;
        line.Qty = quantity;
        return std::vector<engine::ControlsRecord>{line};
    };
    const auto valves = [](std::int16_t quantity) {
        engine::ValveRecord valve;
        valve.Qty = quantity;
        return std::vector<engine::ValveRecord>{valve};
    };
    for (const char* name : {"X", "X.ctl", "X.fcu", "A"}) {
        engine::WriteProjectRecord(Project(name), engine::ProjectRecord{}, engine::ProjectPresence::New);
    }
    engine::WriteControlsAndValveFiles(Project("X"), controls(1), valves(1));
    engine::WriteControlsAndValveFiles(Project("X.ctl"), controls(5), valves(5));
    Create({"X.fcu.fcu", "A.fcu", "A.fcu.backup.tmp"});
    selvane::testing::ChildProcess savingX([&] {
        engine::WriteControlsAndValveFiles(
            Project("X"), controls(2), valves(2), [](const fs::path& target, engine::ReplaceStep at) {
                if (target.extension() == ".ctl" && at == engine::ReplaceStep::BeforeRename) {
                    std::raise(SIGKILL);
                }
            });
        return 0;
    });
    ASSERT_EQ(savingX.Wait(), -SIGKILL) << "the save of X was not killed";
    ASSERT_TRUE(fs::exists(ProgramFolder() / "X.ctl.pending") &&
                fs::exists(ProgramFolder() / "X.val.pending"));
    const std::map<std::string, std::string> beforeSavingA = Files();
    selvane::testing::ChildProcess savingA([&] {
        const engine::ProjectLock lock(Project("A"));
        engine::ReplaceFileContents(Project("A").UnitsPath(), "new units", [](engine::ReplaceStep at) {
            if (at == engine::ReplaceStep::TemporaryWritten) {
                std::raise(SIGKILL);
            }
        });
        return 0;
    });
    ASSERT_EQ(savingA.Wait(), -SIGKILL) << "the save of A was not killed";
    std::map<std::string, std::string> expected = Files();
    std::vector<std::string> abandoned;
    for (const auto& [name, bytes] : expected) {
        if (!beforeSavingA.contains(name)) {
            abandoned.push_back(name);
        }
    }
    ASSERT_EQ(abandoned.size(), 1u) << "the killed save of A left no temporary file";
    std::map<std::string, std::string> othersOfTheSave = expected;
    othersOfTheSave.erase(abandoned.front());
    EXPECT_EQ(othersOfTheSave, beforeSavingA) << "the save of A, its lock had, took another file";

    EXPECT_TRUE(DeleteProjectFiles(Project("X.ctl")).Complete());
    for (const char* extension : {".prj", ".ctl", ".val", ".lock"}) {
        EXPECT_EQ(expected.erase(std::string("X.ctl") + extension), 1u) << extension;
    }
    EXPECT_EQ(Files(), expected);

    { const engine::ProjectLock tidying(Project("A")); }
    expected.erase(abandoned.front());
    EXPECT_EQ(Files(), expected);

    const engine::ControlsAndValveFiles x = engine::ReadControlsAndValveFiles(Project("X"));
    ASSERT_EQ(x.controls.record.size(), 1u);
    ASSERT_EQ(x.valves.record.size(), 1u);
    EXPECT_EQ(x.controls.record.front().Qty, 2);
    EXPECT_EQ(x.valves.record.front().Qty, 2);
}

struct RefusedFileCase {
    const char* name;
    const char* refused;           // the extension of the file that cannot go
    std::vector<std::string> left; // the files of Alpha left
    bool listed;                   // Alpha is still listed
};

void PrintTo(const RefusedFileCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedFile : public ProjectDeletionTest, public ::testing::WithParamInterface<RefusedFileCase> {};

// A file that cannot go is named. When it is the header, nothing goes and the project stays whole; any other
// is left with the lock file, the project no longer listed, and goes with the next deletion, of any project.
TEST_P(RefusedFile, IsNamedAndTheProjectIsListedWholeOrNotAtAll) {
    const RefusedFileCase& c = GetParam();
    Create({"Alpha.prj", "Alpha.def", "Alpha.fcu", "Beta.prj"});
    const auto refuse = [&c](const fs::path& file) {
        if (file.extension() == c.refused) {
            throw fs::filesystem_error("Cannot delete the file", file,
                                       std::make_error_code(std::errc::permission_denied));
        }
        fs::remove(file);
    };
    const ProjectDeletion deletion = DeleteProjectFiles(Project("Alpha"), refuse);
    EXPECT_FALSE(deletion.Complete());
    EXPECT_EQ(deletion.headerRemoved, !c.listed);
    EXPECT_EQ(Listed("Alpha"), c.listed);
    std::vector<std::string> left = c.left;
    left.push_back("Beta.prj");
    EXPECT_EQ(Left(), left);
    const std::string message = DeletionFailureMessage("Alpha", deletion);
    EXPECT_NE(message.find(std::string("Alpha") + c.refused), std::string::npos) << message;
    EXPECT_EQ(message.find("Alpha.def"), std::string::npos) << message;

    EXPECT_TRUE(DeleteProjectFiles(Project("Beta")).Complete());
    EXPECT_EQ(Left(), c.listed ? c.left : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedFile,
    ::testing::Values(
        RefusedFileCase{"Header", ".prj", {"Alpha.def", "Alpha.fcu", "Alpha.lock", "Alpha.prj"}, true},
        RefusedFileCase{"Units", ".fcu", {"Alpha.fcu", "Alpha.lock"}, false}),
    [](const ::testing::TestParamInfo<RefusedFileCase>& info) { return std::string(info.param.name); });

// What follows a deletion killed on the way.
enum class Next { NewProjectOfTheName, DeletionOfAnother };

class KilledDeletion : public ProjectDeletionTest,
                       public ::testing::WithParamInterface<std::tuple<const char*, Next>> {};

// Killed before it removes the file of each extension in turn, the deletion leaves the project listed whole
// (killed before the header went) or not listed at all. A new project of the name takes over none of the old
// files; the next deletion of another project removes what is left; the other projects' files stay.
TEST_P(KilledDeletion, LeavesTheProjectListedWholeOrNotAtAll) {
    const char* const killedAt = std::get<0>(GetParam());
    const Next next = std::get<1>(GetParam());
    Create({"Alpha.prj", "Alpha.def", "Alpha.fcu", "Alpha.ctl", "Alpha.val", "Alpha.ctl.pending",
            "Alpha.lock", "Alpha2.prj", "AlphaTP.fcu", "Beta.prj", "Beta.fcu"});
    const std::map<std::string, std::string> before = Files();
    const std::map<std::string, std::string> alphaBefore = Files("Alpha.");
    selvane::testing::ChildProcess deleting([&] {
        DeleteProjectFiles(Project("Alpha"), [&](const fs::path& file) {
            if (file.extension() == killedAt) {
                std::raise(SIGKILL);
            }
            fs::remove(file);
        });
        return 0;
    });
    ASSERT_EQ(deleting.Wait(), -SIGKILL) << "the deletion was not killed";
    if (Listed("Alpha")) {
        EXPECT_EQ(Files(), before) << "a project listed with files missing";
    }

    if (next == Next::NewProjectOfTheName) {
        if (Listed("Alpha")) {
            EXPECT_TRUE(DeleteProjectFiles(Project("Alpha")).Complete());
        }
        engine::WriteProjectRecord(Project("Alpha"), engine::ProjectRecord{}, engine::ProjectPresence::New);
        for (const char* extension : {".def", ".fcu", ".ctl", ".val", ".ctl.pending"}) {
            EXPECT_FALSE(fs::exists(Project("Alpha").WithExtension(extension))) << extension << " taken over";
        }
        EXPECT_TRUE(engine::ReadControlsFile(Project("Alpha")).record.empty());
    } else {
        const bool listed = Listed("Alpha");
        EXPECT_TRUE(DeleteProjectFiles(Project("Beta")).Complete());
        EXPECT_EQ(Files("Alpha."), listed ? alphaBefore : decltype(alphaBefore){});
    }
    for (const char* other : {"Alpha2.prj", "AlphaTP.fcu"}) {
        EXPECT_EQ(Files()[other], other);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, KilledDeletion,
    ::testing::Combine(::testing::Values(".prj", ".def", ".fcu", ".ctl", ".val", ".pending", ".lock"),
                       ::testing::Values(Next::NewProjectOfTheName, Next::DeletionOfAnother)),
    [](const ::testing::TestParamInfo<std::tuple<const char*, Next>>& info) {
        return std::string(std::get<0>(info.param) + 1) +
               (std::get<1>(info.param) == Next::NewProjectOfTheName ? "ThenNewProject"
                                                                     : "ThenOtherDeletion");
    });

// A deletion of "Lobby" cut short left its files; then the project "LOBBY" is made and deleted. Where the
// folder tells letter case apart, Lobby is another project: its files stay as they are until the deletion
// finishes them. Where names ignore case (a FAT stick, a Windows share: run with TMPDIR on one), the folder
// opens Lobby's files for LOBBY, so they go before LOBBY is made. Either way LOBBY reads none of them, and
// nothing is left after its deletion.
TEST_F(ProjectDeletionTest, NewProjectOfAnotherCaseTakesOverNoLeftovers) {
    Create({"Lobby.ctl", "Lobby.def", "Lobby.fcu", "Lobby.lock", "Lobby.val"});
    const bool caseBlind = fs::exists(ProgramFolder() / "LOBBY.ctl");
    const std::map<std::string, std::string> lobby = Files("Lobby.");
    engine::WriteProjectRecord(Project("LOBBY"), engine::ProjectRecord{}, engine::ProjectPresence::New);
    EXPECT_EQ(Files("Lobby."), caseBlind ? decltype(lobby){} : lobby);
    EXPECT_TRUE(engine::ReadControlsFile(Project("LOBBY")).record.empty());
    EXPECT_FALSE(fs::exists(Project("LOBBY").DefaultsPath()));
    EXPECT_FALSE(fs::exists(Project("LOBBY").UnitsPath()));
    EXPECT_TRUE(DeleteProjectFiles(Project("LOBBY")).Complete());
    EXPECT_EQ(Left(), std::vector<std::string>{});
}
