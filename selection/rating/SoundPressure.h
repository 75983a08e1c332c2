#pragma once
// Sound levels of a unit size at a fan speed and external static pressure, from the sound tables of the
// product database: the grid tables (rows at 0, a split ESP and twice the split ESP per size and speed,
// linear between them) of sound pressure and sound power, and the KRVE table without ESP.

#include "engine/records/UnitRecordParts.h"
#include "platform/db/Database.h"

#include <optional>
#include <string_view>

namespace selvane::selection {

// What a unit's range does at a grid ESP. The sheets read the row itself; the rating of a unit reads the
// row only for a unit in range CB, and outside CB either the level at 10 Pa between the rows at 0 and the
// split ESP, or nothing (nine zeros).
enum class GridOutsideCB { ReadsTheRow, ReadsAtTenPa, ReadsNothing };

// How a grid table is read: its name, the split ESP (rows at 0, split and 2 x split Pa), the column
// position of the first level read (0 = the row's first column) and the spectrum slot (1 to 9) it fills;
// the levels run on to slot 9. The level of the lower row is always taken in single precision, that of
// the upper row as stored by the rating and in single precision by the sheets.
struct SoundGrid {
    const char* table;
    double splitPa;
    int firstPosition;
    int firstSlot;
    GridOutsideCB outsideCB = GridOutsideCB::ReadsTheRow;
    bool upperLevelSingle = true;
};

// The rating's tables: 125 Hz to overall into slots 2 to 9 (QDRU skips its 63 Hz column).
inline constexpr SoundGrid kRatingPressureQBRA{"SOUNDPresQBRA", 30, 3, 2, GridOutsideCB::ReadsAtTenPa, false};
inline constexpr SoundGrid kRatingPressureQDRU{"SOUNDPresQDRU", 50, 4, 2, GridOutsideCB::ReadsNothing, false};
// The table without series with which the units of older projects were rated (always "outside CB").
inline constexpr SoundGrid kRatingPressureOlder{"SOUNDPres", 30, 3, 2, GridOutsideCB::ReadsAtTenPa, false};
// The sound sheets' tables: sound power 63 Hz to overall into slots 1 to 9; QBRA sound pressure from
// 125 Hz into slots 2 to 9 (slot 1 stays 0), QDRU sound pressure 63 Hz to overall into slots 1 to 9.
inline constexpr SoundGrid kSoundPowerQBRA{"SounddataQBRA", 30, 3, 1};
inline constexpr SoundGrid kSoundPowerQDRU{"SounddataQDRU", 50, 3, 1};
inline constexpr SoundGrid kSoundPressureQBRA{"SoundPresQBRA", 30, 3, 2};
inline constexpr SoundGrid kSoundPressureQDRU{"SoundPresQDRU", 50, 3, 1};

// The spectrum of `grid` for the size code (its whole number: "08" reads the rows of size 8), the speed
// ("High", "Medium" or "mid", "Low"; blanks around it do not count) and the ESP in Pa: at 0, the split or
// twice the split the row itself (or the grid's rule outside range CB when `unitInCB` is false); below the
// split along the segment 0 to split, above it along split to 2 x split, extended beyond the grid. Each
// level is L + (U - L) x t in double precision from the levels as the grid takes them, stored in single
// precision; the
// slots not read stay 0. None when a row that the case needs is missing or holds a Null, or for another
// speed text. Throws db::DbError when the table is missing.
std::optional<engine::SoundSpectrum> GridSound(db::Connection& product, const SoundGrid& grid,
                                               std::string_view size, std::string_view speed, double espPa,
                                               bool unitInCB = true);

// The spectrum with which a unit of `series` (trimmed, case-sensitive) is rated: QBRA and QDRU from their
// rating grids (`unitRange`, the unit's own range, alone decides "range CB"); KRVE the row of `range`, size
// and speed, whatever the ESP; any other series nine zeros. None and throws as GridSound.
std::optional<engine::SoundSpectrum> SoundPressure(db::Connection& product, std::string_view series,
                                                   std::string_view size, std::string_view speed,
                                                   double espPa, std::string_view range,
                                                   std::string_view unitRange);

// The spectrum of the table without series, `SOUNDPres` (grid 0, 30, 60 Pa), with which the units of
// older projects were rated: read as the QBRA table is read for a unit outside range CB.
std::optional<engine::SoundSpectrum> UnitSoundPressure(db::Connection& product, std::string_view size,
                                                       std::string_view speed, double espPa);

} // namespace selvane::selection
