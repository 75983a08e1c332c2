// A project file that is there and cannot be read (a share that stopped answering, a disk error, no
// permission, a loop of symbolic links, a link to a file that is not there) is told by name with its reason
// and never taken for a missing one: every read and change of it stops there, and its bytes, or the link,
// stay as they were. A table over the project's files and the ways they fail.

#include "RecordFixtures.h"

#include "engine/records/ControlsFiles.h"
#include "engine/records/FilePresence.h"
#include "engine/records/ProjectFileAccess.h"
#include "engine/records/ProjectLock.h"
#include "engine/records/UnitFileOperations.h"
#include "tests/fixtures/FailingFileCalls.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace selvane::engine {
namespace {

using namespace testing;
using selvane::testing::FailingFileCall;
using selvane::testing::FileCall;
namespace fs = std::filesystem;

enum class Fault { StatFails, OpenFails, LinkToItself, LinkToNothing };

struct FaultCase {
    const char* name;
    Fault fault;
    int error;          // for StatFails and OpenFails
    const char* reason; // what the message says of it
};

constexpr FaultCase kFaults[] = {
    {"StatIoError", Fault::StatFails, EIO, "Input/output error"},
    {"ShareGone", Fault::StatFails, ENOTCONN, "Transport endpoint is not connected"},
    {"StatNoPermission", Fault::StatFails, EACCES, "Permission denied"},
    {"OpenIoError", Fault::OpenFails, EIO, "Input/output error"},
    {"LinkToItself", Fault::LinkToItself, 0, "Too many levels of symbolic links"},
    {"LinkToNothing", Fault::LinkToNothing, 0, "which is not there"},
};

// A project whose every file holds something, and the reads and changes of each of its files.
class Tower {
public:
    Tower() {
        WriteProjectRecord(project, MakeProjectFixture(), ProjectPresence::New);
        WriteDefaultsRecord(project, MakeDefaultsFixture());
        {
            const ProjectLock lock(project);
            AppendUnitRecord(project, MakeUnitFixture("A-01"));
            AppendUnitRecord(project, MakeUnitFixture("A-02"));
        }
        WriteControlsAndValveFiles(project, {{"V2D15K400", "", "Valve", 3, 73.0F}}, {ValveRecord{}});
    }

