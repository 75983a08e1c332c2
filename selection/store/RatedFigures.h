#pragma once
// Which stored performance figures of a unit the program rated, so that a sheet or a report shows the
// others as not rated ("-") rather than as the zeros the record holds.

#include "engine/records/UnitRecord.h"

namespace selvane::selection {

// What a sheet or report shows for a figure the program did not rate: never a zero that reads as the
// unit's own figure.
inline constexpr const char* kNotRated = "-";

// QBRA, QDRU and KRVE units are rated at their three fan speeds, cooling and heating, with their sound
// levels and fan power. ZOLT units are not rated: a picked ZOLT unit holds the figures of its candidate row
// in the cooling block of its speed (TakeRowFigures) and nothing else.
bool IsRatedAtEverySpeed(const engine::UnitRecord& unit);

// Whether the unit holds the figures its performance data sheet prints, read from the unit alone: a QBRA,
// QDRU or KRVE unit its rating (the sound levels at High speed), a ZOLT unit the figures of the candidate row
// picked (an air flow in the cooling block of its speed). A unit just picked and the same unit opened again
// from the list are judged alike.
bool HoldsSheetFigures(const engine::UnitRecord& unit);

// Whether `block`, one of the unit's six speed blocks, holds figures the program rated or took from the
// candidate row picked.
bool IsRatedBlock(const engine::UnitRecord& unit, const engine::SpeedPerformance& block);

} // namespace selvane::selection
