/*
 * Checks how a region name is read from the installation record and turned into a region code. The
 * table cases pass names straight to RegionCodeFromName. The record tests write raw bytes to a
 * temporary folder, read them back, and in one case pass the decoded name on to the same function.
 */
#include "session/InstallationRecord.h"

#include "tests/fixtures/TemporaryFolderFixture.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;
using namespace selvane;

struct RegionCase {
    const char* name;
    const char* regionName;
    const char* code;
};

class RegionCodeTest : public ::testing::TestWithParam<RegionCase> {};

TEST_P(RegionCodeTest, FollowsTheFirstTwoCharactersOfTheTrimmedName) {
    EXPECT_EQ(RegionCodeFromName(GetParam().regionName), GetParam().code);
}

// Case counts, so "europe" and "EUROPE" give no code, nor does the single character "E". For Asia
// the end of the trimmed name decides too: "Asia (GC)" gives G, but "Asia (GC) East" gives R.
INSTANTIATE_TEST_SUITE_P(
    Names, RegionCodeTest,
    ::testing::Values(RegionCase{"Europe", "Europe              ", "E"},
                      RegionCase{"LeadingBlanks", "  Europe            ", "E"},
                      RegionCase{"MiddleEast", "Middle East         ", "U"},
                      RegionCase{"AsiaGulf", "Asia (GC)           ", "G"},
                      RegionCase{"AsiaGulfWithLeadingBlank", " Asia Pacific (GC)  ", "G"},
                      RegionCase{"Asia", "Asia Pacific        ", "R"},
                      RegionCase{"AsiaGulfNotAtTheEnd", "Asia (GC) East      ", "R"},
                      RegionCase{"South", "South America       ", "S"},
                      RegionCase{"LowerCase", "europe              ", ""},
                      RegionCase{"UpperCase", "EUROPE              ", ""},
                      RegionCase{"Unknown", "Africa              ", ""},
                      RegionCase{"Blank", "                    ", ""}, RegionCase{"OneCharacter", "E", ""}),
    [](const auto& info) { return std::string(info.param.name); });

class InstallationRecordTest : public selvane::testing::TemporaryFolderFixture {
protected:
    // The projects folder must exist first, because opening the stream in WriteRecord creates no
    // folders.
    void SetUp() override {
        TemporaryFolderFixture::SetUp();
        fs::create_directories(Folder() / "projects");
    }

    void WriteRecord(const std::string& bytes) {
        std::ofstream(InstallationRecordPath(Folder()), std::ios::binary) << bytes;
    }
};

TEST_F(InstallationRecordTest, ReadsTheRegionNameOfRecordOneAsStored) {
    // Record 1 with a Windows-1252 e acute in the region name, then a second record.
    WriteRecord(std::string(86, 'x') + "  Europe \xE9          " + std::string(106, 'y'));
    // The name is the 20 bytes after the first 86, so a record takes 106. Its blanks stay, and the
    // single byte E9 comes back as the UTF-8 pair C3 A9.
    const auto record = ReadInstallationRecord(InstallationRecordPath(Folder()));
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->RegionName, "  Europe \xC3\xA9          ");
    EXPECT_EQ(RegionCodeFromName(record->RegionName), "E");
}

TEST_F(InstallationRecordTest, MissingOrShortFileHasNoRecord) {
    EXPECT_FALSE(ReadInstallationRecord(InstallationRecordPath(Folder())).has_value());
    // 86 + 6 = 92 bytes, so the file ends inside the region name.
    WriteRecord(std::string(86, ' ') + "Europe");
    EXPECT_FALSE(ReadInstallationRecord(InstallationRecordPath(Folder())).has_value());
}

TEST(InstallationRecordPath, LiesInTheProjectsFolderBesideTheProgram) {
    EXPECT_EQ(InstallationRecordPath("/opt/selvane"), fs::path("/opt/selvane/projects/active.inf"));
}

} // namespace
