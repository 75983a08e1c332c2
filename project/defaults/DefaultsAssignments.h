#pragma once
// What the project defaults tab puts into its controls, in order, when it shows stored or initial defaults.
// Each assignment runs that control's change handling before the next one (the series change, for
// instance, refills the lists that the later assignments choose from).

#include "engine/records/DefaultsRecord.h"
#include "selection/panel/DefaultsPanel.h"

#include <vector>

namespace selvane::project {

using selection::PanelAssignment;

// True when the record names a unit system, that is when the project has stored defaults.
bool HasStoredDefaults(const engine::DefaultsRecord& record);

// LoadDefaultsPage with stored defaults: unit system, unit tag and identification, series, range (chosen by
// its code, for every series), unit type, supply, numbers and choices, basis, the coils and their water
// sides, and the unit lists but the temperature's (the conversion chose it).
std::vector<PanelAssignment> StoredDefaultsAssignments(const engine::DefaultsRecord& record);

// LoadDefaultsPage without stored defaults, after the series list was filled: the first item of the range,
// unit type, supply and inlet lists, "Medium" speed, the first coil type, unit type and hand, and the
// initial numbers (in international units).
std::vector<PanelAssignment> InitialDefaultsAssignments();

// ShowSeriesDefaults once the series change has refilled the lists; nothing when the record stores no unit
// type ("Std" or "DC"). The unit type shows "Standard" or "DC", the coil type "Cooling" or its second item.
std::vector<PanelAssignment> SeriesDefaultsAssignments(const engine::DefaultsRecord& record);

} // namespace selvane::project
