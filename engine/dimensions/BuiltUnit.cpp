/*
 * Condenses a unit record into the trimmed texts, row count and coil choice its dimensions and
 * weight depend on; the option flags come from the mapping in DimensionRows.
 */
#include "engine/dimensions/BuiltUnit.h"

#include "platform/runtime/Text.h"

namespace selvane::engine {

BuiltUnit BuiltUnitOf(const UnitRecord& unit) {
    return {.series = rt::Trim(unit.series),
            .range = rt::Trim(unit.range),
            .size = rt::Trim(unit.model),
            .type = rt::Trim(unit.Type),
            .heatingCoil = rt::Trim(unit.CoilType) != "CC",
            .rows = unit.rows,
            .qbraFlags = QbraDimensionFlagsOf(unit),
            .qdruFlags = QdruDimensionFlagsOf(unit)};
}

} // namespace selvane::engine
