#include "reports/breakup/BreakUpPriceTables.h"

#include "engine/prices/PriceCell.h"
#include "platform/runtime/Text.h"
#include "selection/options/Series.h"
#include "selection/pricing/KrveOptionPrices.h"
#include "selection/pricing/PriceLookup.h"
#include "selection/pricing/SpecialRequestPrices.h"
#include "selection/pricing/UnitPricing.h"

namespace selvane::reports {

namespace {

// Stands on the first row whose `field` equals `value`; false (at the end) when there is none.
bool FindFromFirst(db::Recordset& rows, std::string_view field, std::string_view value) {
    if (rows.RecordCount() == 0) {
        return false;
    }
    rows.MoveFirst();
    return rows.Find(field, db::Value(value));
}

} // namespace

BreakUpPriceTables::BreakUpPriceTables(db::Connection& productDb, selection::PriceBook book,
                                       std::string series, selection::PriceMessages& messages)
    : productDb_(productDb), book_(book), tables_(selection::ItemTablesOf(book)), series_(std::move(series)),
      messages_(messages) {
    db::OpenRecordset(options_, productDb_,
                      std::string("Select * From ") + tables_.options + " where series = ?",
                      {db::Value(series_)});
    db::OpenRecordset(requests_, productDb_,
                      std::string("Select * From ") + tables_.specialRequests + " where series = ?",
                      {db::Value(series_)});
}

std::optional<float> BreakUpPriceTables::OptionPrice(std::string_view code, const engine::UnitRecord& unit) {
    if (!FindFromFirst(options_, "Opt", code)) {
        return std::nullopt;
    }
    return selection::OptionPriceFound(options_, unit.model, unit.series);
}

std::optional<float> BreakUpPriceTables::RequestPriceOfRow(const db::Recordset& rows,
                                                           const engine::UnitRecord& unit) {
    if (rows.IsEOF()) {
        return std::nullopt;
    }
    switch (selection::SeriesFromCode(rt::Trim(unit.series))) {
    case selection::Series::QDRU:
    case selection::Series::ZOLT:
        // An empty price counts 0 and says so once, as the pricing of these series does.
        return selection::SQPrice(rows, unit.model, unit.series, messages_);
    case selection::Series::QBRA:
    case selection::Series::KRVE:
        return engine::PriceInColumn(rows, unit.model);
    case selection::Series::Other:
        break;
    }
    return std::nullopt;
}

std::optional<float> BreakUpPriceTables::SpecialRequestPrice(std::string_view text,
                                                             const engine::UnitRecord& unit) {
    // The flange is asked for by its item's text, which is its row's.
    if (const auto fixed = selection::FixedRequestPrice(book_, text, selection::PricedUnitOf(unit))) {
        return fixed;
    }
    FindFromFirst(requests_, "SQ", text);
    return RequestPriceOfRow(requests_, unit);
}

std::optional<float> BreakUpPriceTables::FinCoatingPrice(std::string_view coating,
                                                         const engine::UnitRecord& unit) {
    db::OpenRecordset(
        finCoatings_, productDb_,
        std::string("Select * From ") + tables_.specialRequests + " where series = ? and sq = ?",
        {db::Value(series_), db::Value(selection::FinCoatingRowsKey(selection::PricedUnitOf(unit)))});
    FindFromFirst(finCoatings_, "Rem", coating);
    return RequestPriceOfRow(finCoatings_, unit);
}

std::optional<float> BreakUpPriceTables::KrveOptionPrice(std::string_view code,
                                                         const engine::UnitRecord& unit) {
    return selection::KrveOptionPrice(productDb_, tables_.options, code, unit.range, unit.model);
}

} // namespace selvane::reports
