#include "platform/runtime/Text.h"
#include "selection/ProductDatabase.h"
#include "selection/options/Series.h"
#include "selection/pricing/KrveOptionPrices.h"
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
    // ModelsEU keys its rows by frequency as Models does: a 60 Hz unit is priced from its 60 Hz row.
    prices.unitMLP = PriceText(ModelPrice(connection, kModelTableEU, unit, choices.typeCode,
                                          choices.rangeCode, choices.hz, messages));
    PriceItemsEU(connection, unit, choices.options, choices.specialRequests, messages, prices);
    return prices;
}

void PriceItemsEU(db::Connection& connection, const PricedUnit& unit, const CheckList& options,
                  const CheckList& specialRequests, PriceMessages& messages, ListPrices& prices,
                  MissingPrices* missing) {
    RunningTotals totals;
    // The European option and special-request tables hold the rows of every series, and a series reads its
    // prices at its own positions: the look-ups keep to the unit's series so that another series' row of the
    // same code is never priced.
    db::Recordset rows;
    db::OpenRecordset(rows, connection, "Select * From optEU where series = ?",
                      {db::Value(rt::Trim(unit.series))});
    std::string enclosure = "IP23";
    const float optionSum =
        SeriesFromCode(rt::Trim(unit.series)) == Series::KRVE
            ? PriceKrveOptions(connection, "optEU", unit, options, &totals, missing)
            : PriceOptions(rows, options, unit, OptionBook::RegionE, enclosure, &totals, missing);
    prices.optMLP = PriceText(optionSum);

    db::OpenRecordset(rows, connection, "Select * From sqsEU where series = ?",
                      {db::Value(rt::Trim(unit.series))});
    const SqPricing sqs = PriceSpecialRequests(rows, specialRequests, unit, SqBook::RegionE, enclosure,
                                               messages, &totals, missing);
    if (sqs.onRequest) {
        prices.unitMLP = kPriceOnRequest;
        prices.sqMLP = kPriceOnRequest;
    } else {
        prices.sqMLP = PriceText(sqs.sum);
    }
    prices.totals = totals;
}

} // namespace selvane::selection
