#pragma once
// New list prices for a unit imported from an older project: the model, options and special-request prices
// of the current product database, in the unit record's price texts.

#include "engine/records/UnitRecord.h"
#include "platform/db/Database.h"

#include <string>
#include <string_view>
#include <vector>

namespace selvane::selection {

// Prices `unit` (read: Type, ps, range, rows, CoilType, model, series and its option and special-request
// flags; written: UnitMLP, OptMLP and SQMlp; the coil rows stay as imported) as the unit windows of the
// installation's region price a unit whose lists have the items its flags stand for (FlaggedItems) ticked:
// - the model from the row of the region's model table (ModelsEU for "E", Models for any other code) that
//   the unit windows price: series, type ("ST" for "Std", "DC" for "DC"), range, coil rows and the supply
//   frequency, the price in the column of the unit's size;
// - "U", "R" and "E": the options and special requests by the region's rules and tables (PriceItems): each
//   series by its own items and its own rows, the 127 V supply of QBRA by the enclosure its options and
//   requests name, a copper fin priced on request making UnitMLP and SQMlp "SQ";
// - any other region ("G", "S", an empty or unknown one): options and special requests keep their prices.
// Returns what had no price (no row, no price for the size, a Null price), each counted as 0: "the model",
// "option F1", "special request "Heater"". What else the pricing has to tell (the QDRU copper fin of regions
// U and R, which is not priced) is added to `messages` when given.
std::vector<std::string> UpgradeUnitPrices(db::Connection& product, engine::UnitRecord& unit,
                                           std::string_view regionCode,
                                           std::vector<std::string>* messages = nullptr);

} // namespace selvane::selection
