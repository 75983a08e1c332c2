// Storing units: tags are told apart as the unit file holds them.
#include "engine/records/ProjectFileAccess.h"
#include "selection/store/UnitStore.h"
#include "tests/fixtures/TemporaryFolderFixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

using namespace selvane;
using namespace selvane::selection;

namespace {

engine::UnitRecord Unit(const std::string& tag, const std::string& location = "Lobby") {
    engine::UnitRecord u;
    u.unitTag = tag;
    u.Loc = location;
    u.series = "QBRA";
    u.qty = 1;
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
    engine::WriteProjectRecord(project, engine::ProjectRecord{});
    engine::AppendUnitRecord(project, Unit(c.stored));
    const std::string before = engine::ReadFileContents(project.UnitsPath());
    const engine::UnitRecord unit = Unit(c.tag, c.location);
    EXPECT_EQ(UnstorableTextMessage(unit), c.message);
    EXPECT_EQ(StoreUnit(project, unit, "Add", 46000), c.outcome);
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
        AddCase{"CyrillicTag", "\?\?\?\?-1", "Зона-1", "Lobby", StoreOutcome::Unstorable,
                "Unit Tag \"Зона-1\" holds characters the project files cannot store (Зона); the unit was not "
                "saved."},
        AddCase{"CyrillicTagBesideOthers", "FCU-1", "Офис-1", "Lobby", StoreOutcome::Unstorable,
                "Unit Tag \"Офис-1\" holds characters the project files cannot store (Офис); the unit was not "
                "saved."},
        AddCase{"GreekLocation", "FCU-1", "FCU-2", "Ωmega Δ Ω", StoreOutcome::Unstorable,
                "Location \"Ωmega Δ Ω\" holds characters the project files cannot store (ΩΔ); the unit was not "
                "saved."}),
    [](const auto& info) { return std::string(info.param.name); });

// Units stored one after another on one day: each is appended in place (the unit file stays the same file)
// and the header is written only when its revision date changes; its bytes are those of a header stamped
// each time.
TEST_F(UnitStoreHeaderTest, HeaderIsWrittenOnlyWhenItsDateChanges) {
    const engine::ProjectFiles project(Folder(), "Tower");
    engine::WriteProjectRecord(project, engine::ProjectRecord{});
    ASSERT_EQ(StoreUnit(project, Unit("FCU-1"), "Add", 46000), StoreOutcome::Stored);
    const ino_t header = Inode(project.HeaderPath());
    const ino_t units = Inode(project.UnitsPath());
    ASSERT_EQ(StoreUnit(project, Unit("FCU-2"), "Add", 46000), StoreOutcome::Stored);
    EXPECT_EQ(Inode(project.UnitsPath()), units);
    ASSERT_EQ(StoreUnit(project, Unit("FCU-1", "Roof"), "Edit", 46000), StoreOutcome::Stored);
    EXPECT_EQ(Inode(project.HeaderPath()), header);
    engine::ProjectRecord stamped;
    stamped.RevisionDate = 46000;
    EXPECT_EQ(engine::ReadFileContents(project.HeaderPath()), engine::EncodeRecord(stamped));

    ASSERT_EQ(StoreUnit(project, Unit("FCU-3"), "Add", 46001), StoreOutcome::Stored);
    EXPECT_NE(Inode(project.HeaderPath()), header);
    stamped.RevisionDate = 46001;
    EXPECT_EQ(engine::ReadFileContents(project.HeaderPath()), engine::EncodeRecord(stamped));
    const std::vector<engine::UnitRecord> records = engine::ReadUnitFile(project).records;
    ASSERT_EQ(records.size(), 3U);
    EXPECT_EQ(records[0].Loc, "Roof");
    EXPECT_EQ(records[2].unitTag, "FCU-3");
}

} // namespace
