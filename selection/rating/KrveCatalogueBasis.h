#pragma once
// The KRVE catalogue rating on the unit's water-side basis. The catalogue is keyed by the water temperature
// difference: on the leaving-water basis the difference to the leaving water given; on the water-flow
// basis the difference at which the catalogue total capacity equals 500 x flow x difference (Btu/h,
// US gpm, °F), so that the water flow shown is the one given. The candidate search and the rating of a
// picked unit both rate this way, so that the pick stores what the candidate row showed.

#include "engine/coil/CoilRecords.h"
#include "selection/rating/KrveCatalogue.h"

#include <vector>

namespace selvane::selection {

// Finds the difference to 0.1 °F by Newton steps from `startRiseF` (the coil calculation's rise; 10 °F when
// it lies outside the catalogue's steps 8 to 16 °F), halving once the balance is bracketed, at most 20
// catalogue ratings. Where the catalogue jumps at a step and no difference balances, the closer of the two
// neighbours 0.1 °F apart is taken. `input.lwtF` is set from the difference. Fails like the catalogue core,
// and when no water flow is given or no balance is found.
KrveCatalogueResult KrveCatalogueAtWaterFlow(db::Connection& product,
                                             const std::vector<CatalogueEnthalpyRow>& enthalpy,
                                             KrveCatalogueInput input, double flowUsgpm, double startRiseF,
                                             const KrveCatalogueOptions& options);

// The catalogue rating after the coil calculation `in` -> `out` of a size: the catalogue keys of `keys`
// (model, series code, speed code, high-speed air flow key), the water and air of `in`, the coil's leaving
// wet bulb as the fallback when the calculation rated (the catalogue figures stand whether it did or not).
// On the water-flow basis at in.FlowRate starting from the coil's rise, else keyed by in.LWT. When it
// succeeds the catalogue's figures replace the coil model's in `out`: air flow (in.AirFlow), capacities,
// water flow, water pressure drop, leaving air and the water temperatures (entering in.EWT; leaving in.LWT,
// or on the water-flow basis that of the catalogue's difference). Fails, besides the catalogue's own
// failures, when the catalogue's water pressure drop is above the largest in.MaxWPD.
KrveCatalogueResult KrveCatalogueAfterCoil(RatingData& data, KrveCatalogueInput keys,
                                           const engine::CoilInput& in, engine::CoilResult& out,
                                           bool waterFlowBasis, const KrveCatalogueOptions& options);

} // namespace selvane::selection
