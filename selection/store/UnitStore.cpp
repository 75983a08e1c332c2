#include "selection/store/UnitStore.h"

#include "engine/records/CutOffRecord.h"
#include "engine/records/ProjectFileAccess.h"
#include "engine/records/ProjectLock.h"
#include "engine/records/StorableText.h"
#include "engine/records/UnitFileOperations.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"
#include "selection/FixedText.h"
#include "selection/pricing/UnitPricing.h"
#include "selection/store/StoredForm.h"

#include <array>
#include <optional>
#include <utility>

namespace selvane::selection {

namespace {

// The header is written only when its date changes: storing unit after unit on one day writes it once.
// Under the project's lock, which the store holds.
void StampRevisionDate(const engine::ProjectFiles& project, double today) {
    engine::ProjectRecord header = engine::ReadProjectRecord(project).record;
    if (header.RevisionDate == today) {
        return;
    }
    header.RevisionDate = today;
    engine::WriteRecord(engine::HeaderFile(project), 1, header);
}

// The air flow at the unit's own speed; no value for a speed the unit does not name.
std::string SpeedAirFlow(const engine::UnitRecord& unit) {
    const std::string speed = engine::TextAsShown(unit.Speed);
    if (speed == "High") {
        return rt::CStr(unit.CoolHigh.AFR);
    }
    if (speed == "Medium" || speed == "mid") {
        return rt::CStr(unit.CoolMedium.AFR);
    }
    if (speed == "Low") {
        return rt::CStr(unit.CoolLow.AFR);
    }
    return {};
}

// "first" to "tenth", then "11th" and on.
std::string Ordinal(std::size_t n) {
    constexpr std::array<const char*, 10> kWords = {"first", "second",  "third",  "fourth", "fifth",
                                                    "sixth", "seventh", "eighth", "ninth",  "tenth"};
    if (n >= 1 && n <= kWords.size()) {
        return kWords[n - 1];
    }
    const std::size_t lastTwo = n % 100;
    const char* suffix = lastTwo >= 11 && lastTwo <= 13 ? "th"
                         : n % 10 == 1                  ? "st"
                         : n % 10 == 2                  ? "nd"
                         : n % 10 == 3                  ? "rd"
                                                        : "th";
    return std::to_string(n) + suffix;
}

// The tag of a unit as the unit file holds it (cut to its width).
std::string TagAsStored(const engine::UnitRecord& unit) {
    return engine::StoredUnitTag(engine::EncodeRecord(unit));
}

// "The units of the Unit Tag <tag> were changed since <since>; <refused>."
std::string UnitsOfTagChangedMessage(std::string_view unitTag, std::string_view since,
                                     std::string_view refused) {
    return "The units of the Unit Tag " + engine::TextAsShown(unitTag) + " were changed since " +
           std::string(since) + "; " + std::string(refused) + ".";
}

std::string NotSavedPrefix(const engine::UnitRecord& unit) {
    return "Unit Tag " + engine::TextAsShown(unit.unitTag) + " was not saved. ";
}

} // namespace

StoreResult StoreUnit(const engine::ProjectFiles& project, const engine::UnitRecord& unit,
                      std::string_view editMode, double today,
                      const std::optional<engine::RecordBytes>& beganFrom, std::size_t occurrence,
                      bool tagShared) {
    if (std::string message = UnstorableTextMessage(unit); !message.empty()) {
        return {StoreOutcome::Unstorable, std::move(message)};
    }
    // From the duplicate check to the revision date no other copy of the program changes the project.
    std::optional<engine::ProjectLock> lock;
    std::size_t unitsOfTag = 1;
    std::size_t place = occurrence; // "Edit": which record of the tag is written over
    try {
        lock.emplace(project);
        if (editMode == "Add") {
            // Compared as stored: two tags differing only beyond the tag's width are the same tag there.
            if (engine::UnitFileHoldsTag(project, TagAsStored(unit))) {
                return {StoreOutcome::DuplicateTag, kDuplicateTagMessage};
            }
            engine::AppendUnitRecord(project, unit);
        } else {
            // A rewrite copies whole records only: a cut-off record is refused before anything is written.
            engine::RefuseCutOffUnitFile(project, "the unit was not saved");
            if (beganFrom) {
                ShownUnitPlace found = FindShownUnit(project, unit, occurrence, *beganFrom);
                if (tagShared || occurrence > 1 || found.unitsOfTag > 1) {
                    // The record of its place may be another unit of the tag: never one to save over.
                    if (found.unitsOfTag == 0) {
                        return {StoreOutcome::RecordGone, RecordGoneMessage(unit)};
                    }
                    if (!found.occurrence) {
                        return {StoreOutcome::SharedTagChanged,
                                SharedTagChangedMessage(unit, "it was not saved. Please cancel the Edit and "
                                                              "open it again from the list")};
                    }
                    place = *found.occurrence;
                } else if (!found.formAtPlace) {
                    return {StoreOutcome::RecordGone, RecordGoneMessage(unit)};
                } else if (*found.formAtPlace != *beganFrom) {
                    return {StoreOutcome::ChangedMeanwhile, ChangedMeanwhileMessage(unit),
                            std::move(*found.formAtPlace)};
                }
            }
            unitsOfTag = engine::ReplaceUnitRecord(project, unit, place).recordsMatched;
            if (unitsOfTag < place) {
                return {StoreOutcome::RecordGone, RecordGoneMessage(unit)};
            }
        }
    } catch (const engine::CutOffUnitFile& cutOff) {
        throw engine::CutOffUnitFile(NotSavedPrefix(unit) + cutOff.what(), cutOff.CutOffBytes());
    } catch (const engine::AppendNotUndone& error) {
        throw engine::AppendNotUndone("Unit Tag " + engine::TextAsShown(unit.unitTag) +
                                      " could not be saved safely. " + error.what());
    } catch (const engine::RecordFileError& error) {
        throw engine::RecordFileError(NotSavedPrefix(unit) + error.what());
    }
    StoreResult stored{StoreOutcome::Stored, {}, {}, unitsOfTag, place};
    // As a list read now names it: a unit of a shared tag by the bytes just written, what the list reads.
    stored.listed = {TagAsStored(unit), place,
                     unitsOfTag > 1 ? std::optional(engine::DigestOf(engine::EncodeRecord(unit)))
                                    : std::nullopt};
    try {
        StampRevisionDate(project, today);
    } catch (const engine::RecordFileError& error) {
        stored.outcome = StoreOutcome::StoredUndated;
        stored.message = "Unit Tag " + engine::TextAsShown(unit.unitTag) +
                         " is saved, but the project's revision date was not changed. " + error.what();
    }
    return stored;
}

std::string RecordGoneMessage(const engine::UnitRecord& unit) {
    return "Unit Tag " + engine::TextAsShown(unit.unitTag) +
           " is no longer in the project (it was deleted meanwhile); the unit was not saved.";
}

std::string ChangedMeanwhileMessage(const engine::UnitRecord& unit) {
    return "Unit Tag " + engine::TextAsShown(unit.unitTag) +
           " was changed since the Edit began. Save over that change?\r\n"
           "Yes replaces it by the unit shown; No saves nothing and keeps the unit shown in Edit.";
}

std::string TakenOffListMessage(std::string_view unitTag, std::string_view projectName) {
    return "The unit \"" + engine::TextAsShown(unitTag) + "\" is no longer in the project \"" +
           rt::Trim(projectName) + "\"; it is taken off the list.";
}

std::string UnstorableTextMessage(const engine::UnitRecord& unit) {
    const std::pair<const char*, const std::string*> texts[] = {{"Unit Tag", &unit.unitTag},
                                                                {"Identification", &unit.Loc}};
    for (const auto& [caption, text] : texts) {
        if (const std::optional<std::string> refusal = engine::UnstorableText(caption, *text)) {
            return *refusal + "; the unit was not saved.";
        }
    }
    return {};
}

std::string SharedTagMessage(const engine::UnitRecord& unit, std::size_t occurrence, std::size_t unitsOfTag,
                             std::string_view done) {
    if (unitsOfTag < 2) {
        return {};
    }
    const bool one = unitsOfTag == 2;
    return std::to_string(unitsOfTag) + " units of this project carry the Unit Tag " +
           engine::TextAsShown(unit.unitTag) + ": the " + Ordinal(occurrence) +
           " of them in the list of units is " + std::string(done) +
           (one ? "; the other stays as it is." : "; the others stay as they are.");
}

namespace {

// Of the records of a tag, offered in their order, the one that is the unit sought nearest the place named:
// that place when it is one, else the nearest before it (deleting earlier units of the tag moves a unit
// forward), else the first after it.
class NearestPlace {
public:
    explicit NearestPlace(std::size_t named) : named_(named) {}
    // The `at`-th record of the tag is the unit sought: true when it is the nearest so far.
    bool Offer(std::size_t at) {
        if (at > named_ && best_) {
            return false;
        }
        best_ = at;
        return true;
    }
    std::optional<std::size_t> Best() const { return best_; }

private:
    std::size_t named_;
    std::optional<std::size_t> best_;
};

// Reads the unit file once, record by record, for the records whose tag as shown is `unitTag` (none when it
// is empty: a tag of blanks names no unit, as FindUnitOfTag has it); `isIt(bytes, at)` tells whether the
// `at`-th of them is the unit sought, and the nearest (NearestPlace) is decoded.
template <typename IsIt>
ShownUnitPlace FindNearestOfTag(const engine::ProjectFiles& project, std::string_view unitTag,
                                std::size_t occurrence, const IsIt& isIt) {
    const std::string tag = engine::TextAsShown(unitTag);
    ShownUnitPlace place;
    if (tag.empty()) {
        return place;
    }
    NearestPlace nearest(occurrence);
    engine::UnitsFile(project).ForEachRecord([&](std::string_view bytes) {
        if (engine::StoredUnitTag(bytes) != tag) {
            return;
        }
        const std::size_t at = ++place.unitsOfTag;
        if (isIt(bytes, at) && nearest.Offer(at)) {
            place.unit = engine::DecodeRecord<engine::UnitRecord>(bytes);
        }
    });
    place.occurrence = nearest.Best();
    return place;
}

} // namespace

ShownUnitPlace FindShownUnit(const engine::ProjectFiles& project, std::string_view unitTag,
                             std::size_t occurrence, const engine::RecordBytes& shownAs) {
    std::optional<engine::RecordBytes> formAtPlace;
    ShownUnitPlace place =
        FindNearestOfTag(project, unitTag, occurrence, [&](std::string_view bytes, std::size_t at) {
            engine::RecordBytes form = StoredForm(engine::DecodeRecord<engine::UnitRecord>(bytes));
            const bool isIt = form == shownAs;
            if (at == occurrence) {
                formAtPlace = std::move(form);
            }
            return isIt;
        });
    place.formAtPlace = std::move(formAtPlace);
    return place;
}

ShownUnitPlace FindShownUnit(const engine::ProjectFiles& project, const engine::UnitRecord& unit,
                             std::size_t occurrence, const engine::RecordBytes& shownAs) {
    return FindShownUnit(project, TagAsStored(unit), occurrence, shownAs);
}

ListedUnitFound FindListedUnit(const engine::ProjectFiles& project, const engine::ListedUnit& listed) {
    if (engine::TextAsShown(listed.tag).empty()) {
        return {ListedUnitState::NoTag, {}, 1, 0};
    }
    if (!listed.listedAs) {
        std::optional<engine::UnitOfTag> found =
            engine::FindUnitOfTag(project, listed.tag, listed.occurrence);
        if (!found) {
            return {ListedUnitState::Gone, {}, 1, 0};
        }
        if (found->unitsOfTag > 1) {
            // Its tag was its own when listed: which of the records of the tag it is, nothing tells.
            return {ListedUnitState::SharedTagChanged, {}, listed.occurrence, found->unitsOfTag};
        }
        return {ListedUnitState::Found, std::move(found->record), listed.occurrence, found->unitsOfTag};
    }
    ShownUnitPlace place = FindNearestOfTag(project, listed.tag, listed.occurrence,
                                            [&listed](std::string_view bytes, std::size_t) {
                                                return engine::DigestOf(bytes) == *listed.listedAs;
                                            });
    if (place.unitsOfTag == 0) {
        return {ListedUnitState::Gone, {}, 1, 0};
    }
    if (!place.occurrence) {
        return {ListedUnitState::SharedTagChanged, {}, listed.occurrence, place.unitsOfTag};
    }
    return {ListedUnitState::Found, std::move(*place.unit), *place.occurrence, place.unitsOfTag};
}

std::optional<std::size_t> RowListing(const std::vector<UnitListRow>& rows,
                                      const engine::ListedUnit& listed) {
    const std::string tag = engine::TextAsShown(listed.tag);
    if (tag.empty()) {
        return std::nullopt;
    }
    NearestPlace nearest(listed.occurrence);
    std::optional<std::size_t> found;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // A unit listed as one whose tag is its own is the row of its tag while the tag is still its own.
        const bool isIt = listed.listedAs ? rows[row].digest == *listed.listedAs : !rows[row].tagShared;
        if (isIt && engine::TextAsShown(rows[row].cells[1]) == tag && nearest.Offer(rows[row].occurrence)) {
            found = row;
        }
    }
    return found;
}

