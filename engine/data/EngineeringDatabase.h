#pragma once
// The engineering database FCU.dta of the program folder (coil geometry, fan data, factors, enthalpy
// and conversion tables).

#include "platform/db/Database.h"

#include <filesystem>

namespace selvane::engine {

// Opens FCU.dta in `programFolder`. Throws db::DbError naming the file when it is missing.
db::Connection OpenEngineeringDatabase(const std::filesystem::path& programFolder);

} // namespace selvane::engine
