/*
 * Connects the records with the list functions, which know only OptionFlags. Each changing call
 * copies the flags out of the record, lets the list function work on the copy and stores it back;
 * the Show calls and the conflict checks only read. A unit's range tells which item a KRVE option
 * flag stands for, so the flags and the range have to change together. After a change of range,
 * ReapplyUnitOptions therefore has to run before ReapplyUnitSQs, which overwrites the range
 * without renaming option flags.
 */
#include "selection/options/RecordFlags.h"

#include "platform/runtime/Text.h"
#include "selection/options/FlagReading.h"
#include "selection/options/PutFlagsOnLists.h"

namespace selvane::selection {

namespace {

// Serves both record types, which share the member names series, range, Opt and sq. The series is
// trimmed because SeriesFromCode compares exactly: "QBRA " would count as Series::Other.
template <typename Record>
std::vector<std::string> Select(CheckList& list, FlagKind kind, Record& record, std::string_view regionCode,
                                FlagLayout layout) {
    OptionFlags flags = FlagsOf(record);
    std::vector<std::string> cleared =
        SelectFlagsOnList(list, kind, rt::Trim(record.series), record.range, layout, regionCode, flags);
    StoreFlags(record, flags);
    return cleared;
}

// The flags are passed as a temporary copy and the record is const, so items added to the list
// leave no trace in the record.
template <typename Record>
void Show(CheckList& list, FlagKind kind, const Record& record, std::string_view regionCode,
          FlagLayout layout) {
    ShowFlagsOnList(list, kind, rt::Trim(record.series), record.range, layout, regionCode, FlagsOf(record));
}

// Takes the series from the caller but the old range from the unit: unit.range names the flags as
// they are stored, `range` the list as it is now filled.
std::string Reapply(CheckList& list, FlagKind kind, engine::UnitRecord& unit, std::string_view series,
                    std::string_view range, std::string_view regionCode) {
    OptionFlags flags = FlagsOf(unit);
    std::string notApplicable =
        ReapplyFlagsOnList(list, kind, rt::Trim(series), unit.range, range, regionCode, flags);
    // Stored even if the list was empty, since the option flags may have been renamed all the
    // same.
    StoreFlags(unit, flags);
    // Set only after the old range has been used above. A full range text is cut to its code: "HW
    // High Wall" is stored as "HW".
    unit.range = rt::Left(range, 2);
    return notApplicable;
}

} // namespace

std::vector<std::string> SelectDefaultOptions(CheckList& options, engine::DefaultsRecord& defaults,
                                              std::string_view regionCode) {
    return Select(options, FlagKind::Option, defaults, regionCode, FlagLayout::DefaultsRecord);
}

std::vector<std::string> SelectDefaultSQs(CheckList& specialRequests, engine::DefaultsRecord& defaults,
                                          std::string_view regionCode) {
    return Select(specialRequests, FlagKind::SpecialRequest, defaults, regionCode,
                  FlagLayout::DefaultsRecord);
}

void ShowDefaultOptions(CheckList& options, const engine::DefaultsRecord& defaults,
                        std::string_view regionCode) {
    Show(options, FlagKind::Option, defaults, regionCode, FlagLayout::DefaultsRecord);
}

void ShowDefaultSQs(CheckList& specialRequests, const engine::DefaultsRecord& defaults,
                    std::string_view regionCode) {
    Show(specialRequests, FlagKind::SpecialRequest, defaults, regionCode, FlagLayout::DefaultsRecord);
}

void SelectUnitOptions(CheckList& options, engine::UnitRecord& unit, std::string_view regionCode) {
    // The returned texts of cleared flags are dropped here; the clearing itself is already stored
    // in the unit.
    Select(options, FlagKind::Option, unit, regionCode, FlagLayout::UnitRecord);
}

void SelectUnitSQs(CheckList& specialRequests, engine::UnitRecord& unit, std::string_view regionCode) {
    Select(specialRequests, FlagKind::SpecialRequest, unit, regionCode, FlagLayout::UnitRecord);
}

void ShowUnitOptions(CheckList& options, const engine::UnitRecord& unit, std::string_view regionCode) {
    Show(options, FlagKind::Option, unit, regionCode, FlagLayout::UnitRecord);
}

void ShowUnitSQs(CheckList& specialRequests, const engine::UnitRecord& unit, std::string_view regionCode) {
    Show(specialRequests, FlagKind::SpecialRequest, unit, regionCode, FlagLayout::UnitRecord);
}

std::string ReapplyUnitOptions(CheckList& options, engine::UnitRecord& unit, std::string_view series,
                               std::string_view range, std::string_view regionCode) {
    return Reapply(options, FlagKind::Option, unit, series, range, regionCode);
}

std::string ReapplyUnitSQs(CheckList& specialRequests, engine::UnitRecord& unit, std::string_view series,
                           std::string_view range, std::string_view regionCode) {
    return Reapply(specialRequests, FlagKind::SpecialRequest, unit, series, range, regionCode);
}

// Does the renaming part of ReapplyUnitOptions without a list, so nothing is ticked or reported.
// The range is overwritten last because RenameOptionFlags needs the old one to interpret the
// flags.
void CarryUnitOptionsToRange(engine::UnitRecord& unit, std::string_view series, std::string_view range) {
    OptionFlags flags = FlagsOf(unit);
    RenameOptionFlags(SeriesFromCode(rt::Trim(series)), unit.range, range, flags);
    StoreFlags(unit, flags);
    unit.range = rt::Left(range, 2);
}

void ReadOptionFlags(const CheckList& options, const CheckList& specialRequests, std::string_view series,
                     engine::UnitRecord& unit) {
    // Starts from the stored flags, so a slot that ReadFlagsFromLists does not write goes back
    // unchanged.
    OptionFlags flags = FlagsOf(unit);
    ReadFlagsFromLists(options, specialRequests, series, unit.range, FlagLayout::UnitRecord, flags);
    StoreFlags(unit, flags);
}

// The range comes from the caller's text; defaults.range is neither read nor updated here.
void ReadDefaultFlags(const CheckList& options, const CheckList& specialRequests, std::string_view rangeText,
                      engine::DefaultsRecord& defaults) {
    OptionFlags flags = FlagsOf(defaults);
    ReadFlagsFromLists(options, specialRequests, defaults.series, rangeText, FlagLayout::DefaultsRecord,
                       flags);
    StoreFlags(defaults, flags);
}

ConflictCheck CheckOptionConflicts(const engine::UnitRecord& unit, std::string_view series) {
    // Passing OptionFlags and a variant selects the three-argument overload of OptionConflicts.h,
    // so this is no recursion.
    return CheckOptionConflicts(FlagsOf(unit), series, ConflictVariant::UnitWindow);
}

ConflictCheck CheckDefaultConflicts(const engine::DefaultsRecord& defaults, std::string_view series) {
    return CheckOptionConflicts(FlagsOf(defaults), series, ConflictVariant::ProjectWindow);
}

} // namespace selvane::selection
