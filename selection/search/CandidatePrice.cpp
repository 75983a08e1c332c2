/*
 * Builds the key of a model price look-up from the window's texts and a row selector, and returns
 * the price found.
 */
#include "selection/search/CandidatePrice.h"

#include "platform/runtime/Text.h"
#include "selection/options/PowerSupply.h"
#include "selection/pricing/ModelPrice.h"

namespace selvane::selection {

double UnitListPrice(db::Connection& product, const SearchWindowInputs& window, std::string_view size,
                     int rows, PriceMessages& messages) {
    PricedUnit unit;
    unit.series = rt::Trim(window.seriesText);
    unit.model = rt::Trim(size);
    // The first two characters are the key, so "CB  Ceiling Concealed" is priced as "CB".
    unit.range = rt::Left(rt::Trim(window.rangeText), 2);
    // Rows "A" and "B" are the 3-row and 4-row cooling coils beside a heating row.
    const bool heatingRow = rows == kPriceRowA || rows == kPriceRowB;
    unit.coilType = heatingRow ? "HC" : "CC";
    // Selector A becomes 3 rows and B 4 rows under "HC", while a plain 3 stays 3 under "CC".
    unit.rows = rows == kPriceRowA ? 3 : rows == kPriceRowB ? 4 : rows;
    return ModelPrice(product, ModelPriceTable(window.regionCode), unit, UnitTypeCode(window.unitTypeText),
                      unit.range, SupplyFrequencyHz(window.powerSupplyText), messages);
}

} // namespace selvane::selection
