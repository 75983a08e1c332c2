#include "project/window/ProjectHeader.h"

#include "engine/records/ProjectFileAccess.h"
#include "platform/runtime/Dates.h"
#include "selection/store/UnitStore.h"
#include "tests/fixtures/ProgramFolderFixture.h"
#include "tests/project/window/SampleHeader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

using namespace selvane;
using namespace selvane::project;

// What the boxes show comes back as the header, however often it is shown and read back; the dates and
// the version are never taken from the boxes.
TEST(ProjectHeader, ShownAndReadBackKeepsEveryMember) {
    const engine::ProjectRecord stored = SampleHeader();
    engine::ProjectRecord record = stored;
    for (int save = 0; save < 3; ++save) {
        HeaderBoxes boxes = ShowProjectRecord(record);
        boxes.txtDate = "01/01/01";
        boxes.txtRDate = "02/02/02";
        ReadProjectFields(boxes, record);
    }
    EXPECT_EQ(record, stored);
    EXPECT_EQ(ShowProjectRecord(stored).txtDate, "05/03/24");
    EXPECT_EQ(ShowProjectRecord(stored).txtRem, " Podium floors");
}

// A remark of the full 250 characters survives every save whole.
TEST(ProjectHeader, FullRemarkSurvivesSaves) {
    engine::ProjectRecord record = SampleHeader();
    record.Remarks = std::string(249, 'r') + "!";
    const std::string stored = engine::EncodeRecord(record);
    for (int save = 0; save < 2; ++save) {
        ReadProjectFields(ShowProjectRecord(record), record);
        record = engine::DecodeRecord<engine::ProjectRecord>(engine::EncodeRecord(record));
    }
    EXPECT_EQ(engine::EncodeRecord(record), stored);
}

TEST(ProjectHeader, NameIsTrimmedAndRemarkWithoutItsBlankIsTakenAsTyped) {
    HeaderBoxes boxes;
    boxes.txtProj = "  Alpha ";
    boxes.txtRem = "typed without the blank";
    engine::ProjectRecord record;
    ReadProjectFields(boxes, record);
    EXPECT_EQ(record.Name, "Alpha");
    EXPECT_EQ(record.Remarks, "typed without the blank");
}

TEST(ProjectHeader, StampsOfANewAndOfASavedProject) {
    const double today = rt::DateSerial(2026, 12, 12);
    engine::ProjectRecord added = SampleHeader();
    StampProjectRecord(added, true, today, "300");
    EXPECT_EQ(added.Dated, today);
    EXPECT_EQ(added.RevisionDate, today);
    EXPECT_EQ(added.Version, "300");

    engine::ProjectRecord saved = SampleHeader();
    saved.Version = "105";
    StampProjectRecord(saved, false, today, "300");
    EXPECT_EQ(saved.Dated, SampleHeader().Dated);
    EXPECT_EQ(saved.RevisionDate, today);
    EXPECT_EQ(saved.Version, "105");

    EXPECT_EQ(ClearedHeaderBoxes(today).txtDate, "12/12/26");
    EXPECT_EQ(ClearedHeaderBoxes(today).txtRDate, "12/12/26");
    EXPECT_EQ(HeaderDateText(0.0), "");
}

class ProjectHeaderFile : public selvane::testing::ProgramFolderFixture {
protected:
    engine::ProjectFiles Alpha() const { return engine::ProjectFiles(ProgramFolder(), "Alpha"); }
    void WriteBytes(const std::string& bytes) const {
        std::ofstream(Alpha().HeaderPath(), std::ios::binary) << bytes;
    }
};

// A legacy header of 446 bytes (no version) shows its members and is whole; its version stays zero bytes
// through a save, so that the project stays one to upgrade. Other short headers are reported.
TEST_F(ProjectHeaderFile, LegacyHeaderIsReadWithTheBytesItHas) {
    const engine::ProjectRecord full = SampleHeader();
    WriteBytes(engine::EncodeRecord(full).substr(0, 446));
    const auto read = ReadProjectHeader(Alpha());
    EXPECT_EQ(read.damage, "");
    EXPECT_EQ(ShowProjectRecord(read.record), ShowProjectRecord(full));
    engine::ProjectRecord saved = read.record;
    ReadProjectFields(ShowProjectRecord(read.record), saved);
    StampProjectRecord(saved, false, rt::DateSerial(2026, 12, 12), "300");
    EXPECT_EQ(engine::EncodeRecord(saved).substr(446), std::string(5, '\0'));
    EXPECT_TRUE(saved.CarriesNoVersion());

    WriteBytes(engine::EncodeRecord(full).substr(0, 300));
    EXPECT_NE(ReadProjectHeader(Alpha()).damage, "");
}

