/*
 * Takes the coil-rows key from the pricing rules, or the unit's plain row count where they give
 * none.
 */
#include "reports/CoilRowsCode.h"

#include "selection/pricing/ModelPrice.h"
#include "selection/pricing/UnitPricing.h"

namespace selvane::reports {

std::string CoilRowsCode(const engine::UnitRecord& unit) {
    return selection::CoilRowsKey(selection::PricedUnitOf(unit)).value_or(std::to_string(unit.rows));
}

} // namespace selvane::reports
