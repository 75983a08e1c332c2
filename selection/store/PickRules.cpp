/*
 * Applies two fixed rules to the texts of a grid row, without touching the unit.
 */
#include "selection/store/PickRules.h"

#include "platform/runtime/Text.h"
#include "selection/panel/BoxNumber.h"

namespace selvane::selection {

std::optional<std::int16_t> PickedFinsPerInch(std::string_view coilText, int rows) {
    const std::string coil = rt::Trim(coilText);
    if (coil == "Cooling+Heating" && rows == 3) {
        return 11;
    }
    if (coil == "Cooling" && rows == 3) {
        return 12;
    }
    if (coil == "Cooling" && rows == 4) {
        return 11;
    }
    return std::nullopt;
}

bool AsksLaminarQuestion(std::string_view velocityText, std::string_view series) {
    // The blank test comes first, so a row without a velocity is not judged by its number. The
    // limit itself asks: 1.475 does, 1.476 does not.
    return !rt::Trim(velocityText).empty() && BoxNumber(velocityText) <= kLaminarVelocityFtS &&
           series != "KRVE";
}

} // namespace selvane::selection
