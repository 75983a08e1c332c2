#pragma once
// The unit-system conversion of the project defaults tab (the Click of cboUnit).

#include "engine/conversion/UnitConversion.h"
#include "project/defaults/DefaultsLists.h"
#include "project/defaults/DefaultsTab.h"

#include <optional>

namespace selvane::project {

// The heating boxes as they stood before a run of switches of the unit system that left them alone, in the
// units of the lists then shown (each heating box is stored in the unit of its cooling twin's list), and
// what the last switch showed of them.
struct HeatingBoxesOrigin {
    selection::CoilBoxes boxes;
    DefaultsCaptions captions;
    selection::CoilBoxes shown;
    DefaultsCaptions shownCaptions;
};

// When the tab's unit system is "Imperial" or "International", converts every design-condition box from the
// unit its list shows into the unit of that system and rounds it: temperatures and altitude to 1 decimal,
// air flow to 0, ESP to 3, water flow to 2, pressure drops to 1, capacities to 0 in Btuh and to 2 in kW. A
// box whose number is not above 0 (empty, 0, no number) means a value not given and keeps its text, so that
// it stays not given in the other system. The tolerances are percentages, the same in both systems, and
// keep their texts. The heating boxes, on a tab the engineer may never open, keep their values through
// switches there and back: while they and the lists still show what the last switch left (`heating`), they
// are converted from `heating`'s origin, and a box whose unit is its origin's shows its text as it stood;
// otherwise what they show becomes the origin. Returns the captions the unit lists then take; nothing for
// another system text, which converts nothing.
std::optional<SystemCaptions> ConvertUnitSystem(DefaultsTab& tab, const engine::ConversionTable& table,
                                                std::optional<HeatingBoxesOrigin>& heating);

} // namespace selvane::project
