#include "platform/runtime/Text.h"
#include "selection/ProductDatabase.h"
#include "selection/pricing/ListPrices.h"
#include "selection/pricing/ModelPrice.h"
#include "selection/pricing/OptionPrices.h"
#include "selection/pricing/PriceText.h"
#include "selection/pricing/SpecialRequestPrices.h"

namespace selvane::selection {

namespace {

// The model price of region E: the row of the unit's series, type, range and coil rows in ModelsEU (the
// frequency is not a key there).
std::string ModelPriceTextEU(db::Connection& connection, const PricedUnit& unit, const PriceChoices& choices,
                             PriceMessages& messages) {
    return PriceText(ModelPrice(connection, "ModelsEU", unit, choices.typeCode, choices.rangeCode,
                                std::nullopt, messages));
}

} // namespace

ListPrices ComputeModelPriceEU(const PricedUnit& unit, const PriceChoices& choices,
                               const std::filesystem::path& programFolder, PriceMessages& messages) {
    db::Connection connection;
    db::OpenConnection(connection, ProductDatabasePath(programFolder));
    ListPrices prices;
    prices.unitMLP = ModelPriceTextEU(connection, unit, choices, messages);
    prices.sqMLP = "0";
    return prices;
}

ListPrices ComputeListPricesEU(const PricedUnit& unit, const PriceChoices& choices,
                               const std::filesystem::path& programFolder, PriceMessages& messages) {
    db::Connection connection;
    db::OpenConnection(connection, ProductDatabasePath(programFolder));
    ListPrices prices;
    prices.unitMLP = ModelPriceTextEU(connection, unit, choices, messages);

    // The European option and special-request tables hold the rows of every series, and a series reads its
    // prices at its own positions: the look-ups keep to the unit's series so that another series' row of the
    // same code is never priced.
    db::Recordset rows;
    db::OpenRecordset(rows, connection, "Select * From optEU where series = ?",
                      {db::Value(rt::Trim(unit.series))});
    std::string enclosure = "IP23";
    prices.optMLP =
        PriceText(PriceOptions(rows, choices.options, unit, OptionBook::RegionE, enclosure, nullptr));

    db::OpenRecordset(rows, connection, "Select * From sqsEU where series = ?",
                      {db::Value(rt::Trim(unit.series))});
    const SqPricing sqs = PriceSpecialRequests(rows, choices.specialRequests, unit, SqBook::RegionE,
                                               enclosure, messages, nullptr);
    if (sqs.onRequest) {
        prices.unitMLP = kPriceOnRequest;
        prices.sqMLP = kPriceOnRequest;
    } else {
        prices.sqMLP = PriceText(sqs.sum);
    }
    return prices;
}

} // namespace selvane::selection
