#pragma once
// What a stored unit puts into the input panel and the candidate grid when it is shown (ShowUnit), and what
// a picked unit shows in row 2 of the grid.

#include "engine/records/UnitRecord.h"
#include "selection/panel/DefaultsPanel.h"
#include "selection/panel/UnitWindowVariant.h"
#include "selection/search/SearchTypes.h"

#include <string>
#include <vector>

namespace selvane::selection {

// The speed block of the unit's speed ("High", "Medium" or "mid", "Low"; the cooling list also takes "high",
// "low"), cooling or heating; nothing for any other speed text.
const engine::SpeedPerformance* SpeedBlock(const engine::UnitRecord& unit, bool heating);
engine::SpeedPerformance* SpeedBlock(engine::UnitRecord& unit, bool heating);

// The assignments of a stored unit to the panel in the order ShowUnit makes them. The single-unit window
// first empties the tolerance and location boxes and ends with the change-over box; a KRVE power supply is
// an entry there ("220V/1P/50 Hz." and "220/240 50 Hz." entry 0, anything else 1). The range is chosen by its
// code in both windows, a KRVE one too; the speed "mid" shows as "Medium". The tag and the identification
// show as typed (TextAsShown), not padded to their widths, so that keys typed into them are added.
std::vector<PanelAssignment> ShowUnitAssignments(const engine::UnitRecord& unit,
                                                 const UnitWindowVariant& variant);

// The captions ShowUnit writes: lblAlt, lblAFR, lblCWFR, lblESP, lblCWPD, lblCEAT, lblCTC (the others keep
// theirs).
PanelCaptions ShownUnitCaptions(const engine::UnitCaptions& captions);

// Row 2 of the grid for a picked or shown unit: "1", the size, the rows, the figures of the speed block as
// plain numbers (nothing for a speed without block) and the unit price formatted "##,#00.00".
GridRow UnitRow(const engine::UnitRecord& unit);

// A price text formatted "##,#00.00"; a text that is no number ("SQ") as it stands.
std::string PriceCell(const std::string& price);

} // namespace selvane::selection
