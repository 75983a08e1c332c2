#include "engine/records/ControlsFiles.h"

namespace selvane::engine {

namespace fs = std::filesystem;

namespace {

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

void Replace(const fs::path& target, const std::string& contents, const ControlsFailureInjector& inject) {
    FailureInjector step;
    if (inject) {
        step = [&inject, &target](ReplaceStep at) { inject(target, at); };
    }
    ReplaceFileContents(target, contents, step);
}

} // namespace

fs::path ControlsFilePath(const ProjectFiles& project) {
    return project.WithExtension(".ctl");
}

fs::path ValveFilePath(const ProjectFiles& project) {
    return project.WithExtension(".val");
}

RecordRead<std::vector<ControlsRecord>> ReadControlsFile(const ProjectFiles& project) {
    return ReadRecords<ControlsRecord>(ControlsFilePath(project));
}

RecordRead<std::vector<ValveRecord>> ReadValveFile(const ProjectFiles& project) {
    return ReadRecords<ValveRecord>(ValveFilePath(project));
}

void WriteControlsAndValveFiles(const ProjectFiles& project, const std::vector<ControlsRecord>& controls,
                                const std::vector<ValveRecord>& valves,
                                const ControlsFailureInjector& inject) {
    const fs::path controlsPath = ControlsFilePath(project);
    std::error_code error;
    const bool hadControls = fs::exists(controlsPath, error);
    const std::string oldControls = ReadFileContents(controlsPath);

    Replace(controlsPath, Encode(controls), inject);
    try {
        Replace(ValveFilePath(project), Encode(valves), inject);
    } catch (const RecordFileError& failure) {
        try {
            if (hadControls) {
                ReplaceFileContents(controlsPath, oldControls);
            } else {
                fs::remove(controlsPath);
            }
        } catch (const std::exception& restore) {
            throw RecordFileError(std::string(failure.what()) + " The controls file \"" +
                                  controlsPath.string() + "\" could not be set back: " + restore.what());
        }
        throw;
    }
}

} // namespace selvane::engine
