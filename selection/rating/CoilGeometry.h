#pragma once
// Coil geometry rows of the engineering database: fcustandard and fcudc (QBRA, QDRU, ZOLT) and KStandard
// and KDC (KRVE). Fields are read by position, as the tables are laid out.

#include "platform/db/Database.h"

#include <optional>
#include <string_view>

namespace selvane::selection {

struct CoilGeometry {
    double finHeightIn = 0;
    double finLengthIn = 0;
    double circuits3Row = 0; // KRVE: the coil's circuits
    double circuits4Row = 0;
    double circuits1Row = 0; // the separate one-row hot-water coil
    int rows = 0;            // KRVE only: the coil's rows
};

// The first row of fcudc (District Cooling design) or fcustandard whose series and Size match (trimmed):
// positions 1 fin height, 2 finned length, 6, 7 and 8 circuits of the 3-row, 4-row and one-row coil.
std::optional<CoilGeometry> FindCoilGeometry(db::Connection& engineering, bool districtCooling,
                                             std::string_view series, std::string_view size);

// The KRVE row of KDC (District Cooling motor) or KStandard for a range and size: positions 2 fin height,
// 3 finned length, 4 circuits (in circuits3Row), 5 rows.
std::optional<CoilGeometry> FindKrveCoilGeometry(db::Connection& engineering, bool districtCooling,
                                                 std::string_view range, std::string_view size);

} // namespace selvane::selection
