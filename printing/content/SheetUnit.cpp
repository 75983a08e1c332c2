/*
 * Answers simple questions about a unit record for the sheet's blocks, removing the blanks around
 * stored codes before they are compared.
 */
#include "printing/content/SheetUnit.h"

#include "platform/runtime/Text.h"

namespace selvane::printing {

selection::Series SheetSeries(const engine::UnitRecord& unit) {
    return selection::SeriesFromCode(rt::RTrim(unit.series));
}

bool HasHeatingRows(const engine::UnitRecord& unit) {
    return rt::Trim(unit.CoilType) != "CC" || unit.Change;
}

bool Opt(const engine::UnitRecord& unit, int n) {
    // Opt2 is element 1, since n counts from 1 and the flags from 0.
    return static_cast<bool>(unit.Opt.at(static_cast<std::size_t>(n - 1)));
}

bool Sq(const engine::UnitRecord& unit, int n) {
    return static_cast<bool>(unit.sq.at(static_cast<std::size_t>(n - 1)));
}

} // namespace selvane::printing
