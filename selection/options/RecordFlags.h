#pragma once
// The option procedures the windows call on a unit record or on the project defaults: flags onto freshly
// filled lists, flags back from the ticks, and the conflict rules.

#include "engine/records/DefaultsRecord.h"
#include "engine/records/UnitRecord.h"
#include "selection/options/CheckList.h"
#include "selection/options/OptionConflicts.h"
#include "selection/options/OptionFlags.h"

#include <string>
#include <string_view>
#include <vector>

namespace selvane::selection {

template <typename Record> OptionFlags FlagsOf(const Record& record) {
    return {record.Opt, record.sq};
}
template <typename Record> void StoreFlags(Record& record, const OptionFlags& flags) {
    record.Opt = flags.opt;
    record.sq = flags.sq;
}

// The project defaults onto the lists the project window or a unit window has just filled. A set flag
// whose item the list lacks is cleared in `defaults`; its item's text is returned. `regionCode` is
// RegionCode.
std::vector<std::string> SelectDefaultOptions(CheckList& options, engine::DefaultsRecord& defaults,
                                              std::string_view regionCode);
std::vector<std::string> SelectDefaultSQs(CheckList& specialRequests, engine::DefaultsRecord& defaults,
                                          std::string_view regionCode);

// The stored defaults' choices on the project window's lists while their supply is one the region does not
// offer: their items ticked, those the lists lack added ticked (ShowFlagsOnList); the flags stay.
void ShowDefaultOptions(CheckList& options, const engine::DefaultsRecord& defaults,
                        std::string_view regionCode);
void ShowDefaultSQs(CheckList& specialRequests, const engine::DefaultsRecord& defaults,
                    std::string_view regionCode);

// A unit's flags onto the lists refilled by Edit and Options.
void SelectUnitOptions(CheckList& options, engine::UnitRecord& unit, std::string_view regionCode);
void SelectUnitSQs(CheckList& specialRequests, engine::UnitRecord& unit, std::string_view regionCode);

// A stored unit's choices on the lists while it is only shown: its items ticked, those the lists lack added
// ticked (ShowFlagsOnList); the unit keeps its flags.
void ShowUnitOptions(CheckList& options, const engine::UnitRecord& unit, std::string_view regionCode);
void ShowUnitSQs(CheckList& specialRequests, const engine::UnitRecord& unit, std::string_view regionCode);

// A unit's flags onto the lists refilled after a change of power supply or range, for the `series` and
// `range` code the lists were filled for (the unit's own series may still be that of the unit shown before).
// A KRVE option flag stands for the item it was set for in the unit's range, which then becomes `range`, the
// flags named anew for it. Returns the new text of NotApplicableOptions / NotApplicableSQs: ", " and the
// name of each item no longer offered.
std::string ReapplyUnitOptions(CheckList& options, engine::UnitRecord& unit, std::string_view series,
                               std::string_view range, std::string_view regionCode);
std::string ReapplyUnitSQs(CheckList& specialRequests, engine::UnitRecord& unit, std::string_view series,
                           std::string_view range, std::string_view regionCode);

// The unit's option flags, named by its range, named anew for `range` (RenameOptionFlags), which becomes the
// unit's range: a KRVE item the range does not offer loses its flag.
void CarryUnitOptionsToRange(engine::UnitRecord& unit, std::string_view series, std::string_view range);

// The unit's flags from the ticks of the unit window's lists; `series` is the series box text as passed
// (compared exactly), KRVE reads the options by the unit's range.
void ReadOptionFlags(const CheckList& options, const CheckList& specialRequests, std::string_view series,
                     engine::UnitRecord& unit);

// The project defaults' flags from the ticks of the project window's lists, for the record's series; KRVE
// reads the options by the first two characters of the range box text `rangeText`.
void ReadDefaultFlags(const CheckList& options, const CheckList& specialRequests, std::string_view rangeText,
                      engine::DefaultsRecord& defaults);

// The conflict rules on a unit's flags (options frame of the unit windows) and on the project defaults
// (project window), each with its window's texts and icons.
ConflictCheck CheckOptionConflicts(const engine::UnitRecord& unit, std::string_view series);
ConflictCheck CheckDefaultConflicts(const engine::DefaultsRecord& defaults, std::string_view series);

} // namespace selvane::selection
