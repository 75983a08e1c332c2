#pragma once
// The water content of a unit's coils in litres, as the sheet's "Water Content" row prints it: the
// cooling coil's content, or the cooling and the heating content joined by " / ".

#include "engine/records/UnitRecord.h"
#include "platform/db/Database.h"

#include <string>

namespace selvane::printing {

// The text printed after "Liters", from the unit's coil contents (engine::UnitWaterContent): empty when
// nothing is printed; the cooling content as the table holds it (empty without a row), then " / " and the
// heating content when there is one, a QBRA heating content rounded to 2 decimals. Throws db::DbError when
// a table cannot be read.
std::string WaterContentText(db::Connection& productDb, const engine::UnitRecord& unit);

} // namespace selvane::printing
