#pragma once
// The list price of a model: its row of Models (regions U and R) or ModelsEU (region E).

#include "platform/db/Database.h"
#include "selection/pricing/PriceMessages.h"
#include "selection/pricing/PricingTypes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace selvane::selection {

inline constexpr std::string_view kModelTable = "Models";
inline constexpr std::string_view kModelTableEU = "ModelsEU";

// The model table of the region's pricing: ModelsEU for region E, Models for every other code. The candidate
// grid reads it too, so that a candidate shows the price its pick stores.
std::string_view ModelPriceTable(std::string_view regionCode);

// The coil rows key of a unit, as its model designation and its model price row name it: the rows of a
// cooling-only coil ("3", "4"); with a heating coil "A" for QBRA, and "A" for 3 rows or "B" for 4 rows for
// QDRU and ZOLT. None for a QDRU or ZOLT coil with heating of other rows, nor for KRVE or another series.
std::optional<std::string> CoilRowsKey(const PricedUnit& unit);

// The cooling coil rows that a rows code (a candidate's grid row, an order line) names: "A" 3 (QBRA heating
// units share it, whatever their rows), "B" 4, any other text its rounded leading number.
std::int16_t RowsOfCode(std::string_view code);

struct PriceStatement {
    std::string text;
    std::vector<db::Value> params;
};

// The statement of the model's row in `table`: series, type and range, then the coil rows key ("A" for a
// QBRA coil with heating; "A" or "B" for a QDRU or ZOLT coil with heating of 3 or 4 rows; the rows for a
// cooling-only coil; none for KRVE), then the frequency `hz`. No statement for a QDRU or ZOLT
// coil with heating of other rows, nor for a series without model rows.
std::optional<PriceStatement> ModelPriceStatement(std::string_view table, const PricedUnit& unit,
                                                  std::string_view typeCode, std::string_view rangeCode,
                                                  int hz);

// The model's price from the first row of its statement, by SeriesPrice; a statement that cannot be built or
// finds no row prices as a missing price, named "the model" in `missing` when given (so is a Null price).
float ModelPrice(db::Connection& connection, std::string_view table, const PricedUnit& unit,
                 std::string_view typeCode, std::string_view rangeCode, int hz, PriceMessages& messages,
                 MissingPrices* missing = nullptr);

// The model price of a stored unit from `table`, by the members of its record that its pricing read: the
// type as stored ("ST" for "Std", "DC" for "DC"), the range's first two characters and the frequency of its
// power supply (`powerSupply`), as ModelPrice gives it.
float StoredModelPrice(db::Connection& connection, std::string_view table, const PricedUnit& unit,
                       std::string_view storedType, std::string_view powerSupply, PriceMessages& messages,
                       MissingPrices* missing = nullptr);

} // namespace selvane::selection
