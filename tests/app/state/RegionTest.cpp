/*
 * Checks how the region stored in an installation record becomes a one-letter code, from raw bytes
 * on disk to the final letter. The table-driven cases call RegionCodeFromName directly with padded
 * names. The fixture cases write bytes into a temporary folder and read them back through
 * ReadInstallationRecord, whose untrimmed region name then feeds the same function.
 */
#include "app/state/InstallationRecord.h"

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

class RegionCodeTest : public testing::TestWithParam<RegionCase> {};

TEST_P(RegionCodeTest, FollowsTheFirstTwoCharactersOfTheTrimmedName) {
    EXPECT_EQ(RegionCodeFromName(GetParam().regionName), GetParam().code);
}

// Matching is case-sensitive, and (GC) turns Asia from R into G only when it ends the trimmed
// name. An unmatched, blank or one-character name gives an empty code. The lambda's names must be
// unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Names, RegionCodeTest,
                         testing::Values(RegionCase{"Europe", "Europe              ", "E"},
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
                                         RegionCase{"Blank", "                    ", ""},
                                         RegionCase{"OneCharacter", "E", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

class InstallationRecordTest : public testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("selvane-installation-" +
                   std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears leftovers of an interrupted run, so the missing-file check starts without a
        // record.
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "projects");
    }
    void TearDown() override { fs::remove_all(folder_); }

    void WriteRecord(const std::string& bytes) {
        // Binary mode keeps the bytes exact, and the temporary stream closes at the end of the
        // statement, before any read.
        std::ofstream(InstallationRecordPath(folder_), std::ios::binary) << bytes;
    }

    fs::path folder_;
};

// The region fills the last 20 bytes of a 106-byte record: 86 + 20 = 106, and the file holds two,
// 212 bytes. The single byte E9 comes back as two UTF-8 bytes, with the blanks kept.
TEST_F(InstallationRecordTest, ReadsTheRegionNameOfRecordOneAsStored) {
    // Record 1 with a Windows-1252 e acute in the region name, then a second record.
    WriteRecord(std::string(86, 'x') + "  Europe \xE9          " + std::string(106, 'y'));
    const auto record = ReadInstallationRecord(InstallationRecordPath(folder_));
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->RegionName, "  Europe \xC3\xA9          ");
    EXPECT_EQ(RegionCodeFromName(record->RegionName), "E");
}

TEST_F(InstallationRecordTest, MissingOrShortFileHasNoRecord) {
    EXPECT_FALSE(ReadInstallationRecord(InstallationRecordPath(folder_)).has_value());
    // 86 + 6 = 92 bytes, so the region field is cut off.
    WriteRecord(std::string(86, ' ') + "Europe");
    EXPECT_FALSE(ReadInstallationRecord(InstallationRecordPath(folder_)).has_value());
}

TEST(InstallationRecordPath, LiesInTheProjectsFolderBesideTheProgram) {
    EXPECT_EQ(InstallationRecordPath("/opt/selvane"), fs::path("/opt/selvane/projects/active.inf"));
}

} // namespace
