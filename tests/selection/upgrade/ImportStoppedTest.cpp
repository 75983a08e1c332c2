// An import stopped at any of its writes, by a seam in this process or by a real kill of a child process,
// then the next read of the project as the program makes it: the project is whole, either as it was before
// the import (offered by Import, no unit of the import) or imported (stamped, every unit), never between; and
// what the engineer does next (Add New, Delete, Import again) meets that whole project.

#include "engine/records/ProjectFileAccess.h"
#include "selection/store/UnitStore.h"
#include "selection/upgrade/LegacyUnitConversion.h"
#include "selection/upgrade/ProjectUpgrade.h"
#include "tests/fixtures/ChildProcess.h"
#include "tests/selection/upgrade/LegacyProject.h"

#include <gtest/gtest.h>

#include <csignal>
#include <map>
#include <tuple>

namespace selvane::selection {
namespace {

namespace fs = std::filesystem;
using namespace fixtures;

enum class Whole { Before, Imported };

// Where the import stops: at its Nth write, in the order it writes (the new unit file staged beside the old
// one, the stamped project file staged, the unit file put in place, the project file put in place).
struct Stop {
    const char* name;
    int write;
    Whole whole; // what the next read finds
};

void PrintTo(const Stop& stop, std::ostream* os) {
    *os << stop.name;
}

constexpr Stop kStops[] = {
    {"WhileStagingTheUnitFile", 1, Whole::Before},
    {"WhileStagingTheProjectFile", 2, Whole::Before},
    {"BeforeTheUnitFileTakesItsPlace", 3, Whole::Imported},
    {"BeforeTheProjectFileTakesItsPlace", 4, Whole::Imported},
};

// The first read of the project after the stop: Import's list, the project window's header, a unit window's
// look-up of a unit, the explorer's units.
enum class FirstRead { ImportList, ProjectHeader, UnitWindow, ExplorerUnits };

enum class StopBy { Seam, Kill };

// The stop of a seam: no std::exception, so that nothing of the import catches it or puts anything back, as
// nothing does after a kill.
struct Stopped {};

// An import without the optional steps, stopped at its `write`th write: by the seam, or by SIGKILL.
UpgradeOutcome ImportStoppedAt(const fs::path& programFolder, int write, StopBy by) {
    int writes = 0;
    const UpgradeWrites stop = [&](const fs::path&, engine::ReplaceStep) {
        if (++writes == write) {
            if (by == StopBy::Kill)
                std::raise(SIGKILL);
            throw Stopped{};
        }
    };
    return ImportProject(programFolder, "U", "Legacy", {}, stop);
}

class ImportStopped : public LegacyProjectFolder,
                      public ::testing::WithParamInterface<std::tuple<Stop, FirstRead, StopBy>> {
protected:
    engine::ProjectFiles Project() const { return engine::ProjectFiles(Projects(), "Legacy"); }

    // A legacy project of three units ("CB" FCU-1, "ve" FCU-2 not converted, "VE" FCU-3) with OLD-1
    // stored in its unit file before the import; what an earlier one left goes first.
    void WriteProject() const {
        for (const char* extension : {".prj", ".sel", ".fcu", ".lock", ".fcu.pending", ".prj.pending"})
            fs::remove(File(extension));
        WriteFile(File(".prj"), HeaderBytes("Legacy"));
        WriteFile(File(".sel"), LegacyUnitBytes({.tag = "FCU-1", .range = "CB"}) +
                                    LegacyUnitBytes({.tag = "FCU-2", .range = "ve"}) +
                                    LegacyUnitBytes({.tag = "FCU-3", .range = "VE"}));
        ASSERT_EQ(StoreUnit(Project(), Unit("OLD-1"), "Add", 45000).outcome, StoreOutcome::Stored);
    }

    static engine::UnitRecord Unit(const char* tag) {
        return ConvertLegacyUnit(
            engine::DecodeRecord<engine::LegacyUnitRecord>(LegacyUnitBytes({.tag = tag, .range = "VE"})));
    }

    // The project's files by name, but the lock file; and the temporary files a kill left, which the next
    // change of the project clears away, unless `withTemporaries`.
    std::map<std::string, std::string> Files(bool withTemporaries = false) const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(Projects())) {
            const std::string name = entry.path().filename().string();
            if (name != "Legacy.lock" && (withTemporaries || name.find(".selvane-") == std::string::npos))
                files[name] = ReadFile(entry.path());
        }
        return files;
    }

    std::vector<std::string> UnitTags() const {
        std::vector<std::string> tags;
        engine::ForEachUnitRecord(Project(), [&tags](const engine::UnitRecord& unit) {
            tags.push_back(HoldsUnit(unit) ? engine::TextAsShown(unit.unitTag) : "");
        });
        return tags;
    }
};