    TemporaryFolder folder;
    ProjectFiles project{folder.Path(), "Tower"};
};

struct FileKind {
    const char* name;
    const char* extension;
    bool statMatters; // whether a read of the file asks for its status (the lock file is only opened)
    std::vector<std::function<void(const ProjectFiles&)>> uses;
};

std::vector<FileKind> FileKinds() {
    return {
        {"Header",
         ".prj",
         true,
         {[](const ProjectFiles& p) { ReadProjectRecord(p); },
          [](const ProjectFiles& p) { WriteProjectRecord(p, MakeProjectFixture()); }}},
        {"Defaults",
         ".def",
         true,
         {[](const ProjectFiles& p) { ReadDefaultsRecord(p); },
          [](const ProjectFiles& p) { ReadUsedDefaultsRecords(p); },
          [](const ProjectFiles& p) { WriteDefaultsRecord(p, MakeDefaultsFixture()); }}},
        {"Units",
         ".fcu",
         true,
         {[](const ProjectFiles& p) { ReadUnitFile(p); },
          [](const ProjectFiles& p) { FindUnitRecord(p, "A-02"); },
          [](const ProjectFiles& p) { UnitFileHoldsTag(p, "A-03"); },
          [](const ProjectFiles& p) {
              const ProjectLock lock(p);
              AppendUnitRecord(p, MakeUnitFixture("A-03"));
          },
          [](const ProjectFiles& p) {
              const ProjectLock lock(p);
              ReplaceUnitRecord(p, MakeUnitFixture("A-01"));
          },
          [](const ProjectFiles& p) {
              const ProjectLock lock(p);
              CopyUnitsExceptCurrent(p, MakeUnitFixture("A-01"));
          }}},
        {"Controls",
         ".ctl",
         true,
         {[](const ProjectFiles& p) { ReadControlsAndValveFiles(p); },
          [](const ProjectFiles& p) { WriteControlsAndValveFiles(p, {}, {}); }}},
        {"Valves",
         ".val",
         true,
         {[](const ProjectFiles& p) { ReadControlsAndValveFiles(p); },
          [](const ProjectFiles& p) { WriteControlsAndValveFiles(p, {}, {}); }}},
        {"Lock", ".lock", false, {[](const ProjectFiles& p) { const ProjectLock lock(p); }}},
    };
}

struct PresenceCase {
    FileKind kind;
    FaultCase fault;
};

void PrintTo(const PresenceCase& c, std::ostream* os) {
    *os << c.kind.name << c.fault.name;
}

std::vector<PresenceCase> PresenceCases() {
    std::vector<PresenceCase> cases;
    for (const FileKind& kind : FileKinds()) {
        for (const FaultCase& fault : kFaults) {
            if (kind.statMatters || fault.fault != Fault::StatFails) {
                cases.push_back({kind, fault});
            }
        }
    }
    return cases;
}

class UnreadableFile : public ::testing::TestWithParam<PresenceCase> {};

TEST_P(UnreadableFile, IsToldByNameAndKeptAsItWas) {
    const PresenceCase& c = GetParam();
    Tower tower;
    const fs::path path = tower.project.WithExtension(c.kind.extension);
    const fs::path missing = tower.folder.Path() / "share not mounted" / path.filename();
    const std::string bytes = ReadBytes(path);
    if (c.fault.fault == Fault::LinkToItself || c.fault.fault == Fault::LinkToNothing) {
        fs::remove(path);
        fs::create_symlink(c.fault.fault == Fault::LinkToItself ? path : missing, path);
    }
    const auto before = fs::directory_iterator(tower.folder.Path());
    const std::size_t entries = static_cast<std::size_t>(std::distance(before, fs::directory_iterator()));
    for (std::size_t use = 0; use < c.kind.uses.size(); ++use) {
        std::unique_ptr<FailingFileCall> failing;
        if (c.fault.fault == Fault::StatFails || c.fault.fault == Fault::OpenFails) {
            failing = std::make_unique<FailingFileCall>(
                path, c.fault.fault == Fault::StatFails ? FileCall::Stat : FileCall::Open, c.fault.error);
        }
        try {
            c.kind.uses[use](tower.project);
            ADD_FAILURE() << "use " << use << " went through";
        } catch (const RecordFileError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("\"" + path.string() + "\""), std::string::npos) << "use " << use << ": "
                                                                                   << message;
            EXPECT_NE(message.find(c.fault.reason), std::string::npos) << "use " << use << ": " << message;
        }
    }
    if (c.fault.fault == Fault::LinkToItself || c.fault.fault == Fault::LinkToNothing) {
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(path)));
        EXPECT_EQ(fs::read_symlink(path), c.fault.fault == Fault::LinkToItself ? path : missing);
        EXPECT_FALSE(fs::exists(missing.parent_path()));
    } else {
        EXPECT_EQ(ReadBytes(path), bytes);
    }
    const auto after = fs::directory_iterator(tower.folder.Path());
    EXPECT_EQ(static_cast<std::size_t>(std::distance(after, fs::directory_iterator())), entries)
        << "a file was made or removed beside the project's";
}

INSTANTIATE_TEST_SUITE_P(ProjectFiles, UnreadableFile, ::testing::ValuesIn(PresenceCases()),
                         [](const ::testing::TestParamInfo<PresenceCase>& info) {
                             return std::string(info.param.kind.name) + info.param.fault.name;
                         });

struct LinkedWrite {
    const char* name;
    const char* extension;
    std::function<void(const ProjectFiles&)> write;
};

void PrintTo(const LinkedWrite& c, std::ostream* os) {
    *os << c.name;
}

