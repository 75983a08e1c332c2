#pragma once
// The KRVE catalogue rating at a given water flow. The catalogue is keyed by the water temperature
// difference; on the water-flow basis that difference is the one at which the catalogue total capacity
// equals 500 x flow x difference (Btu/h, US gpm, °F), so that the water flow shown is the one given.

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

} // namespace selvane::selection
