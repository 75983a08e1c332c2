/*
 * Checks the reading of the catalogue rows file from real files in a temporary folder. Each test
 * builds text from RowsRecord, lets Write put it under the expected file name, and reads it back.
 * The result carries records and an error text: a good file leaves the error empty, a bad one
 * leaves the records empty.
 */
#include "catalogue/CatalogueRowsFile.h"

#include "tests/catalogue/RowsRecord.h"
#include "tests/fixtures/TemporaryFolderFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace selvane::catalogue {
namespace {

using testing::RowsRecord;

class CatalogueRowsFileTest : public selvane::testing::TemporaryFolderFixture {
protected:
    // Binary mode keeps "\n" and "\r\n" exactly as given on Windows. The unnamed stream closes at
    // the end of its statement, so the file is complete before its path is returned. A second call
    // replaces the first text.
    std::filesystem::path Write(const std::string& text) const {
        const auto file = Folder() / kCatalogueRowsFileName;
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
};

TEST_F(CatalogueRowsFileTest, ReadsModelAndSpeedOfWholeRecords) {
    const auto read = ReadCatalogueRowsFile(
        Write(RowsRecord("QBRA 02 ST CB 3 X G1 A5 L", "high", 0) + RowsRecord("QBRA 03, special", "mid", 30) + "\n\n"));
    ASSERT_EQ(read.error, "");
    ASSERT_EQ(read.records.size(), 2U);
    EXPECT_EQ(read.records[0].model, "QBRA 02 ST CB 3 X G1 A5 L");
    EXPECT_EQ(read.records[0].speed, "high");
    EXPECT_EQ(read.records[1].model, "QBRA 03, special"); // a comma inside quotes stays in the field
    EXPECT_EQ(read.records[1].speed, "mid");
}

TEST_F(CatalogueRowsFileTest, LineEndsSeparateFieldsLikeCommas) {
    std::string record = RowsRecord("QBRA 04 ST", "low", 60);
    // Replaces just the comma, so the field count stays the same.
    record.replace(record.find(",3,12"), 1, "\n"); // the record runs over two lines
    const auto read = ReadCatalogueRowsFile(Write(record));
    ASSERT_EQ(read.error, "");
    ASSERT_EQ(read.records.size(), 1U);
    EXPECT_EQ(read.records[0].speed, "low");
}

TEST_F(CatalogueRowsFileTest, MissingEmptyOrShortFilesAreNamed) {
    // Must come before the first Write, which creates this very file.
    const auto missing = ReadCatalogueRowsFile(Folder() / kCatalogueRowsFileName);
    EXPECT_TRUE(missing.records.empty());
    EXPECT_NE(missing.error.find("3Rstd.csv"), std::string::npos) << missing.error;

    const auto empty = ReadCatalogueRowsFile(Write("\r\n"));
    EXPECT_TRUE(empty.records.empty());
    EXPECT_NE(empty.error.find("holds no record"), std::string::npos) << empty.error;

    // One short record rejects the whole file: the complete first record is not returned either.
    const auto shortRecord =
        ReadCatalogueRowsFile(Write(RowsRecord("QBRA 02", "high", 0) + "\"QBRA 03\",\"high\",0,1\n"));
    EXPECT_TRUE(shortRecord.records.empty());
    EXPECT_NE(shortRecord.error.find("Record 2"), std::string::npos) << shortRecord.error;
    EXPECT_NE(shortRecord.error.find("4 of its 22 fields"), std::string::npos) << shortRecord.error;
}

} // namespace
} // namespace selvane::catalogue
