#pragma once
// The price look-ups of the price break-ups on the product database: the option and special-request price
// tables of a book for a series (opt and sqs, or optEU and sqsEU for region E's book), held for a whole
// report. A special request that the book prices without a look-up shows that price, as its unit was priced.

#include "platform/db/Database.h"
#include "reports/breakup/BreakUpLines.h"
#include "selection/pricing/PriceMessages.h"
#include "selection/pricing/SpecialRequestPrices.h"

#include <optional>
#include <string>

namespace selvane::reports {

class BreakUpPriceTables : public BreakUpPriceBook {
public:
    // Reads the option and special-request rows of `series` ("QBRA", "QDRU", "KRVE") in the tables of
    // `book`. Throws db::DbError when the database or a table cannot be read. A QDRU or ZOLT special request
    // whose price is empty or 0 brings up the missing-price message through `messages`.
    BreakUpPriceTables(db::Connection& productDb, selection::PriceBook book, std::string series,
                       selection::PriceMessages& messages);

    std::optional<float> OptionPrice(std::string_view code, const engine::UnitRecord& unit) override;
    std::optional<float> SpecialRequestPrice(std::string_view text, const engine::UnitRecord& unit) override;
    std::optional<float> FinCoatingPrice(std::string_view coating, const engine::UnitRecord& unit) override;
    std::optional<float> KrveOptionPrice(std::string_view code, const engine::UnitRecord& unit) override;
    selection::PriceBook Rules() const override { return book_; }

private:
    // The special-request price in the current row of `rows`, or none when it stands on no row.
    std::optional<float> RequestPriceOfRow(const db::Recordset& rows, const engine::UnitRecord& unit);

    db::Connection& productDb_;
    selection::PriceBook book_;
    selection::ItemTables tables_;
    std::string series_;
    selection::PriceMessages& messages_;
    db::Recordset options_;
    db::Recordset requests_;
    db::Recordset finCoatings_;
};

} // namespace selvane::reports
