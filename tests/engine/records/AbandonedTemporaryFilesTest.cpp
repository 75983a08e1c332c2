// A save killed on the way leaves its complete temporary file beside the file it replaces; the next change
// of the project clears it away, and leaves alone the temporary file of a replacement running now and every
// file that is not one of ours, a person's own "<file>.backup.tmp" as well.

#include "RecordFixtures.h"

#include "engine/records/ControlsFiles.h"
#include "engine/records/ProjectFileAccess.h"
#include "engine/records/ProjectLock.h"
#include "engine/records/UnitFileOperations.h"
#include "tests/fixtures/ChildProcess.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <map>
#include <ostream>

namespace selvane::engine {
namespace {

using namespace testing;
using selvane::testing::ChildProcess;
using selvane::testing::Signal;
namespace fs = std::filesystem;

// Files beside the project that are none of its temporary files, though some look alike: a person's own (no
// mark of the program, six letters where the unique part would be), of the older naming, without the unique
// part, with one shorter or of characters mkstemps never makes, with another suffix, another project's
// ("Tower AB" and "tower a"), of a file of the project that no change replaces, a folder and a symbolic link.
const std::map<std::string, std::string> kForeignFiles = {
    {"Tower A.fcu.backup.tmp", "a person's own"},
    {"Tower A.fcu.Ab12Cd.tmp", "older naming"},
    {"Tower A.fcu.tmp", "no mark, no unique part"},
    {"Tower A.fcu.selvane-.tmp", "no unique part"},
    {"Tower A.fcu.selvane-Ab12C.tmp", "unique part too short"},
    {"Tower A.fcu.selvane-ab_12x.tmp", "not mkstemps"},
    {"Tower A.fcu.selvane-Ab12Cd.tmp.bak", "other suffix"},
    {"Tower AB.fcu.selvane-Ab12Cd.tmp", "other project"},
    {"tower a.fcu.selvane-Ab12Cd.tmp", "other case"},
    {"Tower A.lock.selvane-Ab12Cd.tmp", "never replaced"},
    {"Tower A.fcu.selvane-Ab12Cd", "no suffix"},
};
constexpr const char* kForeignFolder = "Tower A.ctl.selvane-Qq1Qq1.tmp";
constexpr const char* kForeignLink = "Tower A.prj.selvane-Zz9Zz9.tmp";

// The temporary files of replacements in a folder, with their bytes.
std::map<std::string, std::string> TemporaryFiles(const fs::path& folder) {
    std::map<std::string, std::string> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".tmp" && !kForeignFiles.contains(name) && name != kForeignFolder &&
            name != kForeignLink) {
            found[name] = ReadBytes(entry.path());
        }
    }
    return found;
}

// A save that takes `inject` for each replacement it makes.
using Save = std::function<void(const ProjectFiles&, const FailureInjector&)>;

struct KilledSaveCase {
    const char* name;
    Save save;                                           // killed when its temporary file is complete
    std::function<void(const ProjectFiles&)> nextChange; // a change of the project under its lock
};

void PrintTo(const KilledSaveCase& c, std::ostream* os) {
    *os << c.name;
}

const KilledSaveCase kKilledSaves[] = {
    {"ControlsSaveThenUnitAdded",
     [](const ProjectFiles& p, const FailureInjector& inject) {
         WriteControlsAndValveFiles(p, {ControlsRecord{}}, {ValveRecord{}},
                                    [&inject](const fs::path&, ReplaceStep at) { inject(at); });
     },
     [](const ProjectFiles& p) {
         const ProjectLock lock(p);
         AppendUnitRecord(p, MakeUnitFixture("B1"));
     }},
    {"UnitRewriteThenControlsSave",
     [](const ProjectFiles& p, const FailureInjector& inject) {
         const ProjectLock lock(p);
         ReplaceUnitRecord(p, MakeUnitFixture("A1"), 1, inject);
     },
     [](const ProjectFiles& p) { WriteControlsAndValveFiles(p, {ControlsRecord{}}, {ValveRecord{}}); }},
    {"HeaderThenUnitRewrite",
     [](const ProjectFiles& p, const FailureInjector& inject) {
         const ProjectLock lock(p);
         WriteRecord(HeaderFile(p), 1, MakeProjectFixture(), inject);
     },
     [](const ProjectFiles& p) {
         const ProjectLock lock(p);
         ReplaceUnitRecord(p, MakeUnitFixture("A1"));
     }},
    // The replacement running meanwhile writes the defaults file as well: its temporary file is told from the
    // killed one by who holds it, not by its name.
    {"DefaultsThenHeader",
     [](const ProjectFiles& p, const FailureInjector& inject) {
         const ProjectLock lock(p);
         WriteRecord(DefaultsFile(p), 1, MakeDefaultsFixture(), inject);
     },
     [](const ProjectFiles& p) { WriteProjectRecord(p, MakeProjectFixture()); }},
};

