#pragma once
// The units the explorer lists under a project's "Units Selection".

#include "engine/records/UnitRecord.h"

#include <string>
#include <vector>

namespace selvane::project {

// True when a record of the unit file holds a unit: its tag and its series are present and do not begin
// with a zero byte.
bool HoldsUnit(const engine::UnitRecord& record);

// The tags of the records that hold a unit marked as selected for reports, in file order.
std::vector<std::string> ListedUnitTags(const std::vector<engine::UnitRecord>& records);

} // namespace selvane::project
