/*
 * Opens the option and special-request rows of one series once, then answers price look-ups from
 * those two recordsets. KRVE options are the exception: they are queried on the connection itself,
 * which must therefore outlive the object.
 */
#include "selection/pricing/BookItemTables.h"

#include "selection/pricing/KrveOptionPrices.h"
#include "selection/pricing/OptionPrices.h"

namespace selvane::selection {

// The table names are joined into the statement because a parameter cannot stand for a table; the
// series is bound as a value.
BookItemTables::BookItemTables(db::Connection& product, PriceBook book, const std::string& series)
    : product_(product), book_(book) {
    const ItemTables tables = ItemTablesOf(book);
    db::OpenRecordset(options_, product_,
                      std::string("Select * From ") + tables.options + " where series = ?",
                      {db::Value(series)});
    db::OpenRecordset(requests_, product_,
                      std::string("Select * From ") + tables.specialRequests + " where series = ?",
                      {db::Value(series)});
}

std::optional<float> BookItemTables::OptionPrice(std::string_view code, const PricedUnit& unit) {
    return OptionCodePrice(options_, code, unit);
}

bool BookItemTables::HasOption(std::string_view code) {
    // The recordset is shared with OptionPrice, and a filter left on it would hide rows from this
    // search.
    options_.ClearFilter();
    return db::FindRecord(options_, "Opt", code);
}

FoundRequest BookItemTables::RequestPrice(const SqRule& rule, const PricedUnit& unit) {
    return FindRequestPrice(requests_, rule, unit);
}

std::optional<float> BookItemTables::KrveOptionPrice(std::string_view code, const PricedUnit& unit) {
    // The qualifier is needed because the member of the same name hides the free function.
    return selection::KrveOptionPrice(product_, ItemTablesOf(book_).options, code, unit.range, unit.model);
}

} // namespace selvane::selection
