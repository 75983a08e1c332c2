#pragma once
// The option and special-request price tables of a book for the units of one series: what the reports that
// show an item's price read it from (the tables of the book that priced the unit, BookThatPricedItems), by
// the look-ups the unit windows priced it by.

#include "platform/db/Database.h"
#include "selection/pricing/PricingTypes.h"
#include "selection/pricing/SpecialRequestPrices.h"

#include <optional>
#include <string>
#include <string_view>

namespace selvane::selection {

// The rows of `series` in the option and special-request tables of a book (opt and sqs, or optEU and sqsEU).
// Made for each unit of a report: inside a db::ReadTransaction the statements it runs again are answered
// from their first result.
class BookItemTables {
public:
    // Throws db::DbError when a table cannot be read.
    BookItemTables(db::Connection& product, PriceBook book, const std::string& series);

    PriceBook Book() const { return book_; }

    // The option row of `code`, read at the position of the unit's size (OptionCodePrice).
    std::optional<float> OptionPrice(std::string_view code, const PricedUnit& unit);
    // Whether the option table holds a row of `code`.
    bool HasOption(std::string_view code);
    // A special request by its rule (FindRequestPrice).
    FoundRequest RequestPrice(const SqRule& rule, const PricedUnit& unit);
    // A KRVE option by the unit's range and size (KrveOptionPrice).
    std::optional<float> KrveOptionPrice(std::string_view code, const PricedUnit& unit);

private:
    db::Connection& product_;
    PriceBook book_;
    db::Recordset options_;
    db::Recordset requests_;
};

} // namespace selvane::selection
