/*
 * Checks where the settings file is placed, how it is read and how it is written back. The path
 * tests cut the last component off TMP and expect the configuration folder when that gives no
 * usable place. The load tests feed whole file contents and check the status together with the
 * resulting fields, while the save tests compare the written bytes and what a failed save leaves
 * behind. Tests that write to disk work in the fixture's temporary folder, and some chain
 * SettingsFilePath, SaveSettings and LoadSettings as a caller would.
 */
#include "engine/settings/UserSettings.h"

#include "tests/fixtures/FailingFileCalls.h"
#include "tests/fixtures/TemporaryFolderFixture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;
using namespace selvane::engine;

// Binary mode keeps the line ends as they are on disk, so the save tests can compare exact bytes.
// A file that cannot be opened gives an empty string, not an error.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary that closes at the end of the statement, so the bytes are in the file
// before the caller goes on. An existing file is overwritten.
void WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// A fresh folder per test.
using SettingsFolder = selvane::testing::TemporaryFolderFixture;

struct ParentCase {
    const char* name;
    const char* path;
    // No value means that the path holds no separator at all, which is a different answer from a
    // separator with nothing before it.
    std::optional<std::string> parent;
};

class ParentFolderTest : public testing::TestWithParam<ParentCase> {};

TEST_P(ParentFolderTest, CutsTheLastPathComponent) {
    EXPECT_EQ(ParentFolder(GetParam().path), GetParam().parent);
}

