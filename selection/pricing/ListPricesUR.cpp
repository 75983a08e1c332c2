#include "platform/runtime/Text.h"
#include "selection/ProductDatabase.h"
#include "selection/options/Series.h"
#include "selection/pricing/ItemPrices.h"
#include "selection/pricing/ListPrices.h"
#include "selection/pricing/ModelPrice.h"
#include "selection/pricing/PriceText.h"
#include "selection/pricing/TempConnection.h"

namespace selvane::selection {

ListPrices ComputeListPricesUR(const PricedUnit& unit, const PriceChoices& choices, db::Connection& connTemp,
                               const std::filesystem::path& programFolder, PriceMessages& messages) {
    ListPrices prices;
    db::Connection connection;
    db::OpenConnection(connection, ProductDatabasePath(programFolder));
    // One read of the price tables for the whole unit; the tables of the units priced before answer again
    // while the database is unchanged.
    const db::ReadTransaction reading(connection);

    prices.unitMLP = PriceText(
        ModelPrice(connection, kModelTable, unit, choices.typeCode, choices.rangeCode, choices.hz, messages));

    // KRVE options are read through the window's own connection.
    const bool krve = SeriesFromCode(rt::Trim(unit.series)) == Series::KRVE;
    if (krve) {
        NewTempConnection(connTemp, programFolder);
    }
    PriceItems(PriceBook::RegionsUR, connection, krve ? connTemp : connection, unit, choices.options,
               choices.specialRequests, messages, prices);
    if (krve) {
        connTemp.Close();
    }
    return prices;
}

} // namespace selvane::selection