// A missing or empty header, or one whose name is blank, is the project's: empty, with its name. Reading
// creates no file.
TEST_F(ProjectHeaderFile, MissingOrEmptyHeaderShowsTheProjectsName) {
    HeaderBoxes expected;
    expected.txtProj = "Alpha";
    expected.txtRem = " ";
    EXPECT_EQ(ShowProjectRecord(ReadProjectHeader(Alpha()).record), expected);
    EXPECT_FALSE(std::filesystem::exists(Alpha().HeaderPath()));
    WriteBytes("");
    EXPECT_EQ(ShowProjectRecord(ReadProjectHeader(Alpha()).record), expected);
    engine::ProjectRecord blankName = SampleHeader();
    blankName.Name = "";
    WriteBytes(engine::EncodeRecord(blankName));
    EXPECT_EQ(ReadProjectHeader(Alpha()).record.Name, "Alpha");
    EXPECT_EQ(ReadProjectHeader(Alpha()).record.Location, "Dubai Marina");
}

// Boxes left as shown keep the zero bytes of texts never written; a typed box replaces its member.
TEST(ProjectHeader, UntouchedBoxesKeepTheStoredBytes) {
    engine::ProjectRecord record =
        engine::DecodeRecord<engine::ProjectRecord>(std::string(engine::ProjectRecord::kRecordLength, '\0'));
    const std::string stored = engine::EncodeRecord(record);
    HeaderBoxes boxes = ShowProjectRecord(record);
    ReadProjectFields(boxes, record);
    EXPECT_EQ(engine::EncodeRecord(record), stored);
    boxes.txtLoc = "Dubai";
    ReadProjectFields(boxes, record);
    EXPECT_EQ(record.Location, "Dubai");
    EXPECT_EQ(engine::EncodeRecord(record).substr(60), stored.substr(60));
}

// Another copy of the program writes the project between the Edit of its header and the Update. A change of
// the header stops the Update: nothing is written, and the stored header as compared is given back, over
// which a save with consent writes. A unit stored meanwhile stamps only the revision date, and an import
// (of this copy too) only the version, which the Edit does not change: neither asks anything, and the save
// keeps them as stored (the newer revision date).
struct HeaderMeanwhileCase {
    const char* name;
    std::function<void(const engine::ProjectFiles&)> otherCopy;
    bool changed;
};

// Another copy of the program stores a unit on that day, which stamps the header's revision date.
std::function<void(const engine::ProjectFiles&)> UnitStoredOn(double day) {
    return [day](const engine::ProjectFiles& project) {
        engine::UnitRecord unit;
        unit.unitTag = "FCU-1";
        unit.series = "QBRA";
        selection::StoreUnit(project, unit, "Add", day);
    };
}

class HeaderEditMeanwhile : public ProjectHeaderFile,
                            public ::testing::WithParamInterface<HeaderMeanwhileCase> {};

