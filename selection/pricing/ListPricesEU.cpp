#include "selection/ProductDatabase.h"
#include "selection/pricing/ItemPrices.h"
#include "selection/pricing/ListPrices.h"
#include "selection/pricing/ModelPrice.h"
#include "selection/pricing/PriceText.h"

namespace selvane::selection {

ListPrices ComputeListPricesEU(const PricedUnit& unit, const PriceChoices& choices,
                               const std::filesystem::path& programFolder, PriceMessages& messages) {
    db::Connection connection;
    db::OpenConnection(connection, ProductDatabasePath(programFolder));
    ListPrices prices;
    // ModelsEU keys its rows by frequency as Models does: a 60 Hz unit is priced from its 60 Hz row.
    prices.unitMLP = PriceText(ModelPrice(connection, kModelTableEU, unit, choices.typeCode,
                                          choices.rangeCode, choices.hz, messages));
    PriceItems(PriceBook::RegionE, connection, connection, unit, choices.options, choices.specialRequests,
               messages, prices);
    return prices;
}

} // namespace selvane::selection
