#pragma once
// The model designation of a unit (its noman): series, size, type, range, coil, option and special-request
// codes, motor and hand, in the 38 characters of the unit record.

#include "engine/records/UnitRecord.h"
#include "selection/options/OptionFlags.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace selvane::selection {

inline constexpr std::size_t kModelCodeWidth = 38;

// The members of a unit the designation is built from, as the unit record holds them.
struct ModelCodeUnit {
    std::string_view series;   // "QBRA" (the record keeps it in five characters)
    std::string_view model;    // size code, "08"
    std::string_view type;     // "Std" or "DC"
    std::string_view range;    // "CB", "HW"
    std::string_view coilType; // "CC" or "HC"
    int rows = 0;
    std::string_view ps;   // power-supply text
    std::string_view hand; // "Left" or "Right"
    OptionFlags flags;
};

// The designation, left-aligned and padded with blanks to 38 characters. The motor segments of QBRA and QDRU
// follow the region code. The hand letter always ends the designation: when the text would not fit with
// the blank before it, that blank is left out (a ZOLT unit with electric heater and both drain pans or the
// stainless pan alone, 39 characters otherwise, ends in its motor code directly followed by the hand letter).
std::string ComposeModelCode(const ModelCodeUnit& unit, std::string_view regionCode);

// Composes the unit's designation into its noman.
void BuildModelCode(engine::UnitRecord& unit, std::string_view regionCode);

} // namespace selvane::selection
