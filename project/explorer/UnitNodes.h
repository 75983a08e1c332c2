#pragma once
// The units the explorer lists under a project's "Units Selection".

#include "engine/records/ProjectFiles.h"
#include "engine/records/UnitRecord.h"

#include <cstddef>
#include <string>
#include <vector>

namespace selvane::project {

// True when a record of the unit file holds a unit: its tag and its series are present and do not begin
// with a zero byte.
bool HoldsUnit(const engine::UnitRecord& record);

// A unit the explorer lists: its tag as stored, and which of the records of that tag it is
// (engine::TagOccurrences), so that a unit file holding several units of one tag opens each as its own.
struct ListedUnit {
    std::string tag;
    std::size_t occurrence = 1;

    bool operator==(const ListedUnit&) const = default;
};

// The records of the project's unit file that hold a unit marked as selected for reports, in file order,
// and the message naming a cut-off record at the file's end ("" when the file is whole). The file is read
// record by record, not held whole.
struct ListedUnits {
    std::vector<ListedUnit> units;
    std::string damagedTailMessage;
};
ListedUnits ListedUnitTags(const engine::ProjectFiles& project);

} // namespace selvane::project
