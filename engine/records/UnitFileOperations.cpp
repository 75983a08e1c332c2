#include "engine/records/UnitFileOperations.h"

#include "engine/records/ProjectFileAccess.h"

#include <limits>
#include <stdexcept>

namespace selvane::engine {

namespace {

enum class MatchAction { WriteCurrent, Drop };

// A record the deletion drops as empty: the first or second byte of its tag is a zero byte. A tag of
// blanks is no such record: it is kept.
bool DeletionDropsAsEmpty(std::string_view bytes) {
    return bytes[UnitRecord::kUnitTagOffset] == '\0' || bytes[UnitRecord::kUnitTagOffset + 1] == '\0';
}

// The current unit's tag as the unit file holds it: cut to its width and at its first zero byte, blanks
// removed at both ends.
std::string StoredTag(const RecordBytes& current) {
    std::string tag = StoredUnitTag(current);
    if (tag.empty()) {
        throw std::invalid_argument("The current unit has no unit tag.");
    }
    return tag;
}

// Copies the unit file into the emptied temporary file, handling the `occurrence`-th record of the current
// unit's tag by `action` (the other records of its tag are copied as they are) and dropping empty records
// when `dropEmpty`, then renames it over the unit file. The file is read once into one buffer and the new
// one built in another: no record is copied on its own.
UnitFileChange RewriteUnitFile(const ProjectFiles& project, const UnitRecord& currentUnit,
                               std::size_t occurrence, MatchAction action, bool dropEmpty,
                               const FailureInjector& inject) {
    const RecordBytes current = EncodeRecord(currentUnit);
    const std::string currentTag = StoredTag(current);
    const RecordFile file = UnitsFile(project);
    const RecordFile::Buffer old = file.ReadBuffer();
    UnitFileChange change;
    std::string contents;
    contents.reserve(old.bytes.size());
    for (std::size_t k = 0; k < old.RecordCount(); ++k) {
        const std::string_view bytes = old.Record(k);
        if (StoredUnitTag(bytes) == currentTag && ++change.recordsMatched == occurrence) {
            if (action == MatchAction::Drop) {
                continue;
            }
            contents += current;
        } else if (dropEmpty && DeletionDropsAsEmpty(bytes)) {
            continue;
        } else {
            contents += bytes;
        }
        ++change.recordsWritten;
    }
    change.damagedTailBytes = old.DamagedTailBytes();
    if (change.damagedTailBytes > 0) {
        change.damagedTailMessage = DamagedTailMessage(file.Path(), change.damagedTailBytes);
    }
    ReplaceFileContents(file.Path(), contents, inject);
    return change;
}

} // namespace

std::int16_t CountProjectUnits(const ProjectFiles& project, UnitRecord& currentUnit) {
    const RecordFile file = UnitsFile(project);
    const std::size_t next = file.RecordCount() + 1;
    if (next > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max())) {
        throw RecordFileError("The unit file \"" + file.Path().string() + "\" holds " +
                              std::to_string(next - 1) + " records, more than a project can count.");
    }
    currentUnit = ReadRecord<UnitRecord>(file, 1);
    return static_cast<std::int16_t>(next);
}

UnitFileChange ReplaceUnitRecord(const ProjectFiles& project, const UnitRecord& currentUnit,
                                 std::size_t occurrence, const FailureInjector& inject) {
    return RewriteUnitFile(project, currentUnit, occurrence, MatchAction::WriteCurrent, false, inject);
}

UnitFileChange CopyUnitsExceptCurrent(const ProjectFiles& project, const UnitRecord& currentUnit,
                                      std::size_t occurrence, const FailureInjector& inject) {
    return RewriteUnitFile(project, currentUnit, occurrence, MatchAction::Drop, true, inject);
}

} // namespace selvane::engine
