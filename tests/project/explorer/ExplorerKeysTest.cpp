#include "project/explorer/ExplorerKeys.h"
#include "engine/records/ProjectFileAccess.h"
#include "project/explorer/UnitNodes.h"
#include "tests/fixtures/TemporaryFolderFixture.h"

#include <gtest/gtest.h>

#include <set>

using namespace selvane;
using namespace selvane::project;

TEST(ExplorerKeys, NodesAreToldApartByTheirKeysEnding) {
    const std::string project = ProjectKey(12);
    EXPECT_EQ(project, "prj12");
    EXPECT_EQ(KindOfKey(ProjectDetailsKey(project)), NodeKind::ProjectDetails);
    EXPECT_EQ(KindOfKey(UnitsSelectionKey(project)), NodeKind::UnitsSelection);
    EXPECT_EQ(UnitKey(UnitsSelectionKey(project), 3), "prj12sl13uts");
    EXPECT_EQ(KindOfKey(UnitKey(UnitsSelectionKey(project), 3)), NodeKind::Unit);
    EXPECT_EQ(KindOfKey(project), NodeKind::Other);
    EXPECT_EQ(KindOfKey(kRootKey), NodeKind::Other);
}

// A new project's key is the file count, or the next number no node uses: adding, deleting and adding
// twice more never repeats a key.
TEST(ExplorerKeys, ProjectKeysStayUnique) {
    std::set<std::string> used = {"prj0", "prj1", "prj2"};
    const auto isUsed = [&used](const std::string& key) { return used.count(key) > 0; };
    int files = 3;
    used.insert(FreeProjectKey(files++, isUsed)); // prj3
    used.erase("prj1");                           // deleted; the file list is not read again
    const std::string second = FreeProjectKey(files++, isUsed);
    used.insert(second);
    const std::string third = FreeProjectKey(files++, isUsed);
    EXPECT_EQ(second, "prj4");
    EXPECT_EQ(third, "prj5");
    EXPECT_EQ(FreeProjectKey(1, isUsed), "prj1");
}

// Units listed: records holding a unit (tag and series) that are marked as selected, in file order, each
// with which of the records of its tag it is (records not listed counted too), and the cut-off record at the
// end of the file named.
class UnitNodes : public selvane::testing::TemporaryFolderFixture {};

TEST_F(UnitNodes, SelectedUnitsInFileOrder) {
    const auto unit = [](std::string tag, std::string series, bool selected) {
        engine::UnitRecord record;
        record.unitTag = std::move(tag);
        record.series = std::move(series);
        record.Selected = selected;
        return engine::EncodeRecord(record);
    };
    const engine::ProjectFiles project(Folder(), "Tower");
    engine::ReplaceFileContents(project.UnitsPath(),
                                unit("FCU-1", "QBRA", true) + unit("FCU-2", "QBRA", false) +
                                    unit("", "", false) + unit(std::string(1, '\0') + "X", "QBRA", true) +
                                    unit("FCU-4", "", true) + unit("FCU-3", "QBRA", true) +
                                    unit(" FCU-1", "QBRA", false) + unit("FCU-1", "QBRA", true) +
                                    unit("FCU-4", "QBRA", true) + "cut");
    const ListedUnits listed = ListedUnitTags(project);
    // Those of a tag that several records carry are also named by the digest of the record they were listed
    // from, to be found again by it.
    const auto listedAs = [](const engine::RecordBytes& bytes) { return engine::DigestOf(bytes); };
    EXPECT_EQ(listed.units,
              (std::vector<engine::ListedUnit>{{"FCU-1", 1, listedAs(unit("FCU-1", "QBRA", true))},
                                               {"FCU-3", 1},
                                               {"FCU-1", 3, listedAs(unit("FCU-1", "QBRA", true))},
                                               {"FCU-4", 2, listedAs(unit("FCU-4", "QBRA", true))}}));
    EXPECT_NE(listed.damagedTailMessage.find("3 bytes"), std::string::npos) << listed.damagedTailMessage;
}
