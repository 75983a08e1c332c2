#include "selection/upgrade/UpgradeUnitPerformance.h"

#include "platform/runtime/Text.h"
#include "selection/rating/FanCoilRating.h"

#include <string>

namespace selvane::selection {

namespace {

CoilDesignInputs DesignInputs(const engine::CoilConditions& coil) {
    return {coil.EDB, coil.EWB, coil.EWT, coil.LWT, coil.wfr, coil.wpd};
}

} // namespace

RatingConditions StoredConditions(const engine::UnitRecord& unit) {
    RatingConditions conditions;
    conditions.cooling = DesignInputs(unit.CW);
    conditions.heating = DesignInputs(unit.HW);
    conditions.altitude = unit.ALT;
    return conditions;
}

RatingReport UpgradeUnitPerformance(RatingData& data, engine::Notifier& notifier, engine::UnitRecord& unit) {
    const std::string importedFanMotor = unit.FanMotor;
    RatingReport report =
        RateFanCoil(data, notifier, unit, StoredConditions(unit), FanCoilWindowOptions::ProjectUpgrade());
    if (rt::Trim(unit.FanMotor).empty())
        unit.FanMotor = importedFanMotor;
    return report;
}

} // namespace selvane::selection
