#pragma once
// The dimensions and weight of a unit for the schedule sheet, from the product database's dimension tables.

#include "reports/schedule/ScheduleSheet.h"

#include <filesystem>

namespace selvane::reports {

// Dimensions in millimetres for QBRA and QDRU units, as the column's unit line says, whatever the unit's
// unit system, and the unit weight its performance data sheet prints (engine::UnitWeightsAsBuilt: the net
// weight of its dimension row with the QBRA filter media); a KRVE unit has the weight and no dimensions. A
// unit of another series, or one its table has no row for, has neither. The first QDRU unit loads the
// conversion table of the engineering database FCU.dta; a database that cannot be read throws db::DbError.
MeasureUnit ProductMeasures(const std::filesystem::path& programFolder);

} // namespace selvane::reports
