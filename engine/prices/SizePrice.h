#pragma once
// Price reads of the project upgrade on a positioned price row: a model or special-request row (Models,
// sqs) and an option row (opt), for the sizes "02" to "14". Larger sizes and KRVE sizes have no price, nor
// has a row that is not there or a Null price; the upgrade counts each as 0 and says so.

#include "platform/db/Database.h"

#include <optional>
#include <string_view>

namespace selvane::engine {

// The price of the size in a Models or sqs row, read from the column named by the size code (the price
// columns of those tables are named by size, so the read does not depend on their positions).
std::optional<float> SizePrice(const db::Recordset& rows, std::string_view size);

// The price of the size in an opt row, at the positions every other reader of opt uses (QBRA layout).
std::optional<float> OptionSizePrice(const db::Recordset& rows, std::string_view size);

} // namespace selvane::engine
