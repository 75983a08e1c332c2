#pragma once

#include "engine/records/DefaultsRecord.h"
#include "engine/records/ListedUnit.h"
#include "engine/records/ProjectFiles.h"
#include "engine/records/ProjectRecord.h"
#include "engine/records/RecordFile.h"
#include "engine/records/UnitRecord.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace selvane::engine {

// The record file of a record type in a project: ".prj" for ProjectRecord, ".def" for DefaultsRecord,
// ".fcu" for UnitRecord. The header and the unit file are given once an import stopped on the way is settled
// (SettleStoppedImport, which throws RecordFileError when it cannot be), so that no read or write of them
// meets a project half imported.
RecordFile HeaderFile(const ProjectFiles& project);
RecordFile DefaultsFile(const ProjectFiles& project);
RecordFile UnitsFile(const ProjectFiles& project);

// Reads record `number` (from 1) of a record file; beyond the end it is an empty (all-zero) record.
template <typename Record> Record ReadRecord(const RecordFile& file, std::size_t number) {
    return DecodeRecord<Record>(file.Read(number));
}

// Writes record `number` (from 1); a failed write leaves the file unchanged. The caller holds the project's
// lock (ProjectLock) when the file is one of a project's.
template <typename Record>
void WriteRecord(const RecordFile& file, std::size_t number, const Record& record,
                 const FailureInjector& inject = {}) {
    file.Write(number, EncodeRecord(record), inject);
}

// What a read of a header or defaults file gives: the record and, when the file is damaged, what to tell.
template <typename Record> struct RecordRead {
    Record record;
    std::string damage; // "" when the file is whole (or missing, or empty); else names the file
};

// Record 1 of the header file. A missing or empty file gives the empty record (zero bytes). A file shorter
// than the record is read with the bytes it has and zero bytes after them; `damage` says so, but for the
// 446-byte header of an older project, which is whole as such (it carries no version).
// WriteProjectRecord writes record 1 under the project's lock, which it takes: the header of a new project
// (ProjectPresence::New), or a change of an existing one, refused when its header file is gone (see
// ProjectLock). A new project takes over nothing of an earlier project of its name whose deletion was cut
// short: what is left of that one goes first (RemoveLeftoverProject); when a file of it cannot go, the new
// project is refused (RecordFileError naming the files) and its header is not written.
RecordRead<ProjectRecord> ReadProjectRecord(const ProjectFiles& project);
void WriteProjectRecord(const ProjectFiles& project, const ProjectRecord& record,
                        ProjectPresence presence = ProjectPresence::Existing);

// Record 1 of the defaults file, read as the header file is (a short file is always damaged);
// WriteDefaultsRecord writes it under the project's lock, which it takes (refused for a project whose header
// file is gone).
RecordRead<DefaultsRecord> ReadDefaultsRecord(const ProjectFiles& project);
void WriteDefaultsRecord(const ProjectFiles& project, const DefaultsRecord& record);

// Records 1 to 4 of the defaults file that are used (cooling entering dry bulb above zero), in order; a
// file that is not a whole number of records is damaged (a record cut off is read with the bytes it has).
RecordRead<std::vector<DefaultsRecord>> ReadUsedDefaultsRecords(const ProjectFiles& project);

// The unit file read whole: its complete records in order (empty ones included) and the length of a
// cut-off record at its end, if any. A cut-off record that was a unit being appended by another copy of the
// program is no damage: the records are those before it (see ProjectLock).
struct UnitFileContents {
    std::vector<UnitRecord> records;
    std::size_t damagedTailBytes = 0;
    std::string damagedTailMessage; // "" when the file is whole
};
UnitFileContents ReadUnitFile(const ProjectFiles& project);

// The unit file read record by record, without holding it whole, for what lists or counts its units:
// `visit` sees each complete record in order (empty ones included), decoded into one record reused from
// one to the next, so what is kept is copied. Returns what ReadUnitFile gives but for the records.
UnitFileContents ForEachUnitRecord(const ProjectFiles& project,
                                   const std::function<void(const UnitRecord&)>& visit);

// The tag of a unit record as it is shown and compared (up to its first zero byte, blanks removed at both
// ends), read from its bytes alone: TextAsShown of the tag a decoded record carries.
std::string StoredUnitTag(std::string_view recordBytes);

// A tag as shown (StoredUnitTag) as the duplicate rule compares it: a no-break space counts as a blank, so
// that "FCU-D" and "FCU-D" with a no-break space behind it, which every list shows alike, are one tag.
std::string ComparedUnitTag(std::string_view shownTag);

// True when a whole record of the unit file carries `storedTag` (see StoredUnitTag), compared as
// ComparedUnitTag compares tags; the records are not decoded.
bool UnitFileHoldsTag(const ProjectFiles& project, std::string_view storedTag);

// A unit file may hold several records of one tag (as StoredUnitTag gives it): a file put together by hand,
// or by an import of an earlier version, which did not look for legacy units sharing a tag. A unit is then
// named by its tag and by which of the records carrying that tag it is, its occurrence: 1 for the first in
// file order, 2 for the second, and so on. A unit whose tag is its own is the first of its tag.

// Which of the records carrying its tag each record of a unit file is, given the tags as shown of all its
// records in file order. Found by sorting, not record by record: listing the units of a large file allocates
// nothing per record.
std::vector<std::size_t> TagOccurrences(const std::vector<std::string>& shownTags);

// The unit file read as ForEachUnitRecord reads it, for a list of some of its units: `list` sees each
// record and tells whether it is listed. Gives, for each record listed in order, which of the records
// carrying its tag it is (TagOccurrences) and the digest of the bytes it was listed from, and what
// ForEachUnitRecord gives. A unit whose tag several records carry cannot be named by its place alone once
// another copy of the program may delete one of them: `sharedTagUnits` gives which of those listed they are
// (their indexes, ascending; the blank tag, which names no unit, is none), to be named by their digests too.
// The file is read once: what a list holds of a unit is what it shows of it.
struct ListedUnitRecords {
    std::vector<std::size_t> occurrences;
    std::vector<RecordDigest> digests;
    std::vector<std::size_t> sharedTagUnits;
    UnitFileContents contents;
};
ListedUnitRecords ListUnitRecords(const ProjectFiles& project,
                                  const std::function<bool(const UnitRecord&)>& list);

// A unit found by its tag and occurrence, and how many records carry its tag (its own among them).
struct UnitOfTag {
    UnitRecord record;
    std::size_t unitsOfTag = 1;
};

// The unit of the `occurrence`-th record whose tag as shown (TextAsShown) equals `unitTag` so taken;
// nothing when there is no such record or when `unitTag` is empty so taken.
std::optional<UnitOfTag> FindUnitOfTag(const ProjectFiles& project, std::string_view unitTag,
                                       std::size_t occurrence);
// The unit alone.
std::optional<UnitRecord> FindUnitRecord(const ProjectFiles& project, std::string_view unitTag,
                                         std::size_t occurrence = 1);

// Appends a unit as the next record of the unit file (record number = complete records + 1) and
// returns its record number. The record is written at the end of the file in place; a failed append
// leaves the file's old bytes (see AppendFileContents). A unit file ending in a cut-off record is not
// written: CutOffUnitFile says so, naming the file. The caller holds the project's lock (ProjectLock).
std::size_t AppendUnitRecord(const ProjectFiles& project, const UnitRecord& unit,
                             const FailureInjector& inject = {});

} // namespace selvane::engine
