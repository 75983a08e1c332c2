/*
 * Decides whether a quantity is whole and words the refusal of one that is not: 2.5 is cut to 2,
 * differs and is refused, while 3 passes.
 */
#include "selection/panel/UnitQuantity.h"

#include <cmath>

namespace selvane::selection {

bool IsWholeQuantity(double quantity) {
    return !std::isfinite(quantity) || std::trunc(quantity) == quantity;
}

std::string NotWholeQuantityMessage(std::string_view where, std::string_view shown) {
    return "The quantity in " + std::string(where) + ", \"" + std::string(shown) +
           "\", is not a whole number: enter the number of units as a whole number.";
}

} // namespace selvane::selection
