#pragma once
// The five QBRA catalogue row tables of the product database, one per type and rows choice, as parameter
// sets of the row passes, with the heating pass each page runs after its cooling pass.

#include "catalogue/RowPass.h"

#include <optional>
#include <string_view>

namespace selvane::catalogue {

enum class HeatingPass {
    None,       // cooling only
    ChangeOver, // the cooling coil on hot water, when the change-over box is ticked
    OneRowCoil, // always: the separate one-row hot-water coil
};

struct QbraPageRows {
    RowTable table;
    HeatingPass heating = HeatingPass::None;
};

// The table of a type ("Standard", "District Cooling") and rows choice ("3", "4", "A"), both trimmed;
// none for any other combination.
std::optional<QbraPageRows> QbraRowTableFor(std::string_view type, std::string_view rows);

} // namespace selvane::catalogue
