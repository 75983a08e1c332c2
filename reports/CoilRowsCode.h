#pragma once
// The coil rows of a unit as the reports name them: the order lines, the label and schedule weights.

#include "engine/records/UnitRecord.h"

#include <string>

namespace selvane::reports {

// The rows as the unit's designation and its model price row name them: a cooling-only coil's rows ("3",
// "4"); with a heating coil "A" for QBRA, and "A" for 3 rows or "B" for 4 for QDRU and ZOLT; the rows in
// digits for any other unit.
std::string CoilRowsCode(const engine::UnitRecord& unit);

} // namespace selvane::reports
