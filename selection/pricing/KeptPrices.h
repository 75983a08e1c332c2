#pragma once
// The prices a unit holds where the installation's region prices no units (regions G and S): the pick and the
// Update price nothing there, so the prices a unit was stored with stay only while it is still the model,
// with the items, that they were prices of.

#include "engine/records/UnitRecord.h"
#include "selection/pricing/StoredItemsBook.h"

#include <optional>

namespace selvane::selection {

// True when `unit` is priced as `stored` was: the same series, size, coil type, range, rows, type and power
// supply (blanks around the texts do not count), and the same option and special-request flags.
bool PricedAlike(const StoredItems& unit, const StoredItems& stored);

// Where the region prices no units: `unit` holds the prices of `stored` (the unit as it was stored) while it
// is priced alike (PricedAlike); re-picked as another size, or with other items, and when there is no stored
// unit, it holds "0" for each, as a new unit is stored there.
void KeepPricesOfTheSameModel(engine::UnitRecord& unit, const std::optional<StoredItems>& stored);

} // namespace selvane::selection
