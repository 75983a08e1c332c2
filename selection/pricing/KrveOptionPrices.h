#pragma once
// The KRVE options, priced by range and size: their rows in an option price table (opt in regions U and R,
// optEU in region E) carry the range, and the price of a size stands in the column named by its code.

#include "platform/db/Database.h"
#include "selection/options/CheckList.h"
#include "selection/pricing/PricingTypes.h"

#include <optional>
#include <string_view>

namespace selvane::selection {

// The option code of a KRVE item: "CF" for "Carbon Filter", "V2" for "2 Way Valve", "V3" for "3 Way Valve";
// none for any other text.
std::optional<std::string_view> KrveOptionCode(std::string_view text);

// The price of the KRVE option `code` in `table` for a unit of `range` (its first two characters) and size
// `model`: the column of the size in the first row of the code and range; none when there is no such row or
// price.
std::optional<float> KrveOptionPrice(db::Connection& connection, std::string_view table,
                                     std::string_view code, std::string_view range, std::string_view model);

// The sum of the prices in `table` of the ticked items of `options`, each priced by KrveOptionPrice for the
// unit's range and size. An item without a code is not priced; one without a price counts 0 and is named in
// `missing` when given. Each price is also added to `totals` when given.
float PriceKrveOptions(db::Connection& connection, std::string_view table, const PricedUnit& unit,
                       const CheckList& options, RunningTotals* totals, MissingPrices* missing = nullptr);

} // namespace selvane::selection
