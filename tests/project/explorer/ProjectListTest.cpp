#include "project/explorer/ProjectList.h"

#include "tests/fixtures/ProgramFolderFixture.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace selvane::project;
namespace fs = std::filesystem;

class ProjectListTest : public selvane::testing::ProgramFolderFixture {
protected:
    void Create(const std::vector<std::string>& names) const {
        for (const std::string& name : names) {
            std::ofstream(ProgramFolder() / name) << "x";
        }
    }
};

TEST_F(ProjectListTest, EmptyOrMissingFolderListsNothing) {
    EXPECT_TRUE(ListProjects(ProgramFolder()).empty());
    EXPECT_TRUE(ListProjects(ProgramFolder() / "absent").empty());
}

// Project files sorted without regard to case; other files, folders and names that cannot name a project
// are left out.
TEST_F(ProjectListTest, ProjectFilesSortedWithoutRegardToCase) {
    Create({"B.prj", "a.prj", "Alpha.prj", "alpha.prj", "Alpha.def", "Alpha.fcu", "c.PRJ", " lead.prj",
            "con.prj", "x..y.prj", "Alpha.v2.prj"});
    fs::create_directory(ProgramFolder() / "folder.prj");
    EXPECT_EQ(ListProjects(ProgramFolder()),
              (std::vector<std::string>{"a", "Alpha", "alpha", "Alpha.v2", "B"}));
}

// A header that cannot be read (a link to a folder of a share not mounted, a link to itself) is listed: the
// project does not seem gone, and opening it says why it cannot be read. A link to nothing that is no header
// is not.
TEST_F(ProjectListTest, AHeaderThatCannotBeReadIsListed) {
    Create({"Tower.prj"});
    fs::create_symlink(ProgramFolder() / "share not mounted" / "Lobby.prj", ProgramFolder() / "Lobby.prj");
    fs::create_symlink(ProgramFolder() / "Loop.prj", ProgramFolder() / "Loop.prj");
    fs::create_symlink(ProgramFolder() / "share not mounted" / "Lobby.def", ProgramFolder() / "Lobby.def");
    EXPECT_EQ(ListProjects(ProgramFolder()), (std::vector<std::string>{"Lobby", "Loop", "Tower"}));
}
