#pragma once
// Sound pressure levels of a unit size at a fan speed and external static pressure, from the sound
// pressure table of its series in the product database, linear between the ESP grid points of the table.

#include "engine/records/UnitRecordParts.h"
#include "platform/db/Database.h"

#include <optional>
#include <string_view>

namespace selvane::selection {

// The spectrum of `series` (trimmed, case-sensitive) for the size code (its whole number: "08" reads the
// rows of size 8), the speed ("High", "Medium" or "mid", "Low") and the ESP in Pa:
// - QBRA (grid 0, 30, 60 Pa): at a grid ESP of a unit in range CB the row itself; at a grid ESP of another
//   range the level at 10 Pa between the rows at 0 and 30; otherwise along the segment 0-30 (ESP below 30)
//   or 30-60 (above 30), extended beyond the grid.
// - QDRU (grid 0, 50, 100 Pa): the same with segments 0-50 and 50-100, read from positions 4 to 11; at a
//   grid ESP of a unit outside range CB nothing is read.
// - KRVE: the row of `range`, size and speed, whatever the ESP.
// `unitRange` is the unit's own range: it alone decides "range CB". Each level is L + (U - L) * t with L
// held in single precision and the result stored in single precision. The first band stays 0; any other
// series, and QDRU at a grid ESP outside range CB, give nine zeros. None when the table lacks a row that
// the case needs. Throws db::DbError when the table is missing.
std::optional<engine::SoundSpectrum> SoundPressure(db::Connection& product, std::string_view series,
                                                   std::string_view size, std::string_view speed,
                                                   double espPa, std::string_view range,
                                                   std::string_view unitRange);

// The spectrum of the sound pressure table without series, `SOUNDPres` (grid 0, 30, 60 Pa), with which
// the units of older projects were rated: read as the QBRA table is read for a unit outside range CB.
std::optional<engine::SoundSpectrum> UnitSoundPressure(db::Connection& product, std::string_view size,
                                                       std::string_view speed, double espPa);

} // namespace selvane::selection
