#pragma once
// The option and special-request price tables of a book for the units of one series, read once for a whole
// report, and the book that priced each stored unit: what the reports that show an item's price read it
// from, by the rule the unit windows priced it by.

#include "platform/db/Database.h"
#include "selection/pricing/PricingTypes.h"
#include "selection/pricing/SpecialRequestPrices.h"
#include "selection/pricing/StoredItemsBook.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace selvane::selection {

// The rows of `series` in the option and special-request tables of a book (opt and sqs, or optEU and sqsEU).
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

// The tables of each book for one report's series, each read when a unit first needs it.
class PricedBooks {
public:
    // `installation`: the book of the installation writing the report, taken where none gives a unit's
    // stored prices (BookThatPricedItems).
    PricedBooks(db::Connection& product, std::string series, PriceBook installation);

    // The tables of the book that priced the unit's items (BookThatPricedItems).
    BookItemTables& ThatPriced(const StoredItems& stored);

private:
    db::Connection& product_;
    std::string series_;
    PriceBook installation_;
    std::map<PriceBook, BookItemTables> tables_;
};

} // namespace selvane::selection