TEST_P(HeaderEditMeanwhile, ChangeIsNeverOverwrittenUnasked) {
    const HeaderMeanwhileCase& c = GetParam();
    engine::WriteProjectRecord(Alpha(), SampleHeader(), engine::ProjectPresence::New);
    const engine::ProjectRecord shown = ReadProjectHeader(Alpha()).record;
    c.otherCopy(Alpha());
    const std::string before = engine::ReadFileContents(Alpha().HeaderPath());
    const engine::ProjectRecord stored = engine::ReadProjectRecord(Alpha()).record;

    engine::ProjectRecord edited = shown;
    edited.Remarks = "Podium and roof";
    StampProjectRecord(edited, false, rt::DateSerial(2026, 5, 4), "300");
    engine::ProjectRecord expected = edited;
    expected.Version = stored.Version;
    expected.RevisionDate = std::max(rt::DateSerial(2026, 5, 4), stored.RevisionDate);
    const std::optional<engine::RecordBytes> storedNow =
        SaveProjectHeader(Alpha(), edited, HeaderEditBase(shown));
    EXPECT_EQ(storedNow.has_value(), c.changed);
    if (c.changed) {
        EXPECT_EQ(engine::ReadFileContents(Alpha().HeaderPath()), before);
        EXPECT_EQ(SaveProjectHeader(Alpha(), edited, *storedNow), std::nullopt);
    }
    EXPECT_EQ(edited, expected);
    EXPECT_EQ(engine::ReadProjectRecord(Alpha()).record, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeaderEditMeanwhile,
    ::testing::Values(
        HeaderMeanwhileCase{"NothingWritten", [](const engine::ProjectFiles&) {}, false},
        HeaderMeanwhileCase{"HeaderChanged",
                            [](const engine::ProjectFiles& project) {
                                engine::ProjectRecord header = SampleHeader();
                                header.Location = "Jumeirah";
                                engine::WriteProjectRecord(project, header);
                            },
                            true},
        // A clock a few days ahead: its date stays.
        HeaderMeanwhileCase{"UnitStoredOnALaterDay", UnitStoredOn(rt::DateSerial(2026, 5, 9)), false},
        HeaderMeanwhileCase{"UnitStoredOnAnEarlierDay", UnitStoredOn(rt::DateSerial(2026, 5, 1)), false},
        HeaderMeanwhileCase{"VersionStampedByAnImport",
                            [](const engine::ProjectFiles& project) {
                                engine::ProjectRecord header = SampleHeader();
                                header.Version = "300  ";
                                engine::WriteProjectRecord(project, header);
                            },
                            false}),
    [](const auto& info) { return std::string(info.param.name); });

struct NameCase {
    const char* name;
    const char* typed;
    const char* refusal; // "" when accepted
    const char* title;
};

class NewProjectName : public selvane::testing::ProgramFolderFixture,
                       public ::testing::WithParamInterface<NameCase> {};

TEST_P(NewProjectName, RefusedWithItsMessage) {
    engine::WriteProjectRecord(engine::ProjectFiles(ProgramFolder(), "Alpha"), SampleHeader(), engine::ProjectPresence::New);
    const auto refusal = NewProjectNameRefusal(GetParam().typed, ProgramFolder());
    if (std::string(GetParam().refusal).empty()) {
        EXPECT_FALSE(refusal.has_value());
        return;
    }
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->text.rfind(GetParam().refusal, 0), 0u) << refusal->text;
    EXPECT_EQ(refusal->title, GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(
    Names, NewProjectName,
    ::testing::Values(
        NameCase{"Empty", "", "Project Name can not be an empty field", "Vexa - FCU Selection"},
        NameCase{"Blanks", "   ", "Project Name can not be an empty field", "Vexa - FCU Selection"},
        NameCase{"Separator", "a/b", "The project name \"a/b\" holds the character /", ""},
        NameCase{"Wildcard", "a*b", "The project name \"a*b\" holds the character *", ""},
        NameCase{"ParentFolder", "..", "The project name \"..\" holds \"..\"", ""},
        NameCase{"Duplicate", " Alpha ",
                 "Project name exists in the collection. Please provide a uniique project name to proceed",
                 ""},
        NameCase{"OtherCase", "alpha", "", ""}, NameCase{"New", "Beta Towers", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A header text the project files would store with "?" in place of some characters, or that holds a control
// character, is refused, naming its box and what it holds; the first such box of the form is named.
TEST(ProjectHeader, TextsTheFilesCannotKeepAreRefused) {
    HeaderBoxes boxes = ShowProjectRecord(SampleHeader());
    EXPECT_EQ(UnstorableHeaderText(boxes), std::nullopt);
    boxes.txtLoc = "Zürich, Seefeld ½";
    EXPECT_EQ(UnstorableHeaderText(boxes), std::nullopt);
    boxes.txtRem = " Этаж 2";
    EXPECT_EQ(
        UnstorableHeaderText(boxes),
        (BoxRefusal{"txtRem", "Remarks \"Этаж 2\" holds characters the project files cannot store (Этаж); "
                              "the project header was not saved."}));
    boxes.txtLoc = "Москва";
    EXPECT_EQ(UnstorableHeaderText(boxes),
              (BoxRefusal{"txtLoc", "Location \"Москва\" holds characters the project files cannot store "
                                    "(Москва); the project header was not saved."}));    // A control character pasted into a header box, shown there as a blank.
    boxes = ShowProjectRecord(SampleHeader());
    boxes.txtSold = "Harbour\nDevelopments";
    EXPECT_EQ(UnstorableHeaderText(boxes),
              (BoxRefusal{"txtSold", "Sold To \"Harbour Developments\" holds a line break, which the project "
                                     "files cannot keep; the project header was not saved."}));
}
