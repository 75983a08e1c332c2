#pragma once
// What the project defaults put into a unit window's input panel (LoadProjectDefaults): the assignments to
// its controls in their order (each runs that control's change handling before the next one), the unit
// captions, the unit row of the candidate grid, and the members of the current unit.

#include "engine/records/DefaultsRecord.h"
#include "engine/records/UnitRecord.h"
#include "selection/panel/PanelAssignment.h"
#include "selection/panel/PanelSnapshot.h"
#include "selection/panel/UnitWindowVariant.h"
#include "selection/search/SearchTypes.h"

#include <string>
#include <string_view>
#include <vector>

namespace selvane::selection {

// True when the record names a unit system ("Imperial" or "International"); a record that does not is
// passed over and the panel stays as it is.
bool HasUnitSystem(const engine::DefaultsRecord& defaults);

// The assignments of the defaults to the panel, in the order the windows make them. Numbers show as the
// plain text of the stored value (point as decimal sign), tolerances as whole numbers. A basis or water side
// that names none of the buttons chooses none.
std::vector<PanelAssignment> DefaultsAssignments(const engine::DefaultsRecord& defaults,
                                                 const UnitWindowVariant& variant);

// The captions of the labels beside the inputs, from the record's captions (the temperature caption as
// stored, the others trimmed): lblAlt, lblAFR, lblCWFR and lblHWFR, lblESP, lblCWPD and lblHWPD, the four
// duty labels, the eight temperature labels.
PanelCaptions DefaultsCaptions(const engine::UnitCaptions& captions);

// Row 1 of the candidate grid: the captions as stored (blank-padded to their widths) behind the blanks of
// each column, "  #      " for the rows and "    US$" for the price; columns 0, 1 and 13 empty.
GridRow CaptionRow(const engine::UnitCaptions& captions);

// The members the defaults give the current unit: the unit system, per variant its series and the first
// option flags, with every special-request flag, and the range by which the option flags are named.
void CopyDefaultsToUnit(const engine::DefaultsRecord& defaults, const UnitWindowVariant& variant,
                        engine::UnitRecord& unit);

} // namespace selvane::selection
