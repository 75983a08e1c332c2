#include "engine/records/ProjectFileAccess.h"

#include "platform/runtime/Text.h"

namespace selvane::engine {

namespace {

constexpr std::size_t kDefaultsRecordsScanned = 4;

} // namespace

RecordFile HeaderFile(const ProjectFiles& project) {
    return RecordFile(project.HeaderPath(), ProjectRecord::kRecordLength);
}

RecordFile DefaultsFile(const ProjectFiles& project) {
    return RecordFile(project.DefaultsPath(), DefaultsRecord::kRecordLength);
}

RecordFile UnitsFile(const ProjectFiles& project) {
    return RecordFile(project.UnitsPath(), UnitRecord::kRecordLength);
}

ProjectRecord ReadProjectRecord(const ProjectFiles& project) {
    return ReadRecord<ProjectRecord>(HeaderFile(project), 1);
}

void WriteProjectRecord(const ProjectFiles& project, const ProjectRecord& record) {
    WriteRecord(HeaderFile(project), 1, record);
}

DefaultsRecord ReadDefaultsRecord(const ProjectFiles& project) {
    return ReadRecord<DefaultsRecord>(DefaultsFile(project), 1);
}

void WriteDefaultsRecord(const ProjectFiles& project, const DefaultsRecord& record) {
    WriteRecord(DefaultsFile(project), 1, record);
}

std::vector<DefaultsRecord> ReadUsedDefaultsRecords(const ProjectFiles& project) {
    const RecordFile file = DefaultsFile(project);
    std::vector<DefaultsRecord> used;
    for (std::size_t number = 1; number <= kDefaultsRecordsScanned; ++number) {
        DefaultsRecord record = ReadRecord<DefaultsRecord>(file, number);
        if (record.IsUsed()) {
            used.push_back(std::move(record));
        }
    }
    return used;
}

UnitFileContents ReadUnitFile(const ProjectFiles& project) {
    const RecordFile file = UnitsFile(project);
    const RecordFile::Contents raw = file.ReadAll();
    UnitFileContents contents;
    contents.records.reserve(raw.records.size());
    for (const RecordBytes& bytes : raw.records) {
        contents.records.push_back(DecodeRecord<UnitRecord>(bytes));
    }
    contents.damagedTailBytes = raw.damagedTailBytes;
    if (raw.damagedTailBytes > 0) {
        contents.damagedTailMessage = DamagedTailMessage(file.Path(), raw.damagedTailBytes);
    }
    return contents;
}

std::optional<UnitRecord> FindUnitRecord(const ProjectFiles& project, std::string_view unitTag) {
    const std::string wanted = rt::Trim(unitTag);
    if (wanted.empty()) {
        return std::nullopt;
    }
    for (UnitRecord& unit : ReadUnitFile(project).records) {
        if (unit.unitTag == wanted) {
            return std::move(unit);
        }
    }
    return std::nullopt;
}

std::size_t AppendUnitRecord(const ProjectFiles& project, const UnitRecord& unit) {
    const RecordFile file = UnitsFile(project);
    const std::size_t number = file.RecordCount() + 1;
    WriteRecord(file, number, unit);
    return number;
}

} // namespace selvane::engine
