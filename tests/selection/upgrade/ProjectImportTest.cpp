// The import of an older project without the optional steps: what lands in the unit file and the header,
// byte by byte against hand-written legacy files, and every way it can refuse without changing anything.
// Then an import of an earlier version stopped before its stamp, finished by the next one, with the optional
// steps on the demo databases: its units written anew when nothing was saved over them, kept as saved when a
// unit was.

#include "selection/upgrade/ProjectUpgrade.h"

#include "engine/records/CutOffRecord.h"
#include "engine/records/ProjectFileAccess.h"
#include "selection/store/UnitStore.h"
#include "selection/upgrade/LegacyUnitConversion.h"
#include "tests/fixtures/FailingFileCalls.h"
#include "tests/selection/upgrade/LegacyProject.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <map>

namespace selvane::selection {
namespace {

namespace fs = std::filesystem;
using namespace fixtures;

class ProjectImport : public LegacyProjectFolder {
protected:
    // Three units: "CB" with Opt2 and Opt4, one of range "ve" (skipped), "VE".
    void WriteLegacyProject() const {
        WriteFile(File(".prj"), HeaderBytes("Legacy"));
        LegacyUnit cb{.tag = "FCU-1", .range = "CB", .options = {2, 4}};
        LegacyUnit lower{.tag = "FCU-2", .range = "ve"};
        LegacyUnit ve{.tag = "FCU-3", .range = "VE", .specialRequests = {4}};
        WriteFile(File(".sel"), LegacyUnitBytes(cb) + LegacyUnitBytes(lower) + LegacyUnitBytes(ve));
    }

    UpgradeOutcome Import(const UpgradeWrites& writes = {}) const {
        return ImportProject(Folder(), "U", "Legacy", {}, writes);
    }

    // What an import of an earlier version left when it was stopped after its unit file and before its stamp:
    // the unit file of the import, with the project file as it was but for the mark that version wrote
    // before the unit file.
    void StoppedByAnEarlierVersion(UpgradeSteps steps = {}) const {
        std::string header = ReadFile(File(".prj"));
        ASSERT_TRUE(ImportProject(Folder(), "U", "Legacy", steps).imported);
        header.replace(446, 5,
                       std::string("\0"
                                   "105 ",
                                   5));
        WriteFile(File(".prj"), header);
    }

    // Every file of the project, by extension; not the lock file that an import takes, refused or not.
    std::map<std::string, std::string> ProjectFiles() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(Projects()))
            if (entry.path() != File(".lock"))
                files[entry.path().filename().string()] = ReadFile(entry.path());
        return files;
    }
};

std::string Slice(const std::string& bytes, std::size_t offset, std::size_t length) {
    return bytes.substr(offset, length);
}

