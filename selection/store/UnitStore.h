#pragma once
// Storing, deleting and listing the units of a project's unit file.

#include "engine/records/ListedUnit.h"
#include "engine/records/ProjectFiles.h"
#include "engine/records/UnitRecord.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace selvane::selection {

enum class StoreOutcome {
    Stored,        // appended ("Add") or written over its own record ("Edit"); the revision date stamped
    DuplicateTag,  // "Add": the project already holds a unit of that tag; nothing written
    RecordGone,    // "Edit": no record carries the tag any more; nothing written
    Unstorable,    // the tag or identification holds characters the unit file cannot store; nothing written
    StoredUndated, // stored as Stored is, but the revision date could not be stamped into the header
    // "Edit": the stored unit is no longer the one the edit began from (another copy of the program changed
    // it); nothing written
    ChangedMeanwhile,
    // "Edit" of one of several units of a tag: none of the records of the tag is the unit the edit began
    // from any more (another copy of the program changed or deleted it); nothing written
    SharedTagChanged,
};

// What became of a unit to store, and what the engineer is told of it ("" when it was stored and dated).
struct StoreResult {
    StoreOutcome outcome = StoreOutcome::Stored;
    std::string message;
    // ChangedMeanwhile: the unit as stored now, in its stored form (StoredForm). Given as `beganFrom` to a
    // store made with the engineer's consent, it lets that store write over this change and no later one.
    engine::RecordBytes storedNow = {};
    // "Edit" stored: the records that carry the unit's tag, the one written over among them (the others
    // kept as they were; see SharedTagMessage), and which of them it is now.
    std::size_t unitsOfTag = 1;
    std::size_t occurrence = 1;
    // Stored (dated or not): the unit as a list read now names it, by which it is opened again.
    engine::ListedUnit listed = {};
};

// Stores `unit` by the mode: "Add" appends it unless a unit's tag equals its tag as the unit file holds
// it (cut to its width, blanks at both ends removed, letter case counting); "Edit" replaces the
// `occurrence`-th record of its tag (engine::TagOccurrences: the first unless the unit file holds several
// records of the tag) through the safe rewrite, and no other. A stored unit stamps `today` as the revision
// date of the project header; when that write fails the unit stays stored and the message says so and why the
// date was not. A failed write of the unit file is thrown (engine::RecordFileError, saying the unit was not
// saved and why) with the files as they were, or, when an append could not be undone, as
// engine::AppendNotUndone saying that the file may hold the unit; so is a unit file that ends in a cut-off
// record (engine::CutOffUnitFile: the store can go on once engine::SetAsideCutOffRecord has moved it aside).
// The whole store runs under the project's lock (engine::ProjectLock), so that another copy of the program
// changing the project meanwhile loses nothing of it nor this unit; a lock not had, and a project whose
// header file is gone, are thrown as a failed write. An "Edit" given `beganFrom`, the stored form
// (StoredForm) of the unit as the window read it when its edit began (or as it last stored it), writes only
// while that record of the tag still has that stored form: else nothing is written and the outcome is
// ChangedMeanwhile, whose message asks whether to save over that change. Where several records carry the tag,
// now or when the unit was opened (`tagShared`), the record of that place may be another unit of the tag
// (another copy of the program deleted one before it): the unit the edit began from is then found by its
// stored form among them (FindShownUnit) and written over in its place, or, when none has that form, nothing
// is written and the outcome is SharedTagChanged; no other unit of the tag is ever offered to be saved over.
// A place beyond the first (`occurrence` above 1) is one of several units of a tag too.
StoreResult StoreUnit(const engine::ProjectFiles& project, const engine::UnitRecord& unit,
                      std::string_view editMode, double today,
                      const std::optional<engine::RecordBytes>& beganFrom = std::nullopt,
                      std::size_t occurrence = 1, bool tagShared = false);

// Where the unit a window shows stands among the records that carry its tag (as the unit file holds it).
struct ShownUnitPlace {
    std::size_t unitsOfTag = 0;
    // Which of them has the stored form shown, the one nearest the place the window named: that place when
    // it has, else the nearest before it (deleting earlier units of the tag moves a unit forward), else the
    // first after it; none when no record of the tag has that form.
    std::optional<std::size_t> occurrence;
    // The stored form (StoredForm) of the record at the place the window named; none when there is none.
    std::optional<engine::RecordBytes> formAtPlace;
    // The record of `occurrence`, as read; none when there is none.
    std::optional<engine::UnitRecord> unit;
};
// Reads the unit file once, record by record; the unit is named by its tag (as the unit file holds it, see
// engine::StoredUnitTag; a tag of blanks names none), `occurrence` and `shownAs`.
ShownUnitPlace FindShownUnit(const engine::ProjectFiles& project, std::string_view unitTag,
                             std::size_t occurrence, const engine::RecordBytes& shownAs);
// The same for the tag of `unit` as the unit file would hold it.
ShownUnitPlace FindShownUnit(const engine::ProjectFiles& project, const engine::UnitRecord& unit,
                             std::size_t occurrence, const engine::RecordBytes& shownAs);

// What a unit named by a list (engine::ListedUnit) is in the unit file now.
enum class ListedUnitState {
    Found, // `unit` is it, the `occurrence`-th of the `unitsOfTag` records of its tag
    NoTag, // the list names a unit whose tag is all blanks, which cannot be opened or edited
    Gone,  // no record carries the tag any more
    // one of several units of its tag when listed, none of which is that unit any more; or a unit whose tag
    // was its own when listed and is no longer
    SharedTagChanged,
};
struct ListedUnitFound {
    ListedUnitState state = ListedUnitState::Gone;
    engine::UnitRecord unit;
    std::size_t occurrence = 1;
    std::size_t unitsOfTag = 0;
};
// A unit whose tag was its own when listed is the record of its place, whatever another copy of the
// program changed of it, while the tag is still its own; one of several is found by the digest of the
// record it was listed from, as FindShownUnit finds a unit by its stored form: wherever another copy's
// deletions moved it among the records of its tag.
ListedUnitFound FindListedUnit(const engine::ProjectFiles& project, const engine::ListedUnit& listed);