// The read sees the project whole, as `whole` says.
void ExpectReadWhole(FirstRead read, const engine::ProjectFiles& project, Whole whole) {
    const bool imported = whole == Whole::Imported;
    switch (read) {
    case FirstRead::ImportList:
        EXPECT_EQ(CarriesNoVersion(project), !imported);
        break;
    case FirstRead::ProjectHeader:
        EXPECT_EQ(engine::ReadProjectRecord(project).record.CarriesNoVersion(), !imported);
        break;
    case FirstRead::UnitWindow:
        EXPECT_EQ(engine::FindUnitRecord(project, "FCU-3").has_value(), imported);
        break;
    case FirstRead::ExplorerUnits: {
        int units = 0;
        engine::ForEachUnitRecord(project,
                                  [&units](const engine::UnitRecord& unit) { units += HoldsUnit(unit); });
        EXPECT_EQ(units, imported ? 3 : 1);
        break;
    }
    }
}

TEST_P(ImportStopped, LeavesTheProjectWholeBeforeOrAfter) {
    const Stop& stop = std::get<0>(GetParam());
    const FirstRead read = std::get<1>(GetParam());
    const StopBy by = std::get<2>(GetParam());
    WriteProject();
    const auto before = Files();
    ASSERT_TRUE(ImportProject(Folder(), "U", "Legacy", {}).imported);
    const auto imported = Files();
    WriteProject();
    ASSERT_EQ(Files(), before);

    if (by == StopBy::Kill) {
        selvane::testing::ChildProcess importing([&] {
            ImportStoppedAt(Folder(), stop.write, by);
            return 0;
        });
        ASSERT_EQ(importing.Wait(), -SIGKILL) << "the import was not killed";
    } else {
        EXPECT_THROW(ImportStoppedAt(Folder(), stop.write, by), Stopped);
    }

    ExpectReadWhole(read, Project(), stop.whole);
    EXPECT_EQ(Files(), stop.whole == Whole::Imported ? imported : before);

    // Add New, and Delete of an imported unit (or of the unit stored before, where nothing was imported).
    ASSERT_EQ(StoreUnit(Project(), Unit("NEW-9"), "Add", 45001).outcome, StoreOutcome::Stored);
    EXPECT_EQ(Files(true), Files()) << "the temporary files of the stop are cleared away";
    DeleteUnit(Project(), Unit(stop.whole == Whole::Imported ? "FCU-1" : "OLD-1"));

    const UpgradeOutcome again = ImportProject(Folder(), "U", "Legacy", {});
    if (stop.whole == Whole::Imported) {
        EXPECT_FALSE(again.imported);
        EXPECT_NE(again.message.text.find("carries a version already"), std::string::npos)
            << again.message.text;
        EXPECT_EQ(UnitTags(), (std::vector<std::string>{"OLD-1", "FCU-3", "NEW-9"}));
    } else {
        EXPECT_TRUE(again.imported);
        EXPECT_EQ(again.message.text, "Project : Legacy is successfully imported");
        EXPECT_EQ(UnitTags(), (std::vector<std::string>{"NEW-9", "FCU-1", "", "FCU-3"}));
    }
    EXPECT_FALSE(CarriesNoVersion(Project()));
    for (const auto& [name, bytes] : Files(true))
        EXPECT_EQ(name.find(".pending"), std::string::npos) << name;
}

// The name of a case: its stop, its first read and how it stopped.
std::string CaseName(const ::testing::TestParamInfo<std::tuple<Stop, FirstRead, StopBy>>& info) {
    static const char* const reads[] = {"ImportList", "ProjectHeader", "UnitWindow", "ExplorerUnits"};
    const auto& [stop, read, by] = info.param;
    return std::string(stop.name) + "_" + reads[static_cast<int>(read)] +
           (by == StopBy::Kill ? "_Killed" : "_Seam");
}

INSTANTIATE_TEST_SUITE_P(Writes, ImportStopped,
                         ::testing::Combine(::testing::ValuesIn(kStops),
                                            ::testing::Values(FirstRead::ImportList, FirstRead::ProjectHeader,
                                                              FirstRead::UnitWindow,
                                                              FirstRead::ExplorerUnits),
                                            ::testing::Values(StopBy::Seam, StopBy::Kill)),
                         CaseName);

// The files staged beside a project never are another project's: a project named like one of them
// ("Legacy.fcu", "Legacy.prj") keeps its files through a stopped import of "Legacy" and its settling.
TEST_F(ImportStopped, StagedFilesAreNoOtherProjectsFiles) {
    WriteProject();
    for (const char* other : {"Legacy.fcu", "Legacy.prj", "Legacy.fcu.pending"}) {
        WriteFile(Projects() / (std::string(other) + ".prj"), HeaderBytes(other));
        WriteFile(Projects() / (std::string(other) + ".fcu"), std::string(current::kLength, 'o'));
    }
    const auto others = [this] {
        auto files = Files();
        std::erase_if(files, [](const auto& file) {
            return !file.first.starts_with("Legacy.fcu.") && !file.first.starts_with("Legacy.prj.");
        });
        return files;
    };
    const auto before = others();
    for (const int write : {2, 3}) {
        EXPECT_THROW(ImportStoppedAt(Folder(), write, StopBy::Seam), Stopped);
        EXPECT_EQ(UnitTags().size(), write == 2 ? 1u : 4u);
        EXPECT_EQ(others(), before);
        WriteProject();
    }
}

} // namespace
} // namespace selvane::selection
