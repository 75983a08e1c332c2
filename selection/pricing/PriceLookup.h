#pragma once
// The price of one size in a positioned row of a price table.

#include "platform/db/Database.h"
#include "selection/pricing/PriceMessages.h"

#include <optional>
#include <string_view>

namespace selvane::selection {

// The price of the size `model` in the current row of opt or optEU, read at the size's position for the
// series (QBRA, QDRU, ZOLT); 0 for KRVE and other series, for sizes the series lacks, and when the row or
// the price is not there.
float OptionPrice(const db::Recordset& rows, std::string_view model, std::string_view series);

// The same read, with no value where OptionPrice gives 0 for want of a row, a position or a price.
std::optional<float> OptionPriceFound(const db::Recordset& rows, std::string_view model,
                                      std::string_view series);

// The price a series' table gives, for the series QBRA, KRVE, QDRU and ZOLT; 0 for any other series. A
// price that is not there (nullopt: no row, no such column, Null) is 0 and brings up the missing-price
// message; for QDRU and ZOLT so does a price of 0.
float SeriesPrice(std::optional<float> price, std::string_view series, PriceMessages& messages);

} // namespace selvane::selection
