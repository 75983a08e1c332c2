#include "platform/runtime/Text.h"
#include "selection/ProductDatabase.h"
#include "selection/options/Series.h"
#include "selection/pricing/ListPrices.h"
#include "selection/pricing/ModelPrice.h"
#include "selection/pricing/OptionPrices.h"
#include "selection/pricing/PriceText.h"
#include "selection/pricing/RunningTotal.h"
#include "selection/pricing/SpecialRequestPrices.h"
#include "selection/pricing/TempConnection.h"

#include "engine/prices/PriceCell.h"

namespace selvane::selection {

namespace {

std::optional<std::string_view> KrveOptionCode(std::string_view text) {
    if (text == "Carbon Filter") {
        return "CF";
    }
    if (text == "2 Way Valve") {
        return "V2";
    }
    if (text == "3 Way Valve") {
        return "V3";
    }
    return std::nullopt;
}

// KRVE option prices stand in the column of the size in the row of the option code and range. An item
// without a code is not priced.
float PriceKrveOptions(const PricedUnit& unit, const CheckList& options, db::Connection& connTemp,
                       const std::filesystem::path& programFolder, RunningTotals& totals) {
    NewTempConnection(connTemp, programFolder);
    float sum = 0.0F;
    for (std::size_t i = 0; i < options.Count(); ++i) {
        const auto code = options.IsChecked(i) ? KrveOptionCode(rt::Trim(options.Text(i))) : std::nullopt;
        if (!code) {
            continue;
        }
        db::Recordset rows;
        rows.Open(connTemp, "Select * from opt where series='KRVE' and range=? and opt=?",
                  {db::Value(rt::Left(unit.range, 2)), db::Value(*code)});
        const float price = engine::PriceInColumn(rows, unit.model).value_or(0.0F);
        sum += price;
        AddToCurrencyTotal(totals.optionPriceTotal, price);
    }
    connTemp.Close();
    return sum;
}

} // namespace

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
        optionSum = PriceKrveOptions(unit, choices.options, connTemp, programFolder, totals);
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
