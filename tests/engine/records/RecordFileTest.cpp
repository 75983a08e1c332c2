#include "RecordFixtures.h"

#include "engine/records/ProjectFileAccess.h"
#include "engine/records/RecordFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <utility>
#include <vector>

namespace selvane::engine {
namespace {

using namespace testing;
namespace fs = std::filesystem;

class RecordFileTest : public ::testing::Test {
protected:
    // The unit file's inode: a file replaced as a whole gets a new one.
    ino_t ReadInode() const {
        struct stat status {};
        ::stat(project.UnitsPath().c_str(), &status);
        return status.st_ino;
    }

    TemporaryFolder folder;
    ProjectFiles project{folder.Path(), "  Harbour Tower "};
};

TEST_F(RecordFileTest, MissingFileReadsEmptyRecordAndIsNotCreated) {
    const RecordRead<ProjectRecord> header = ReadProjectRecord(project);
    EXPECT_EQ(EncodeRecord(header.record), std::string(ProjectRecord::kRecordLength, '\0'));
    EXPECT_EQ(header.damage, "");
    EXPECT_TRUE(ReadUnitFile(project).records.empty());
    EXPECT_FALSE(fs::exists(project.HeaderPath()));
}

TEST_F(RecordFileTest, WritesRecordOneAndReadsItBack) {
    WriteProjectRecord(project, MakeProjectFixture(), ProjectPresence::New);
    WriteDefaultsRecord(project, MakeDefaultsFixture());
    EXPECT_EQ(ReadBytes(folder.Path() / "Harbour Tower.prj"), ExpectedProjectBytes());
    EXPECT_EQ(ReadBytes(folder.Path() / "Harbour Tower.def"), ExpectedDefaultsBytes());
    EXPECT_EQ(ReadProjectRecord(project).record, MakeProjectFixture());
    EXPECT_EQ(ReadDefaultsRecord(project).record, MakeDefaultsFixture());
}

TEST_F(RecordFileTest, ReadPastEndGivesZeroRecord) {
    WriteBytes(project.UnitsPath(), ExpectedUnitBytes() + ExpectedUnitBytes("B2").substr(0, 600));
    const RecordFile file = UnitsFile(project);
    EXPECT_EQ(file.Read(2), std::string(UnitRecord::kRecordLength, '\0')); // partly beyond the end
    EXPECT_EQ(file.Read(3), std::string(UnitRecord::kRecordLength, '\0')); // wholly beyond the end
    EXPECT_TRUE(ReadRecord<UnitRecord>(file, 2).IsEmpty());
    EXPECT_EQ(ReadRecord<UnitRecord>(file, 1), MakeUnitFixture());
}

TEST_F(RecordFileTest, DefaultsScanUsesOnlyRecordsWithEnteringDryBulb) {
    WriteProjectRecord(project, MakeProjectFixture(), ProjectPresence::New);
    WriteDefaultsRecord(project, MakeDefaultsFixture());
    const std::vector<DefaultsRecord> used = ReadUsedDefaultsRecords(project).record;
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(used[0].series, "QDRU");
}

TEST_F(RecordFileTest, AppendCountsRecordsAndWritingBeyondEndFillsZeros) {
    EXPECT_EQ(AppendUnitRecord(project, MakeUnitFixture("A1")), 1u);
    EXPECT_EQ(AppendUnitRecord(project, MakeUnitFixture("A2")), 2u);
    WriteRecord(UnitsFile(project), 4, MakeUnitFixture("A4"));
    const std::string bytes = ReadBytes(project.UnitsPath());
    ASSERT_EQ(bytes.size(), 4 * UnitRecord::kRecordLength);
    EXPECT_EQ(bytes.substr(2 * UnitRecord::kRecordLength, UnitRecord::kRecordLength),
              std::string(UnitRecord::kRecordLength, '\0'));
    EXPECT_EQ(FindUnitRecord(project, " A4 ")->unitTag, "A4");
    EXPECT_FALSE(FindUnitRecord(project, "A3").has_value());
    EXPECT_FALSE(FindUnitRecord(project, "").has_value());
}

// Several records of one tag: each is found by which of them it is, with their number; none beyond them.
TEST_F(RecordFileTest, UnitsOfOneTagAreFoundEachByItsOccurrence) {
    const std::pair<const char*, int> units[] = {{"A1", 2}, {"B2", 3}, {" A1", 5}, {"A1\xC2\xA0", 7}};
    for (const auto& [tag, quantity] : units) {
        UnitRecord unit = MakeUnitFixture(tag);
        unit.qty = static_cast<std::int16_t>(quantity);
        AppendUnitRecord(project, unit);
    }
    EXPECT_EQ(FindUnitRecord(project, "A1")->qty, 2);
    EXPECT_EQ(FindUnitRecord(project, "A1", 2)->qty, 5);
    const std::optional<UnitOfTag> second = FindUnitOfTag(project, "A1 ", 2);
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->record.unitTag, " A1");
    EXPECT_EQ(second->unitsOfTag, 2u) << "a tag ending in a no-break space is another tag to the rewrites";
    EXPECT_FALSE(FindUnitOfTag(project, "A1", 3).has_value());
    EXPECT_EQ(FindUnitOfTag(project, "B2", 1)->unitsOfTag, 1u);

