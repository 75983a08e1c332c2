#include "project/window/ProjectDeletion.h"

#include "engine/records/ControlsFiles.h"
#include "engine/records/ProjectFileAccess.h"
#include "engine/records/ProjectLock.h"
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

// Only the files named after the project go, whatever their extension, with the controls files of a save
// cut short (a project made later under the name would get them); names that merely begin with it, differ in
// case or carry a second dot stay. The header goes first, the lock file the deletion held last.
TEST_F(ProjectDeletionTest, RemovesOnlyTheProjectsOwnFiles) {
    Create({"Alpha.prj", "Alpha.def", "Alpha.fcu", "Alpha.ctl", "Alpha.val", "Alpha.ctl.pending",
            "Alpha.val.pending", "Alpha.v2.prj", "Alpha2.prj", "alpha.prj", "AlphaTP.fcu"});
    fs::create_directory(ProgramFolder() / "Alpha.old");
    const ProjectDeletion deletion = DeleteProjectFiles(Project("Alpha"));
    EXPECT_TRUE(deletion.Complete());
    ASSERT_EQ(deletion.removed.size(), 8u);
    EXPECT_EQ(deletion.removed[0].filename(), "Alpha.prj");
    EXPECT_EQ(deletion.removed[7].filename(), "Alpha.lock");
    EXPECT_EQ(Left(), (std::vector<std::string>{"Alpha.old", "Alpha.v2.prj", "Alpha2.prj", "AlphaTP.fcu",
                                                "alpha.prj"}));
}

// A save killed on the way leaves its complete temporary file; the deletion removes it with the project's
// files and leaves alone the files that only look like one of the project's temporary files.
TEST_F(ProjectDeletionTest, RemovesTheTemporaryFileOfAKilledSave) {
    Create({"Alpha.prj", "Alpha.fcu", "Alpha.fcu.tmp", "Alpha.fcu.Ab12Cd.tmp.bak", "AlphaTP.fcu.Ab12Cd.tmp",
            "alpha.ctl.Ab12Cd.tmp"});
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
    EXPECT_EQ(Left(), (std::vector<std::string>{"Alpha.fcu.Ab12Cd.tmp.bak", "Alpha.fcu.tmp",
                                                "AlphaTP.fcu.Ab12Cd.tmp", "alpha.ctl.Ab12Cd.tmp"}));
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
    const auto [killedAt, next] = GetParam();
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
