#pragma once
// The search a unit window runs at Execute and the rating of the candidate it picks: both take the same
// conditions, so the picked unit is rated as its grid row was.

#include "engine/records/UnitRecord.h"
#include "selection/panel/PanelSnapshot.h"
#include "selection/panel/UnitWindowVariant.h"
#include "selection/rating/RatingTypes.h"
#include "selection/search/SearchTypes.h"
#include "selection/store/FilterSetup.h"

#include <optional>
#include <string>

namespace selvane::selection {

// The search's view of the panel: tolerances, cooling conditions and altitude read by the boxes' leading
// numbers, the choice texts, the filter of Execute and the window's missing-price flag.
SearchWindowInputs SearchInputsOf(const PanelSnapshot& panel, const FilterSetup& filter,
                                  const UnitWindowVariant& variant, bool sqPriceWarned);

// The rating conditions of a pick: the cooling conditions and altitude the search ran with, the unit's
// heating conditions and the filter the search used.
RatingConditions PickConditions(const SearchWindowInputs& search, const SearchCoilState& coil,
                                const engine::UnitRecord& unit);

// One message naming the sizes skipped for missing table rows when nothing was listed; nothing otherwise.
std::optional<std::string> SkippedSizesMessage(const SearchResult& result);

// A pick starts from a clean rating: the speed blocks, fan point, fan power, fan motor and sound levels of
// the unit are cleared, so a unit that is not rated (ZOLT) never carries another unit's performance.
void ClearRatedBlocks(engine::UnitRecord& unit);

// ZOLT has no rating: the picked row's figures (grid columns 3 to 11, in the unit's captions) become the
// cooling block of the unit's speed. True when that block then holds an air flow.
bool TakeRowFigures(const GridRow& row, engine::UnitRecord& unit);

// Said once when a ZOLT unit is picked.
inline constexpr const char* kRowFiguresNote =
    "ZOLT units are not rated at their three speeds: the unit keeps the figures of the row picked, at the "
    "speed of the search.";

// One message naming every speed and pass a rating could not rate; nothing when it rated all.
std::optional<std::string> RatingFailuresMessage(const RatingReport& report);

} // namespace selvane::selection
