/*
 * Reads the project's .ctl file through RecordFile in records of kRecordLength bytes and decodes
 * them, in file order, by the layout in ControlsRecord's Fields.
 */
#include "printing/content/ControlsRecord.h"

#include "engine/records/RecordFile.h"

namespace selvane::printing {

std::vector<ControlsRecord> ReadControlsFile(const engine::ProjectFiles& project) {
    const engine::RecordFile file(project.WithExtension(".ctl"), ControlsRecord::kRecordLength);
    std::vector<ControlsRecord> records;
    for (const engine::RecordBytes& bytes : file.ReadAll().records) {
        records.push_back(engine::DecodeRecord<ControlsRecord>(bytes));
    }
    return records;
}

} // namespace selvane::printing
