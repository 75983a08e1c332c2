#pragma once
// The coil header material of the Unit Data block.

#include "engine/records/UnitRecord.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace selvane::printing {

// The header material of a series and unit type ("Std", "DC") from tblheader of the program folder's
// FCU.dat, both matched without their outer blanks; "Steel" when the table has no row for them. Throws
// db::DbError when the database or the table cannot be read.
std::string GetHeaderMaterial(const std::filesystem::path& programFolder, std::string_view series,
                              std::string_view type);

// What the sheet prints as header material: for QDRU the material of its series and type when the unit
// has a cooling-only coil ("CC"), "Copper" for its heating coil; nothing for every other series.
std::string HeaderMaterialText(const engine::UnitRecord& unit, const std::filesystem::path& programFolder);

} // namespace selvane::printing
