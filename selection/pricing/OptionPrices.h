#pragma once
// Pricing the ticked options of a unit from an option price table (opt or optEU), walked from the first
// item to the last.

#include "platform/db/Database.h"
#include "selection/options/CheckList.h"
#include "selection/pricing/PricingTypes.h"

#include <optional>
#include <string>
#include <string_view>

namespace selvane::selection {

// What one ticked item does: the code of its price row, and the enclosure it sets (which names the price
// row of the QBRA 127 V special request).
struct OptionRule {
    std::optional<std::string> code;
    std::optional<std::string_view> enclosure;
};

// The rule of item `index` of the options list, by the unit's series: QBRA, QDRU and ZOLT each by its own
// table (the ZOLT drain pans look at the ticks of their neighbours, an item beyond either end of the list
// counting as not ticked); in region E every series but QDRU by the QBRA table. The standard enclosure that
// "IP20 60 Hz." stands for is the book's.
OptionRule OptionRuleOf(PriceBook book, std::string_view series, const CheckList& options, std::size_t index);

// The price of option `code` as a walk counts it: `found`, or 0 when there is none, named in `missing` when
// given; added to `totals` when given.
float CountOptionPrice(std::optional<float> found, std::string_view code, RunningTotals* totals,
                       MissingPrices* missing);

// The price of option `code` in `rows` (the option rows of a price table) for the unit's size, read at the
// size's position for its series (OptionPriceFound); none when the table has no row of the code or no price
// for the size. The unit windows price each option by it, and so do the reports that show an option's price.
std::optional<float> OptionCodePrice(db::Recordset& rows, std::string_view code, const PricedUnit& unit);

// The sum of the prices of the ticked options, each found by its code in `rows` and read by OptionPrice;
// a code the table lacks prices 0 (and is named in `missing` when given). Each price is also added to
// `totals` when given.
float PriceOptions(db::Recordset& rows, const CheckList& options, const PricedUnit& unit, PriceBook book,
                   RunningTotals* totals, MissingPrices* missing = nullptr);

} // namespace selvane::selection
