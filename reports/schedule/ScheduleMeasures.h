#pragma once
// The dimensions and weight of a unit for the schedule sheet, from the product database's dimension tables.

#include "reports/schedule/ScheduleSheet.h"

#include <filesystem>

namespace selvane::reports {

// Dimensions in millimetres for QBRA and QDRU units, as the column's unit line says, whatever the unit's
// unit system, and the net weight of the unit's coil (QDRU: the column of its coil rows, "A" or "B" with the
// heating row). A KRVE unit has the unit weight its performance data sheet prints, and no dimensions. A unit
// of another series, or one its table has no row for, has neither. The first QDRU unit loads the conversion
// table of the engineering database FCU.dta; a database that cannot be read throws db::DbError.
MeasureUnit ProductMeasures(const std::filesystem::path& programFolder);

} // namespace selvane::reports
