#include "project/explorer/UnitNodes.h"

#include "engine/records/ProjectFileAccess.h"

namespace selvane::project {

bool HoldsUnit(const engine::UnitRecord& record) {
    return !record.IsEmpty() && !record.series.empty() && record.series.front() != '\0';
}

ListedUnits ListedUnitTags(const engine::ProjectFiles& project) {
    ListedUnits listed;
    listed.damagedTailMessage =
        engine::ForEachUnitRecord(project, [&listed](const engine::UnitRecord& record) {
            if (HoldsUnit(record) && record.Selected) {
                listed.tags.push_back(record.unitTag);
            }
        }).damagedTailMessage;
    return listed;
}

} // namespace selvane::project