TEST_F(ProjectImport, NothingTickedCopiesTheLegacyBytes) {
    WriteLegacyProject();
    const std::string legacyFile = ReadFile(File(".sel"));
    const std::string header = ReadFile(File(".prj"));

    const UpgradeOutcome outcome = Import();
    ASSERT_TRUE(outcome.imported) << outcome.message.text;
    EXPECT_EQ(outcome.message.text, "Project : Legacy is successfully imported");
    EXPECT_EQ(outcome.message.icon, NoticeIcon::Information);

    const std::string units = ReadFile(File(".fcu"));
    ASSERT_EQ(units.size(), 3 * current::kLength);
    EXPECT_EQ(Slice(units, current::kLength, current::kLength), std::string(current::kLength, '\0'))
        << "record 2 (range \"ve\") is a gap of zero bytes";
    for (std::size_t n : {1u, 3u}) {
        SCOPED_TRACE("record " + std::to_string(n));
        const std::string unit = Slice(units, (n - 1) * current::kLength, current::kLength);
        const std::string old = Slice(legacyFile, (n - 1) * legacy::kLength, legacy::kLength);
        EXPECT_EQ(Slice(unit, 0, current::kHead), Slice(old, 0, current::kHead));
        EXPECT_EQ(Slice(unit, current::kNoman, 38), Slice(old, legacy::kNoman, 25) + std::string(13, ' '));
        EXPECT_EQ(Slice(unit, current::kSoundHigh, 108), Slice(old, legacy::kSoundHigh, 108));
        EXPECT_EQ(Slice(unit, current::kOpt, 16), Slice(old, legacy::kOpt, 16));
        EXPECT_EQ(Slice(unit, current::kOpt9, 12), std::string(12, '\0')) << "Opt9 to Opt14 not set";
        EXPECT_EQ(Slice(unit, current::kSq, 36), Slice(old, legacy::kSq, 36));
        EXPECT_EQ(Slice(unit, current::kCaptions, 36), Slice(old, legacy::kCaptions, 36))
            << "captions, quantity, size code and fan power";
        EXPECT_EQ(Slice(unit, current::kSelected, 2), "\xFF\xFF");
    }
    // Filter: "CB" with Opt2 and Opt4 not counted, "Nylon"; "VE" counted, "Nylon".
    EXPECT_EQ(Slice(units, current::kFilterPressure, 2), std::string(2, '\0'));
    EXPECT_EQ(Slice(units, current::kFilterType, 8), "Nylon   ");
    EXPECT_EQ(Slice(units, 2 * current::kLength + current::kFilterPressure, 2), "\xFF\xFF");
    EXPECT_EQ(Slice(units, 2 * current::kLength + current::kFilterType, 8), "Nylon   ");

    const std::string stamped = ReadFile(File(".prj"));
    ASSERT_EQ(stamped.size(), header.size());
    EXPECT_EQ(Slice(stamped, 0, 446), Slice(header, 0, 446));
    EXPECT_EQ(Slice(stamped, 446, 5), "105  ");
    EXPECT_EQ(ReadFile(File(".sel")), legacyFile) << "the legacy file is only read";
    EXPECT_FALSE(CarriesNoVersion(engine::ProjectFiles(Projects(), "Legacy")));
}

// The header of an older program ends before Version: it gains the five bytes, and keeps its own.
TEST_F(ProjectImport, ShortHeaderKeepsItsBytes) {
    WriteLegacyProject();
    const std::string header = HeaderBytes("Legacy").substr(0, 446);
    WriteFile(File(".prj"), header);
    ASSERT_TRUE(Import().imported);
    EXPECT_EQ(ReadFile(File(".prj")), header + "105  ");
}

// Units already stored stay as they are; legacy record n follows them as record E + n, gaps included.
TEST_F(ProjectImport, UnitsAlreadyStoredAreKeptAndFollowed) {
    WriteLegacyProject();
    const std::string stored = std::string(current::kLength, 'A') + std::string(current::kLength, 'B');
    WriteFile(File(".fcu"), stored);
    ASSERT_TRUE(Import().imported);
    const std::string units = ReadFile(File(".fcu"));
    ASSERT_EQ(units.size(), 5 * current::kLength);
    EXPECT_EQ(units.substr(0, stored.size()), stored);
    EXPECT_EQ(Slice(units, 2 * current::kLength + legacy::kUnitTag, 12), "FCU-1       ");
    EXPECT_EQ(Slice(units, 3 * current::kLength, current::kLength), std::string(current::kLength, '\0'));
    EXPECT_EQ(Slice(units, 4 * current::kLength + legacy::kUnitTag, 12), "FCU-3       ");
}

