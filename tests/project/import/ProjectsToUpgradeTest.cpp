#include "project/import/ProjectsToUpgrade.h"

#include "tests/fixtures/TemporaryFolderFixture.h"
#include "tests/selection/upgrade/LegacyProject.h"

#include <gtest/gtest.h>

using selvane::selection::fixtures::HeaderBytes;
using selvane::selection::fixtures::WriteFile;

namespace {

class ProjectsToUpgradeTest : public selvane::testing::TemporaryFolderFixture {};

// Listed: a header whose Version begins with a zero byte, or ends before it. Not listed: a version written
// by any program, five blanks, and a file name that cannot name a project.
TEST_F(ProjectsToUpgradeTest, HeadersWithoutVersion) {
    const std::pair<const char*, std::string> headers[] = {
        {"Current", HeaderBytes("Current", "300  ")},
        {"Older", HeaderBytes("Older", "104  ")},
        {"Upgraded", HeaderBytes("Upgraded", "105  ")},
        {"Blanks", HeaderBytes("Blanks", "     ")},
        {"ZeroBytes", HeaderBytes("ZeroBytes")},
        {"ZeroFirst", HeaderBytes("ZeroFirst", std::string("\0"
                                                           "05  ",
                                                           5))},
        {"Short", HeaderBytes("Short").substr(0, 446)},
        {"Empty", ""},
        {"CON", HeaderBytes("CON")},
        {" Lead", HeaderBytes(" Lead")},
    };
    for (const auto& [name, bytes] : headers)
        WriteFile(Folder() / (std::string(name) + ".prj"), bytes);
    std::filesystem::create_directory(Folder() / "Folder.prj");
    EXPECT_EQ(selvane::project::ProjectsToUpgrade(Folder()),
              (std::vector<std::string>{"Empty", "Short", "ZeroBytes", "ZeroFirst"}));
}

} // namespace
