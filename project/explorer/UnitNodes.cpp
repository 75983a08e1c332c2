#include "project/explorer/UnitNodes.h"

namespace selvane::project {

bool HoldsUnit(const engine::UnitRecord& record) {
    return !record.IsEmpty() && !record.series.empty() && record.series.front() != '\0';
}

std::vector<std::string> ListedUnitTags(const std::vector<engine::UnitRecord>& records) {
    std::vector<std::string> tags;
    for (const engine::UnitRecord& record : records) {
        if (HoldsUnit(record) && record.Selected) {
            tags.push_back(record.unitTag);
        }
    }
    return tags;
}

} // namespace selvane::project
