#pragma once
// The running text of the Options & Special Requests block: every option and special request chosen for
// the unit, by the printed names of its series.

#include "engine/records/UnitRecord.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace selvane::printing {

// The names of the unit's set option and special-request flags in the order of its series' table, each
// preceded by a comma (",Extended Drain Pan,Blue Fin"); empty when none applies or the series has no table.
// `regionCode` is RegionCode (it names the QBRA Opt5 enclosure). Heater names carry the heater power read
// from the program folder's FCU.dat (HeaterWattage), looked up only when a heater is chosen. Throws
// db::DbError when that look-up fails.
std::string OptionDescription(const engine::UnitRecord& unit, std::string_view regionCode,
                              const std::filesystem::path& programFolder);

} // namespace selvane::printing