class LinkedFileWrite : public ::testing::TestWithParam<LinkedWrite> {};

// A project file that is a link to a file on a share, its every look (stat or lstat) failing in turn until the
// change goes through: a change that fails leaves the file the link leads to as it was, and the link stays a
// link, never replaced by a file of its own; the change that goes through is written into the linked file.
TEST_P(LinkedFileWrite, StaysALinkWhicheverLookFails) {
    Tower tower;
    const fs::path path = tower.project.WithExtension(GetParam().extension);
    const fs::path share = tower.folder.Path() / "share" / path.filename();
    fs::create_directory(share.parent_path());
    fs::rename(path, share);
    fs::create_symlink(share, path);
    const std::string before = ReadBytes(share);
    bool written = false;
    for (int passing = 0; passing < 64 && !written; ++passing) {
        try {
            const FailingFileCall failing(path, FileCall::Stat, EIO, passing);
            GetParam().write(tower.project);
            written = true;
        } catch (const RecordFileError& error) {
            EXPECT_NE(std::string(error.what()).find("Input/output error"), std::string::npos) << error.what();
            EXPECT_EQ(ReadBytes(share), before) << "failing after " << passing << " looks";
        }
        ASSERT_TRUE(fs::is_symlink(fs::symlink_status(path))) << "failing after " << passing << " looks";
        ASSERT_EQ(fs::read_symlink(path), share);
    }
    EXPECT_TRUE(written);
    EXPECT_NE(ReadBytes(share), before);
}

INSTANTIATE_TEST_SUITE_P(
    ProjectFiles, LinkedFileWrite,
    ::testing::Values(
        LinkedWrite{"Header", ".prj",
                    [](const ProjectFiles& p) {
                        ProjectRecord header = MakeProjectFixture();
                        header.Location = "Dubai 4";
                        WriteProjectRecord(p, header);
                    }},
        LinkedWrite{"Defaults", ".def",
                    [](const ProjectFiles& p) {
                        DefaultsRecord defaults = MakeDefaultsFixture();
                        defaults.tol1 = 7;
                        WriteDefaultsRecord(p, defaults);
                    }},
        LinkedWrite{"UnitAppended", ".fcu",
                    [](const ProjectFiles& p) {
                        const ProjectLock lock(p);
                        AppendUnitRecord(p, MakeUnitFixture("A-03"));
                    }},
        LinkedWrite{"UnitReplaced", ".fcu",
                    [](const ProjectFiles& p) {
                        UnitRecord unit = MakeUnitFixture("A-01");
                        unit.qty = 9;
                        const ProjectLock lock(p);
                        ReplaceUnitRecord(p, unit);
                    }},
        LinkedWrite{"Valves", ".val",
                    [](const ProjectFiles& p) { WriteControlsAndValveFiles(p, {}, {ValveRecord{}, ValveRecord{}}); }}),
    [](const ::testing::TestParamInfo<LinkedWrite>& info) { return std::string(info.param.name); });

// Only "no such file" is a file not there; a name that cannot be examined is neither there nor missing.
TEST(FilePresence, TellsThereNotThereAndUnreadable) {
    TemporaryFolder folder;
    const fs::path file = folder.Path() / "P.fcu";
    WriteBytes(file, "x");
    EXPECT_EQ(LookAtFile(file).presence, FilePresence::There);
    EXPECT_EQ(LookAtFile(folder.Path() / "Q.fcu").presence, FilePresence::NotThere);
    EXPECT_EQ(LookAtFile(file / "under a file").presence, FilePresence::NotThere);
    {
        const FailingFileCall failing(file, FileCall::Stat, EIO);
        const FileLook look = LookAtFile(file);
        EXPECT_EQ(look.presence, FilePresence::Unreadable);
        EXPECT_EQ(look.reason, "Input/output error");
        EXPECT_THROW(FileIsThere(file), RecordFileError);
    }
    fs::create_symlink(folder.Path() / "gone" / "P.fcu", folder.Path() / "L.fcu");
    EXPECT_EQ(LookAtFile(folder.Path() / "L.fcu").presence, FilePresence::Unreadable);
    {
        // Made by another program between the look at the name and the look at what it leads to: there.
        const FailingFileCall failing(file, FileCall::FollowedStat, ENOENT);
        EXPECT_EQ(LookAtFile(file).presence, FilePresence::There);
    }
}

