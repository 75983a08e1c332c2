#pragma once
// The price look-ups of the price break-ups on the product database: the option and special-request price
// tables of a series (opt and sqs, or optEU and sqsEU in region E), held for a whole report. A special
// request that the region's pricing prices without a look-up shows that price, as its unit was priced.

#include "platform/db/Database.h"
#include "reports/breakup/BreakUpLines.h"
#include "selection/pricing/PriceMessages.h"
#include "selection/pricing/SpecialRequestPrices.h"

#include <optional>
#include <string>

namespace selvane::reports {

// The price tables a break-up reads, the series whose rows it prices from, and the rules the region prices
// that series' special requests by (none for a layout without them).
struct BreakUpTables {
    std::string optionTable;  // "opt" or "optEU"
    std::string requestTable; // "sqs" or "sqsEU"
    std::string series;       // "QBRA", "QDRU", "KRVE"
    std::optional<selection::SqBook> requestBook;
};

class BreakUpPriceTables : public BreakUpPriceBook {
public:
    // Reads the option and special-request rows of the series. Throws db::DbError when the database or a
    // table cannot be read. A QDRU or ZOLT special request whose price is empty or 0 brings up the
    // missing-price message through `messages`.
    BreakUpPriceTables(db::Connection& productDb, BreakUpTables tables, selection::PriceMessages& messages);

    std::optional<float> OptionPrice(std::string_view code, const engine::UnitRecord& unit) override;
    std::optional<float> SpecialRequestPrice(std::string_view text, const engine::UnitRecord& unit) override;
    std::optional<float> FinCoatingPrice(std::string_view coating, const engine::UnitRecord& unit) override;
    std::optional<float> KrveOptionPrice(std::string_view code, const engine::UnitRecord& unit) override;

private:
    // The special-request price in the current row of `rows`, or none when it stands on no row.
    std::optional<float> RequestPriceOfRow(const db::Recordset& rows, const engine::UnitRecord& unit);

    db::Connection& productDb_;
    BreakUpTables tables_;
    selection::PriceMessages& messages_;
    db::Recordset options_;
    db::Recordset requests_;
    db::Recordset finCoatings_;
};

} // namespace selvane::reports
