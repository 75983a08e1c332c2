#pragma once
// The list prices of a unit for the installation's region: the model, the sum of its ticked options and the
// sum of its ticked special requests, as the price texts of UnitMLP, OptMLP and SQMlp.

#include "platform/db/Database.h"
#include "selection/pricing/PriceMessages.h"
#include "selection/pricing/PricingTypes.h"

#include <filesystem>

namespace selvane::selection {

// Regions U and R, from Models, opt and sqs. KRVE options are priced by size name through the window's own
// connection `connTemp` (replaced by NewTempConnection and closed afterwards). A ticked QBRA copper fin makes
// UnitMLP and SQMlp "SQ". Returns the running totals of the single-unit window.
ListPrices ComputeListPricesUR(const PricedUnit& unit, const PriceChoices& choices, db::Connection& connTemp,
                               const std::filesystem::path& programFolder, PriceMessages& messages);

// Region E, single-unit window: the model price from ModelsEU into UnitMLP and "0" into SQMlp; OptMLP and the
// running totals are left as they are.
ListPrices ComputeModelPriceEU(const PricedUnit& unit, const PriceChoices& choices,
                               const std::filesystem::path& programFolder, PriceMessages& messages);

// Region E, multi-unit window: the model price as ComputeModelPriceEU, then the ticked options from optEU and
// the ticked special requests from sqsEU. A ticked copper fin makes UnitMLP and SQMlp "SQ" and ends the walk.
ListPrices ComputeListPricesEU(const PricedUnit& unit, const PriceChoices& choices,
                               const std::filesystem::path& programFolder, PriceMessages& messages);

} // namespace selvane::selection