// A unit appended while the file's close reports a late write error (as a network file system does) is not
// in the file: "not saved" means the file is as before.
TEST(FilePresence, AnAppendWhoseCloseFailsLeavesTheFileAsItWas) {
    Tower tower;
    const fs::path units = tower.project.UnitsPath();
    const std::string bytes = ReadBytes(units);
    {
        const ProjectLock lock(tower.project);
        const FailingFileCall failing(units, FileCall::Close, EIO);
        EXPECT_THROW(AppendUnitRecord(tower.project, MakeUnitFixture("A-03")), RecordFileError);
    }
    EXPECT_EQ(ReadBytes(units), bytes);
}

// A change of a read-only or a private project file whose status cannot be had at one look or another, each
// look in turn: the read-only file is never written (refused as read-only, or told with the reason of the
// look), and the private one stays private whether the change went through or not.
struct KeptModeCase {
    std::string name;
    const char* extension;
    fs::perms mode;
    std::function<void(const ProjectFiles&)> change;
};

void PrintTo(const KeptModeCase& c, std::ostream* os) {
    *os << c.name;
}

class ModeKept : public ::testing::TestWithParam<KeptModeCase> {};

TEST_P(ModeKept, WhicheverLookFails) {
    const KeptModeCase& c = GetParam();
    const bool readOnly = (c.mode & fs::perms::owner_write) == fs::perms::none;
    // The looks are made to fail one at a time, each on a project of its own, until a change makes no more
    // looks than went through.
    for (int passing = 0;; ++passing) {
        ASSERT_LT(passing, 256) << "the change looks at its file without end";
        SCOPED_TRACE("failing after " + std::to_string(passing) + " looks");
        Tower tower;
        const fs::path path = tower.project.WithExtension(c.extension);
        fs::permissions(path, c.mode);
        const std::string before = ReadBytes(path);
        bool changed = false;
        bool failed = false;
        {
            const FailingFileCall failing(path, FileCall::Stat, EIO, passing, 1);
            try {
                c.change(tower.project);
                changed = true;
            } catch (const RecordFileError& error) {
                const std::string message = error.what();
                EXPECT_TRUE(message.find("Input/output error") != std::string::npos ||
                            (readOnly && message.find("is read-only") != std::string::npos))
                    << message;
                EXPECT_EQ(ReadBytes(path), before) << message;
            }
            failed = failing.Failed();
        }
        EXPECT_FALSE(readOnly && changed) << "a read-only file was written";
        EXPECT_EQ(fs::status(path).permissions(), c.mode);
        if (!failed) {
            EXPECT_EQ(changed, !readOnly);
            EXPECT_EQ(ReadBytes(path) != before, !readOnly);
            break;
        }
    }
}

