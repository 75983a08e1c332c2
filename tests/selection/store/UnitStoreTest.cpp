// Storing units: tags are told apart as the unit file holds them.
#include "selection/store/UnitStore.h"
#include "engine/records/ProjectFileAccess.h"
#include "selection/store/StoredForm.h"
#include "tests/fixtures/FullDisk.h"
#include "tests/fixtures/TemporaryFolderFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sys/stat.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

using namespace selvane;
using namespace selvane::selection;

namespace {

engine::UnitRecord Unit(const std::string& tag, const std::string& location = "Lobby",
                        std::int16_t quantity = 1) {
    engine::UnitRecord u;
    u.unitTag = tag;
    u.Loc = location;
    u.series = "QBRA";
    u.qty = quantity;
    return u;
}

struct AddCase {
    const char* name;
    std::string stored;   // the unit already in the project
    std::string tag;      // the tag of the unit added
    std::string location; // its location
    StoreOutcome outcome;
    std::string message; // UnstorableTextMessage of the added unit
};

class UnitStoreHeaderTest : public selvane::testing::TemporaryFolderFixture {
protected:
    // A file replaced as a whole gets a new inode; one written in place keeps it.
    static ino_t Inode(const std::filesystem::path& path) {
        struct stat status {};
        ::stat(path.c_str(), &status);
        return status.st_ino;
    }
};

class UnitStoreAddTest : public selvane::testing::TemporaryFolderFixture, public ::testing::WithParamInterface<AddCase> {};

TEST_P(UnitStoreAddTest, AddsOnlyTagsTheFileTellsApart) {
    const AddCase& c = GetParam();
    const engine::ProjectFiles project(Folder(), "Tower");
    engine::WriteProjectRecord(project, engine::ProjectRecord{}, engine::ProjectPresence::New);
    engine::AppendUnitRecord(project, Unit(c.stored));
    const std::string before = engine::ReadFileContents(project.UnitsPath());
    const engine::UnitRecord unit = Unit(c.tag, c.location);
    EXPECT_EQ(UnstorableTextMessage(unit), c.message);
    EXPECT_EQ(StoreUnit(project, unit, "Add", 46000).outcome, c.outcome);
    const std::vector<engine::UnitRecord> records = engine::ReadUnitFile(project).records;
    if (c.outcome == StoreOutcome::Stored) {
        ASSERT_EQ(records.size(), 2U);
        EXPECT_EQ(records[1].unitTag, c.tag);
    } else {
        EXPECT_EQ(engine::ReadFileContents(project.UnitsPath()), before);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnitStoreAddTest,
    ::testing::Values(
        AddCase{"DistinctTag", "FCU-1", "FCU-2", "Lobby", StoreOutcome::Stored, ""},
        AddCase{"Windows1252Letters", "FCU-1", "Café-1", "Müller ½", StoreOutcome::Stored, ""},
        AddCase{"SameTagWithBlanks", "FCU-1", " FCU-1 ", "Lobby", StoreOutcome::DuplicateTag, ""},
        // Only the first 12 characters are stored: the added tag would become the stored one.
        AddCase{"SameTagOnceCut", "ABCDEFGHIJKL", "ABCDEFGHIJKLM", "Lobby", StoreOutcome::DuplicateTag, ""},
        // Both would be stored as "????-1"; the second must not be taken for a new tag, nor the first.
        AddCase{
            "CyrillicTag", "\?\?\?\?-1", "Зона-1", "Lobby", StoreOutcome::Unstorable,
            "Unit Tag \"Зона-1\" holds characters the project files cannot store (Зона); the unit was not "
            "saved."},
        AddCase{
            "CyrillicTagBesideOthers", "FCU-1", "Офис-1", "Lobby", StoreOutcome::Unstorable,
            "Unit Tag \"Офис-1\" holds characters the project files cannot store (Офис); the unit was not "
            "saved."},
        AddCase{"GreekIdentification", "FCU-1", "FCU-2", "Ωmega Δ Ω", StoreOutcome::Unstorable,
                "Identification \"Ωmega Δ Ω\" holds characters the project files cannot store (ΩΔ); the unit "
                "was not "
                "saved."}),
    [](const auto& info) { return std::string(info.param.name); });

// A write that fails is told as it is: the unit file refused leaves the unit unsaved and says so; the header
// refused after the unit was stored says the unit is saved and the revision date is not.
struct WriteFailureCase {
    const char* name;
    const char* readOnly; // the extension of the file made read-only
    const char* mode;
    std::optional<StoreOutcome> outcome; // nothing: the failure is thrown
    std::string said;                    // the message, or what is thrown
};

class UnitStoreWriteFailureTest : public selvane::testing::TemporaryFolderFixture,
                                  public ::testing::WithParamInterface<WriteFailureCase> {};

TEST_P(UnitStoreWriteFailureTest, SaysWhatWasStoredAndWhatWasNot) {
    const WriteFailureCase& c = GetParam();
    namespace fs = std::filesystem;
    const engine::ProjectFiles project(Folder(), "Tower");
    engine::ProjectRecord header;
    header.RevisionDate = 45000;
    engine::WriteProjectRecord(project, header, engine::ProjectPresence::New);
    engine::AppendUnitRecord(project, Unit("FCU-1"));
    const fs::path file = project.HeaderPath().replace_extension(c.readOnly);
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string unitsBefore = engine::ReadFileContents(project.UnitsPath());
    engine::UnitRecord unit = Unit(std::string(c.mode) == "Add" ? "FCU-2" : "FCU-1");
    unit.qty = 5;

    std::string said;
    std::optional<StoreOutcome> outcome;
    try {
        const StoreResult result = StoreUnit(project, unit, c.mode, 46000);
        outcome = result.outcome;
        said = result.message;
    } catch (const engine::RecordFileError& error) {
        said = error.what();
    }
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(outcome, c.outcome);
    EXPECT_EQ(said, c.said + "\"" + file.string() + "\" is read-only; it was not changed.");
    EXPECT_EQ(engine::ReadProjectRecord(project).record.RevisionDate, 45000);
    const engine::UnitFileContents units = engine::ReadUnitFile(project);
    if (outcome == StoreOutcome::StoredUndated) {
        ASSERT_FALSE(units.records.empty());
        EXPECT_EQ(units.records.back().qty, 5);
    } else {
        EXPECT_EQ(engine::ReadFileContents(project.UnitsPath()), unitsBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnitStoreWriteFailureTest,
    ::testing::Values(
        WriteFailureCase{"AddWithoutUnitFile", ".fcu", "Add", std::nullopt,
                         "Unit Tag FCU-2 was not saved. The file "},
        WriteFailureCase{"EditWithoutUnitFile", ".fcu", "Edit", std::nullopt,
                         "Unit Tag FCU-1 was not saved. The file "},
        WriteFailureCase{
            "AddWithoutHeader", ".prj", "Add", StoreOutcome::StoredUndated,
            "Unit Tag FCU-2 is saved, but the project's revision date was not changed. The file "},
        WriteFailureCase{
            "EditWithoutHeader", ".prj", "Edit", StoreOutcome::StoredUndated,
            "Unit Tag FCU-1 is saved, but the project's revision date was not changed. The file "}),
    [](const auto& info) { return std::string(info.param.name); });

class UnitStoreFullDiskTest : public selvane::testing::TemporaryFolderFixture {};

// On a full disk the engineer is told exactly what was stored and which file was not saved, and why, in
// words. An edit needs a new unit file and is refused with the files byte for byte as they were; an add is
// written in place, so it goes into the slack of the unit file's last block and only the revision date, which
// needs a new header, is not stamped.
TEST_F(UnitStoreFullDiskTest, NamesTheFileNotSavedAndWhy) {
    const engine::ProjectFiles project(Folder(), "Tower");
    const std::string headerNotSaved =
        "The file \"" + project.HeaderPath().string() + "\" was not saved: No space left on device.";
    const std::string unitsNotSaved =
        "The file \"" + project.UnitsPath().string() + "\" was not saved: No space left on device.";
    const struct {
        const char* mode;
        const char* tag;
        std::string said;
    } cases[] = {
        {"Add", "FCU-2",
         "Unit Tag FCU-2 is saved, but the project's revision date was not changed. " + headerNotSaved +
             " | units 2, header kept"},
        {"Edit", "FCU-1", "Unit Tag FCU-1 was not saved. " + unitsNotSaved + " | units 1, header kept"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        const std::string said = selvane::testing::OnFullDisk(
            Folder(),
            [&] {
                engine::WriteProjectRecord(project, engine::ProjectRecord{}, engine::ProjectPresence::New);
                engine::AppendUnitRecord(project, Unit("FCU-1"));
            },
            [&] {
                const std::string units = engine::ReadFileContents(project.UnitsPath());
                const std::string header = engine::ReadFileContents(project.HeaderPath());
                std::string text;
                try {
                    text = StoreUnit(project, Unit(c.tag, "Roof"), c.mode, 46000).message;
                } catch (const engine::RecordFileError& error) {
                    text = error.what();
                    if (engine::ReadFileContents(project.UnitsPath()) != units) {
                        text += " | the unit file changed";
                    }
                }
                const engine::UnitFileContents stored = engine::ReadUnitFile(project);
                return text + " | units " + std::to_string(stored.records.size()) +
                       (engine::ReadFileContents(project.HeaderPath()) == header ? ", header kept"
                                                                                 : ", header changed");
            });
        FULL_DISK_OR_SKIP(said);
        EXPECT_EQ(said, c.said);
    }
}

// Units stored one after another on one day: each is appended in place (the unit file stays the same file)
// and the header is written only when its revision date changes; its bytes are those of a header stamped
// each time.
TEST_F(UnitStoreHeaderTest, HeaderIsWrittenOnlyWhenItsDateChanges) {
    const engine::ProjectFiles project(Folder(), "Tower");
    engine::WriteProjectRecord(project, engine::ProjectRecord{}, engine::ProjectPresence::New);
    ASSERT_EQ(StoreUnit(project, Unit("FCU-1"), "Add", 46000).outcome, StoreOutcome::Stored);
    const ino_t header = Inode(project.HeaderPath());
    const ino_t units = Inode(project.UnitsPath());
    ASSERT_EQ(StoreUnit(project, Unit("FCU-2"), "Add", 46000).outcome, StoreOutcome::Stored);
    EXPECT_EQ(Inode(project.UnitsPath()), units);
    ASSERT_EQ(StoreUnit(project, Unit("FCU-1", "Roof"), "Edit", 46000).outcome, StoreOutcome::Stored);
    EXPECT_EQ(Inode(project.HeaderPath()), header);
    engine::ProjectRecord stamped;
    stamped.RevisionDate = 46000;
    EXPECT_EQ(engine::ReadFileContents(project.HeaderPath()), engine::EncodeRecord(stamped));

    ASSERT_EQ(StoreUnit(project, Unit("FCU-3"), "Add", 46001).outcome, StoreOutcome::Stored);
    EXPECT_NE(Inode(project.HeaderPath()), header);
    stamped.RevisionDate = 46001;
    EXPECT_EQ(engine::ReadFileContents(project.HeaderPath()), engine::EncodeRecord(stamped));
    const std::vector<engine::UnitRecord> records = engine::ReadUnitFile(project).records;
    ASSERT_EQ(records.size(), 3U);
    EXPECT_EQ(records[0].Loc, "Roof");
    EXPECT_EQ(records[2].unitTag, "FCU-3");
}

// A tag followed by zero bytes (typed into a box that held a text never written) is the tag the box
// shows: the unit list shows it, the unit opens by it, a unit of the same tag is refused, and an edit
// replaces the record, which then holds the tag padded with blanks.
TEST_F(UnitStoreHeaderTest, TagFollowedByZeroBytesIsTheTagShown) {
    const engine::ProjectFiles project(Folder(), "Tower");
    engine::WriteProjectRecord(project, engine::ProjectRecord{}, engine::ProjectPresence::New);
    engine::AppendUnitRecord(project, Unit(std::string("FCU-01\0\0\0\0\0\0", 12)));
    const std::string before = engine::ReadFileContents(project.UnitsPath());

    const std::vector<UnitListRow> rows = UnitListRows(project);
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].cells[1], "FCU-01      ");
    EXPECT_TRUE(engine::FindUnitRecord(project, rows[0].cells[1]).has_value());

    const StoreResult duplicate = StoreUnit(project, Unit("FCU-01"), "Add", 46000);
    EXPECT_EQ(duplicate.outcome, StoreOutcome::DuplicateTag);
    EXPECT_EQ(engine::ReadFileContents(project.UnitsPath()), before);

    ASSERT_EQ(StoreUnit(project, Unit("FCU-01", "Roof"), "Edit", 46000).outcome, StoreOutcome::Stored);
    ASSERT_EQ(StoreUnit(project, Unit("FCU-02"), "Add", 46000).outcome, StoreOutcome::Stored);
    const std::vector<engine::UnitRecord> records = engine::ReadUnitFile(project).records;
    ASSERT_EQ(records.size(), 2U);
    EXPECT_EQ(records[0].unitTag, "FCU-01");
    EXPECT_EQ(records[0].Loc, "Roof");
    EXPECT_EQ(engine::ReadFileContents(project.UnitsPath()).substr(engine::UnitRecord::kUnitTagOffset, 12),
              "FCU-01      ");
}

// Another copy of the program writes the project between the Edit of FCU-1 and its Update. Only a change of
// FCU-1 itself stops the Update: it writes nothing and asks; saving over it with consent writes over that
// change and no later one. A unit deleted meanwhile is gone; other writes of the project pass.
struct EditMeanwhileCase {
    const char* name;
    std::string otherCopy; // what the other copy does with `unit`: "Add", "Edit" or "Delete"
    engine::UnitRecord unit;
    StoreOutcome outcome;
};

class UnitStoreEditMeanwhileTest : public selvane::testing::TemporaryFolderFixture,
                                   public ::testing::WithParamInterface<EditMeanwhileCase> {};

TEST_P(UnitStoreEditMeanwhileTest, ChangeOfTheUnitIsNeverOverwrittenUnasked) {
    const EditMeanwhileCase& c = GetParam();
    const engine::ProjectFiles project(Folder(), "Tower");
    engine::ProjectRecord header;
    header.RevisionDate = 45000;
    engine::WriteProjectRecord(project, header, engine::ProjectPresence::New);
    engine::AppendUnitRecord(project, Unit("FCU-1"));
    engine::AppendUnitRecord(project, Unit("FCU-2"));
    const std::optional<engine::UnitRecord> opened = engine::FindUnitRecord(project, "FCU-1");
    ASSERT_TRUE(opened.has_value());
    const engine::RecordBytes beganFrom = StoredForm(*opened);

    if (c.otherCopy == "Delete") {
        DeleteUnit(project, c.unit);
    } else {
        ASSERT_EQ(StoreUnit(project, c.unit, c.otherCopy, 46001).outcome, StoreOutcome::Stored);
    }
    const std::string unitsBefore = engine::ReadFileContents(project.UnitsPath());
    const std::string headerBefore = engine::ReadFileContents(project.HeaderPath());
    engine::UnitRecord edited = *opened;
    edited.Loc = "Bside";
    const StoreResult result = StoreUnit(project, edited, "Edit", 46002, beganFrom);
    ASSERT_EQ(result.outcome, c.outcome);
    if (c.outcome == StoreOutcome::Stored) {
        EXPECT_EQ(engine::FindUnitRecord(project, "FCU-1")->Loc, "Bside");
        return;
    }
    EXPECT_EQ(engine::ReadFileContents(project.UnitsPath()), unitsBefore);
    EXPECT_EQ(engine::ReadFileContents(project.HeaderPath()), headerBefore);
    if (c.outcome == StoreOutcome::RecordGone) {
        EXPECT_EQ(result.message, RecordGoneMessage(edited));
        return;
    }
    EXPECT_EQ(result.message,
              "Unit Tag FCU-1 was changed since the Edit began. Save over that change?\r\n"
              "Yes replaces it by the unit shown; No saves nothing and keeps the unit shown in Edit.");
    // While the engineer is asked, the other copy changes the unit once more: that change is asked about too.
    engine::UnitRecord again = *opened;
    again.qty = 3;
    ASSERT_EQ(StoreUnit(project, again, "Edit", 46001).outcome, StoreOutcome::Stored);
    const StoreResult overFirst = StoreUnit(project, edited, "Edit", 46002, result.storedNow);
    ASSERT_EQ(overFirst.outcome, StoreOutcome::ChangedMeanwhile);
    EXPECT_EQ(engine::FindUnitRecord(project, "FCU-1")->qty, 3);
    ASSERT_EQ(StoreUnit(project, edited, "Edit", 46002, overFirst.storedNow).outcome, StoreOutcome::Stored);
    const std::optional<engine::UnitRecord> stored = engine::FindUnitRecord(project, "FCU-1");
    EXPECT_EQ(stored->Loc, "Bside");
    EXPECT_EQ(stored->qty, 1);
    EXPECT_EQ(engine::ReadProjectRecord(project).record.RevisionDate, 46002);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnitStoreEditMeanwhileTest,
    ::testing::Values(EditMeanwhileCase{"UnitChanged", "Edit", Unit("FCU-1", "Lobby", 2),
                                        StoreOutcome::ChangedMeanwhile},
                      // Blanks the identification begins with are kept by the unit file: a change as well.
                      EditMeanwhileCase{"IdentificationGivenALeadingBlank", "Edit", Unit("FCU-1", " Lobby"),
                                        StoreOutcome::ChangedMeanwhile},
                      EditMeanwhileCase{"UnitStoredUnchanged", "Edit", Unit("FCU-1"), StoreOutcome::Stored},
                      EditMeanwhileCase{"OtherUnitEditedAndHeaderDated", "Edit", Unit("FCU-2", "Lobby", 7),
                                        StoreOutcome::Stored},
                      EditMeanwhileCase{"OtherUnitAdded", "Add", Unit("FCU-3"), StoreOutcome::Stored},
                      EditMeanwhileCase{"UnitDeleted", "Delete", Unit("FCU-1"), StoreOutcome::RecordGone}),
    [](const auto& info) { return std::string(info.param.name); });

// Edit after Edit of one unit, each beginning from what the one before stored, asks nothing, whatever a
// reading of the unit file drops of its texts (the blanks a model code begins with).
TEST_F(UnitStoreHeaderTest, EditBeginsFromWhatTheLastUpdateStored) {
    const engine::ProjectFiles project(Folder(), "Tower");
    engine::WriteProjectRecord(project, engine::ProjectRecord{}, engine::ProjectPresence::New);
    engine::UnitRecord unit = Unit("FCU-1", "  Roof");
    unit.model = " 03";
    ASSERT_EQ(StoreUnit(project, unit, "Add", 46000).outcome, StoreOutcome::Stored);
    for (const int quantity : {2, 3, 4}) {
        const engine::RecordBytes beganFrom = StoredForm(unit);
        unit.qty = static_cast<std::int16_t>(quantity);
        ASSERT_EQ(StoreUnit(project, unit, "Edit", 46000, beganFrom).outcome, StoreOutcome::Stored);
    }
    EXPECT_EQ(engine::FindUnitRecord(project, "FCU-1")->qty, 4);
}

// A unit file holding two units of one tag (put together by hand, or by an import of an earlier version):
// FCU-1 "First unit" of quantity 2, FCU-2, FCU-1 "Second unit" of quantity 5. The list tells each FCU-1 by
// which of the two it is; an Edit or a Delete of either changes it alone, the other units keeping their
// bytes, and another copy's change of the unit edited refuses its Update.
class UnitStoreSharedTagTest : public selvane::testing::TemporaryFolderFixture,
                               public ::testing::WithParamInterface<std::size_t> {
protected:
    void SetUp() override {
        TemporaryFolderFixture::SetUp();
        engine::WriteProjectRecord(Project(), engine::ProjectRecord{}, engine::ProjectPresence::New);
        for (const engine::UnitRecord& unit : units) {
            engine::AppendUnitRecord(Project(), unit);
        }
    }

    // A unit as the unit file gives it back.
    static engine::UnitRecord AsRead(const engine::UnitRecord& unit) {
        return engine::DecodeRecord<engine::UnitRecord>(engine::EncodeRecord(unit));
    }

    engine::ProjectFiles Project() const { return {Folder(), "Tower"}; }
    const std::vector<engine::UnitRecord> units{Unit("FCU-1", "First unit", 2), Unit("FCU-2"),
                                                Unit("FCU-1", "Second unit", 5)};
};

TEST_P(UnitStoreSharedTagTest, EditAndDeleteChangeTheUnitOpenedAlone) {
    const std::size_t occurrence = GetParam();
    const std::size_t record = occurrence == 1 ? 0 : 2;
    const std::vector<UnitListRow> rows = UnitListRows(Project());
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ((std::vector{rows[0].occurrence, rows[1].occurrence, rows[2].occurrence}),
              (std::vector<std::size_t>{1, 1, 2}));
    const std::optional<engine::UnitOfTag> opened =
        engine::FindUnitOfTag(Project(), rows[record].cells[1], rows[record].occurrence);
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(opened->record, AsRead(units[record]));
    EXPECT_EQ(opened->unitsOfTag, 2U);
    const engine::RecordBytes beganFrom = StoredForm(opened->record);

    // Another copy changes the other unit of the tag: no question. Then it changes this one: asked.
    engine::UnitRecord other = units[2 - record];
    other.qty = 9;
    ASSERT_EQ(StoreUnit(Project(), other, "Edit", 46000, std::nullopt, 3 - occurrence).outcome,
              StoreOutcome::Stored);
    engine::UnitRecord edited = opened->record;
    edited.qty = 3;
    const StoreResult stored = StoreUnit(Project(), edited, "Edit", 46001, beganFrom, occurrence);
    ASSERT_EQ(stored.outcome, StoreOutcome::Stored) << stored.message;
    EXPECT_EQ(stored.unitsOfTag, 2U);
    std::vector<engine::UnitRecord> expected;
    for (const engine::UnitRecord& unit : units) {
        expected.push_back(AsRead(unit));
    }
    expected[2 - record] = AsRead(other);
    expected[record] = AsRead(edited);
    EXPECT_EQ(engine::ReadUnitFile(Project()).records, expected);

    // Another copy changes this unit: no record of the tag is the unit the edit began from, and which of
    // them became what, nobody can tell; nothing is offered to be saved over.
    engine::UnitRecord meanwhile = edited;
    meanwhile.Loc = "Changed meanwhile";
    ASSERT_EQ(StoreUnit(Project(), meanwhile, "Edit", 46002, std::nullopt, occurrence).outcome,
              StoreOutcome::Stored);
    const std::string refused = engine::ReadFileContents(Project().UnitsPath());
    edited.qty = 4;
    const StoreResult overOther =
        StoreUnit(Project(), edited, "Edit", 46003, StoredForm(expected[record]), occurrence, true);
    EXPECT_EQ(overOther.outcome, StoreOutcome::SharedTagChanged);
    EXPECT_EQ(
        overOther.message,
        "The units of the Unit Tag FCU-1 were changed since this one was shown; it was not saved. Please "
        "cancel the Edit and open it again from the list.");
    EXPECT_EQ(engine::ReadFileContents(Project().UnitsPath()), refused);

    // The Delete of this unit leaves the other unit of its tag and FCU-2 as they are.
    expected[record] = AsRead(meanwhile);
    const UnitDeletion deleted = DeleteUnit(Project(), meanwhile, occurrence);
    expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(record));
    EXPECT_EQ(engine::ReadUnitFile(Project()).records, expected);
    EXPECT_EQ(deleted.next, expected.front());
    EXPECT_EQ(engine::FindUnitOfTag(Project(), "FCU-1", 1)->unitsOfTag, 1U);
}

// Another copy deletes the first FCU-1 while this one shows it and is about to delete it: the second FCU-1,
// now the first of its tag, is not the unit shown, and stays.
TEST_P(UnitStoreSharedTagTest, DeleteOfAUnitMovedMeanwhileDeletesNothing) {
    const std::size_t occurrence = GetParam();
    const engine::UnitRecord shown = *engine::FindUnitRecord(Project(), "FCU-1", occurrence);
    DeleteUnit(Project(), units[0], 1);
    const std::string before = engine::ReadFileContents(Project().UnitsPath());
    const UnitDeletion deleted = DeleteUnit(Project(), shown, occurrence, StoredForm(shown));
    EXPECT_TRUE(deleted.changedMeanwhile);
    EXPECT_FALSE(deleted.next.has_value());
    EXPECT_EQ(deleted.notice,
              "The units of the Unit Tag FCU-1 were changed since this one was shown; it was not deleted. "
              "Please open it again from the list.");
    EXPECT_EQ(engine::ReadFileContents(Project().UnitsPath()), before);
}

INSTANTIATE_TEST_SUITE_P(Units, UnitStoreSharedTagTest, ::testing::Values(1, 2),
                         [](const auto& info) { return info.param == 1 ? "First" : "Second"; });

// A unit file holding three units of FCU-1 (A, B and C) and FCU-2; another copy of the program deletes or
// changes units of the tag while one of them is edited, and the Update is made answering Yes to every
// question, as the unit window asks them. The unit edited is found by its stored form among the units of its
// tag and written over where it stands now, asking nothing; when it is found nowhere (changed or deleted) the
// Update is refused and writes nothing. No other unit ever changes.
struct SharedEditCase {
    const char* name;
    std::vector<engine::UnitRecord> file; // the unit file when the unit is opened
    std::size_t edited;                   // the occurrence of FCU-1 opened and edited
    // What the other copy does meanwhile, each an "Edit" (a unit of another location or quantity stored at
    // that occurrence) or a "Delete" of the unit at that occurrence, in turn, or an "Insert" of a unit of the
    // tag (kZ) before every record, as a file put together by hand gets one.
    std::vector<std::pair<std::string, std::size_t>> meanwhile;
    StoreOutcome outcome;
    std::size_t storedAt;     // Stored: the occurrence written over
    std::size_t updateAt = 0; // the occurrence the Update names, when not `edited` (the window found the unit
                              // moved when its Edit began)
};

void PrintTo(const SharedEditCase& c, std::ostream* os) {
    *os << c.name;
}

class UnitStoreSharedEditTest : public selvane::testing::TemporaryFolderFixture,
                                public ::testing::WithParamInterface<SharedEditCase> {};

const engine::UnitRecord kA = Unit("FCU-1", "A", 1);
const engine::UnitRecord kB = Unit("FCU-1", "B", 5);
const engine::UnitRecord kC = Unit("FCU-1", "C", 7);
const engine::UnitRecord kOther = Unit("FCU-2");
const engine::UnitRecord kZ = Unit("FCU-1", "Z", 3);

TEST_P(UnitStoreSharedEditTest, StoresOverTheUnitEditedOrNothing) {
    const SharedEditCase& c = GetParam();
    const engine::ProjectFiles project(Folder(), "Tower");
    engine::WriteProjectRecord(project, engine::ProjectRecord{}, engine::ProjectPresence::New);
    for (const engine::UnitRecord& unit : c.file) {
        engine::AppendUnitRecord(project, unit);
    }
    const std::optional<engine::UnitOfTag> opened = engine::FindUnitOfTag(project, "FCU-1", c.edited);
    ASSERT_TRUE(opened.has_value());
    const bool sharedWhenOpened = opened->unitsOfTag > 1;

    for (const auto& [action, occurrence] : c.meanwhile) {
        if (action == "Insert") {
            engine::ReplaceFileContents(project.UnitsPath(),
                                        engine::EncodeRecord(kZ) +
                                            engine::ReadFileContents(project.UnitsPath()));
            continue;
        }
        const engine::UnitRecord there = *engine::FindUnitRecord(project, "FCU-1", occurrence);
        if (action == "Delete") {
            ASSERT_FALSE(DeleteUnit(project, there, occurrence).changedMeanwhile);
        } else {
            engine::UnitRecord changed = there;
            changed.Loc += " changed";
            ASSERT_EQ(StoreUnit(project, changed, "Edit", 46001, std::nullopt, occurrence).outcome,
                      StoreOutcome::Stored);
        }
    }
    const std::vector<engine::UnitRecord> before = engine::ReadUnitFile(project).records;

    engine::UnitRecord edited = opened->record;
    edited.qty = 9;
    int questions = 0;
    std::optional<StoreResult> stored;
    const bool saved = SaveAskingOverChanges(
        std::optional(StoredForm(opened->record)),
        [&](const std::optional<engine::RecordBytes>& beganFrom) {
            stored = StoreUnit(project, edited, "Edit", 46002, beganFrom,
                               c.updateAt > 0 ? c.updateAt : c.edited, sharedWhenOpened);
            return stored->outcome == StoreOutcome::ChangedMeanwhile ? std::optional(stored->storedNow)
                                                                     : std::nullopt;
        },
        [&] {
            ++questions;
            return true;
        });
    ASSERT_TRUE(saved);
    EXPECT_EQ(questions, 0);
    ASSERT_EQ(stored->outcome, c.outcome) << stored->message;

    // The unit file as before the Update, but for the unit edited where it stands now.
    std::vector<engine::UnitRecord> expected = before;
    if (c.outcome == StoreOutcome::Stored) {
        EXPECT_EQ(stored->occurrence, c.storedAt);
        std::size_t ofTag = 0;
        for (engine::UnitRecord& record : expected) {
            if (engine::TextAsShown(record.unitTag) == "FCU-1" && ++ofTag == c.storedAt) {
                EXPECT_EQ(StoredForm(record), StoredForm(opened->record));
                record = engine::DecodeRecord<engine::UnitRecord>(engine::EncodeRecord(edited));
            }
        }
    }
    EXPECT_EQ(engine::ReadUnitFile(project).records, expected);
}

// A unit whose tag is all blanks (kept by the rewrites, listed as it is) names no record to write over: its
// Edit writes nothing, as for a unit gone, and nothing is found of it to edit or delete.
TEST_F(UnitStoreHeaderTest, UnitOfBlankTagIsNeverWrittenOver) {
    const engine::ProjectFiles project(Folder(), "Tower");
    engine::WriteProjectRecord(project, engine::ProjectRecord{}, engine::ProjectPresence::New);
    const engine::UnitRecord blank = Unit("    ");
    engine::AppendUnitRecord(project, blank);
    engine::AppendUnitRecord(project, Unit("FCU-1"));
    const std::string before = engine::ReadFileContents(project.UnitsPath());
    engine::UnitRecord edited = blank;
    edited.qty = 4;
    for (const bool shared : {false, true}) {
        EXPECT_EQ(StoreUnit(project, edited, "Edit", 46000, StoredForm(blank), 1, shared).outcome,
                  StoreOutcome::RecordGone);
    }
    EXPECT_EQ(FindShownUnit(project, blank, 1, StoredForm(blank)).unitsOfTag, 0U);
    EXPECT_EQ(engine::ReadFileContents(project.UnitsPath()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnitStoreSharedEditTest,
    ::testing::Values(
        SharedEditCase{"SecondAfterTheFirstIsDeleted",
                       {kA, kB, kOther, kC},
                       2,
                       {{"Delete", 1}},
                       StoreOutcome::Stored,
                       1},
        SharedEditCase{
            "ThirdAfterTheFirstIsChanged", {kA, kB, kOther, kC}, 3, {{"Edit", 1}}, StoreOutcome::Stored, 3},
        SharedEditCase{
            "ThirdAfterTheFirstIsDeleted", {kA, kB, kOther, kC}, 3, {{"Delete", 1}}, StoreOutcome::Stored, 2},
        SharedEditCase{"SecondOfTwoAfterTheFirstIsDeleted",
                       {kA, kOther, kB},
                       2,
                       {{"Delete", 1}},
                       StoreOutcome::Stored,
                       1},
        SharedEditCase{"SecondAfterItIsDeleted",
                       {kA, kB, kOther, kC},
                       2,
                       {{"Delete", 2}},
                       StoreOutcome::SharedTagChanged,
                       0},
        SharedEditCase{"SecondAfterItIsChanged",
                       {kA, kB, kOther, kC},
                       2,
                       {{"Edit", 2}},
                       StoreOutcome::SharedTagChanged,
                       0},
        // The unit edited deleted, the one that moved into its place the last of its tag.
        SharedEditCase{"FirstOfTwoAfterItIsDeleted",
                       {kA, kOther, kB},
                       1,
                       {{"Delete", 1}},
                       StoreOutcome::SharedTagChanged,
                       0},
        // Two units stored alike: the one edited is the one nearest its place, the other stays.
        SharedEditCase{
            "TwinAfterTheFirstIsDeleted", {kA, kB, kOther, kB}, 3, {{"Delete", 1}}, StoreOutcome::Stored, 2},
        SharedEditCase{"EveryUnitOfTheTagDeleted",
                       {kA, kOther, kB},
                       2,
                       {{"Delete", 1}, {"Delete", 1}},
                       StoreOutcome::RecordGone,
                       0},
        // Its tag its own when it was opened, another unit of the tag put before it since.
        SharedEditCase{"OwnWhenOpenedSharedNow", {kOther, kB}, 1, {{"Insert", 0}}, StoreOutcome::Stored, 2},
        // Its Edit found it moved to the second place; the unit put before it is gone again since.
        SharedEditCase{"MovedToTheSecondPlaceAndBack",
                       {kOther, kB},
                       1,
                       {{"Insert", 0}, {"Delete", 1}},
                       StoreOutcome::Stored,
                       1,
                       2},
        SharedEditCase{"MovedToTheSecondPlaceThenChanged",
                       {kOther, kB},
                       1,
                       {{"Insert", 0}, {"Delete", 1}, {"Edit", 1}},
                       StoreOutcome::SharedTagChanged,
                       0,
                       2}),
    [](const auto& info) { return std::string(info.param.name); });

// A list read while the unit file held FCU-1 A, FCU-1 B, FCU-2 and FCU-1 C; another copy of the program then
// deletes or changes units. Each row opens the unit it lists wherever it stands now among the units of its
// tag, or nothing when none of them is that unit any more; a unit whose tag is its own opens as stored now.
struct ListedCase {
    const char* name;
    std::size_t row; // the row opened (0 to 3)
    // "Delete" or "Edit" of the unit of that location, or "Insert" of another unit of its tag before every
    // record, as a file put together by hand gets one
    std::vector<std::pair<std::string, std::string>> meanwhile;
    ListedUnitState state;
    std::string location; // Found: of the unit found
    std::size_t occurrence;
};

void PrintTo(const ListedCase& c, std::ostream* os) {
    *os << c.name;
}

class ListedUnitTest : public selvane::testing::TemporaryFolderFixture,
                       public ::testing::WithParamInterface<ListedCase> {};

TEST_P(ListedUnitTest, OpensTheUnitListedOrNothing) {
    const ListedCase& c = GetParam();
    const engine::ProjectFiles project(Folder(), "Tower");
    engine::WriteProjectRecord(project, engine::ProjectRecord{}, engine::ProjectPresence::New);
    const std::vector<engine::UnitRecord> file{kA, kB, kOther, kC};
    for (const engine::UnitRecord& unit : file) {
        engine::AppendUnitRecord(project, unit);
    }
    const std::vector<UnitListRow> rows = UnitListRows(project);
    ASSERT_EQ(rows.size(), 4U);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // What the rows hold to be found again by: the units of FCU-1 as listed, nothing for FCU-2.
        EXPECT_EQ(ListedUnitOf(rows[row]).listedAs,
                  row == 2 ? std::nullopt : std::optional(engine::DigestOf(engine::EncodeRecord(file[row]))))
            << row;
    }

    for (const auto& [action, location] : c.meanwhile) {
        const engine::UnitRecord& unit = location == "FCU-2" ? kOther
                                         : location == "A"   ? kA
                                         : location == "B"   ? kB
                                                             : kC;
        std::size_t place = 0; // where it stands among the units of its tag
        for (const engine::UnitRecord& record : engine::ReadUnitFile(project).records) {
            if (record.unitTag == unit.unitTag) {
                ++place;
                if (record.Loc == unit.Loc) {
                    break;
                }
            }
        }
        if (action == "Insert") {
            engine::UnitRecord inserted = unit;
            inserted.Loc = "Put in by hand";
            engine::ReplaceFileContents(project.UnitsPath(),
                                        engine::EncodeRecord(inserted) +
                                            engine::ReadFileContents(project.UnitsPath()));
        } else if (action == "Delete") {
            ASSERT_FALSE(DeleteUnit(project, unit, place).changedMeanwhile);
        } else {
            engine::UnitRecord changed = unit;
            changed.qty = 8;
            ASSERT_EQ(StoreUnit(project, changed, "Edit", 46001, std::nullopt, place).outcome,
                      StoreOutcome::Stored);
        }
    }
    const std::string before = engine::ReadFileContents(project.UnitsPath());

    const UnitListRow& row = rows[c.row];
    const engine::ListedUnit listed = ListedUnitOf(row);
    const ListedUnitFound found = FindListedUnit(project, listed);
    EXPECT_EQ(found.state, c.state);
    if (c.state == ListedUnitState::Found) {
        EXPECT_EQ(engine::TextAsShown(found.unit.Loc), c.location);
        EXPECT_EQ(found.occurrence, c.occurrence);
    }
    EXPECT_EQ(engine::ReadFileContents(project.UnitsPath()), before);

    // The list read again lists it in the row of the unit found, or in none.
    const std::vector<UnitListRow> rowsNow = UnitListRows(project);
    const std::optional<std::size_t> rowNow = RowListing(rowsNow, listed);
    EXPECT_EQ(rowNow.has_value(), c.state == ListedUnitState::Found);
    if (rowNow) {
        EXPECT_EQ(engine::TextAsShown(rowsNow[*rowNow].cells[2]), c.location);
        EXPECT_EQ(rowsNow[*rowNow].occurrence, c.occurrence);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ListedUnitTest,
    ::testing::Values(
        ListedCase{"AsListed", 1, {}, ListedUnitState::Found, "B", 2},
        ListedCase{"SecondAfterItIsDeleted", 1, {{"Delete", "B"}}, ListedUnitState::SharedTagChanged, "", 0},
        ListedCase{"SecondAfterItIsChanged", 1, {{"Edit", "B"}}, ListedUnitState::SharedTagChanged, "", 0},
        ListedCase{"ThirdAfterTheSecondIsDeleted", 3, {{"Delete", "B"}}, ListedUnitState::Found, "C", 2},
        ListedCase{"SecondAfterTheFirstIsDeleted", 1, {{"Delete", "A"}}, ListedUnitState::Found, "B", 1},
        ListedCase{"SecondAfterTheFirstIsChanged", 1, {{"Edit", "A"}}, ListedUnitState::Found, "B", 2},
        ListedCase{"FirstAfterTheSecondIsDeleted", 0, {{"Delete", "B"}}, ListedUnitState::Found, "A", 1},
        // A unit of the tag put before the others by hand: each stays itself.
        ListedCase{"FirstAfterOneIsPutBeforeIt", 0, {{"Insert", "A"}}, ListedUnitState::Found, "A", 2},
        ListedCase{"SecondAfterOneIsPutBeforeIt", 1, {{"Insert", "A"}}, ListedUnitState::Found, "B", 3},
        ListedCase{"ThirdAfterTheOthersAreDeleted",
                   3,
                   {{"Delete", "A"}, {"Delete", "B"}},
                   ListedUnitState::Found,
                   "C",
                   1},
        ListedCase{"EveryUnitOfTheTagDeleted",
                   3,
                   {{"Delete", "A"}, {"Delete", "B"}, {"Delete", "C"}},
                   ListedUnitState::Gone,
                   "",
                   0},
        // A unit whose tag is its own is the record of its place, changed or not.
        ListedCase{"OwnTagChanged", 2, {{"Edit", "FCU-2"}}, ListedUnitState::Found, "Lobby", 1},
        ListedCase{"OwnTagDeleted", 2, {{"Delete", "FCU-2"}}, ListedUnitState::Gone, "", 0},
        // Its own when listed, shared since: the record of its place may be another unit.
        ListedCase{"OwnTagSharedSince", 2, {{"Insert", "FCU-2"}}, ListedUnitState::SharedTagChanged, "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A unit whose tag is all blanks names no record: it is never opened.
TEST_F(UnitStoreHeaderTest, ListedUnitsThatNameNoRecordOpenNothing) {
    const engine::ProjectFiles project(Folder(), "Tower");
    engine::WriteProjectRecord(project, engine::ProjectRecord{}, engine::ProjectPresence::New);
    for (const engine::UnitRecord& unit : {Unit("   "), Unit("   "), kA, kB}) {
        engine::AppendUnitRecord(project, unit);
    }
    const std::vector<UnitListRow> rows = UnitListRows(project);
    ASSERT_EQ(rows.size(), 4U);
    EXPECT_FALSE(rows[0].tagShared) << "blank tags are no tag that units share";
    EXPECT_EQ(FindListedUnit(project, ListedUnitOf(rows[1])).state, ListedUnitState::NoTag);
}

// What the engineer is told of an Edit or a Delete of one of several units of a tag; nothing of a unit
// whose tag is its own.
TEST(SharedTagMessageTest, NamesWhichUnitOfTheTagIsChanged) {
    const engine::UnitRecord unit = Unit(" FCU-1 ");
    EXPECT_EQ(SharedTagMessage(unit, 1, 1, "changed"), "");
    EXPECT_EQ(SharedTagMessage(unit, 2, 2, "deleted"),
              "2 units of this project carry the Unit Tag FCU-1: the second of them in the list of units is "
              "deleted; the other stays as it is.");
    EXPECT_EQ(SharedTagMessage(unit, 1, 3, "changed"),
              "3 units of this project carry the Unit Tag FCU-1: the first of them in the list of units is "
              "changed; the others stay as they are.");
    for (const auto& [occurrence, ordinal] :
         std::vector<std::pair<std::size_t, std::string>>{{10, "tenth"},
                                                          {11, "11th"},
                                                          {12, "12th"},
                                                          {21, "21st"},
                                                          {22, "22nd"},
                                                          {23, "23rd"},
                                                          {111, "111th"},
                                                          {113, "113th"}}) {
        EXPECT_NE(SharedTagMessage(unit, occurrence, 200, "changed").find("the " + ordinal + " of them"),
                  std::string::npos)
            << occurrence;
    }
}

} // namespace
