#include "selection/search/CandidatePrice.h"

#include "platform/runtime/Text.h"
#include "selection/options/PowerSupply.h"
#include "selection/options/Series.h"
#include "selection/pricing/ModelPrice.h"

#include <optional>

namespace selvane::selection {

double UnitListPrice(db::Connection& product, const SearchWindowInputs& window, std::string_view size,
                     int rows, PriceMessages& messages) {
    PricedUnit unit;
    unit.series = rt::Trim(window.seriesText);
    unit.model = rt::Trim(size);
    unit.range = rt::Left(rt::Trim(window.rangeText), 2);
    // Rows "A" and "B" are the 3-row and 4-row cooling coils beside a heating row.
    const bool heatingRow = rows == kPriceRowA || rows == kPriceRowB;
    unit.coilType = heatingRow ? "HC" : "CC";
    unit.rows = rows == kPriceRowA ? 3 : rows == kPriceRowB ? 4 : rows;
    const bool krve = SeriesFromCode(unit.series) == Series::KRVE;
    const std::optional<int> hz =
        krve ? std::nullopt : std::optional<int>(SupplyFrequencyHz(window.powerSupplyText));
    return ModelPrice(product, "Models", unit, UnitTypeCode(window.unitTypeText), unit.range, hz, messages);
}

} // namespace selvane::selection
