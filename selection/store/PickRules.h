#pragma once
// What the pick of a candidate reads from its grid row.

#include <cstdint>
#include <optional>
#include <string_view>

namespace selvane::selection {

// Tube water velocity (ft/s) at or below which the coil calculation ran in laminar flow.
inline constexpr double kLaminarVelocityFtS = 1.475;

// The fins per inch a pick gives the unit: 11 for "Cooling+Heating" with 3 rows, 12 for "Cooling" with 3
// rows and 11 with 4; nothing otherwise (the unit keeps what the search left).
std::optional<std::int16_t> PickedFinsPerInch(std::string_view coilText, int rows);

// True when the pick asks whether to go on with a laminar-flow selection: the row holds a water velocity, not
// above 1.475 ft/s, and the series is not KRVE (whose figures come from its catalogue). A row without one (a
// unit's own row, not a candidate's) asks nothing.
bool AsksLaminarQuestion(std::string_view velocityText, std::string_view series);

} // namespace selvane::selection