std::vector<KeptModeCase> KeptModeCases() {
    const std::pair<const char*, fs::perms> modes[] = {
        {"ReadOnly", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read},
        {"Private", fs::perms::owner_read | fs::perms::owner_write}};
    const std::tuple<const char*, const char*, std::function<void(const ProjectFiles&)>> changes[] = {
        {"Header", ".prj",
         [](const ProjectFiles& p) {
             ProjectRecord header = MakeProjectFixture();
             header.Location = "Dubai 4";
             WriteProjectRecord(p, header);
         }},
        {"Defaults", ".def",
         [](const ProjectFiles& p) {
             DefaultsRecord defaults = MakeDefaultsFixture();
             defaults.tol1 = 7;
             WriteDefaultsRecord(p, defaults);
         }},
        {"UnitAppended", ".fcu",
         [](const ProjectFiles& p) {
             const ProjectLock lock(p);
             AppendUnitRecord(p, MakeUnitFixture("A-03"));
         }},
        {"UnitReplaced", ".fcu",
         [](const ProjectFiles& p) {
             UnitRecord unit = MakeUnitFixture("A-01");
             unit.qty = 9;
             const ProjectLock lock(p);
             ReplaceUnitRecord(p, unit);
         }},
    };
    std::vector<KeptModeCase> cases;
    for (const auto& [modeName, mode] : modes) {
        for (const auto& [changeName, extension, change] : changes) {
            cases.push_back({std::string(modeName) + changeName, extension, mode, change});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(ProjectFiles, ModeKept, ::testing::ValuesIn(KeptModeCases()),
                         [](const ::testing::TestParamInfo<KeptModeCase>& info) { return info.param.name; });

// A lock file whose open descriptor or name cannot be examined once it is locked is told by name with the
// reason, and nothing is changed: the lock is never taken for one whose file was removed meanwhile and tried
// again without end.
TEST(FilePresence, ALockFileThatCannotBeExaminedIsTold) {
    Tower tower;
    const fs::path lockFile = tower.project.LockPath();
    const std::string units = ReadBytes(tower.project.UnitsPath());
    for (const FileCall call : {FileCall::Fstat, FileCall::FollowedStat}) {
        const FailingFileCall failing(lockFile, call, EIO);
        try {
            const ProjectLock lock(tower.project);
            AppendUnitRecord(tower.project, MakeUnitFixture("A-03"));
            ADD_FAILURE() << "locked";
        } catch (const RecordFileError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "The lock file \"" + lockFile.string() +
                          "\" of the project \"Tower\" cannot be used: Input/output "
                          "error; nothing was changed.");
        }
    }
    EXPECT_EQ(ReadBytes(tower.project.UnitsPath()), units);
}

// An append that fails at its write, its flush or its close is cut back, and told as not saved; when the
// cut-back fails too, it is told that the file may hold the new record (AppendNotUndone), whatever failed
// first.
TEST(FilePresence, AFailedAppendThatCannotBeCutBackIsToldAsMaybeInTheFile) {
    const std::pair<const char*, FileCall> failures[] = {
        {"write", FileCall::Write}, {"flush", FileCall::Fsync}, {"close", FileCall::Close}};
    for (const auto& [name, call] : failures) {
        for (const bool cutBackFails : {false, true}) {
            SCOPED_TRACE(std::string(name) + (cutBackFails ? ", cut-back failing" : ""));
            Tower tower;
            const fs::path units = tower.project.UnitsPath();
            const std::string bytes = ReadBytes(units);
            std::string message;
            bool undone = true;
            {
                const ProjectLock lock(tower.project);
                const FailingFileCall failing(units, call, EIO, 0, 1);
                std::optional<FailingFileCall> cutBack;
                if (cutBackFails) {
                    cutBack.emplace(units, FileCall::Truncate, ENOTCONN);
                }
                try {
                    AppendUnitRecord(tower.project, MakeUnitFixture("A-03"));
                    ADD_FAILURE() << "the append went through";
                } catch (const AppendNotUndone& error) {
                    undone = false;
                    message = error.what();
                } catch (const RecordFileError& error) {
                    message = error.what();
                }
            }
            EXPECT_NE(message.find("Cannot write the file \"" + units.string() + "\": Input/output error."),
                      std::string::npos)
                << message;
            EXPECT_EQ(undone, !cutBackFails) << message;
            EXPECT_EQ(message.find("could not be cut back to its old length (Transport endpoint is not "
                                   "connected), so it may hold the new record.") != std::string::npos,
                      cutBackFails)
                << message;
            if (!cutBackFails) {
                EXPECT_EQ(ReadBytes(units), bytes);
            }
        }
    }
}

} // namespace
} // namespace selvane::engine
