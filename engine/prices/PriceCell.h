#pragma once
// Reading one price out of the current row of a price recordset. A price that is not there (the recordset
// stands on no row, the row has no such column, or the cell is Null) reads as no value, so that callers
// decide what a missing price means instead of failing on it.

#include "platform/db/Database.h"

#include <optional>
#include <string_view>

namespace selvane::engine {

// The price in the column named `column` (outer blanks removed, compared case-insensitively) of the
// current row.
std::optional<float> PriceInColumn(const db::Recordset& rows, std::string_view column);

// The price at 0-based column position `position` of the current row.
std::optional<float> PriceAtPosition(const db::Recordset& rows, int position);

// The position of a size's price in a row of the option price tables (opt, optEU): sizes "02" to "14" of
// QBRA at positions 3 to 12, sizes "08" to "20" of QDRU and ZOLT at positions 9 to 15. Codes are compared
// exactly after their outer blanks are removed; a series or size without a column gives no position.
std::optional<int> OptionPricePosition(std::string_view series, std::string_view size);

} // namespace selvane::engine
