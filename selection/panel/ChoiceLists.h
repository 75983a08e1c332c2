#pragma once
// The item lists of the unit windows' choice boxes per series and region, and the codes read from them.

#include "selection/panel/UnitWindowVariant.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace selvane::selection {

inline constexpr std::string_view kCoolingOnly = "Cooling";
inline constexpr std::string_view kCoolingAndHeating = "Cooling+Heating";
inline constexpr std::string_view kStandardType = "Standard";
inline constexpr std::string_view kDistrictCoolingType = "District Cooling";

// The ranges of a series (code compared exactly), or nothing for a series the window does not know (the
// list then stays as it is). ZOLT only where the variant offers it.
std::optional<std::vector<std::string>> RangeItems(std::string_view series, const UnitWindowVariant& variant);

// The power supplies of a series: KRVE its two; QBRA 50 Hz and, for the region codes R and U, 60 Hz; any
// other series 50 Hz.
std::vector<std::string> PowerSupplyItems(std::string_view series, std::string_view regionCode);

// The series every multi-unit window offers.
std::vector<std::string> MultiUnitSeriesItems();

// True when a unit of that coil type (the coil box's text, compared trimmed) and change-over has a heating
// duty: a heating coil, or a cooling coil that changes over to heating. Its heating inputs are then checked,
// rated and stored, and the windows offer its heating tab.
bool HasHeatingDuty(std::string_view coil, bool changeOver);

// The range code of a range text: its first two characters ("CC  Cassette " gives "CC").
std::string RangeCode(std::string_view rangeText);

} // namespace selvane::selection
