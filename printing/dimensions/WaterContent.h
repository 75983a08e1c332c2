#pragma once
// The water content of a unit's coils in litres, as the sheet's "Water Content" row prints it: the
// cooling coil's content, or the cooling and the heating content joined by " / ".

#include "engine/records/UnitRecord.h"
#include "platform/db/Database.h"

#include <string>

namespace selvane::printing {

// The text printed after "Liters": empty when nothing is printed. KRVE reads WaterVolumeKRVE by range,
// size and type ("ST" or "DC"); QBRA, QDRU and ZOLT read WaterVolume by series, size and rows. A QBRA
// heating coil holds the "X" row's volume less the cooling coil's (rounded to 2 decimals); a QDRU or ZOLT
// heating coil of 3 or 4 rows holds the "A" or "B" row's volume. A look-up without a row adds nothing. Throws
// db::DbError when a table cannot be read.
std::string WaterContentText(db::Connection& productDb, const engine::UnitRecord& unit);

} // namespace selvane::printing
