#include "platform/runtime/Text.h"
#include "selection/ProductDatabase.h"
#include "selection/pricing/ListPrices.h"
#include "selection/pricing/ModelPrice.h"
#include "selection/pricing/OptionPrices.h"
#include "selection/pricing/PriceText.h"
#include "selection/pricing/SpecialRequestPrices.h"

namespace selvane::selection {

ListPrices ComputeListPricesEU(const PricedUnit& unit, const PriceChoices& choices,
                               const std::filesystem::path& programFolder, PriceMessages& messages) {
    db::Connection connection;
    db::OpenConnection(connection, ProductDatabasePath(programFolder));
    ListPrices prices;
    RunningTotals totals;
    // ModelsEU keys its rows by frequency as Models does: a 60 Hz unit is priced from its 60 Hz row.
    prices.unitMLP = PriceText(ModelPrice(connection, kModelTableEU, unit, choices.typeCode,
                                          choices.rangeCode, choices.hz, messages));

    // The European option and special-request tables hold the rows of every series, and a series reads its
    // prices at its own positions: the look-ups keep to the unit's series so that another series' row of the
    // same code is never priced.
    db::Recordset rows;
    db::OpenRecordset(rows, connection, "Select * From optEU where series = ?",
                      {db::Value(rt::Trim(unit.series))});
    std::string enclosure = "IP23";
    prices.optMLP =
        PriceText(PriceOptions(rows, choices.options, unit, OptionBook::RegionE, enclosure, &totals));

    db::OpenRecordset(rows, connection, "Select * From sqsEU where series = ?",
                      {db::Value(rt::Trim(unit.series))});
    const SqPricing sqs = PriceSpecialRequests(rows, choices.specialRequests, unit, SqBook::RegionE,
                                               enclosure, messages, &totals);
    if (sqs.onRequest) {
        prices.unitMLP = kPriceOnRequest;
        prices.sqMLP = kPriceOnRequest;
    } else {
        prices.sqMLP = PriceText(sqs.sum);
    }
    prices.totals = totals;
    return prices;
}

} // namespace selvane::selection
