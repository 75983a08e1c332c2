#include "RecordFixtures.h"

#include "engine/records/ProjectFileAccess.h"
#include "engine/records/UnitFileOperations.h"

#include <gtest/gtest.h>

#include <chrono>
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

// The temporary files in a folder (names ending in ".tmp").
std::vector<fs::path> TemporaryFiles(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".tmp") {
            found.push_back(entry.path());
        }
    }
    return found;
}

enum class Operation { Replace, Delete };

struct RewriteCase {
    const char* name;
    Operation operation;
    std::vector<std::string> before;
    std::string currentTag;
    std::vector<std::string> after;
    std::size_t matched;
    std::size_t occurrence = 1; // which of the records of the current tag is the current unit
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
    // A temporary file left over from a change interrupted long ago: none of it may reach the unit file,
    // and it is cleared away.
    const fs::path leftover = folder.Path() / "Mall.fcu.selvane-k3Xq9Z.tmp";
    WriteBytes(leftover, FileOf({"OLD1", "OLD2", "OLD3", "OLD4", "OLD5"}, c.currentTag));
    fs::last_write_time(leftover, fs::file_time_type::clock::now() - std::chrono::hours(2));
    const UnitRecord current = CurrentUnit(c.currentTag);
    const UnitFileChange change = c.operation == Operation::Replace
                                      ? ReplaceUnitRecord(project, current, c.occurrence)
                                      : CopyUnitsExceptCurrent(project, current, c.occurrence);
    EXPECT_EQ(ReadBytes(project.UnitsPath()), FileOf(c.after, c.currentTag));
    EXPECT_EQ(change.recordsMatched, c.matched);
    EXPECT_EQ(change.recordsWritten, c.after.size());
    EXPECT_TRUE(TemporaryFiles(folder.Path()).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnitFileRewriteTest,
    ::testing::Values(
        RewriteCase{"ReplaceOne", Operation::Replace, {"A1", "B2", "C3"}, "B2", {"A1", "*", "C3"}, 1},
        // Several records of one tag (a file put together by hand): the current one alone is written over
        // or deleted, the others keep their bytes; one beyond them changes nothing.
        RewriteCase{
            "ReplaceFirstOfATag", Operation::Replace, {"A1", "B2", " A1"}, "A1", {"*", "B2", " A1"}, 2, 1},
        RewriteCase{
            "ReplaceSecondOfATag", Operation::Replace, {"A1", "B2", " A1"}, "A1", {"A1", "B2", "*"}, 2, 2},
        RewriteCase{"ReplaceBeyondTheRecordsOfATag",
                    Operation::Replace,
                    {"A1", "B2", " A1"},
                    "A1",
                    {"A1", "B2", " A1"},
                    2,
                    3},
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
        // A tag is compared as its box shows it, up to its first zero byte: "A1" followed by zero bytes
        // (typed into a box that held a text never written) is the tag "A1".
        RewriteCase{"ReplaceTagFollowedByZeroBytesIsTheSameTag",
                    Operation::Replace,
                    {std::string("A1\0\0\0\0\0\0\0\0\0\0", 12), "B2"},
                    "A1",
                    {"*", "B2"},
                    1},
        RewriteCase{"DeleteTagFollowedByZeroBytes",
                    Operation::Delete,
                    {std::string("A1\0\0\0\0\0\0\0\0\0\0", 12), "B2"},
                    "A1",
                    {"B2"},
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
        RewriteCase{
            "DeleteFirstOfATag", Operation::Delete, {"A1", "", "B2", " A1"}, "A1", {"B2", " A1"}, 2, 1},
        RewriteCase{
            "DeleteSecondOfATag", Operation::Delete, {"A1", "", "B2", " A1"}, "A1", {"A1", "B2"}, 2, 2},
        RewriteCase{"DeleteBeyondTheRecordsOfATag",
                    Operation::Delete,
                    {"A1", "B2", " A1"},
                    "A1",
                    {"A1", "B2", " A1"},
                    2,
                    3},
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
        EXPECT_THROW(ReplaceUnitRecord(project, CurrentUnit("A1"), 1, inject), RecordFileError);
        EXPECT_THROW(CopyUnitsExceptCurrent(project, CurrentUnit("A1"), 1, inject), RecordFileError);
        EXPECT_EQ(ReadBytes(project.UnitsPath()), before);
        EXPECT_TRUE(TemporaryFiles(folder.Path()).empty());
    }
}

TEST_F(UnitFileOperationsTest, ReadOnlyUnitFileIsRefusedByName) {
    const std::string before = FileOf({"A1"}, "");
    WriteBytes(project.UnitsPath(), before);
    fs::permissions(project.UnitsPath(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    for (const bool remove : {false, true}) {
        try {
            remove ? CopyUnitsExceptCurrent(project, CurrentUnit("A1")) : ReplaceUnitRecord(project, CurrentUnit("A1"));
            ADD_FAILURE() << "a read-only unit file was replaced";
        } catch (const RecordFileError& error) {
            EXPECT_NE(std::string(error.what()).find("Mall.fcu\" is read-only"), std::string::npos) << error.what();
        }
        EXPECT_EQ(ReadBytes(project.UnitsPath()), before);
        EXPECT_EQ(fs::status(project.UnitsPath()).permissions() & fs::perms::owner_write, fs::perms::none);
    }
}

// Another program's replacement running now (a young temporary file) and the files of a project whose
// name extends this one ("MallTP") are left alone; the rewritten file keeps its permissions.
TEST_F(UnitFileOperationsTest, TemporaryFilesOfOthersAreLeftAlone) {
    WriteBytes(project.UnitsPath(), FileOf({"A1", "B2"}, ""));
    fs::permissions(project.UnitsPath(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const fs::path running = folder.Path() / "Mall.fcu.selvane-Ab12Cd.tmp";
    const fs::path othersOld = folder.Path() / "MallTP.fcu.selvane-Ab12Cd.tmp";
    for (const fs::path& path : {running, othersOld}) {
        WriteBytes(path, "theirs");
    }
    fs::last_write_time(othersOld, fs::file_time_type::clock::now() - std::chrono::hours(2));
    ReplaceUnitRecord(project, CurrentUnit("A1"));
    EXPECT_EQ(ReadBytes(running), "theirs");
    EXPECT_EQ(ReadBytes(othersOld), "theirs");
    EXPECT_EQ(TemporaryFiles(folder.Path()).size(), 2U);
    EXPECT_EQ(fs::status(project.UnitsPath()).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// Project "MallTP" stores a unit while "Mall" rewrites its unit file: neither takes the other's file.
TEST_F(UnitFileOperationsTest, ConcurrentWritersOfMallAndMallTpKeepTheirOwnUnits) {
    const ProjectFiles other(folder.Path(), "MallTP");
    WriteBytes(project.UnitsPath(), FileOf({"A1", "B2"}, ""));
    WriteBytes(other.UnitsPath(), FileOf({"X1"}, ""));
    const FailureInjector otherWritesMeanwhile = [&](ReplaceStep step) {
        if (step == ReplaceStep::BeforeRename) {
            AppendUnitRecord(other, MakeUnitFixture("X2"));
        }
    };
    CopyUnitsExceptCurrent(project, CurrentUnit("A1"), 1, otherWritesMeanwhile);
    EXPECT_EQ(ReadBytes(project.UnitsPath()), FileOf({"B2"}, ""));
    EXPECT_EQ(ReadBytes(other.UnitsPath()), FileOf({"X1", "X2"}, ""));
    EXPECT_TRUE(TemporaryFiles(folder.Path()).empty());
}

// A unit file reached through a symbolic link is replaced where it lies; the link stays a link.
TEST_F(UnitFileOperationsTest, SymlinkedUnitFileIsReplacedAtItsTarget) {
    const fs::path elsewhere = folder.Path() / "shared";
    fs::create_directory(elsewhere);
    WriteBytes(elsewhere / "units.dat", FileOf({"A1", "B2"}, ""));
    fs::create_symlink(elsewhere / "units.dat", project.UnitsPath());
    CopyUnitsExceptCurrent(project, CurrentUnit("A1"));
    EXPECT_TRUE(fs::is_symlink(project.UnitsPath()));
    EXPECT_EQ(ReadBytes(elsewhere / "units.dat"), FileOf({"B2"}, ""));
    EXPECT_TRUE(TemporaryFiles(folder.Path()).empty());
    EXPECT_TRUE(TemporaryFiles(elsewhere).empty());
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