class KilledReplacement : public ::testing::TestWithParam<KilledSaveCase> {
protected:
    KilledReplacement() {
        WriteBytes(project.HeaderPath(), ExpectedProjectBytes());
        WriteBytes(project.UnitsPath(), ExpectedUnitBytes("A1"));
        for (const auto& [name, bytes] : kForeignFiles) {
            WriteBytes(folder.Path() / name, bytes);
        }
        fs::create_directory(folder.Path() / kForeignFolder);
        WriteBytes(elsewhere.Path() / "linked", "linked");
        fs::create_symlink(elsewhere.Path() / "linked", folder.Path() / kForeignLink);
    }

    void ExpectForeignFilesUntouched() const {
        for (const auto& [name, bytes] : kForeignFiles) {
            EXPECT_EQ(ReadBytes(folder.Path() / name), bytes) << name;
        }
        EXPECT_TRUE(fs::is_directory(folder.Path() / kForeignFolder));
        EXPECT_TRUE(fs::is_symlink(folder.Path() / kForeignLink));
        EXPECT_EQ(ReadBytes(elsewhere.Path() / "linked"), "linked");
    }

    TemporaryFolder folder;
    TemporaryFolder elsewhere;
    ProjectFiles project{folder.Path(), "Tower A"};
};

// A save killed with its temporary file complete leaves that file; the next change of the project removes
// it, while another program's replacement of the defaults file, which takes no lock, is running: its
// temporary file stays and, let go on, takes its target's place.
TEST_P(KilledReplacement, NextChangeClearsItsTemporaryFileAway) {
    const KilledSaveCase& c = GetParam();
    ChildProcess killed([&] {
        c.save(project, [](ReplaceStep at) {
            if (at == ReplaceStep::TemporaryWritten) {
                std::raise(SIGKILL);
            }
        });
        return 0;
    });
    ASSERT_EQ(killed.Wait(), -SIGKILL) << "the save was not killed";
    ASSERT_EQ(TemporaryFiles(folder.Path()).size(), 1u) << "the killed save left no temporary file";

    Signal written;
    Signal goOn;
    ChildProcess running([&] {
        ReplaceFileContents(project.DefaultsPath(), "running", [&](ReplaceStep at) {
            if (at == ReplaceStep::TemporaryWritten) {
                written.Send();
                goOn.Wait();
            }
        });
        return 0;
    });
    ASSERT_TRUE(written.Wait());
    const auto runningFile = [&] {
        std::map<std::string, std::string> files = TemporaryFiles(folder.Path());
        std::erase_if(files, [](const auto& file) { return file.second != "running"; });
        return files;
    }();
    ASSERT_EQ(runningFile.size(), 1u);

    c.nextChange(project);
    EXPECT_EQ(TemporaryFiles(folder.Path()), runningFile);
    ExpectForeignFilesUntouched();

    goOn.Send();
    EXPECT_EQ(running.Wait(), 0);
    EXPECT_EQ(ReadBytes(project.DefaultsPath()), "running");
    EXPECT_TRUE(TemporaryFiles(folder.Path()).empty());
}

INSTANTIATE_TEST_SUITE_P(Saves, KilledReplacement, ::testing::ValuesIn(kKilledSaves),
                         [](const ::testing::TestParamInfo<KilledSaveCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace selvane::engine
