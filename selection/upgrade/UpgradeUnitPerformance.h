#pragma once
// The re-rating of a unit imported from an older project, with the current engineering data.

#include "engine/messages/Notifier.h"
#include "engine/records/UnitRecord.h"
#include "selection/rating/RatingData.h"
#include "selection/rating/RatingTypes.h"

namespace selvane::selection {

// The unit's own design conditions as a rating takes them: the cooling and heating coil conditions of its
// record (entering air, entering and leaving water, water flow, largest water pressure drop) and its
// altitude, in its captions; no filter counted against the fan.
RatingConditions StoredConditions(const engine::UnitRecord& unit);

// Rates a unit of range "CE", "VC" or "VE" again at its stored conditions, as the single-unit window rates a
// picked QBRA unit (RateFanCoil with FanCoilWindowOptions::ProjectUpgrade(): the cooling coil and the
// hot-water coil from their leaving water temperatures, the change-over run at the cooling water flow of
// each speed, whatever water-side basis the unit was selected on), into its cooling and heating
// blocks, fan power, sound and fan motor text. A speed that cannot be rated holds zeros and is named in the
// report. The fan motor text stays as imported when the fan motor table has no row for the size. A unit
// whose record holds a value the rating cannot take (not a number, or beyond a single-precision value:
// ESP, air flow, altitude, the coil conditions), or whose rating fails on a value (rt::RuntimeError), is not
// rated: its speed blocks and sound hold zeros and the report's one failure names the value or the failure.
RatingReport UpgradeUnitPerformance(RatingData& data, engine::Notifier& notifier, engine::UnitRecord& unit);

} // namespace selvane::selection
