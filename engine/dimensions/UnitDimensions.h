#pragma once
// The dimension text of a QBRA or QDRU unit for the schedule sheet: length, width and height joined by
// " x ", from the dimension tables of the product database.

#include "engine/conversion/UnitConversion.h"
#include "engine/dimensions/DimensionRows.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace selvane::engine {

// The QBRA dimension text of the range ("VE" measures as "CE"), size and option row, in millimetres
// whatever the unit system of the unit, the width of a CB unit with its allowance. No value when the table
// has no row for them.
std::optional<std::string> UnitDimensionsQBRA(const std::filesystem::path& programFolder,
                                              std::string_view range, std::string_view size,
                                              const QbraDimensionFlags& flags);

// The QDRU dimension text of the unit type and size: inches as stored, or for the unit system
// "International" each dimension converted to whole millimetres. No value when the table has no row, or
// the conversion table cannot convert inches to millimetres.
std::optional<std::string> UnitDimensionsQDRU(const std::filesystem::path& programFolder,
                                              std::string_view size, std::string_view unitSystem,
                                              std::string_view unitType, const QdruDimensionFlags& flags,
                                              const ConversionTable& conversions);

} // namespace selvane::engine
