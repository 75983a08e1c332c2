#pragma once
// The unit-system conversion of the project defaults tab (the Click of cboUnit).

#include "engine/conversion/UnitConversion.h"
#include "project/defaults/DefaultsLists.h"
#include "project/defaults/DefaultsTab.h"

#include <optional>

namespace selvane::project {

// When the tab's unit system is "Imperial" or "International", converts every design-condition box from the
// unit its list shows into the unit of that system and rounds it: the cooling boxes and the heating boxes
// alike (each heating box from the list of its cooling twin, the unit its value is stored in), temperatures
// and altitude to 1 decimal, air flow to 0, ESP to 3, water flow to 2, pressure drops to 1, capacities to 0
// in Btuh and to 2 in kW. A box whose number is not above 0 (empty, 0, no number) means a value not given
// and keeps its text, so that it stays not given in the other system. The tolerances are percentages, the
// same in both systems, and keep their texts. Returns the captions the unit lists then take; nothing for
// another system text, which converts nothing.
std::optional<SystemCaptions> ConvertUnitSystem(DefaultsTab& tab, const engine::ConversionTable& table);

} // namespace selvane::project
