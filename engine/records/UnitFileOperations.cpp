#include "engine/records/UnitFileOperations.h"

#include "engine/records/ProjectFileAccess.h"
#include "platform/runtime/Rounding.h"

#include <stdexcept>

namespace selvane::engine {

namespace {

enum class MatchAction { WriteCurrent, Drop };

// Copies the unit file into the emptied temporary file, handling records of the current unit's tag
// by `action` and dropping empty records when `dropEmpty`, then renames it over the unit file.
UnitFileChange RewriteUnitFile(const ProjectFiles& project, const UnitRecord& currentUnit, MatchAction action,
                               bool dropEmpty, const FailureInjector& inject) {
    const RecordFile file = UnitsFile(project);
    const RecordFile::Contents old = file.ReadAll();
    const RecordBytes current = EncodeRecord(currentUnit);
    UnitFileChange change;
    std::string contents;
    for (const RecordBytes& bytes : old.records) {
        const UnitRecord unit = DecodeRecord<UnitRecord>(bytes);
        if (!unit.IsEmpty() && unit.unitTag == currentUnit.unitTag) {
            ++change.recordsMatched;
            if (action == MatchAction::Drop) {
                continue;
            }
            contents += current;
        } else if (unit.IsEmpty() && dropEmpty) {
            continue;
        } else {
            contents += bytes;
        }
        ++change.recordsWritten;
    }
    change.damagedTailBytes = old.damagedTailBytes;
    if (old.damagedTailBytes > 0) {
        change.damagedTailMessage = DamagedTailMessage(file.Path(), old.damagedTailBytes);
    }
    ReplaceFileContents(file.Path(), project.UnitsTemporaryPath(), contents, inject);
    return change;
}

void RequireTag(const UnitRecord& currentUnit) {
    if (currentUnit.IsEmpty()) {
        throw std::invalid_argument("The current unit has no unit tag.");
    }
}

} // namespace

std::int16_t CountProjectUnits(const ProjectFiles& project, UnitRecord& currentUnit) {
    const RecordFile file = UnitsFile(project);
    const std::int16_t count = rt::CInt(static_cast<double>(file.RecordCount() + 1));
    currentUnit = ReadRecord<UnitRecord>(file, 1);
    return count;
}

UnitFileChange ReplaceUnitRecord(const ProjectFiles& project, const UnitRecord& currentUnit,
                                 const FailureInjector& inject) {
    RequireTag(currentUnit);
    return RewriteUnitFile(project, currentUnit, MatchAction::WriteCurrent, false, inject);
}

UnitFileChange CopyUnitsExceptCurrent(const ProjectFiles& project, const UnitRecord& currentUnit,
                                      const FailureInjector& inject) {
    RequireTag(currentUnit);
    return RewriteUnitFile(project, currentUnit, MatchAction::Drop, true, inject);
}

} // namespace selvane::engine
