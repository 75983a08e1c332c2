#pragma once

#include "engine/records/ProjectFiles.h"
#include "engine/records/RecordFile.h"
#include "engine/records/UnitRecord.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace selvane::engine {

// What a rewrite of the unit file did.
struct UnitFileChange {
    std::size_t recordsWritten = 0; // records in the new unit file
    // Records that carried the current unit's tag; fewer than the occurrence asked for: none was changed.
    std::size_t recordsMatched = 0;
    std::size_t damagedTailBytes = 0; // a cut-off record at the end of the old file, not carried over
    std::string damagedTailMessage;   // "" when the old file was whole
};

// The number of the record at which a new unit would be appended: complete records + 1 (1 for a
// missing or empty file). Reads record 1 into `currentUnit` (an empty record when there is none).
// Throws RecordFileError naming the file when the count passes the Integer range (32767 records or more)
// or the path is no file.
std::int16_t CountProjectUnits(const ProjectFiles& project, UnitRecord& currentUnit);

// The two rewrites below expect their caller to hold the project's lock (ProjectLock) from its first read
// of the unit file.

// Rewrites the unit file with `currentUnit` in place of the `occurrence`-th record (see TagOccurrences)
// whose tag (StoredUnitTag: up to its first zero byte, blanks removed at both ends) equals its tag as the
// file holds it (cut to 12 characters, then so taken); the other records, empty ones and the other records
// of that tag included, are copied byte for byte in their order. The new file is written into the temporary
// unit file (emptied first) and renamed over the unit file, so any failure leaves the old unit file as it
// was (RecordFileError is thrown). A missing unit file becomes an empty one. Throws std::invalid_argument
// when `currentUnit` has no tag.
UnitFileChange ReplaceUnitRecord(const ProjectFiles& project, const UnitRecord& currentUnit,
                                 std::size_t occurrence = 1, const FailureInjector& inject = {});

// Deletes the current unit: rewrites the unit file without the `occurrence`-th record that carries the tag
// of `currentUnit` and without empty records (a zero byte as the first or second byte of the tag; a tag of
// blanks is kept), the others keeping their order, through the temporary unit file as ReplaceUnitRecord does.
// The caller then reads record 1 as its new current unit.
UnitFileChange CopyUnitsExceptCurrent(const ProjectFiles& project, const UnitRecord& currentUnit,
                                      std::size_t occurrence = 1, const FailureInjector& inject = {});

} // namespace selvane::engine
