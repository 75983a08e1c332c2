#include "selection/pricing/ItemPrices.h"

#include "platform/runtime/Text.h"
#include "selection/options/Series.h"
#include "selection/pricing/KrveOptionPrices.h"
#include "selection/pricing/MotorEnclosure.h"
#include "selection/pricing/OptionPrices.h"
#include "selection/pricing/PriceText.h"
#include "selection/pricing/SpecialRequestPrices.h"

#include <string>

namespace selvane::selection {

namespace {

// Regions U and R price the special requests of QBRA and QDRU only, region E those of every series.
bool PricesSpecialRequests(PriceBook book, Series series) {
    return book == PriceBook::RegionE || series == Series::QBRA || series == Series::QDRU;
}

} // namespace

void PriceItems(PriceBook book, db::Connection& connection, db::Connection& krveConnection,
                const PricedUnit& unit, const CheckList& options, const CheckList& specialRequests,
                PriceMessages& messages, ListPrices& prices, MissingPrices* missing) {
    const ItemTables tables = ItemTablesOf(book);
    const std::string seriesCode = rt::Trim(unit.series);
    const Series series = SeriesFromCode(seriesCode);
    RunningTotals totals;
    // The price tables hold the rows of every series, and a series reads its prices at its own positions:
    // the look-ups keep to the unit's series so that another series' row of the same code is never priced.
    db::Recordset rows;
    db::OpenRecordset(rows, connection, std::string("Select * From ") + tables.options + " where series = ?",
                      {db::Value(seriesCode)});
    float optionSum = 0.0F;
    if (series == Series::KRVE) {
        optionSum = PriceKrveOptions(krveConnection, tables.options, unit, options, &totals, missing);
    } else if (series != Series::Other) {
        optionSum = PriceOptions(rows, options, unit, book, &totals, missing);
    }
    prices.optMLP = PriceText(optionSum);

    db::OpenRecordset(rows, connection,
                      std::string("Select * From ") + tables.specialRequests + " where series = ?",
                      {db::Value(seriesCode)});
    SqPricing sqs;
    if (PricesSpecialRequests(book, series)) {
        sqs = PriceSpecialRequests(rows, specialRequests, unit, book,
                                   LowVoltageEnclosure(book, unit, options, specialRequests), messages,
                                   &totals, missing);
    }
    if (sqs.onRequest) {
        prices.unitMLP = kPriceOnRequest;
        prices.sqMLP = kPriceOnRequest;
    } else {
        prices.sqMLP = PriceText(sqs.sum);
    }
    prices.totals = totals;
}

} // namespace selvane::selection
