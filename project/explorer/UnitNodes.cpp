#include "project/explorer/UnitNodes.h"

#include "engine/records/ProjectFileAccess.h"

namespace selvane::project {

bool HoldsUnit(const engine::UnitRecord& record) {
    return !record.IsEmpty() && !record.series.empty() && record.series.front() != '\0';
}

ListedUnits ListedUnitTags(const engine::ProjectFiles& project) {
    ListedUnits listed;
    engine::TagOccurrences occurrences;
    const auto list = [&](const engine::UnitRecord& record) {
        const std::size_t occurrence = occurrences.Next(engine::TextAsShown(record.unitTag));
        if (HoldsUnit(record) && record.Selected) {
            listed.units.push_back({record.unitTag, occurrence});
        }
    };
    listed.damagedTailMessage = engine::ForEachUnitRecord(project, list).damagedTailMessage;
    return listed;
}

} // namespace selvane::project