// Both kinds of separator are cut on any platform: "C:\\Data\\Temp" gives "C:\\Data" and
// "/home/ann/tmp" gives "/home/ann".
INSTANTIATE_TEST_SUITE_P(Paths, ParentFolderTest,
                         testing::Values(ParentCase{"Backslashes", "C:\\Data\\Temp", "C:\\Data"},
                                         ParentCase{"EndsInBackslash", "C:\\Temp\\", ""},
                                         ParentCase{"Empty", "", ""},
                                         ParentCase{"Slashes", "/home/ann/tmp", "/home/ann"},
                                         ParentCase{"AtTheRoot", "/tmp", ""},
                                         ParentCase{"NoSeparator", "Temp", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PathCase {
    const char* name;
    const char* tmp; // nullptr: TMP is not set
    const char* expected;
};

class SettingsFilePathTest : public testing::TestWithParam<PathCase> {};

TEST_P(SettingsFilePathTest, LiesUnderTheParentOfTmpOrTheConfigurationFolder) {
    // Stands in for the check whether a place can keep the settings and accepts every path, so the
    // cases depend on the text of TMP alone and not on whether /home/ann exists on the machine.
    const auto anywhere = [](const fs::path&) { return true; };
    EXPECT_EQ(SettingsFilePath(GetParam().tmp, "/home/ann/.config", anywhere), fs::path(GetParam().expected));
}

// For "/home/ann/tmp" the parent is "/home/ann", and Selvane/Settings/Settings.bin is added to it.
// In the other cases there is no usable parent, so the same three parts are added to
// "/home/ann/.config".
INSTANTIATE_TEST_SUITE_P(
    Tmp, SettingsFilePathTest,
    testing::Values(PathCase{"ParentOfTmp", "/home/ann/tmp", "/home/ann/Selvane/Settings/Settings.bin"},
                    PathCase{"Unset", nullptr, "/home/ann/.config/Selvane/Settings/Settings.bin"},
                    PathCase{"TmpAtTheRoot", "/tmp", "/home/ann/.config/Selvane/Settings/Settings.bin"},
                    PathCase{"EndsInSeparator", "/home/ann/tmp/",
                             "/home/ann/.config/Selvane/Settings/Settings.bin"},
                    PathCase{"NoSeparator", "tmp", "/home/ann/.config/Selvane/Settings/Settings.bin"}),
    [](const auto& info) { return std::string(info.param.name); });

// The folder under the parent of TMP cannot take the settings: they go to the configuration folder, where
// they are saved and read back.
TEST_F(SettingsFolder, UnwritableFolderUnderTmpFallsBackToTheConfigurationFolder) {
    const fs::path tmp = Folder() / "user" / "tmp";
    const fs::path config = Folder() / "config";
    fs::create_directories(tmp);
    const fs::path underTmp = Folder() / "user" / "Selvane" / "Settings" / "Settings.bin";
    // Asked first while nothing is in the way, which shows that it is the blocking file written
    // next that changes the answer.
    EXPECT_EQ(SettingsFilePath(tmp.c_str(), config), underTmp);
    // A regular file takes the name of the folder, so no folder can be created there. Unlike
    // removed permissions, this also holds when the tests run as root.
    WriteFile(Folder() / "user" / "Selvane", "a file where the folder should be");
    const fs::path chosen = SettingsFilePath(tmp.c_str(), config);
    EXPECT_EQ(chosen, config / "Selvane" / "Settings" / "Settings.bin");
    UserSettings settings;
    settings.ColorScheme = "5";
    ASSERT_EQ(SaveSettings(chosen, settings), std::nullopt);
    UserSettings readBack;
    // The path is worked out anew instead of reusing the chosen one: saving must not change the
    // choice, or the next start would look elsewhere and miss the saved scheme.
    EXPECT_EQ(LoadSettings(SettingsFilePath(tmp.c_str(), config), readBack), SettingsLoad::Loaded);
    EXPECT_EQ(readBack.ColorScheme, "5");
}

// A look at the person's settings file that fails, at whichever step, never moves the settings elsewhere:
// they stay where they are kept, and reading them there tells what could not be read.
TEST_F(SettingsFolder, ALookThatFailsKeepsTheSettingsWhereTheyAre) {
    const fs::path tmp = Folder() / "tmp";
    const fs::path file = Folder() / "Selvane" / "Settings" / "Settings.bin";
    fs::create_directories(file.parent_path());
    UserSettings mine;
    mine.ColorScheme = "6";
    ASSERT_EQ(SaveSettings(file, mine), std::nullopt);
    // Moves the failure along, from no call passed to seven passed, so that the choice is tested
    // with the trouble at different looks. The failing object lives in the loop body and is gone
    // before the next turn makes its own.
    for (int passing = 0; passing < 8; ++passing) {
        const selvane::testing::FailingFileCall failing(file, selvane::testing::FileCall::Stat, ENOTCONN,
                                                        passing, 1);
        EXPECT_EQ(SettingsFilePath(tmp.c_str(), Folder() / "config"), file) << "failing after " << passing;
    }
    // Here the failure has no count and stays in place for the rest of the test, so that both the
    // choice of the path and the load after it meet it.
    const selvane::testing::FailingFileCall failing(file, selvane::testing::FileCall::Stat, ENOTCONN);
    ASSERT_EQ(SettingsFilePath(tmp.c_str(), Folder() / "config"), file);
    UserSettings settings;
    std::string reason;
    EXPECT_EQ(LoadSettings(file, settings, &reason), SettingsLoad::Unread);
    // This is the system's own text for ENOTCONN, so the reason has to come from the error number
    // of the failed call.
    EXPECT_EQ(reason, "Transport endpoint is not connected");
}

// A folder in the file's place rules the place out, but folders a and b that do not exist yet do
// not, since saving creates them.
TEST_F(SettingsFolder, SettingsFileThatIsNoFileCannotKeepSettings) {
    fs::create_directories(Folder() / "Settings.bin");
    EXPECT_FALSE(CanKeepSettingsAt(Folder() / "Settings.bin"));
    EXPECT_TRUE(CanKeepSettingsAt(Folder() / "a" / "b" / "Settings.bin"));
}

struct LoadCase {
    const char* name;
    std::optional<std::string> content; // no value: no file
    SettingsLoad status;
    const char* colorScheme;
    const char* sidebarShown;
};

class LoadSettingsTest : public SettingsFolder, public testing::WithParamInterface<LoadCase> {};

// Runs one content through LoadSettings, starting from default settings, so whatever a case does
// not supply shows up as the default.
TEST_P(LoadSettingsTest, ReadsTheFirstTwoItems) {
    const fs::path file = Folder() / "Settings.bin";
    if (GetParam().content) {
        WriteFile(file, *GetParam().content);
    }
    UserSettings settings;
    EXPECT_EQ(LoadSettings(file, settings), GetParam().status);
    EXPECT_EQ(settings.ColorScheme, GetParam().colorScheme);
    EXPECT_EQ(settings.SidebarShown, GetParam().sidebarShown);
    // The third item is not taken over: in CommaOnFirstLine it is "True", and the field still
    // holds "False".
    EXPECT_EQ(settings.SettingsSpare, "False");
}

// Items are split at commas as well as at line ends, so "3,False" on one line fills two fields. A
// damaged file changes nothing, even if its first item is good: "5" followed by "Yes" leaves
// scheme "2", not "5". The scheme only has to fit 0 to 255, so "200" loads although no colours
// belong to it, while "300" is damage.
INSTANTIATE_TEST_SUITE_P(
    Files, LoadSettingsTest,
    testing::Values(LoadCase{"Missing", std::nullopt, SettingsLoad::Missing, "2", "True"},
                    LoadCase{"AsWritten", "4\r\nFalse\r\nFalse\r\n", SettingsLoad::Loaded, "4", "False"},
                    LoadCase{"SchemeOnly", "5\r\n", SettingsLoad::Loaded, "5", "True"},
                    LoadCase{"CommaOnFirstLine", "3,False\r\nTrue\r\n", SettingsLoad::Loaded, "3", "False"},
                    LoadCase{"QuotedItems", "\"6\"\r\n\"False\"\r\n", SettingsLoad::Loaded, "6", "False"},
                    LoadCase{"LineFeedsOnly", "1\nFalse\n", SettingsLoad::Loaded, "1", "False"},
                    LoadCase{"SchemeWithoutColours", "200\r\nTrue\r\n", SettingsLoad::Loaded, "200", "True"},
                    LoadCase{"Empty", "", SettingsLoad::Damaged, "2", "True"},
                    LoadCase{"SchemeNotANumber", "blue\r\nFalse\r\n", SettingsLoad::Damaged, "2", "True"},
                    LoadCase{"SchemeAboveAByte", "300\r\nFalse\r\n", SettingsLoad::Damaged, "2", "True"},
                    LoadCase{"SidebarNotATruth", "5\r\nYes\r\n", SettingsLoad::Damaged, "2", "True"},
                    LoadCase{"Binary", std::string("\x00\x9f\xff\x01\r\n", 6), SettingsLoad::Damaged, "2",
                             "True"},
                    LoadCase{"Huge", std::string(10000, '1'), SettingsLoad::Damaged, "2", "True"}),
    [](const auto& info) { return std::string(info.param.name); });

// A file there that cannot be read is no damaged file: it is told with the reason and left to stand.
TEST_F(LoadSettingsTest, ALinkToNothingIsUnreadNotDamaged) {
    const fs::path file = Folder() / "Settings.bin";
    // The link itself exists but its target's folder does not, so opening the file fails just as
    // for a missing one. The load has to tell the two apart, since Missing would suggest that
    // there is nothing to keep.
    fs::create_symlink(Folder() / "share not mounted" / "Settings.bin", file);
    UserSettings settings;
    std::string reason;
    EXPECT_EQ(LoadSettings(file, settings, &reason), SettingsLoad::Unread);
    EXPECT_NE(reason.find("which is not there"), std::string::npos) << reason;
    EXPECT_EQ(settings, UserSettings{});
}

class SaveSettingsTest : public SettingsFolder {};

// The bytes are the scheme, the sidebar item and the spare item, each ended by a carriage return
// and a line feed.
TEST_F(SaveSettingsTest, CreatesTheFoldersAndWritesThreeLines) {
    const fs::path file = Folder() / "Selvane" / "Settings" / "Settings.bin";
    UserSettings settings;
    settings.ColorScheme = "5";
    settings.SidebarShown = "False";
    ASSERT_EQ(SaveSettings(file, settings), std::nullopt);
    EXPECT_EQ(ReadFile(file), "5\r\nFalse\r\nFalse\r\n");
    // The second save meets an existing file, so it covers replacing where the first covered
    // creating; the content must be neither appended to nor changed.
    ASSERT_EQ(SaveSettings(file, settings), std::nullopt);
    EXPECT_EQ(ReadFile(file), "5\r\nFalse\r\nFalse\r\n");
    // No file with the added ".new" ending may stay beside the settings after a successful save.
    EXPECT_FALSE(fs::exists(file.string() + ".new"));

    UserSettings readBack;
    EXPECT_EQ(LoadSettings(file, readBack), SettingsLoad::Loaded);
    EXPECT_EQ(readBack.ColorScheme, "5");
    EXPECT_EQ(readBack.SidebarShown, "False");
}

TEST_F(SaveSettingsTest, ReplacesADamagedFile) {
    const fs::path file = Folder() / "Settings.bin";
    WriteFile(file, "garbage");
    UserSettings settings;
    EXPECT_EQ(LoadSettings(file, settings), SettingsLoad::Damaged);
    // The failed load left the defaults in the settings, so saving them writes "2", "True" and
    // "False" over the damaged bytes.
    ASSERT_EQ(SaveSettings(file, settings), std::nullopt);
    EXPECT_EQ(ReadFile(file), "2\r\nTrue\r\nFalse\r\n");
}

TEST_F(SaveSettingsTest, ReportsAFileThatCannotBeReplacedAndLeavesItAsItWas) {
    // A folder stands where the file should be: it cannot be replaced by a file.
    const fs::path file = Folder() / "Settings.bin";
    // The inner folder keeps the outer one from being empty, and its presence afterwards shows
    // that the failed save did not clear the place first.
    fs::create_directories(file / "kept");
    const auto error = SaveSettings(file, UserSettings{});
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("Settings.bin"), std::string::npos);
    EXPECT_TRUE(fs::is_directory(file / "kept"));
    EXPECT_FALSE(fs::exists(file.string() + ".new"));
}

// The first folder to create has the name of an existing file. The failure comes back as a
// returned text, not as an exception, and the file in the way keeps its content.
TEST_F(SaveSettingsTest, ReportsAFolderThatCannotBeCreated) {
    WriteFile(Folder() / "Selvane", "a file, not a folder");
    const auto error = SaveSettings(Folder() / "Selvane" / "Settings" / "Settings.bin", UserSettings{});
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(ReadFile(Folder() / "Selvane"), "a file, not a folder");
}

struct SchemeCase {
    const char* name;
    const char* text;
    std::optional<int> number;
};

class SchemeNumberTest : public testing::TestWithParam<SchemeCase> {};

TEST_P(SchemeNumberTest, IsAWholeNumberFromZeroTo255) {
    EXPECT_EQ(SchemeNumber(GetParam().text), GetParam().number);
}

// The limits are tested on both sides: 255 is taken and 256 is not. Blanks around the number are
// ignored, but "5.0" is refused although its value is whole, so the text must consist of digits
// alone once trimmed.
INSTANTIATE_TEST_SUITE_P(
    Texts, SchemeNumberTest,
    testing::Values(SchemeCase{"Zero", "0", 0}, SchemeCase{"Seven", "7", 7}, SchemeCase{"Blanks", " 5 ", 5},
                    SchemeCase{"Byte", "255", 255}, SchemeCase{"AboveAByte", "256", std::nullopt},
                    SchemeCase{"Negative", "-1", std::nullopt}, SchemeCase{"Decimal", "5.0", std::nullopt},
                    SchemeCase{"Empty", "", std::nullopt}, SchemeCase{"Word", "blue", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
