#pragma once
// A unit of an older project's legacy unit file turned into a unit record of the current unit file.

#include "engine/records/LegacyUnitRecord.h"
#include "engine/records/UnitRecord.h"

#include <string_view>

namespace selvane::selection {

// The ranges whose legacy units are converted: "VE", "VC", "CE" and "CB", as the record stores them (letter
// case counts, and a blank in place of a letter matches none).
bool IsConvertedRange(std::string_view range);

// The unit record of a legacy unit: members 1 to 35 and the sound, flags, captions, quantity, size code and
// fan power as the legacy record holds them, the designation padded to its 38 characters, the options 9 to
// 14 not set, and the filter by range: range "CB" none counted (FilterPressure 0) with "Nylon" when Opt2 is
// set, else "Aluminum" when Opt4 is set, else "None"; every other range "Nylon", counted (-1). The unit is
// selected for reports.
engine::UnitRecord ConvertLegacyUnit(const engine::LegacyUnitRecord& legacy);

// The bytes of the unit record as the unit file receives it. Members 1 to 35 that still hold what the legacy
// record holds keep its bytes (bytes 0 to 950 equal), and so does the designation (its 25 bytes, then 13
// blanks): decoding trims blanks at both ends of texts, which encoding would not restore. Members that a
// price step or a re-rating changed are encoded.
engine::RecordBytes StoredUnitBytes(std::string_view legacyBytes, const engine::UnitRecord& unit);

} // namespace selvane::selection