std::string SharedTagChangedMessage(const engine::UnitRecord& unit, std::string_view refused) {
    return UnitsOfTagChangedMessage(unit.unitTag, "this one was shown", refused);
}

std::string ListedUnitChangedMessage(std::string_view unitTag) {
    return UnitsOfTagChangedMessage(unitTag, "the list was read",
                                    "it was not opened. Please choose it again from the list");
}

UnitDeletion DeleteUnit(const engine::ProjectFiles& project, const engine::UnitRecord& unit,
                        std::size_t occurrence, const std::optional<engine::RecordBytes>& shownAs) {
    std::optional<engine::ProjectLock> lock;
    try {
        lock.emplace(project);
        engine::RefuseCutOffUnitFile(project, "the unit was not deleted");
        if (shownAs && FindShownUnit(project, unit, occurrence, *shownAs).formAtPlace != shownAs) {
            return {std::nullopt,
                    SharedTagChangedMessage(unit, "it was not deleted. Please open it again from the list"),
                    true};
        }
        engine::CopyUnitsExceptCurrent(project, unit, occurrence);
    } catch (const engine::CutOffUnitFile&) {
        throw; // it says so, and the offer to set the cut-off record aside follows
    } catch (const engine::RecordFileError& error) {
        throw engine::RecordFileError("Unit Tag " + engine::TextAsShown(unit.unitTag) + " was not deleted. " +
                                      error.what());
    }
    try {
        return {engine::ReadRecord<engine::UnitRecord>(engine::UnitsFile(project), 1), {}};
    } catch (const engine::RecordFileError& error) {
        return {std::nullopt,
                "Unit Tag " + engine::TextAsShown(unit.unitTag) +
                    " is deleted, but the unit to show next could not be read. " + error.what()};
    }
}

