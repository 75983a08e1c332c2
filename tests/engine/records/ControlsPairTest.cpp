// The controls file and the valve file are saved both or neither: a kill at any step of a save leaves one
// save whole, and a read while another program saves sees both files of one save.

#include "RecordFixtures.h"

#include "engine/records/ControlsFiles.h"
#include "engine/records/FilesReplacedTogether.h"
#include "engine/records/ProjectLock.h"
#include "tests/fixtures/ChildProcess.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <system_error>
#include <vector>

namespace selvane::engine {
namespace {

using namespace testing;
using selvane::testing::ChildProcess;
namespace fs = std::filesystem;

// The files of save number `save`: its number in every record, and as many lines as the save's number
// gives, so that two saves differ in length as well.
std::vector<ControlsRecord> ControlsOf(int save) {
    std::vector<ControlsRecord> records;
    for (int line = 0; line <= save % 3; ++line) {
        records.push_back({"V2D15K400", std::string(ControlsRecord::kDescriptionWidth, '\0'), "Valve",
                           static_cast<std::int16_t>(save), 73.0F});
    }
    return records;
}

std::vector<ValveRecord> ValvesOf(int save) {
    std::vector<ValveRecord> records(1);
    for (int row = 0; row <= save % 4; ++row) {
        ValveRecord valve;
        valve.Sno = static_cast<std::int16_t>(row + 1);
        valve.UnitTag = "FCU-" + std::to_string(row);
        valve.Qty = static_cast<std::int16_t>(save);
        records.push_back(valve);
    }
    return records;
}

// The save whose files were read, or -1 when the two files come from different saves.
int SaveRead(const ControlsAndValveFiles& files) {
    const int controls = files.controls.record.empty() ? 0 : files.controls.record.front().Qty;
    const int valves = files.valves.record.size() < 2 ? 0 : files.valves.record.back().Qty;
    const bool whole =
        files.controls.record == ControlsOf(controls) && files.valves.record == ValvesOf(valves);
    return whole && controls == valves ? controls : -1;
}

class ControlsPairTest : public ::testing::Test {
protected:
    ControlsPairTest() { WriteBytes(project.HeaderPath(), ExpectedProjectBytes()); }

    void Save(int save, const ControlsFailureInjector& inject = {}) const {
        WriteControlsAndValveFiles(project, ControlsOf(save), ValvesOf(save), inject);
    }
    std::size_t StagedFiles() const {
        std::size_t staged = 0;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path())) {
            staged += entry.path().extension() == ".pending" ? 1 : 0;
        }
        return staged;
    }

    TemporaryFolder folder;
    ProjectFiles project{folder.Path(), "Tower A"};
};

struct KillCase {
    const char* name;
    const char* file; // the extension of the file at whose step the program is killed
    ReplaceStep step;
    bool finished; // the save is finished by the next read or save (else undone)
    bool nextIsRead;
};

void PrintTo(const KillCase& c, std::ostream* os) {
    *os << c.name;
}

class KilledSave : public ControlsPairTest, public ::testing::WithParamInterface<KillCase> {};