struct RefusalCase {
    const char* name;
    const char* expected; // a part of the message, naming what is wrong
    void (*arrange)(const fs::path& projects);
    UpgradeWrites writes = {};
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

fs::path In(const fs::path& projects, const char* extension) {
    return projects / (std::string("Legacy") + extension);
}

void StoredUnitTagged(const fs::path& projects, const char* tag) {
    HandRecord unit(current::kLength);
    unit.Text(legacy::kUnitTag, 12, tag).Text(legacy::kSeries, 5, "QBRA");
    WriteFile(In(projects, ".fcu"), unit.Bytes());
}

// A legacy unit file of the units `tags`, in that order, of range "VE" but where the tag is given as
// "tag/ve": of the range "ve", which is not converted.
void LegacyUnitsTagged(const fs::path& projects, std::initializer_list<std::string> tags) {
    std::string bytes;
    for (const std::string& tag : tags) {
        const std::size_t slash = tag.find('/');
        bytes +=
            LegacyUnitBytes({.tag = tag.substr(0, slash), .range = slash == std::string::npos ? "VE" : "ve"});
    }
    WriteFile(In(projects, ".sel"), bytes);
}

// Makes the write of the project's file with `extension` fail at `step`.
UpgradeWrites FailAt(const char* extension, engine::ReplaceStep step) {
    return [extension, step](const fs::path& target, engine::ReplaceStep at) {
        if (target.extension() == extension && at == step)
            throw engine::RecordFileError("Injected failure");
    };
}

class ImportRefusal : public ProjectImport, public ::testing::WithParamInterface<RefusalCase> {};

// Each refusal names its cause, shows no success and leaves every file of the project as it was, so that
// the project stays listed for another try.
TEST_P(ImportRefusal, LeavesTheProjectAsItWas) {
    const RefusalCase& c = GetParam();
    WriteLegacyProject();
    c.arrange(Projects());
    const auto before = ProjectFiles();

    const UpgradeOutcome outcome = Import(c.writes);
    EXPECT_FALSE(outcome.imported);
    EXPECT_EQ(outcome.message.icon, NoticeIcon::Critical);
    EXPECT_NE(outcome.message.text.find(c.expected), std::string::npos) << outcome.message.text;
    EXPECT_EQ(outcome.message.text.find("successfully"), std::string::npos);
    EXPECT_EQ(ProjectFiles(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, ImportRefusal,
    ::testing::Values(
        RefusalCase{"NoLegacyFile", "\"Legacy.sel\" was not found",
                    [](const fs::path& p) { fs::remove(In(p, ".sel")); }},
        RefusalCase{
            "LegacyFileWithDamagedTail", "\"Legacy.sel\" ends with an incomplete record (10 bytes)",
            [](const fs::path& p) { WriteFile(In(p, ".sel"), ReadFile(In(p, ".sel")) + "0123456789"); }},
        RefusalCase{"TagAlreadyStored", "\"FCU-3\" of the legacy unit file is already stored",
                    [](const fs::path& p) { StoredUnitTagged(p, " FCU-3"); }},
        // Legacy units that share a tag, as the store compares tags (blanks at the ends and no-break spaces
        // counting as blanks), are named, every tag so shared, and nothing is stored.
        RefusalCase{"LegacyUnitsShareATag",
                    "The legacy unit file \"Legacy.sel\" holds several units of one tag: \"FCU-1\" (legacy "
                    "units 1 and 2). A project keeps one unit of a tag.\n\nProject : Legacy is not imported",
                    [](const fs::path& p) {
                        LegacyUnitsTagged(p, {"FCU-1", "FCU-1", "FCU-2"});
                    }},
        RefusalCase{
            "LegacyUnitsShareSeveralTags",
            "several units of one tag: \"FCU-1\" (legacy units 1, 3 and 5), \"FCU-2\" (legacy units 2 "
            "and 4).",
            [](const fs::path& p) {
                LegacyUnitsTagged(p,
                                  {"FCU-1", "FCU-2", " FCU-1", "FCU-2\xA0", "FCU-1 ", "FCU-3", "FCU-3/ve"});
            }},
        RefusalCase{"NoProjectFile", "\"Legacy.prj\" was not found",
                    [](const fs::path& p) { fs::remove(In(p, ".prj")); }},
        RefusalCase{"AlreadyStamped", "carries a version already",
                    [](const fs::path& p) { WriteFile(In(p, ".prj"), HeaderBytes("Legacy", "105  ")); }},
        RefusalCase{"StagingTheUnitFileFails", "Injected failure", [](const fs::path&) {},
                    FailAt(".fcu", engine::ReplaceStep::TemporaryWritten)},
        RefusalCase{"StagingTheProjectFileFails", "Injected failure", [](const fs::path&) {},
                    FailAt(".prj", engine::ReplaceStep::TemporaryWritten)},
        RefusalCase{"UnitFileTakingItsPlaceFails", "Injected failure",
                    [](const fs::path& p) { StoredUnitTagged(p, "OLD-1"); },
                    FailAt(".fcu", engine::ReplaceStep::BeforeRename)},
        RefusalCase{"StampFailsWithoutUnitFile", "Injected failure", [](const fs::path&) {},
                    FailAt(".prj", engine::ReplaceStep::BeforeRename)},
        RefusalCase{"StampFailsWithUnitsStored", "Injected failure",
                    [](const fs::path& p) { StoredUnitTagged(p, "OLD-1"); },
                    FailAt(".prj", engine::ReplaceStep::BeforeRename)}),
    [](const auto& info) { return std::string(info.param.name); });

// A project or legacy unit file whose look fails is told with the reason, never said not found, and the
// project is left as it was.
TEST_F(ProjectImport, AFileThatCannotBeLookedAtIsToldNotMissing) {
    WriteLegacyProject();
    const auto before = ProjectFiles();
    for (const char* extension : {".prj", ".sel"}) {
        for (const int error : {EIO, ENOTCONN}) {
            const selvane::testing::FailingFileCall failing(File(extension), selvane::testing::FileCall::Stat,
                                                            error);
            const UpgradeOutcome outcome = Import();
            EXPECT_FALSE(outcome.imported);
            EXPECT_NE(outcome.message.text.find("Cannot read the file \"" + File(extension).string() +
                                                "\": " + std::strerror(error)),
                      std::string::npos)
                << outcome.message.text;
            EXPECT_EQ(outcome.message.text.find("was not found"), std::string::npos) << outcome.message.text;
        }
    }
    EXPECT_EQ(ProjectFiles(), before);
}

// A unit file that ends in a cut-off record is refused as a unit window's change is refused, naming the file
// and the bytes, with nothing changed; once the record is set aside the import goes on after the complete
// records, which keep their bytes.
TEST_F(ProjectImport, CutOffUnitFileIsRefusedUntilItsRecordIsSetAside) {
    WriteLegacyProject();
    const std::string whole = std::string(current::kLength, 'x');
    WriteFile(File(".fcu"), whole + std::string(100, 'y'));
    const auto before = ProjectFiles();
    try {
        Import();
        FAIL() << "imported over a cut-off record";
    } catch (const engine::CutOffUnitFile& refusal) {
        EXPECT_EQ(refusal.CutOffBytes(), 100u);
        EXPECT_EQ(std::string(refusal.what()),
                  "The file \"Legacy.fcu\" ends with an incomplete record (100 bytes); the project was not "
                  "imported, so that nothing of the file is lost.");
    }
    EXPECT_EQ(ProjectFiles(), before);

    const engine::ProjectFiles project(Projects(), "Legacy");
    ASSERT_EQ(engine::SetAsideCutOffRecord(project, engine::CutOffRecordPath(project)), 100u);
    const UpgradeOutcome outcome = Import();
    ASSERT_TRUE(outcome.imported) << outcome.message.text;
    const std::string units = ReadFile(File(".fcu"));
    ASSERT_EQ(units.size(), 4 * current::kLength);
    EXPECT_EQ(units.substr(0, whole.size()), whole);
    EXPECT_EQ(Slice(units, current::kLength + legacy::kUnitTag, 12), "FCU-1       ");
    EXPECT_EQ(ReadFile(File(".incomplete-record")), std::string(100, 'y'));
}

// A legacy unit of a range not converted is not imported: its tag shares nothing.
TEST_F(ProjectImport, TagOfAUnitNotConvertedIsNotShared) {
    WriteLegacyProject();
    LegacyUnitsTagged(Projects(), {"FCU-1", "FCU-1/ve", "FCU-2"});
    const UpgradeOutcome outcome = Import();
    ASSERT_TRUE(outcome.imported) << outcome.message.text;
    const std::string units = ReadFile(File(".fcu"));
    ASSERT_EQ(units.size(), 3 * current::kLength);
    EXPECT_EQ(Slice(units, current::kLength, current::kLength), std::string(current::kLength, '\0'));
}

class InterruptedImport : public ProjectImport, public ::testing::WithParamInterface<bool> {};

// An import of an earlier version stopped after the unit file was replaced and before the header was stamped
// is finished by the next Import, which leaves the project exactly as one import without a stop does; units
// stored before stay.
TEST_P(InterruptedImport, IsFinishedByTheNextImport) {
    const bool unitsStoredBefore = GetParam();
    const auto arrange = [&] {
        for (const char* extension : {".prj", ".sel", ".fcu"})
            fs::remove(File(extension));
        WriteLegacyProject();
        if (unitsStoredBefore)
            StoredUnitTagged(Projects(), "OLD-1");
    };
    arrange();
    ASSERT_TRUE(Import().imported);
    const auto imported = ProjectFiles();

    arrange();
    StoppedByAnEarlierVersion();
    ASSERT_NE(ProjectFiles(), imported) << "the stop came before the stamp";

    const UpgradeOutcome outcome = Import();
    ASSERT_TRUE(outcome.imported) << outcome.message.text;
    EXPECT_EQ(outcome.message.text,
              "Project : Legacy is successfully imported\n\nThe unit file held the units of an "
              "import of this project that did not finish; they are imported anew.");
    EXPECT_EQ(ProjectFiles(), imported);
}

INSTANTIATE_TEST_SUITE_P(Projects, InterruptedImport, ::testing::Bool(), [](const auto& info) {
    return info.param ? "WithUnitsStoredBefore" : "WithoutUnitFile";
});

// What was saved over a unit of the stopped import meanwhile (Edit, Execute, a pick, Update): nothing, the
// 4-row candidate of its size, or a candidate of another size or another quantity.
enum class SavedSince { Nothing, SameSize, OtherSize, OtherQuantity };

// The engineer's steps of an import of an earlier version that was stopped before its stamp and of the next
// one, and what was saved over the stopped import's units meanwhile.
struct StoppedCase {
    const char* name;
    UpgradeSteps stopped;
    UpgradeSteps again;
    SavedSince savedSince;
};

void PrintTo(const StoppedCase& c, std::ostream* os) {
    *os << c.name;
}

// The import beside the demo databases, which the optional steps read, and with them the next import that
// tells the units a stopped import wrote from units saved over them since.
class ImportWithDatabases : public ProjectImport {
protected:
    void SetUp() override {
        ProjectImport::SetUp();
        for (const char* database : {"FCU.dat", "FCU.dta"})
            fs::copy_file(fs::path(SELVANE_PROGRAM_DIR) / database, Folder() / database);
    }
};

class StoppedImport : public ImportWithDatabases, public ::testing::WithParamInterface<StoppedCase> {
protected:
    // Units of ranges CE and VE, with a unit of a range not converted between them.
    void WriteProject() const {
        for (const char* extension : {".prj", ".sel", ".fcu"})
            fs::remove(File(extension));
        WriteFile(File(".prj"), HeaderBytes("Legacy"));
        WriteFile(File(".sel"), LegacyUnitBytes({.tag = "CE-4", .range = "CE"}) +
                                    LegacyUnitBytes({.tag = "FCU-2", .range = "ve"}) +
                                    LegacyUnitBytes({.tag = "VE-3", .range = "VE"}));
    }

    UpgradeOutcome Import(UpgradeSteps steps, const UpgradeWrites& writes = {}) const {
        return ImportProject(Folder(), "U", "Legacy", steps, writes);
    }
};

// The next import writes the stopped import's units anew only when they are byte for byte what an import
// wrote (with whatever steps); a unit saved over them since is kept as saved, the other units with it, and
// the project is stamped: nothing saved is lost under "successfully imported".
TEST_P(StoppedImport, IsFinishedWithoutLosingWhatWasSavedSince) {
    const StoppedCase& c = GetParam();
    WriteProject();
    ASSERT_TRUE(Import(c.again).imported);
    const auto importedAtOnce = ProjectFiles();

    WriteProject();
    StoppedByAnEarlierVersion(c.stopped);
    const engine::ProjectFiles project(Projects(), "Legacy");
    const bool savedSince = c.savedSince != SavedSince::Nothing;
    if (savedSince) {
        engine::UnitRecord unit = engine::FindUnitRecord(project, "CE-4").value();
        ASSERT_NE(unit.rows, 4);
        unit.rows = 4;
        unit.UnitMLP = "595";
        unit.CoolHigh.TotCap += 1;
        if (c.savedSince == SavedSince::OtherSize) {
            unit.model = "06";
            unit.noman = "QBRA-06-CE-4R-STD-LH";
        }
        if (c.savedSince == SavedSince::OtherQuantity)
            unit.qty = 5;
        ASSERT_EQ(StoreUnit(project, unit, "Edit", 45000).outcome, StoreOutcome::Stored);
    }
    const std::string unitsBefore = ReadFile(File(".fcu"));
    const std::string headerBefore = ReadFile(File(".prj"));

    const UpgradeOutcome outcome = Import(c.again);
    ASSERT_TRUE(outcome.imported) << outcome.message.text;
    EXPECT_FALSE(CarriesNoVersion(project)) << "the import no longer offers the project";
    EXPECT_NE(Import(c.again).message.text.find("carries a version already"), std::string::npos);
    if (!savedSince) {
        EXPECT_EQ(outcome.message.text, "Project : Legacy is successfully imported\n\nThe unit file held the "
                                        "units of an import of this project that did not finish; they are "
                                        "imported anew.");
        EXPECT_EQ(ProjectFiles(), importedAtOnce);
        return;
    }
    const bool stepsAsked = c.again.newPrices || c.again.upgradePerformance;
    EXPECT_EQ(outcome.message.text,
              std::string("Project : Legacy is successfully imported\n\nThe unit file held the units of an "
                          "import of this project that did not finish, changed since: they are kept as they "
                          "were saved, not imported anew.") +
                  (stepsAsked ? " The new prices and performance asked for are not given to them." : ""));
    EXPECT_EQ(ReadFile(File(".fcu")), unitsBefore);
    const engine::UnitRecord saved = engine::FindUnitRecord(project, "CE-4").value();
    EXPECT_EQ(saved.rows, 4);
    EXPECT_EQ(saved.UnitMLP, "595");
    EXPECT_EQ(saved.model, c.savedSince == SavedSince::OtherSize ? "06" : "08");
    EXPECT_EQ(saved.qty, c.savedSince == SavedSince::OtherQuantity ? 5 : 2);
    const std::string header = ReadFile(File(".prj"));
    EXPECT_EQ(header.substr(0, 446), headerBefore.substr(0, 446)) << "the revision date of the save stays";
    EXPECT_EQ(header.substr(446, 5), "105  ");
}

INSTANTIATE_TEST_SUITE_P(
    Steps, StoppedImport,
    ::testing::Values(
        StoppedCase{"NothingSavedSameSteps", {true, true}, {true, true}, SavedSince::Nothing},
        StoppedCase{"NothingSavedOtherSteps", {true, true}, {}, SavedSince::Nothing},
        StoppedCase{"NothingSavedOtherStepsTheOtherWay", {}, {true, false}, SavedSince::Nothing},
        StoppedCase{"UnitSavedSinceSameSteps", {true, true}, {true, true}, SavedSince::SameSize},
        StoppedCase{"UnitSavedSinceNoSteps", {}, {}, SavedSince::SameSize},
        StoppedCase{"UnitOfOtherSizeSavedSince", {true, true}, {true, true}, SavedSince::OtherSize},
        StoppedCase{"UnitOfOtherSizeSavedSinceNoSteps", {}, {}, SavedSince::OtherSize},
        StoppedCase{"UnitOfOtherQuantitySavedSince", {true, true}, {}, SavedSince::OtherQuantity}),
    [](const auto& info) { return std::string(info.param.name); });

// The legacy file's only unit is CE-1, and the unit file's only unit is CE-1 of another size and quantity,
// byte for byte alike in both cases: saved over the unit of an import stopped before its stamp, it is kept as
// saved and the project stamped; stored by the engineer under the legacy tag before any import, it is a tag
// already stored, refused as before with nothing changed.
TEST_F(ImportWithDatabases, ALegacyTagInItsPlaceIsFinishedOnlyWhenAnImportLeftIt) {
    std::string keptUnits;
    for (const bool importStopped : {true, false}) {
        SCOPED_TRACE(importStopped ? "left by a stopped import" : "stored by the engineer");
        for (const char* extension : {".prj", ".sel", ".fcu"})
            fs::remove(File(extension));
        WriteFile(File(".prj"), HeaderBytes("Legacy"));
        const std::string legacy = LegacyUnitBytes({.tag = "CE-1", .range = "CE"});
        WriteFile(File(".sel"), legacy);
        const engine::ProjectFiles project(Projects(), "Legacy");
        if (importStopped) {
            StoppedByAnEarlierVersion();
        }
        engine::UnitRecord unit = ConvertLegacyUnit(engine::DecodeRecord<engine::LegacyUnitRecord>(legacy));
        unit.model = "06";
        unit.qty = 3;
        ASSERT_EQ(StoreUnit(project, unit, importStopped ? "Edit" : "Add", 45000).outcome,
                  StoreOutcome::Stored);
        const auto before = ProjectFiles();

        const UpgradeOutcome outcome = Import();
        if (importStopped) {
            keptUnits = before.at("Legacy.fcu");
            ASSERT_TRUE(outcome.imported) << outcome.message.text;
            EXPECT_EQ(
                outcome.message.text,
                "Project : Legacy is successfully imported\n\nThe unit file held the units of an import "
                "of this project that did not finish, changed since: they are kept as they were saved, "
                "not imported anew.");
            EXPECT_EQ(ReadFile(File(".fcu")), keptUnits);
            EXPECT_FALSE(CarriesNoVersion(project));
        } else {
            EXPECT_EQ(before.at("Legacy.fcu"), keptUnits) << "the unit files are alike";
            EXPECT_FALSE(outcome.imported);
            EXPECT_NE(outcome.message.text.find("\"CE-1\" of the legacy unit file is already stored"),
                      std::string::npos)
                << outcome.message.text;
            EXPECT_EQ(ProjectFiles(), before);
            EXPECT_TRUE(CarriesNoVersion(project));
        }
    }
}

// Legacy units sharing a tag, whose import an earlier version stopped before its stamp: written anew they
// would be stored once more, and the import is refused with nothing changed; kept as saved since (a unit's
// quantity changed), nothing of them is written and the project is only stamped.
TEST_F(ImportWithDatabases, SharedTagsOfAStoppedImportAreRefusedUnlessKeptAsSaved) {
    for (const bool savedSince : {false, true}) {
        SCOPED_TRACE(savedSince ? "a unit saved since" : "nothing saved since");
        for (const char* extension : {".prj", ".sel", ".fcu"})
            fs::remove(File(extension));
        WriteFile(File(".prj"), HeaderBytes("Legacy"));
        WriteFile(File(".sel"), LegacyUnitBytes({.tag = "CE-1", .range = "CE"}) +
                                    LegacyUnitBytes({.tag = "CE-2", .range = "CE"}));
        StoppedByAnEarlierVersion();
        // The second unit takes the tag of the first, in the legacy file and in what the import wrote.
        std::string legacy = ReadFile(File(".sel"));
        std::string units = ReadFile(File(".fcu"));
        legacy.replace(legacy::kLength + legacy::kUnitTag, 12, "CE-1        ");
        units.replace(current::kLength + legacy::kUnitTag, 12, "CE-1        ");
        if (savedSince)
            units.replace(current::kLength + current::kCaptions + (legacy::kQty - legacy::kCaptions), 2,
                          std::string("\x05\x00", 2));
        WriteFile(File(".sel"), legacy);
        WriteFile(File(".fcu"), units);
        const auto before = ProjectFiles();

        const UpgradeOutcome outcome = Import();
        EXPECT_EQ(ReadFile(File(".fcu")), units);
        if (savedSince) {
            ASSERT_TRUE(outcome.imported) << outcome.message.text;
            EXPECT_EQ(ReadFile(File(".prj")).substr(446, 5), "105  ");
        } else {
            EXPECT_FALSE(outcome.imported);
            EXPECT_NE(outcome.message.text.find("several units of one tag: \"CE-1\" (legacy units 1 and 2)"),
                      std::string::npos)
                << outcome.message.text;
            EXPECT_EQ(ProjectFiles(), before);
        }
    }
}

// A unit file whose last units are not those of the legacy file in their places is no interrupted import:
// a tag stored twice is refused as before.
TEST_F(ProjectImport, UnitsInOtherPlacesAreNoInterruptedImport) {
    WriteLegacyProject();
    ASSERT_TRUE(Import().imported);
    const std::string units = ReadFile(File(".fcu"));
    WriteFile(File(".prj"), HeaderBytes("Legacy"));
    WriteFile(File(".fcu"), units + std::string(current::kLength, 'Z')); // a unit stored after them
    const UpgradeOutcome outcome = Import();
    EXPECT_FALSE(outcome.imported);
    EXPECT_NE(outcome.message.text.find("\"FCU-1\" of the legacy unit file is already stored"),
              std::string::npos)
        << outcome.message.text;
}

// A project that the list names but whose name cannot name files is refused by the name's own reason.
TEST_F(ProjectImport, NameThatCannotNameFilesIsRefused) {
    const UpgradeOutcome outcome = ImportProject(Folder(), "U", "a/b", {});
    EXPECT_FALSE(outcome.imported);
    EXPECT_NE(outcome.message.text.find("a/b"), std::string::npos) << outcome.message.text;
}

} // namespace
} // namespace selvane::selection
