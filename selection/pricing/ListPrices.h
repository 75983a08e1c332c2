#pragma once
// The list prices of a unit for the installation's region: the model, the sum of its ticked options and the
// sum of its ticked special requests, as the price texts of UnitMLP, OptMLP and SQMlp.

#include "platform/db/Database.h"
#include "selection/pricing/PriceMessages.h"
#include "selection/pricing/PricingTypes.h"

#include <filesystem>

namespace selvane::selection {

// Regions U and R: the model from Models, then the ticked options and special requests from opt and sqs
// (PriceItems). KRVE options are priced by size name through the window's own connection `connTemp`
// (replaced by NewTempConnection and closed afterwards). A ticked QBRA copper fin makes UnitMLP and SQMlp
// "SQ". Returns the running totals of what was priced.
ListPrices ComputeListPricesUR(const PricedUnit& unit, const PriceChoices& choices, db::Connection& connTemp,
                               const std::filesystem::path& programFolder, PriceMessages& messages);

// Region E, from ModelsEU, optEU and sqsEU: the model price of the unit's series, type, range, coil rows and
// frequency, then the ticked options and special requests (PriceItems). Returns the running totals of what
// was priced.
ListPrices ComputeListPricesEU(const PricedUnit& unit, const PriceChoices& choices,
                               const std::filesystem::path& programFolder, PriceMessages& messages);

} // namespace selvane::selection
