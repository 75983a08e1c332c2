#pragma once
// Saving the project defaults: the checks of Set, the defaults record built from the tab, and what Set reads
// of the project's files.

#include "engine/conversion/UnitConversion.h"
#include "engine/records/DefaultsRecord.h"
#include "engine/records/ProjectFiles.h"
#include "project/defaults/DefaultsLimits.h"
#include "project/defaults/DefaultsTab.h"
#include "selection/Notice.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace selvane::project {

// A message box of the tab: text, icon and title ("" for the application title).
struct TabMessage {
    std::string text;
    selection::NoticeIcon icon = selection::NoticeIcon::None;
    std::string title;

    friend bool operator==(const TabMessage&, const TabMessage&) = default;
};

// What the checks of Set found, before the defaults are built.
struct SetCheck {
    enum class Focus { None, Series, Tolerance1, Tolerance2, UnitTag, Identification };

    std::vector<TabMessage> messages; // shown in this order
    bool passed = false;              // the defaults are built and saved
    Focus focus = Focus::None;
    std::optional<std::string> pressureDropText; // txtWPD takes the upper limit
    std::optional<std::string> wetBulbText;      // txtEWB takes the wet bulb at 50 %
};

// The checks of Set in their order: a series; the CE mark of QDRU (a warning); the water temperatures on the
// leaving-water basis; a maximum pressure drop not above 0 takes the upper limit; altitude, dry bulb, wet
// bulb, entering and leaving water temperature within their limits (a value equal to a limit passes, a value
// without limits is not checked; a wet bulb outside gives the 50 % value); both tolerances within the Integer
// range; a unit tag and identification the project files can store (engine::UnstorableText); the unit
// captions of the stored defaults (`unitsMatch`, UnitsMatchDefaults).
SetCheck CheckDefaultsForSet(const DefaultsTab& tab, const DefaultsLimits& limits,
                             const engine::ConversionTable& table, bool ceMarkTicked, bool unitsMatch);

// Fills the members of the defaults record from the tab (the flags aside): each number as its box shows it
// (the leading number, point as decimal sign, an empty box 0), the tolerances rounded to whole numbers with
// halves to the even neighbour; the unit tag and identification stay as stored while their boxes show them
// unchanged. Throws rt::OverflowError for a tolerance beyond the Integer range (Set refuses it before).
void BuildDefaultsRecord(const DefaultsTab& tab, engine::DefaultsRecord& record);

// True unless the first of records 1 to 4 of the defaults file whose air flow is above 0 names other unit
// captions (temperature, air flow, altitude, ESP, water flow, capacity, pressure drop) than the tab shows.
bool UnitsMatchDefaults(const engine::ProjectFiles& project, const DefaultsCaptions& captions);

// Set of the defaults. Under the project's lock, which it takes, writes `record` as record 1 of the defaults
// file unless the stored record 1 no longer has `beganFrom` as its stored form (selection::StoredForm):
// another copy of the program set the defaults since the tab showed them. Then nothing is written and the
// stored record's form is returned; given as `beganFrom`, it lets a save with the engineer's consent write
// over that change and no later one. Throws engine::RecordFileError as engine::WriteDefaultsRecord does.
std::optional<engine::RecordBytes> SaveDefaultsRecord(const engine::ProjectFiles& project,
                                                      const engine::DefaultsRecord& record,
                                                      const engine::RecordBytes& beganFrom);

// The question of defaults that were changed since the tab showed them (it names no other copy of the
// program, as the unit's and the header's questions name none).
std::string DefaultsChangedMessage(std::string_view projectName);

// True when the project's unit file holds a unit; a missing or emptied file holds none. Reading creates no
// file.
bool ProjectHoldsUnits(const engine::ProjectFiles& project);

// The series whose defaults Set writes: QBRA, QDRU, ZOLT and KRVE (trimmed).
bool IsDefaultsSeries(std::string_view series);

// The message of a successful Set: the record's series as stored (four characters) and " Default Data is
// saved. ".
std::string SavedMessage(const engine::DefaultsRecord& record);

} // namespace selvane::project
