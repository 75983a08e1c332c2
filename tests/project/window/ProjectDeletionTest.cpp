#include "project/window/ProjectDeletion.h"

#include "tests/fixtures/ProgramFolderFixture.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace selvane::project;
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
};

// Only the files named after the project go, whatever their extension, with the controls files of a save
// cut short (a project made later under the name would get them); names that merely begin with it, differ in
// case or carry a second dot stay. The header goes after the others, the lock file the deletion held last.
TEST_F(ProjectDeletionTest, RemovesOnlyTheProjectsOwnFiles) {
    Create({"Alpha.prj", "Alpha.def", "Alpha.fcu", "Alpha.ctl", "Alpha.val", "Alpha.ctl.pending",
            "Alpha.val.pending", "Alpha.v2.prj", "Alpha2.prj", "alpha.prj", "AlphaTP.fcu"});
    fs::create_directory(ProgramFolder() / "Alpha.old");
    const ProjectDeletion deletion =
        DeleteProjectFiles(selvane::engine::ProjectFiles(ProgramFolder(), "Alpha"));
    EXPECT_TRUE(deletion.Complete());
    ASSERT_EQ(deletion.removed.size(), 8u);
    EXPECT_EQ(deletion.removed[6].filename(), "Alpha.prj");
    EXPECT_EQ(deletion.removed[7].filename(), "Alpha.lock");
    EXPECT_EQ(Left(), (std::vector<std::string>{"Alpha.old", "Alpha.v2.prj", "Alpha2.prj", "AlphaTP.fcu",
                                                "alpha.prj"}));
}

// A file that cannot go is named; the header stays so that the project stays listed and can be deleted
// again.
TEST_F(ProjectDeletionTest, AFileThatCannotGoKeepsTheProject) {
    Create({"Alpha.prj", "Alpha.def", "Alpha.fcu"});
    const auto refuseUnits = [](const fs::path& file) {
        if (file.extension() == ".fcu") {
            throw fs::filesystem_error("Cannot delete the file", file,
                                       std::make_error_code(std::errc::permission_denied));
        }
        fs::remove(file);
    };
    const ProjectDeletion deletion =
        DeleteProjectFiles(selvane::engine::ProjectFiles(ProgramFolder(), "Alpha"), refuseUnits);
    EXPECT_FALSE(deletion.Complete());
    EXPECT_EQ(Left(), (std::vector<std::string>{"Alpha.fcu", "Alpha.lock", "Alpha.prj"}));
    const std::string message = DeletionFailureMessage("Alpha", deletion);
    EXPECT_NE(message.find("Alpha.fcu"), std::string::npos) << message;
    EXPECT_EQ(message.find("Alpha.def"), std::string::npos) << message;
}
