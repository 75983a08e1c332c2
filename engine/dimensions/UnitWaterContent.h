#pragma once
// The water a unit's coils hold, in litres: the cooling coil's and the heating coil's. The performance data
// sheet prints both, the label summary all the unit holds.

#include "engine/dimensions/BuiltUnit.h"
#include "platform/db/Database.h"

#include <optional>

namespace selvane::engine {

struct CoilWaterContent {
    std::optional<double> coolingLitres;
    std::optional<double> heatingLitres;

    // All the water of the unit, cooling and heating coil; none when neither has a content.
    std::optional<double> TotalLitres() const;
};

// QBRA, QDRU and ZOLT read WaterVolume by series, size and rows: the cooling coil the row of its number of
// rows; a QBRA heating coil holds the "X" row's volume (the coils together) less the cooling coil's; a QDRU
// or ZOLT heating coil on 3 or 4 rows the "A" or "B" row's volume (a heating unit of other rows holds
// nothing known). KRVE reads WaterVolumeKRVE by range, size and type code (TypeCodeOf; a type without one
// holds nothing known): its coil counts as the cooling coil. A look-up without a row or value gives that
// coil none; another series holds nothing known. Throws db::DbError when a table cannot be read.
CoilWaterContent UnitWaterContent(db::Connection& productDb, const BuiltUnit& unit);

} // namespace selvane::engine
