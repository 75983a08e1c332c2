#include "selection/upgrade/UpgradeUnitPerformance.h"

#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Text.h"
#include "selection/rating/FanCoilRating.h"

#include <cmath>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace selvane::selection {

namespace {

CoilDesignInputs DesignInputs(const engine::CoilConditions& coil) {
    return {coil.EDB, coil.EWB, coil.EWT, coil.LWT, coil.wfr, coil.wpd};
}

// A value the rating can take: a finite number within the range of a single-precision value, which the
// rating rounds its values to.
bool Ratable(double value) {
    return std::isfinite(value) && std::fabs(value) <= static_cast<double>(std::numeric_limits<float>::max());
}

// The first value the rating reads from the unit that it cannot take, named as the engineer knows it, with
// the value; nothing when the rating can take them all.
std::optional<std::string> UnratableValue(const engine::UnitRecord& unit) {
    std::vector<std::pair<std::string, double>> values = {
        {"ESP", unit.esp}, {"Air Flow", unit.AFR}, {"Altitude", unit.ALT}};
    const auto coil = [&values](const std::string& name, const engine::CoilConditions& c) {
        values.insert(values.end(), {{name + " Entering Dry Bulb", c.EDB},
                                     {name + " Entering Wet Bulb", c.EWB},
                                     {name + " Entering Water Temp.", c.EWT},
                                     {name + " Leaving Water Temp.", c.LWT},
                                     {name + " Water Flow", c.wfr},
                                     {name + " Water Pressure Drop", c.wpd}});
    };
    coil("Cooling", unit.CW);
    if (rt::Trim(unit.CoilType) == "HC") {
        coil("Heating", unit.HW);
    }
    for (const auto& [name, value] : values) {
        if (!Ratable(value)) {
            std::ostringstream text;
            text << name << " (" << value << ")";
            return text.str();
        }
    }
    return std::nullopt;
}

// What a rating writes, as a rating that failed at every speed leaves it: zeros.
void MarkNotRated(engine::UnitRecord& unit) {
    for (engine::SpeedPerformance* block : {&unit.CoolHigh, &unit.CoolMedium, &unit.CoolLow}) {
        *block = {};
    }
    if (rt::Trim(unit.CoilType) == "HC") {
        for (engine::SpeedPerformance* block : {&unit.HeatHigh, &unit.HeatMedium, &unit.HeatLow}) {
            *block = {};
        }
    }
    for (engine::SoundSpectrum* sound : {&unit.SoundHigh, &unit.SoundMedium, &unit.SoundLow}) {
        *sound = {};
    }
}

RatingReport NotRated(engine::UnitRecord& unit, std::string why) {
    MarkNotRated(unit);
    RatingReport report;
    report.failures.push_back(
        {RatingPass::Cooling, FanSpeed::High, 0, std::move(why) + "; its speeds are not rated"});
    return report;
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
    if (const std::optional<std::string> value = UnratableValue(unit)) {
        return NotRated(unit, *value + " is no value a rating can take");
    }
    const std::string importedFanMotor = unit.FanMotor;
    const engine::UnitRecord imported = unit;
    try {
        RatingReport report =
            RateFanCoil(data, notifier, unit, StoredConditions(unit), FanCoilWindowOptions::ProjectUpgrade());
        if (rt::Trim(unit.FanMotor).empty())
            unit.FanMotor = importedFanMotor;
        return report;
    } catch (const rt::RuntimeError& error) {
        // A value of this unit the rating's arithmetic cannot hold stops this unit only (a database that
        // cannot be read stops the import): no part of the failed rating is kept.
        unit = imported;
        return NotRated(unit, std::string("the rating failed: ") + error.what());
    }
}

} // namespace selvane::selection
