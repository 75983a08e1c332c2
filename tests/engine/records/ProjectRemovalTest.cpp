// Which entries of a projects folder are a project's files, as the folder finds them: a folder whose names
// ignore letter case (a FAT stick, a Windows share) finds "Lobby.ctl" when asked for "LOBBY.ctl", one that
// tells case apart does not.
#include "engine/records/ProjectRemoval.h"

#include "platform/runtime/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include <unistd.h>

namespace selvane::engine {
namespace {

namespace fs = std::filesystem;

const fs::path kFolder = "/projects";

// What a folder finds under a name, given its listing: a folder whose names ignore letter case finds an
// entry under every spelling that differs in case alone, one that tells case apart only the entry itself.
FolderFinds FinderOf(const std::vector<fs::path>& listing, bool caseBlind) {
    return [listing, caseBlind](const fs::path& path) {
        return std::any_of(listing.begin(), listing.end(), [&](const fs::path& entry) {
            return caseBlind ? rt::LCase(entry.string()) == rt::LCase(path.string()) : entry == path;
        });
    };
}

struct AmongCase {
    const char* name;
    const char* project;
    std::vector<std::string> listing;
    bool caseBlind;
    std::vector<std::string> expected; // in the order a removal takes them
};

void PrintTo(const AmongCase& c, std::ostream* os) {
    *os << c.name;
}

class ProjectFilesAmongTest : public ::testing::TestWithParam<AmongCase> {};

TEST_P(ProjectFilesAmongTest, FindsTheFilesAsTheFolderFindsThem) {
    const AmongCase& c = GetParam();
    std::vector<fs::path> listing;
    for (const std::string& name : c.listing) {
        listing.push_back(kFolder / name);
    }
    const ProjectFiles project(kFolder, c.project);
    std::vector<std::string> found;
    for (const ListedProjectFile& file :
         ProjectFilesAmong(project, listing, FinderOf(listing, c.caseBlind))) {
        EXPECT_EQ(rt::LCase(file.path.filename().string()), rt::LCase(file.own.filename().string()));
        EXPECT_EQ(file.own.parent_path(), kFolder);
        found.push_back(file.path.filename().string());
    }
    EXPECT_EQ(found, c.expected);
}

// The leftovers of a deletion of "Lobby" cut short, beside the header of a new project "LOBBY" and names
// that only begin like them.
const std::vector<std::string> kLobbyListing = {"Lobby.ctl",
                                                "Lobby.def",
                                                "Lobby.fcu",
                                                "Lobby.lock",
                                                "Lobby.val",
                                                "LOBBY.prj",
                                                "lobby.incomplete-record-2",
                                                "Lobbyist.prj",
                                                "Hotel.prj",
                                                "Lobby.txt",
                                                "Lobby.v2.prj",
                                                "LOBBY2.fcu",
                                                "Lobby.ctl.prj"};

INSTANTIATE_TEST_SUITE_P(
    Cases, ProjectFilesAmongTest,
    ::testing::Values(AmongCase{"OtherCaseOnACaseBlindFolder",
                                "LOBBY",
                                kLobbyListing,
                                true,
                                {"LOBBY.prj", "Lobby.ctl", "Lobby.def", "Lobby.fcu", "Lobby.val",
                                 "lobby.incomplete-record-2", "Lobby.lock"}},
                      AmongCase{
                          "OtherCaseOnACaseSensitiveFolder", "LOBBY", kLobbyListing, false, {"LOBBY.prj"}},
                      AmongCase{"OwnSpellingOnACaseSensitiveFolder",
                                "Lobby",
                                kLobbyListing,
                                false,
                                {"Lobby.ctl", "Lobby.def", "Lobby.fcu", "Lobby.val", "Lobby.lock"}},
                      AmongCase{"AccentedLettersOnACaseBlindFolder",
                                "Café Été",
                                {"CAFÉ ÉTÉ.def", "café été.prj", "Cafe Ete.fcu", "CAFÉ ÉTÉ.ctl.prj"},
                                true,
                                {"café été.prj", "CAFÉ ÉTÉ.def"}},
                      AmongCase{"ProjectWhoseNameEndsAnotherOnACaseBlindFolder",
                                "X.CTL",
                                {"x.ctl", "x.val", "X.prj", "x.ctl.fcu", "X.Ctl.lock"},
                                true,
                                {"x.ctl.fcu", "X.Ctl.lock"}}),
    [](const auto& info) { return std::string(info.param.name); });

// On a folder that tells letter case apart, a directory under one of the project's names is nothing the
// folder finds of it: deleting "Lobby" beside a project "LOBBY" and a directory "Lobby.ctl" leaves LOBBY's
// files and the directory.
TEST(ProjectRemovalTest, ADirectoryUnderAProjectsNameIsNoFileOfIt) {
    const fs::path folder = fs::temp_directory_path() / ("selvane_removal_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "Lobby.ctl");
    const std::vector<std::string> lobby = {"Lobby.prj", "Lobby.fcu", "Lobby.lock"};
    const std::vector<std::string> kept = {"LOBBY.ctl", "LOBBY.lock", "LOBBY.prj"};
    for (const auto* names : {&lobby, &kept}) {
        for (const std::string& name : *names) {
            std::ofstream(folder / name) << name;
        }
    }
    const ProjectRemoval removal = RemoveProjectFiles(ProjectFiles(folder, "Lobby"));
    EXPECT_TRUE(removal.Complete());
    std::vector<std::string> left;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        left.push_back(entry.path().filename().string());
    }
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"LOBBY.ctl", "LOBBY.lock", "LOBBY.prj", "Lobby.ctl"}));
    EXPECT_TRUE(fs::is_directory(folder / "Lobby.ctl"));
    fs::remove_all(folder);
}

} // namespace
} // namespace selvane::engine
