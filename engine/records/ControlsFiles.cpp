#include "engine/records/ControlsFiles.h"

#include "engine/records/FilesReplacedTogether.h"
#include "engine/records/ProjectLock.h"

#include <optional>

namespace selvane::engine {

namespace fs = std::filesystem;

namespace {

// The two files in the order they are saved: the staged valve file decides (see ReplaceFilesTogether).
std::vector<fs::path> SavedFiles(const ProjectFiles& project) {
    return {ControlsFilePath(project), ValveFilePath(project)};
}

// Finishes or undoes a save that a kill interrupted, before a read. A staged file may belong to a save under
// way in another copy of the program, which the exclusive lock waits for. Creates no file when nothing is
// staged.
void SettleInterruptedSave(const ProjectFiles& project) {
    if (AnyStaged(SavedFiles(project))) {
        const ProjectLock lock(project);
        SettleStagedFiles(SavedFiles(project));
    }
}

// Runs `read` under the project's shared lock. Without a lock file no save is under way, unless the first
// one begins meanwhile: then the lock file is there afterwards and the files are read again under it.
template <typename Read> auto ReadUnderSharedLock(const ProjectFiles& project, const Read& read) {
    const std::optional<ProjectLock> lock = ProjectLock::Shared(project);
    auto result = read();
    if (!lock) {
        if (const std::optional<ProjectLock> begun = ProjectLock::Shared(project)) {
            result = read();
        }
    }
    return result;
}

template <typename Record> RecordRead<std::vector<Record>> ReadRecords(const fs::path& path) {
    const RecordFile::Contents contents = RecordFile(path, Record::kRecordLength).ReadAll();
    RecordRead<std::vector<Record>> read;
    for (const RecordBytes& bytes : contents.records) {
        read.record.push_back(DecodeRecord<Record>(bytes));
    }
    if (contents.damagedTailBytes > 0) {
        read.damage = DamagedTailMessage(path, contents.damagedTailBytes);
    }
    return read;
}

template <typename Record> std::string Encode(const std::vector<Record>& records) {
    std::string bytes;
    bytes.reserve(records.size() * Record::kRecordLength);
    for (const Record& record : records) {
        bytes += EncodeRecord(record);
    }
    return bytes;
}

} // namespace

fs::path ControlsFilePath(const ProjectFiles& project) {
    return project.WithExtension(".ctl");
}

fs::path ValveFilePath(const ProjectFiles& project) {
    return project.WithExtension(".val");
}

RecordRead<std::vector<ControlsRecord>> ReadControlsFile(const ProjectFiles& project) {
    SettleInterruptedSave(project);
    return ReadUnderSharedLock(project,
                               [&project] { return ReadRecords<ControlsRecord>(ControlsFilePath(project)); });
}

ControlsAndValveFiles ReadControlsAndValveFiles(const ProjectFiles& project) {
    SettleInterruptedSave(project);
    return ReadUnderSharedLock(project, [&project] {
        return ControlsAndValveFiles{ReadRecords<ControlsRecord>(ControlsFilePath(project)),
                                     ReadRecords<ValveRecord>(ValveFilePath(project))};
    });
}

void WriteControlsAndValveFiles(const ProjectFiles& project, const std::vector<ControlsRecord>& controls,
                                const std::vector<ValveRecord>& valves,
                                const ControlsFailureInjector& inject) {
    const ProjectLock lock(project);
    SettleStagedFiles(SavedFiles(project));
    ReplaceFilesTogether(
        {{ControlsFilePath(project), Encode(controls)}, {ValveFilePath(project), Encode(valves)}}, inject);
}

} // namespace selvane::engine
