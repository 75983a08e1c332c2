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

template <typename Record> RecordFile::Contents ReadContents(const fs::path& path) {
    return RecordFile(path, Record::kRecordLength).ReadAll();
}

template <typename Record>
RecordRead<std::vector<Record>> Decoded(const RecordFile::Contents& contents, const fs::path& path) {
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

std::string WholeRecords(const RecordFile::Contents& contents) {
    std::string bytes;
    for (const RecordBytes& record : contents.records) {
        bytes += record;
    }
    return bytes;
}

// The stored form of files holding `controlsRecords` controls records, with the bytes of both files' records.
RecordBytes StoredForm(std::size_t controlsRecords, const std::string& controls, const std::string& valves) {
    return std::to_string(controlsRecords) + '\n' + controls + valves;
}

// Both files as they are stored now; the caller holds the project's lock, shared or exclusive.
struct StoredFiles {
    RecordFile::Contents controls;
    RecordFile::Contents valves;

    RecordBytes Form() const {
        return StoredForm(controls.records.size(), WholeRecords(controls), WholeRecords(valves));
    }
};

StoredFiles ReadStoredFiles(const ProjectFiles& project) {
    return {ReadContents<ControlsRecord>(ControlsFilePath(project)),
            ReadContents<ValveRecord>(ValveFilePath(project))};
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
    return ReadUnderSharedLock(project, [&project] {
        const fs::path path = ControlsFilePath(project);
        return Decoded<ControlsRecord>(ReadContents<ControlsRecord>(path), path);
    });
}

ControlsAndValveFiles ReadControlsAndValveFiles(const ProjectFiles& project) {
    SettleInterruptedSave(project);
    return ReadUnderSharedLock(project, [&project] {
        const StoredFiles stored = ReadStoredFiles(project);
        return ControlsAndValveFiles{Decoded<ControlsRecord>(stored.controls, ControlsFilePath(project)),
                                     Decoded<ValveRecord>(stored.valves, ValveFilePath(project)),
                                     stored.Form()};
    });
}

RecordBytes ControlsStoredForm(const std::vector<ControlsRecord>& controls,
                               const std::vector<ValveRecord>& valves) {
    return StoredForm(controls.size(), Encode(controls), Encode(valves));
}

std::optional<RecordBytes> WriteControlsAndValveFiles(const ProjectFiles& project,
                                                      const std::vector<ControlsRecord>& controls,
                                                      const std::vector<ValveRecord>& valves,
                                                      const ControlsFailureInjector& inject,
                                                      const std::optional<RecordBytes>& beganFrom) {
    const ProjectLock lock(project);
    SettleStagedFiles(SavedFiles(project));
    if (beganFrom) {
        if (RecordBytes storedNow = ReadStoredFiles(project).Form(); storedNow != *beganFrom) {
            return storedNow;
        }
    }
    ReplaceFilesTogether(
        {{ControlsFilePath(project), Encode(controls)}, {ValveFilePath(project), Encode(valves)}}, inject);
    return std::nullopt;
}

} // namespace selvane::engine
