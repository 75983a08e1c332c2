#pragma once
// The weights of a unit as it is built, in kilograms: the net and gross weight of its dimension row, with
// the weight of the QBRA filter media it carries. The performance data sheet, the schedule sheet and the
// label summary all weigh a unit here.

#include "engine/dimensions/BuiltUnit.h"
#include "platform/db/Database.h"

#include <filesystem>
#include <optional>

namespace selvane::engine {

struct UnitWeights {
    std::optional<float> packKg; // gross
    std::optional<float> unitKg; // net

    bool operator==(const UnitWeights&) const = default;
};

// QBRA: the DimensionQBRA row of the unit's range (VE reads CE), size and option row, its 3-row columns
// for a cooling-only coil of 3 rows, its 4-row columns for any other cooling-only coil, its heating
// columns with a heating coil; the 6 mm nylon and 25 mm aluminium filter media add their weights from
// OptionWeight of FCU.dta in the program folder (opened only for a unit with filter media) to each weight
// found. QDRU: the DimensionQDRU row of the type and option row, its 3-row
// or 4-row columns, with a heating coil its "A" columns (the "B" ones with 4 rows). KRVE: the DimensionKRVE
// row of the range and size. A weight whose row or value is missing has none, and so has every weight of
// another series. Throws db::DbError when a table cannot be read.
UnitWeights UnitWeightsAsBuilt(db::Connection& productDb, const std::filesystem::path& programFolder,
                               const BuiltUnit& unit);

} // namespace selvane::engine
