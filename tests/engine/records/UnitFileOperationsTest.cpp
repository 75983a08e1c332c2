#include "RecordFixtures.h"

#include "engine/records/ProjectFileAccess.h"
#include "engine/records/UnitFileOperations.h"

#include <gtest/gtest.h>

#include <ostream>

#include <vector>

namespace selvane::engine {
namespace {

using namespace testing;
namespace fs = std::filesystem;

constexpr std::int16_t kEditedQuantity = 77;

// The current unit being saved or deleted: the fixture with its tag and an edited quantity.
UnitRecord CurrentUnit(const std::string& tag) {
    UnitRecord unit = MakeUnitFixture(tag);
    unit.qty = kEditedQuantity;
    return unit;
}

// File content from record names: "" a zero record, "*" the current unit, anything else the fixture
// record stored with that tag (blanks included).
std::string FileOf(const std::vector<std::string>& names, const std::string& currentTag) {
    std::string bytes;
    for (const std::string& name : names) {
        if (name.empty()) {
            bytes += std::string(UnitRecord::kRecordLength, '\0');
        } else if (name == "*") {
            bytes += EncodeRecord(CurrentUnit(currentTag));
        } else {
            bytes += ExpectedUnitBytes(name);
        }
    }
    return bytes;
}

enum class Operation { Replace, Delete };

struct RewriteCase {
    const char* name;
    Operation operation;
    std::vector<std::string> before;
    std::string currentTag;
    std::vector<std::string> after;
    std::size_t matched;
};

void PrintTo(const RewriteCase& c, std::ostream* os) {
    *os << c.name;
}

class UnitFileRewriteTest : public ::testing::TestWithParam<RewriteCase> {
protected:
    TemporaryFolder folder;
    ProjectFiles project{folder.Path(), "Mall"};
};

TEST_P(UnitFileRewriteTest, RewritesThroughEmptiedTemporaryFile) {
    const RewriteCase& c = GetParam();
    WriteBytes(project.UnitsPath(), FileOf(c.before, c.currentTag));
    // A temporary file left over from an interrupted change: none of it may reach the unit file.
    WriteBytes(project.UnitsTemporaryPath(), FileOf({"OLD1", "OLD2", "OLD3", "OLD4", "OLD5"}, c.currentTag));
    const UnitRecord current = CurrentUnit(c.currentTag);
    const UnitFileChange change = c.operation == Operation::Replace
                                      ? ReplaceUnitRecord(project, current)
                                      : CopyUnitsExceptCurrent(project, current);
    EXPECT_EQ(ReadBytes(project.UnitsPath()), FileOf(c.after, c.currentTag));
    EXPECT_EQ(change.recordsMatched, c.matched);
    EXPECT_EQ(change.recordsWritten, c.after.size());
    EXPECT_FALSE(fs::exists(project.UnitsTemporaryPath()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnitFileRewriteTest,
    ::testing::Values(
        RewriteCase{"ReplaceOne", Operation::Replace, {"A1", "B2", "C3"}, "B2", {"A1", "*", "C3"}, 1},
        RewriteCase{"ReplaceDuplicateTag", Operation::Replace, {"A1", "B2", "A1"}, "A1", {"*", "B2", "*"}, 2},
        RewriteCase{"ReplaceMissingTagKeepsFile", Operation::Replace, {"A1", "B2"}, "Z9", {"A1", "B2"}, 0},
        RewriteCase{"ReplaceLeadingBlankTag", Operation::Replace, {" A1", "B2"}, "A1", {"*", "B2"}, 1},
        RewriteCase{
            "ReplaceKeepsEmptyRecords", Operation::Replace, {"A1", "", "B2"}, "B2", {"A1", "", "*"}, 1},
        RewriteCase{"ReplaceInEmptyFile", Operation::Replace, {}, "A1", {}, 0},
        // The current unit's tag is compared as the file would hold it: cut to 12 characters, trimmed.
        RewriteCase{"ReplaceLongTagAsStored",
                    Operation::Replace,
                    {"ABCDEFGHIJKL", "B2"},
                    "ABCDEFGHIJKLMN",
                    {"*", "B2"},
                    1},
        RewriteCase{
            "ReplaceBlanksAroundCurrentTag", Operation::Replace, {"A1", "B2"}, " B2 ", {"A1", "*"}, 1},
        RewriteCase{"ReplaceKeepsTagWithZeroByte",
                    Operation::Replace,
                    {std::string("\0B2", 3), "B2"},
                    "B2",
                    {std::string("\0B2", 3), "*"},
                    1},
        // Zero bytes after a tag are part of it: "A1" followed by zero bytes is another tag than "A1".
        RewriteCase{"ReplaceTagFollowedByZeroBytesIsAnotherTag",
                    Operation::Replace,
                    {std::string("A1\0\0\0\0\0\0\0\0\0\0", 12), "A1"},
                    "A1",
                    {std::string("A1\0\0\0\0\0\0\0\0\0\0", 12), "*"},
                    1},
        RewriteCase{"DeleteKeepsTagFollowedByZeroBytes",
                    Operation::Delete,
                    {std::string("A1\0\0\0\0\0\0\0\0\0\0", 12), "A1"},
                    "A1",
                    {std::string("A1\0\0\0\0\0\0\0\0\0\0", 12)},
                    1},
        // Only a zero byte in the first two places of a tag makes a record that the deletion drops.
        RewriteCase{"DeleteKeepsBlankTag",
                    Operation::Delete,
                    {"A1", "            ", "B2"},
                    "B2",
                    {"A1", "            "},
                    1},
        RewriteCase{"DeleteDropsTagWithZeroSecondByte",
                    Operation::Delete,
                    {"A1", std::string("C\0", 2), "B2"},
                    "B2",
                    {"A1"},
                    1},
        RewriteCase{"DeleteOne", Operation::Delete, {"A1", "B2", "C3"}, "B2", {"A1", "C3"}, 1},
        RewriteCase{"DeleteDuplicateTag", Operation::Delete, {"A1", "B2", "A1"}, "A1", {"B2"}, 2},
        RewriteCase{
            "DeleteMissingTagDropsOnlyEmpty", Operation::Delete, {"A1", "", "B2"}, "Z9", {"A1", "B2"}, 0},
        RewriteCase{"DeleteDropsEmptyRecords", Operation::Delete, {"", "A1", "", "B2"}, "A1", {"B2"}, 1},
        RewriteCase{"DeleteLastUnit", Operation::Delete, {"A1"}, "A1", {}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

class UnitFileOperationsTest : public ::testing::Test {
protected:
    TemporaryFolder folder;
    ProjectFiles project{folder.Path(), "Mall"};
};

TEST_F(UnitFileOperationsTest, CountIsNextFreeRecordAndReadsRecordOne) {
    UnitRecord current = MakeUnitFixture("stale");
    EXPECT_EQ(CountProjectUnits(project, current), 1); // no unit file
    EXPECT_TRUE(current.IsEmpty());
    WriteBytes(project.UnitsPath(), FileOf({"A1", "B2", "C3"}, ""));
    EXPECT_EQ(CountProjectUnits(project, current), 4);
    EXPECT_EQ(current.unitTag, "A1");
}

TEST_F(UnitFileOperationsTest, FailureBeforeRenameLeavesUnitFileIntact) {
    const std::string before = FileOf({"A1", "B2"}, "");
    WriteBytes(project.UnitsPath(), before);
    for (const ReplaceStep failing : {ReplaceStep::TemporaryWritten, ReplaceStep::BeforeRename}) {
        const FailureInjector inject = [failing](ReplaceStep step) {
            if (step == failing) {
                throw RecordFileError("simulated failure");
            }
        };
        EXPECT_THROW(ReplaceUnitRecord(project, CurrentUnit("A1"), inject), RecordFileError);
        EXPECT_THROW(CopyUnitsExceptCurrent(project, CurrentUnit("A1"), inject), RecordFileError);
        EXPECT_EQ(ReadBytes(project.UnitsPath()), before);
        EXPECT_FALSE(fs::exists(project.UnitsTemporaryPath()));
    }
}

TEST_F(UnitFileOperationsTest, UnwritableTemporaryFileLeavesUnitFileIntact) {
    const std::string before = FileOf({"A1"}, "");
    WriteBytes(project.UnitsPath(), before);
    fs::create_directory(project.UnitsTemporaryPath()); // the temporary file cannot be created
    EXPECT_THROW(ReplaceUnitRecord(project, CurrentUnit("A1")), RecordFileError);
    EXPECT_EQ(ReadBytes(project.UnitsPath()), before);
}

TEST_F(UnitFileOperationsTest, UnitFileOfAnotherProjectIsLeftAlone) {
    // "MallTP.fcu" is the unit file of a project "MallTP", whether or not its header is there; changing
    // the units of "Mall" must not touch it.
    const ProjectFiles other(folder.Path(), "MallTP");
    const std::string othersUnits = FileOf({"X1", "X2"}, "");
    for (const bool withHeader : {false, true}) {
        if (withHeader)
            WriteBytes(other.HeaderPath(), ExpectedProjectBytes());
        WriteBytes(other.UnitsPath(), othersUnits);
        WriteBytes(project.UnitsPath(), FileOf({"A1", "B2"}, "A1"));
        ReplaceUnitRecord(project, CurrentUnit("A1"));
        CopyUnitsExceptCurrent(project, CurrentUnit("B2"));
        EXPECT_EQ(ReadBytes(other.UnitsPath()), othersUnits);
        EXPECT_EQ(ReadBytes(project.UnitsPath()), FileOf({"*"}, "A1"));
    }
}

TEST_F(UnitFileOperationsTest, CountTellsWhatItCannotCount) {
    UnitRecord current;
    // 32767 records (a sparse file of zeros): the next record number passes the Integer range.
    WriteBytes(project.UnitsPath(), "");
    fs::resize_file(project.UnitsPath(), 32767 * UnitRecord::kRecordLength);
    try {
        CountProjectUnits(project, current);
        FAIL() << "no error";
    } catch (const RecordFileError& e) {
        EXPECT_NE(std::string(e.what()).find("Mall.fcu"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("32767"), std::string::npos) << e.what();
    }
    fs::resize_file(project.UnitsPath(), 32766 * UnitRecord::kRecordLength);
    EXPECT_EQ(CountProjectUnits(project, current), 32767);
    fs::remove(project.UnitsPath());
    fs::create_directory(project.UnitsPath()); // a folder where the unit file should be
    try {
        CountProjectUnits(project, current);
        FAIL() << "no error";
    } catch (const RecordFileError& e) {
        EXPECT_NE(std::string(e.what()).find("Mall.fcu"), std::string::npos) << e.what();
    }
}

TEST_F(UnitFileOperationsTest, TruncatedFileKeepsWholeRecordsAndReportsTail) {
    WriteBytes(project.UnitsPath(), FileOf({"A1", "B2"}, "B2") + std::string(500, '\x11'));
    UnitRecord current;
    EXPECT_EQ(CountProjectUnits(project, current), 3);
    const UnitFileChange change = ReplaceUnitRecord(project, CurrentUnit("B2"));
    EXPECT_EQ(change.damagedTailBytes, 500u);
    EXPECT_NE(change.damagedTailMessage.find("500 bytes"), std::string::npos);
    EXPECT_EQ(ReadBytes(project.UnitsPath()), FileOf({"A1", "*"}, "B2"));
}

TEST_F(UnitFileOperationsTest, RefusesCurrentUnitWithoutTag) {
    WriteBytes(project.UnitsPath(), FileOf({"A1", ""}, ""));
    EXPECT_THROW(ReplaceUnitRecord(project, UnitRecord{}), std::invalid_argument);
    EXPECT_THROW(CopyUnitsExceptCurrent(project, UnitRecord{}), std::invalid_argument);
}

} // namespace
} // namespace selvane::engine