// The refusal messages of the store.
inline constexpr const char* kDuplicateTagMessage =
    "Unit Tag already exists. Please provide a unique Unit Tag within the project";
std::string RecordGoneMessage(const engine::UnitRecord& unit);
// The question of ChangedMeanwhile, naming the unit's tag; it names no other copy of the program, which the
// store cannot know made the change.
std::string ChangedMeanwhileMessage(const engine::UnitRecord& unit);
// What a list of units (the explorer's, a unit window's) says when the unit chosen in it is no longer in the
// unit file (another copy of the program deleted it): "The unit "<tag>" is no longer in the project
// "<project>"; it is taken off the list.", the tag and the project as shown.
std::string TakenOffListMessage(std::string_view unitTag, std::string_view projectName);
// Why the unit's tag or identification cannot be stored (naming the characters), or "" when both can.
std::string UnstorableTextMessage(const engine::UnitRecord& unit);
// What the engineer is told when `unitsOfTag` units carry the tag of the unit an Edit or a Delete concerns,
// the `occurrence`-th of them, which alone is `done` ("changed", "deleted"): "2 units of this project carry
// the Unit Tag FCU-1: the second of them in the list of units is deleted; the other stays as it is." ""
// when the tag is the unit's own (`unitsOfTag` 1 or less).
std::string SharedTagMessage(const engine::UnitRecord& unit, std::size_t occurrence, std::size_t unitsOfTag,
                             std::string_view done);
// What the engineer is told when the unit shown, one of several units of its tag, is no longer among them as
// shown (another copy of the program changed or deleted it): "The units of the Unit Tag FCU-1 were changed
// since this one was shown; " and what was not done, with what to do (`refused`), and a full stop.
std::string SharedTagChangedMessage(const engine::UnitRecord& unit, std::string_view refused);
// What a list says when the unit chosen in it, one of several units of its tag when it was read, is none of
// them any more: as SharedTagChangedMessage, "since the list was read", the unit not opened.
std::string ListedUnitChangedMessage(std::string_view unitTag);
// What a list or an Edit or Delete of a unit whose tag is all blanks (an older file may hold one) says.
inline constexpr const char* kNoTagMessage =
    "This unit has no Unit Tag: a unit without a Unit Tag cannot be opened, edited or deleted.";

// What a deletion leaves to show: record 1 of the new unit file (an empty record when none is left), or,
// when that could not be read, none and the message that says the unit is deleted all the same. Or, when
// the unit shown was no longer the record of its place (`changedMeanwhile`), nothing deleted and the message
// that says so.
struct UnitDeletion {
    std::optional<engine::UnitRecord> next;
    std::string notice; // "" when record 1 was read
    bool changedMeanwhile = false;
};

// Deletes the `occurrence`-th record of the unit's tag (engine::TagOccurrences), and the records never
// written, through the safe rewrite, then reads record 1 of the new unit file, the unit to show next. A unit
// file that ends in a cut-off record is refused (engine::CutOffUnitFile) and left as it was; a failed rewrite
// ("Unit Tag <tag> was not deleted. " and why; so are a lock not had and a project whose header file is gone)
// is thrown with the file as it was. Runs under the project's lock, as StoreUnit does. Given `shownAs`, the
// stored form (StoredForm) of the unit as the window shows it, the record is deleted only while it still
// has that form: where several units carry the tag, another copy of the program that deleted one of them
// meanwhile has moved the others, and the record of that place is then another unit, which stays.
UnitDeletion DeleteUnit(const engine::ProjectFiles& project, const engine::UnitRecord& unit,
                        std::size_t occurrence = 1,
                        const std::optional<engine::RecordBytes>& shownAs = std::nullopt);

// True when a record read from the unit file holds a unit: neither its tag nor its series begins with a
// zero byte.
bool HoldsUnit(const engine::UnitRecord& record);

// One row of the unit list fgSelect: S.No., Unit Tag, Location, Series, Range, Size., Type, Coil, AFR,
// Qty, Tot. MLP, and whether the unit counts in reports (drawn black; blue when not).
struct UnitListRow {
    std::array<std::string, 11> cells;
    bool selected = true;
    std::size_t occurrence = 1;      // which of the records of its tag the unit is (engine::TagOccurrences)
    engine::RecordDigest digest = 0; // of the bytes it was listed from
    bool tagShared = false;          // several records carry its tag: it is opened by its digest too
};

// The unit a row lists (as FindListedUnit finds it).
engine::ListedUnit ListedUnitOf(const UnitListRow& row);

// The list row of a record, numbered `serial`; none when the record holds no unit.
std::optional<UnitListRow> UnitListRowOf(const engine::UnitRecord& unit, std::size_t serial);

// The rows of the units of the project's unit file in file order, numbered from 1; records that hold no
// unit are passed over. The file is read record by record, not held whole.
std::vector<UnitListRow> UnitListRows(const engine::ProjectFiles& project);

// The row of `rows` (UnitListRows) that lists the unit `listed` names, found as FindListedUnit finds it in
// the unit file, but among the rows; none when no row lists it (another copy of the program changed or
// deleted it since it was listed, or the tag is no longer as it was, its own or shared).
std::optional<std::size_t> RowListing(const std::vector<UnitListRow>& rows, const engine::ListedUnit& listed);

} // namespace selvane::selection
