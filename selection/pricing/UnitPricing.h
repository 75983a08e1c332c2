#pragma once
// Pricing the unit record being edited: the list-price procedures of the unit windows, and the choice
// among them by the installation's region code that the pick of a candidate and the Update make.

#include "engine/records/UnitRecord.h"
#include "platform/db/Database.h"
#include "selection/pricing/PriceMessages.h"
#include "selection/pricing/PricingTypes.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace selvane::selection {

// The members of the unit record the pricing reads.
PricedUnit PricedUnitOf(const engine::UnitRecord& unit);

// Regions U and R: UnitMLP, OptMLP and SQMlp of the unit; returns the running totals of what was priced.
RunningTotals CalculateMLP(engine::UnitRecord& unit, const PriceChoices& choices, db::Connection& connTemp,
                           const std::filesystem::path& programFolder, PriceMessages& messages);

// Region E: UnitMLP, OptMLP and SQMlp of the unit from the region's own tables; returns the running totals.
RunningTotals CalculateMLPEU(engine::UnitRecord& unit, const PriceChoices& choices,
                             const std::filesystem::path& programFolder, PriceMessages& messages);

// The pricing by region code, the same in both unit windows: "U" and "R" CalculateMLP, "E" CalculateMLPEU;
// any other code prices nothing and the texts keep what they held. Returns the running totals when a
// pricing ran.
std::optional<RunningTotals> PriceUnitForRegion(engine::UnitRecord& unit, const PriceChoices& choices,
                                                std::string_view regionCode, db::Connection& connTemp,
                                                const std::filesystem::path& programFolder,
                                                PriceMessages& messages);

// The unit's total list price as the windows show it: the sum of the numbers in UnitMLP, OptMLP and SQMlp in
// `pattern`, or "SQ" when any of the three is a price on request (a sum without that part would read as
// the price).
std::string ListPriceTotal(const engine::UnitRecord& unit, const char* pattern);

// The M.L.P. caption of the unit windows: ListPriceTotal in the format "##,#00.00".
std::string UnitPriceCaption(const engine::UnitRecord& unit);

} // namespace selvane::selection
