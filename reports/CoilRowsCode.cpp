#include "reports/CoilRowsCode.h"

#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"
#include "selection/pricing/ModelPrice.h"
#include "selection/pricing/UnitPricing.h"

namespace selvane::reports {

std::string CoilRowsCode(const engine::UnitRecord& unit) {
    return selection::CoilRowsKey(selection::PricedUnitOf(unit)).value_or(std::to_string(unit.rows));
}

int CoolingRowsOf(std::string_view code) {
    const std::string rows = rt::Trim(code);
    if (rows == "A") {
        return 3;
    }
    if (rows == "B") {
        return 4;
    }
    return static_cast<int>(rt::Val(rows));
}

} // namespace selvane::reports
