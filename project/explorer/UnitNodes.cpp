#include "project/explorer/UnitNodes.h"

#include "engine/records/ProjectFileAccess.h"

#include <string>
#include <vector>

namespace selvane::project {

bool HoldsUnit(const engine::UnitRecord& record) {
    return !record.IsEmpty() && !record.series.empty() && record.series.front() != '\0';
}

ListedUnits ListedUnitTags(const engine::ProjectFiles& project) {
    ListedUnits listed;
    std::vector<std::string> tags;          // of every record
    std::vector<std::size_t> recordsListed; // the record of each unit listed
    const auto list = [&](const engine::UnitRecord& record) {
        tags.push_back(engine::TextAsShown(record.unitTag));
        if (HoldsUnit(record) && record.Selected) {
            recordsListed.push_back(tags.size() - 1);
            listed.units.push_back({record.unitTag, 1});
        }
    };
    listed.damagedTailMessage = engine::ForEachUnitRecord(project, list).damagedTailMessage;
    const std::vector<std::size_t> occurrences = engine::TagOccurrences(tags);
    for (std::size_t i = 0; i < listed.units.size(); ++i) {
        listed.units[i].occurrence = occurrences[recordsListed[i]];
    }
    return listed;
}

} // namespace selvane::project
