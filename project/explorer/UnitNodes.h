#pragma once
// The units the explorer lists under a project's "Units Selection".

#include "engine/records/ListedUnit.h"
#include "engine/records/ProjectFiles.h"
#include "engine/records/UnitRecord.h"

#include <string>
#include <vector>

namespace selvane::project {

// True when a record of the unit file holds a unit: its tag and its series are present and do not begin
// with a zero byte.
bool HoldsUnit(const engine::UnitRecord& record);

// The records of the project's unit file that hold a unit marked as selected for reports, in file order, each
// as a node names it (its tag as stored, so that a unit file holding several units of one tag opens each as
// its own), and the message naming a cut-off record at the file's end ("" when the file is whole). The file
// is read record by record, not held whole.
struct ListedUnits {
    std::vector<engine::ListedUnit> units;
    std::string damagedTailMessage;
};
ListedUnits ListedUnitTags(const engine::ProjectFiles& project);

} // namespace selvane::project
