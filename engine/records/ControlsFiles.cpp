#include "engine/records/ControlsFiles.h"

#include "engine/records/ProjectLock.h"

#include <optional>

namespace selvane::engine {

namespace fs = std::filesystem;

namespace {

bool IsStaged(const fs::path& target) {
    std::error_code error;
    return fs::exists(StagedPath(target), error);
}

void RemoveStaged(const fs::path& target) {
    std::error_code ignored;
    fs::remove(StagedPath(target), ignored);
}

// Finishes or undoes a save that was interrupted, under the exclusive lock. The valve file is staged after
// the controls file: when it is staged, both new files were complete and the save goes on where it stopped;
// a staged controls file alone is thrown away, leaving both old files.
void SettleInterruptedSaveLocked(const ProjectFiles& project) {
    const fs::path controls = ControlsFilePath(project);
    const fs::path valves = ValveFilePath(project);
    if (IsStaged(valves)) {
        if (IsStaged(controls)) {
            CommitStagedFile(controls);
        }
        CommitStagedFile(valves);
    } else if (IsStaged(controls)) {
        RemoveStaged(controls);
    }
}

// The same for a reader: a staged file may belong to a save under way in another copy of the program,
// which the exclusive lock waits for. Creates no file when nothing is staged.
void SettleInterruptedSave(const ProjectFiles& project) {
    if (IsStaged(ControlsFilePath(project)) || IsStaged(ValveFilePath(project))) {
        const ProjectLock lock(project);
        SettleInterruptedSaveLocked(project);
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

// The file as it was before the save: its bytes, or none when it was missing.
std::optional<std::string> OldContents(const fs::path& path) {
    std::error_code error;
    if (!fs::exists(path, error)) {
        return std::nullopt;
    }
    return ReadFileContents(path);
}

void PutBack(const fs::path& path, const std::optional<std::string>& old) {
    if (old) {
        ReplaceFileContents(path, *old);
    } else {
        fs::remove(path);
    }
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
    const fs::path controlsPath = ControlsFilePath(project);
    const fs::path valvesPath = ValveFilePath(project);
    const auto stepsOf = [&inject](const fs::path& target) -> FailureInjector {
        if (!inject) {
            return {};
        }
        return [&inject, target](ReplaceStep at) { inject(target, at); };
    };
    const ProjectLock lock(project);
    SettleInterruptedSaveLocked(project);
    const std::optional<std::string> oldControls = OldContents(controlsPath);

    bool controlsReplaced = false;
    try {
        StageFileContents(controlsPath, Encode(controls), stepsOf(controlsPath));
        StageFileContents(valvesPath, Encode(valves), stepsOf(valvesPath));
        CommitStagedFile(controlsPath, stepsOf(controlsPath));
        controlsReplaced = true;
        CommitStagedFile(valvesPath, stepsOf(valvesPath));
    } catch (const std::exception& failure) {
        // The staged valve file goes first: without it nothing of this save is finished later.
        RemoveStaged(valvesPath);
        RemoveStaged(controlsPath);
        if (controlsReplaced) {
            try {
                PutBack(controlsPath, oldControls);
            } catch (const std::exception& restore) {
                throw RecordFileError(std::string(failure.what()) + " The controls file \"" +
                                      controlsPath.string() + "\" could not be set back: " + restore.what());
            }
        }
        throw;
    }
}

} // namespace selvane::engine