    // The lists number the records of a tag as the finds above count them, in file order, empty tags too.
    EXPECT_EQ(TagOccurrences({"A1", "B2", "A1", "A1\xC2\xA0", "", "B2", "A1", ""}),
              (std::vector<std::size_t>{1, 1, 2, 1, 1, 2, 3, 2}));
    EXPECT_EQ(TagOccurrences({"A1", "B2", "A1\xC2\xA0", ""}), (std::vector<std::size_t>{1, 1, 1, 1}));
    EXPECT_TRUE(TagOccurrences({}).empty());
}

// A list of some units: each listed record's place among the records of its tag and the digest of the bytes
// it was listed from, and which of them carry a tag that several records carry (listed or not; the blank
// tag, which names no unit, is none).
TEST_F(RecordFileTest, ListedUnitsCarryTheirDigests) {
    std::vector<std::string> bytes;
    const std::pair<const char*, int> units[] = {{"A1", 2}, {"B2", 3},  {"   ", 4}, {"A1", 5},
                                                 {"C3", 6}, {"   ", 7}, {"C3", 8}};
    for (const auto& [tag, quantity] : units) {
        UnitRecord unit = MakeUnitFixture(tag);
        unit.qty = static_cast<std::int16_t>(quantity);
        bytes.push_back(EncodeRecord(unit));
        AppendUnitRecord(project, unit);
    }
    const auto unlessSix = [](const UnitRecord& unit) { return unit.qty != 6; }; // C3 of 6 not listed
    const ListedUnitRecords listed = ListUnitRecords(project, unlessSix);
    EXPECT_EQ(listed.occurrences, (std::vector<std::size_t>{1, 1, 1, 2, 2, 2}));
    EXPECT_EQ(listed.sharedTagUnits, (std::vector<std::size_t>{0, 3, 5}));
    EXPECT_EQ(listed.digests,
              (std::vector<RecordDigest>{DigestOf(bytes[0]), DigestOf(bytes[1]), DigestOf(bytes[2]),
                                         DigestOf(bytes[3]), DigestOf(bytes[5]), DigestOf(bytes[6])}));
    EXPECT_NE(DigestOf(bytes[0]), DigestOf(bytes[3])) << "two units of one tag are told apart";

    // Every tag its own: none is named by its digest.
    WriteBytes(project.UnitsPath(), bytes[0] + bytes[1] + bytes[4]);
    EXPECT_TRUE(ListUnitRecords(project, unlessSix).sharedTagUnits.empty());
}

TEST_F(RecordFileTest, LegacyHeaderIsReadWithTheBytesItHasAndKeepsThem) {
    const std::string legacy = ExpectedProjectBytes().substr(0, ProjectRecord::kLegacyRecordLength);
    WriteBytes(project.HeaderPath(), legacy);
    const RecordRead<ProjectRecord> header = ReadProjectRecord(project);
    EXPECT_EQ(header.damage, ""); // an older project's header is whole as such
    EXPECT_EQ(header.record.Remarks, MakeProjectFixture().Remarks);
    EXPECT_TRUE(header.record.CarriesNoVersion());
    WriteProjectRecord(project, header.record);
    EXPECT_EQ(ReadBytes(project.HeaderPath()), legacy + std::string(5, '\0'));
}

struct ShortFileCase {
    const char* name;
    const char* extension;
    std::size_t bytes; // of the fixture record kept
};

void PrintTo(const ShortFileCase& c, std::ostream* os) {
    *os << c.name;
}

class ShortRecordFileTest : public RecordFileTest, public ::testing::WithParamInterface<ShortFileCase> {};

TEST_P(ShortRecordFileTest, IsReportedAndReadWithTheBytesItHas) {
    const ShortFileCase& c = GetParam();
    const bool header = std::string(c.extension) == ".prj";
    const std::string whole = header ? ExpectedProjectBytes() : ExpectedDefaultsBytes();
    WriteBytes(project.WithExtension(c.extension), whole.substr(0, c.bytes));
    std::string damage;
    std::string readBack;
    if (header) {
        const RecordRead<ProjectRecord> read = ReadProjectRecord(project);
        damage = read.damage;
        readBack = EncodeRecord(read.record);
    } else {
        const RecordRead<DefaultsRecord> read = ReadDefaultsRecord(project);
        damage = read.damage;
        readBack = EncodeRecord(read.record);
        EXPECT_EQ(ReadUsedDefaultsRecords(project).damage, damage);
    }
    EXPECT_NE(damage.find(std::string("Harbour Tower") + c.extension), std::string::npos) << damage;
    EXPECT_NE(damage.find(std::to_string(c.bytes) + " of " + std::to_string(whole.size())), std::string::npos)
        << damage;
    EXPECT_EQ(readBack, whole.substr(0, c.bytes) + std::string(whole.size() - c.bytes, '\0'));
}

INSTANTIATE_TEST_SUITE_P(Cases, ShortRecordFileTest,
                         ::testing::Values(ShortFileCase{"HeaderCutInRemarks", ".prj", 300},
                                           ShortFileCase{"HeaderOneByte", ".prj", 1},
                                           ShortFileCase{"HeaderCutInVersion", ".prj", 448},
                                           ShortFileCase{"DefaultsCutInCoolingCoil", ".def", 150},
                                           ShortFileCase{"DefaultsOneByteShort", ".def", 381}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordFileTest, AppendNeverOverwritesACutOffRecord) {
    const std::string damaged = ExpectedUnitBytes("A1") + ExpectedUnitBytes("A2").substr(0, 700);
    WriteBytes(project.UnitsPath(), damaged);
    try {
        AppendUnitRecord(project, MakeUnitFixture("A3"));
        FAIL() << "no error";
    } catch (const RecordFileError& e) {
        EXPECT_NE(std::string(e.what()).find("Harbour Tower.fcu"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("700 bytes"), std::string::npos) << e.what();
    }
    EXPECT_EQ(ReadBytes(project.UnitsPath()), damaged);
}

TEST_F(RecordFileTest, FailedWriteLeavesFileUnchanged) {
    WriteBytes(project.HeaderPath(), ExpectedProjectBytes());
    ProjectRecord changed = MakeProjectFixture();
    changed.Status = "Ordered";
    const FailureInjector fail = [](ReplaceStep step) {
        if (step == ReplaceStep::BeforeRename) {
            throw RecordFileError("disk full");
        }
    };
    EXPECT_THROW(WriteRecord(HeaderFile(project), 1, changed, fail), RecordFileError);
    EXPECT_EQ(ReadBytes(project.HeaderPath()), ExpectedProjectBytes());
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
}

// A failure of the system (a full disk, a device error) at either step is told by the file not saved and
// the reason in words, never by the temporary file; the file and the folder stay as they were.
TEST_F(RecordFileTest, SystemFailureNamesTheFileNotSavedAndWhy) {
    WriteBytes(project.HeaderPath(), ExpectedProjectBytes());
    for (const ReplaceStep failing : {ReplaceStep::TemporaryWritten, ReplaceStep::BeforeRename}) {
        for (const auto& [code, words] :
             {std::pair{ENOSPC, "No space left on device"}, std::pair{EIO, "Input/output error"}}) {
            SCOPED_TRACE(words);
            const FailureInjector fail = [failing, code = code](ReplaceStep step) {
                if (step == failing) {
                    throw std::system_error(code, std::generic_category());
                }
            };
            try {
                ReplaceFileContents(project.HeaderPath(), "changed", fail);
                ADD_FAILURE() << "the failure was not reported";
            } catch (const RecordFileError& error) {
                EXPECT_EQ(std::string(error.what()),
                          "The file \"" + project.HeaderPath().string() + "\" was not saved: " + words + ".");
            }
            EXPECT_EQ(ReadBytes(project.HeaderPath()), ExpectedProjectBytes());
            EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
        }
    }
}

// An append writes at the end of the same file (no new file takes its place) and keeps every old byte; a
// failure between the write and the flush cuts the file back to exactly its old bytes.
TEST_F(RecordFileTest, AppendWritesInPlaceAndAFailedOneLeavesTheOldBytes) {
    AppendUnitRecord(project, MakeUnitFixture("A1"));
    const ino_t before = ReadInode();
    EXPECT_EQ(AppendUnitRecord(project, MakeUnitFixture("A2")), 2u);
    EXPECT_EQ(ReadInode(), before);
    const std::string old = ReadBytes(project.UnitsPath());
    EXPECT_EQ(old, ExpectedUnitBytes("A1") + ExpectedUnitBytes("A2"));

    const FailureInjector fail = [](ReplaceStep step) {
        if (step == ReplaceStep::AppendWritten) {
            throw RecordFileError("disk full");
        }
    };
    EXPECT_THROW(AppendUnitRecord(project, MakeUnitFixture("A3"), fail), RecordFileError);
    EXPECT_EQ(ReadBytes(project.UnitsPath()), old);
    EXPECT_EQ(AppendUnitRecord(project, MakeUnitFixture("A3")), 3u);
    EXPECT_EQ(ReadBytes(project.UnitsPath()), old + ExpectedUnitBytes("A3"));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
}

// Whatever stops an append after its bytes are written, the file is cut back to its old bytes, its
// descriptor closed, and the failure goes on as it was thrown: the store's own errors, a system error, and
// anything else an injector throws.
TEST_F(RecordFileTest, AppendStoppedByAnyExceptionIsCutBackAndClosed) {
    AppendUnitRecord(project, MakeUnitFixture("A1"));
    const std::string old = ReadBytes(project.UnitsPath());
    const auto openDescriptors = [] {
        return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator());
    };
    // What came out of the append, in words.
    const auto appendStoppedBy = [&](const std::function<void()>& raise) -> std::string {
        try {
            AppendUnitRecord(project, MakeUnitFixture("A2"), [&](ReplaceStep step) {
                if (step == ReplaceStep::AppendWritten) {
                    raise();
                }
            });
            return "nothing";
        } catch (const AppendNotUndone& error) {
            return std::string("not undone: ") + error.what();
        } catch (const RecordFileError& error) {
            return std::string("not saved: ") + error.what();
        } catch (const std::exception& error) {
            return std::string("other: ") + error.what();
        } catch (int thrown) {
            return "int " + std::to_string(thrown);
        }
    };
    const struct {
        const char* name;
        std::function<void()> raise;
        std::string outcome;
    } stops[] = {
        {"store error", [] { throw RecordFileError("disk full"); }, "not saved: disk full"},
        {"system error", [] { throw std::system_error(ENOSPC, std::generic_category()); },
         "not saved: Cannot write the file \"" + project.UnitsPath().string() +
             "\": No space left on device."},
        {"other exception", [] { throw std::runtime_error("injector stopped"); }, "other: injector stopped"},
        {"no exception class", [] { throw 7; }, "int 7"},
    };
    for (const auto& stop : stops) {
        SCOPED_TRACE(stop.name);
        const auto descriptors = openDescriptors();
        EXPECT_EQ(appendStoppedBy(stop.raise), stop.outcome);
        EXPECT_TRUE(ReadBytes(project.UnitsPath()) == old) << "the file was not cut back";
        EXPECT_EQ(openDescriptors(), descriptors);
    }
}

TEST_F(RecordFileTest, AppendToAReadOnlyFileIsRefusedAndChangesNothing) {
    AppendUnitRecord(project, MakeUnitFixture("A1"));
    fs::permissions(project.UnitsPath(), fs::perms::owner_read | fs::perms::group_read);
    try {
        AppendUnitRecord(project, MakeUnitFixture("A2"));
        FAIL() << "no error";
    } catch (const RecordFileError& e) {
        EXPECT_NE(std::string(e.what()).find("read-only"), std::string::npos) << e.what();
    }
    fs::permissions(project.UnitsPath(), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(ReadBytes(project.UnitsPath()), ExpectedUnitBytes("A1"));
}

TEST_F(RecordFileTest, TruncatedUnitFileReadsWholeRecordsAndReportsTail) {
    WriteBytes(project.UnitsPath(),
               ExpectedUnitBytes("A1") + ExpectedUnitBytes("A2") + std::string(100, 'x'));
    const UnitFileContents contents = ReadUnitFile(project);
    ASSERT_EQ(contents.records.size(), 2u);
    EXPECT_EQ(contents.records[1].unitTag, "A2");
    EXPECT_EQ(contents.damagedTailBytes, 100u);
    EXPECT_NE(contents.damagedTailMessage.find("Harbour Tower.fcu"), std::string::npos);
    EXPECT_NE(contents.damagedTailMessage.find("100 bytes"), std::string::npos);
}

// Read a block at a time into one record reused from unit to unit, every unit of a file of several blocks
// comes out as it reads alone: nothing of the unit before stays behind (a long text before a short or an
// empty one, a Windows-1252 character, zero bytes), and the cut-off record at the end is told.
TEST_F(RecordFileTest, UnitsReadOneByOneAreTheRecordsReadAlone) {
    std::string bytes;
    std::vector<UnitRecord> alone;
    for (int i = 0; i < 130; ++i) {
        UnitRecord unit = MakeUnitFixture("U" + std::to_string(i));
        if (i % 3 == 0) {
            unit.Loc = "East wing, level 12";
            unit.noman = std::string(38, 'N');
        } else if (i % 3 == 1) {
            unit.Loc = "";
            unit.noman = "";
            unit.unit.AFR = "";
        } else {
            unit.Loc = "Caf\xC3\xA9 \xE2\x82\xAC";
            unit.series = std::string(5, '\0');
        }
        const std::string record = EncodeRecord(unit);
        bytes += record;
        alone.push_back(DecodeRecord<UnitRecord>(record));
    }
    WriteBytes(project.UnitsPath(), bytes + std::string(700, 'x'));
    std::vector<UnitRecord> seen;
    const UnitFileContents read =
        ForEachUnitRecord(project, [&seen](const UnitRecord& unit) { seen.push_back(unit); });
    ASSERT_EQ(seen.size(), alone.size());
    for (std::size_t i = 0; i < alone.size(); ++i) {
        EXPECT_TRUE(seen[i] == alone[i]) << "unit " << i;
    }
    EXPECT_EQ(read.damagedTailBytes, 700u);
    EXPECT_TRUE(ReadUnitFile(project).records == alone);
}

TEST_F(RecordFileTest, UnreadableFileIsReportedByName) {
    fs::create_directory(project.HeaderPath()); // a folder where the file should be
    try {
        ReadFileContents(project.HeaderPath());
        FAIL() << "no error";
    } catch (const RecordFileError& e) {
        EXPECT_NE(std::string(e.what()).find("Harbour Tower.prj"), std::string::npos);
    }
}

} // namespace
} // namespace selvane::engine
