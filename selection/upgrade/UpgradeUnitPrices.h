#pragma once
// New list prices for a unit imported from an older project: the model, options and special-request prices
// of the current product database, in the unit record's price texts.

#include "engine/records/UnitRecord.h"
#include "platform/db/Database.h"

#include <string>
#include <string_view>
#include <vector>

namespace selvane::selection {

// Prices `unit` (read: Type, ps, range, rows, CoilType, model, series, Opt1 to Opt8, sq1 to sq16; written:
// UnitMLP, OptMLP and SQMlp; the coil rows stay as imported) by the installation's region:
// - "U" and "R": the model from `Models`, the options from `opt`, the special requests from the `sqs` rows
//   of the unit's series; a Blue Fin or Gold Fin by the coating row of the coil rows ("A" with a heating
//   coil), the 127 V supply by the row of the enclosure the options and requests before it name ("IP20",
//   "IP54", "IP23", "IP42"); a QBRA Inlet Duct Flange without the nylon filter (Opt2) at the fixed price
//   of the unit windows; a Copper Fin (sq3) puts "SQ" in UnitMLP and SQMlp and ends the step at once.
// - "E": the model from `ModelsEU`, the options from `optEU` and the special requests from `sqsEU` as the
//   unit windows of region E price the items the flags stand for (PriceItemsEU).
// - any other region ("G", "S", an empty or unknown one): the model from `Models`, the list price the
//   candidate grid shows there; options and special requests keep their prices.
// The model row is the one the unit windows price: series, type ("ST" for "Std", "DC" for "DC"), range,
// coil rows and the supply frequency. Returns what had no price (no row, no price for the size, a Null
// price), each counted as 0: "the model", "option F1", "special request "Heater"".
std::vector<std::string> UpgradeUnitPrices(db::Connection& product, engine::UnitRecord& unit,
                                           std::string_view regionCode);

} // namespace selvane::selection