// Killed at each step of saving save 2 over save 1, the next read shows save 1 or save 2 whole, and the
// next save is saved whole; no staged file stays behind.
TEST_P(KilledSave, LeavesOneSaveWhole) {
    const KillCase& c = GetParam();
    Save(1);
    ChildProcess program([&] {
        Save(2, [&c](const fs::path& target, ReplaceStep at) {
            if (target.extension() == c.file && at == c.step) {
                std::raise(SIGKILL);
            }
        });
        return 0;
    });
    ASSERT_EQ(program.Wait(), -SIGKILL) << "the save was not killed";
    if (c.step == ReplaceStep::BeforeRename && std::string(c.file) == ".val") {
        // Killed between the two renames: the controls file is new, the valve file old.
        EXPECT_EQ(ReadBytes(ControlsFilePath(project)).size(),
                  ControlsOf(2).size() * ControlsRecord::kRecordLength);
        EXPECT_EQ(ReadBytes(ValveFilePath(project)).size(), ValvesOf(1).size() * ValveRecord::kRecordLength);
    }
    if (c.nextIsRead) {
        EXPECT_EQ(SaveRead(ReadControlsAndValveFiles(project)), c.finished ? 2 : 1);
        EXPECT_EQ(ReadControlsFile(project).record, ControlsOf(c.finished ? 2 : 1));
    }
    Save(3);
    EXPECT_EQ(SaveRead(ReadControlsAndValveFiles(project)), 3);
    EXPECT_EQ(StagedFiles(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, KilledSave,
    ::testing::Values(KillCase{"ControlsStagingThenRead", ".ctl", ReplaceStep::TemporaryWritten, false, true},
                      KillCase{"ValvesStagingThenRead", ".val", ReplaceStep::TemporaryWritten, false, true},
                      KillCase{"FirstRenameThenRead", ".ctl", ReplaceStep::BeforeRename, true, true},
                      KillCase{"BetweenTheRenamesThenRead", ".val", ReplaceStep::BeforeRename, true, true},
                      KillCase{"ValvesStagingThenSave", ".val", ReplaceStep::TemporaryWritten, false, false},
                      KillCase{"BetweenTheRenamesThenSave", ".val", ReplaceStep::BeforeRename, true, false}),
    [](const ::testing::TestParamInfo<KillCase>& info) { return std::string(info.param.name); });

struct UndoCase {
    const char* name;
    const char* failedCommit; // the extension of the file that fails to take its place
    const char* keptStaged;   // the extension of the file whose staged copy cannot be removed ("" for none)
    bool finished;          // the next read finds the failed save finished (else both files as before)
};

void PrintTo(const UndoCase& c, std::ostream* os) {
    *os << c.name;
}

class FailedSave : public ControlsPairTest, public ::testing::WithParamInterface<UndoCase> {};

// A file fails to take its place, and the removal of a staged copy fails as well: a save told as not saved stays unsaved at the next read; one whose last staged copy
// stays is told that it is finished at the next read, and is finished whole there.
TEST_P(FailedSave, IsDoneAtTheNextReadAsItsMessageSays) {
    const UndoCase& c = GetParam();
    Save(1);
    const auto fail = [&c](const fs::path& target, ReplaceStep at) {
        const bool commit = target.extension() == c.failedCommit && at == ReplaceStep::BeforeRename;
        const bool removal = target.extension() == c.keptStaged && at == ReplaceStep::StagedRemoval;
        if (commit || removal) {
            throw std::system_error(EIO, std::generic_category());
        }
    };
    std::string message;
    try {
        Save(2, fail);
        FAIL() << "the save went through";
    } catch (const ChangeLeftStaged& left) {
        EXPECT_TRUE(c.finished) << left.what();
        message = left.what();
    } catch (const RecordFileError& error) {
        EXPECT_FALSE(c.finished) << error.what();
        message = error.what();
    }
    EXPECT_NE(message.find(project.WithExtension(c.failedCommit).string() + "\" was not saved: Input/output error"),
              std::string::npos)
        << message;
    if (c.finished) {
        EXPECT_NE(message.find("finished the next time"), std::string::npos) << message;
    } else {
        EXPECT_EQ(ReadBytes(ControlsFilePath(project)).size(),
                  ControlsOf(1).size() * ControlsRecord::kRecordLength);
    }
    EXPECT_EQ(SaveRead(ReadControlsAndValveFiles(project)), c.finished ? 2 : 1);
    EXPECT_EQ(StagedFiles(), 0u);
}

INSTANTIATE_TEST_SUITE_P(StagedCopies, FailedSave,
                         ::testing::Values(UndoCase{"ValvesFailAllRemoved", ".val", "", false},
                                           UndoCase{"ControlsFailTheirCopyKept", ".ctl", ".ctl", false},
                                           UndoCase{"ValvesFailTheirCopyKept", ".val", ".val", true},
                                           UndoCase{"ControlsFailTheValveCopyKept", ".ctl", ".val", true}),
                         [](const ::testing::TestParamInfo<UndoCase>& info) { return std::string(info.param.name); });

// Another program saves over and over while this one reads: every read shows both files of one save.
TEST_F(ControlsPairTest, ReadsDuringSavesSeeOneSave) {
    constexpr int kSaves = 100;
    Save(kSaves + 1);
    selvane::testing::Signal started;
    ChildProcess program([&] {
        started.Send();
        for (int save = 1; save <= kSaves; ++save) {
            Save(save);
        }
        return 0;
    });
    ASSERT_TRUE(started.Wait());
    int reads = 0;
    int mixed = 0;
    while (program.Running()) {
        ++reads;
        mixed += SaveRead(ReadControlsAndValveFiles(project)) < 0 ? 1 : 0;
    }
    EXPECT_EQ(program.Wait(), 0);
    EXPECT_EQ(mixed, 0) << "of " << reads << " reads";
    EXPECT_EQ(SaveRead(ReadControlsAndValveFiles(project)), kSaves);
    EXPECT_EQ(StagedFiles(), 0u);
}

} // namespace
} // namespace selvane::engine
