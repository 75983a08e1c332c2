#include "platform/runtime/Text.h"
#include "selection/ProductDatabase.h"
#include "selection/options/Series.h"
#include "selection/pricing/KrveOptionPrices.h"
#include "selection/pricing/ListPrices.h"
#include "selection/pricing/ModelPrice.h"
#include "selection/pricing/OptionPrices.h"
#include "selection/pricing/PriceText.h"
#include "selection/pricing/SpecialRequestPrices.h"
#include "selection/pricing/TempConnection.h"

namespace selvane::selection {

ListPrices ComputeListPricesUR(const PricedUnit& unit, const PriceChoices& choices, db::Connection& connTemp,
                               const std::filesystem::path& programFolder, PriceMessages& messages) {
    ListPrices prices;
    RunningTotals totals;
    db::Connection connection;
    db::OpenConnection(connection, ProductDatabasePath(programFolder));
    // One read of the price tables for the whole unit; the tables of the units priced before answer again
    // while the database is unchanged.
    const db::ReadTransaction reading(connection);

    prices.unitMLP = PriceText(
        ModelPrice(connection, kModelTable, unit, choices.typeCode, choices.rangeCode, choices.hz, messages));

    const Series series = SeriesFromCode(rt::Trim(unit.series));
    db::Recordset rows;
    db::OpenRecordset(rows, connection, "Select * From opt where series = ?",
                      {db::Value(rt::Trim(unit.series))});
    std::string enclosure = "IP20";
    float optionSum = 0.0F;
    if (series == Series::KRVE) {
        // KRVE options are read through the window's own connection.
        NewTempConnection(connTemp, programFolder);
        optionSum = PriceKrveOptions(connTemp, "opt", unit, choices.options, &totals);
        connTemp.Close();
    } else if (series != Series::Other) {
        optionSum = PriceOptions(rows, choices.options, unit, OptionBook::RegionsUR, enclosure, &totals);
    }
    prices.optMLP = PriceText(optionSum);

    db::OpenRecordset(rows, connection, "Select * From sqs where series = ?", {db::Value(unit.series)});
    SqPricing sqs;
    if (series == Series::QBRA || series == Series::QDRU) {
        sqs = PriceSpecialRequests(rows, choices.specialRequests, unit,
                                   series == Series::QBRA ? SqBook::QbraUR : SqBook::QdruUR, enclosure,
                                   messages, &totals);
    }
    prices.sqMLP = sqs.onRequest ? kPriceOnRequest : PriceText(sqs.sum);
    if (sqs.onRequest) {
        prices.unitMLP = kPriceOnRequest;
    }
    prices.totals = totals;
    return prices;
}

} // namespace selvane::selection
