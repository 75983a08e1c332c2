#pragma once
// What a unit's weight and water content depend on: its series, range, size, design, coils and the
// options that choose its dimension row or add weight. Made from a unit record, or from what an order line
// keeps of its units.

#include "engine/dimensions/DimensionRows.h"
#include "engine/records/UnitRecord.h"

#include <string>

namespace selvane::engine {

struct BuiltUnit {
    std::string series;       // "QBRA", "QDRU", "KRVE", "ZOLT"
    std::string range;        // "CB", "CE", "VC", "VE"; KRVE "CC", "HW", "FM", "CM"
    std::string size;         // the two-character size code
    std::string type;         // "Std" or "DC"
    bool heatingCoil = false; // a hot-water heating coil beside the cooling coil
    int rows = 0;             // rows of the cooling coil
    QbraDimensionFlags qbraFlags;
    QdruDimensionFlags qdruFlags;
};

// The unit of a record: its texts without outer blanks; a coil type other than "CC" has a heating coil.
BuiltUnit BuiltUnitOf(const UnitRecord& unit);

} // namespace selvane::engine