bool HoldsUnit(const engine::UnitRecord& record) {
    return !engine::StartsWithZeroByte(record.unitTag) && !engine::StartsWithZeroByte(record.series);
}

std::optional<UnitListRow> UnitListRowOf(const engine::UnitRecord& unit, std::size_t serial) {
    if (!HoldsUnit(unit)) {
        return std::nullopt;
    }
    UnitListRow row;
    const std::string type = engine::TextAsShown(unit.Type);
    row.cells = {std::to_string(serial),
                 ShownPadded(unit.unitTag, engine::UnitRecord::kUnitTagWidth),
                 ShownPadded(unit.Loc, engine::UnitRecord::kLocationWidth),
                 ShownPadded(unit.series, 5),
                 ShownPadded(unit.range, 2),
                 engine::TextAsShown(unit.model),
                 type == "Std"  ? "Standard"
                 : type == "DC" ? "District Cool"
                                : "",
                 engine::TextAsShown(unit.CoilType) == "CC" ? "Cooling Only" : "Cooling+Heating",
                 SpeedAirFlow(unit),
                 std::to_string(unit.qty),
                 ListPriceTotal(unit, "###00.00")};
    row.selected = static_cast<bool>(unit.Selected);
    return row;
}

engine::ListedUnit ListedUnitOf(const UnitListRow& row) {
    return {row.cells[1], row.occurrence, row.tagShared ? std::optional(row.digest) : std::nullopt};
}

std::vector<UnitListRow> UnitListRows(const engine::ProjectFiles& project) {
    std::vector<UnitListRow> rows;
    rows.reserve(engine::UnitsFile(project).RecordCount()); // a long list is not copied as it grows
    const engine::ListedUnitRecords listed =
        engine::ListUnitRecords(project, [&rows](const engine::UnitRecord& unit) {
            std::optional<UnitListRow> row = UnitListRowOf(unit, rows.size() + 1);
            if (row) {
                rows.push_back(std::move(*row));
            }
            return row.has_value();
        });
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].occurrence = listed.occurrences[i];
        rows[i].digest = listed.digests[i];
    }
    for (const std::size_t index : listed.sharedTagUnits) {
        rows[index].tagShared = true;
    }
    return rows;
}

} // namespace selvane::selection
