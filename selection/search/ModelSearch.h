#pragma once
// The model search of the selection windows: every size of the chosen series and range rated at the
// design conditions, and the candidates inside the tolerance band listed for the grid fgModel with their
// list prices. Both windows run these two searches; SearchWindowInputs::window names the one difference.
//
// `data` is loaded once by the window (LoadRatingData) and serves every search and rating; `notifier`
// receives the fan look-up's "Please check the ESP.". Nothing of an earlier search or rating enters a
// search: the fin coating is the unit's own (none when no coating is chosen).

#include "engine/messages/Notifier.h"
#include "selection/rating/RatingData.h"
#include "selection/search/SearchTypes.h"

namespace selvane::selection {

// QBRA, QDRU and ZOLT: each size rated by the cooling coil calculation in its coil passes (3 and 4 rows
// for a cooling-only unit; "A", and "B" for a QDRU of Standard design, for a unit with heating). A pass is
// listed when its calculation succeeds and its value on the basis lies inside the band. A pass whose coil
// or fan rows are missing is skipped with its reason in SearchResult::passes.
SearchResult SearchModels(RatingData& data, engine::Notifier& notifier, const SearchRequest& request);

// KRVE: each size of the range (HW 03 to 08; CC 09 to 30; FM, CM 12 to 36) rated by the cooling coil
// calculation for the band test and by the catalogue (selection/rating/KrveCatalogue.h) for the figures
// shown. On the water-flow basis the catalogue is keyed by the water temperature difference at which the
// catalogue capacity and the given water flow balance. A size without geometry, fan or catalogue rows is
// skipped with its reason.
SearchResult SearchCatalogueModels(RatingData& data, engine::Notifier& notifier,
                                   const SearchRequest& request);

} // namespace selvane::selection
