#pragma once
// The chilled-water coil calculation of one coil pass of a size at one fan speed, as the candidate search
// rates it for its grid row and the rating of a picked unit rates it for each speed: one coil input at the
// design conditions, the pass's coil row, rows, fins and circuits, its fan look-up and air flow. Both run
// this one calculation, so a picked unit stores, at the speed of the search, the figures of its row.

#include "engine/coil/CoilRecords.h"
#include "engine/records/FanPoint.h"
#include "selection/options/Series.h"
#include "selection/rating/CoilGeometry.h"
#include "selection/rating/CoilPasses.h"
#include "selection/rating/RatingSteps.h"

#include <optional>
#include <string>
#include <string_view>

namespace selvane::selection {

// The coil input of `size` at the cooling design conditions of `rating`: BaseCoilInput at `speed` (the
// speed text as given, "mid" included), the entering air and water, the largest water pressure drop at
// that speed and the water side by the unit's cooling basis (CW.totcapopt).
engine::CoilInput DesignCoolingInput(const RatingContext& rating, std::string_view size,
                                     std::string_view speed);

struct CoolingPassResult {
    engine::CoilInput in;             // as the calculation left it
    engine::CoilResult out;           // the calculation's result; out.Error tells whether it rated
    engine::FanPoint fan;             // the pass's fan look-up at the speed (watts)
    std::string fanSpeed;             // the speed text as the fan look-up left it ("mid" for "Medium")
    std::optional<CoilGeometry> face; // the pass's coil row
    std::string failure;              // why no calculation ran (no coil row, no air flow); "" when it ran
    bool Calculated() const { return failure.empty(); }
};

// Rates `pass` of the size of `design` (DesignCoolingInput): the coil row of fcudc (District Cooling
// geometry) or fcustandard, the pass's rows, fins per inch and circuits, the fan data of the pass's fan
// rows and motor at the pass's ESP, for a QDRU cooling-only pass without aluminium filter the Fandata air
// flow at exactly the ESP when there is such a row, and the cooling calculation. Throws db::DbError when
// the fan tables lack a row.
CoolingPassResult RateCoolingPass(const RatingContext& rating, Series series, const CoilPass& pass,
                                  engine::CoilInput design);

} // namespace selvane::selection
