#pragma once
// What a schedule sheet's unit row shows in each column: the design conditions as specified, the offered
// model as rated at the unit's fan speed, its power input, dimensions and weight.

#include "engine/records/UnitRecord.h"

#include <optional>
#include <string>
#include <variant>

namespace selvane::reports {

// A cell of a unit row: empty, a rounded single-precision number, a number as stored, or a text.
using ScheduleCell = std::variant<std::monostate, float, double, std::string>;

// The dimension text (millimetres) and the weight (kg) of a unit, each when its table has a row for it.
struct UnitMeasures {
    std::optional<std::string> dimensions;
    std::optional<float> weight;
};

// The speed name of a stored speed ("high" and "High" give "High", "mid" and "Medium" "Medium", "low" and
// "Low" "Low"); empty for any other text.
std::string ScheduleSpeedName(std::string_view speed);

// The rated cooling at the unit's speed (the speed name's record), or nullptr when the name is empty.
const engine::SpeedPerformance* ScheduleSpeedRecord(const engine::UnitRecord& unit);

// Specified item k (1 to 12) of the unit.
ScheduleCell SpecifiedValue(const engine::UnitRecord& unit, int item);

// Proposed item k (1 to 16) of the unit; `measures` gives items 15 and 16.
ScheduleCell ProposedValue(const engine::UnitRecord& unit, int item, const UnitMeasures& measures);

} // namespace selvane::reports
