/*
 * Gathers the units shown under a project in one pass over its unit file, then adds to each what
 * the finished pass returns: its occurrence and, for a shared tag, its digest.
 */
#include "project/explorer/UnitNodes.h"

#include "engine/records/ProjectFileAccess.h"

namespace selvane::project {

bool HoldsUnit(const engine::UnitRecord& record) {
    return !record.IsEmpty() && !record.series.empty() && record.series.front() != '\0';
}

ListedUnits ListedUnitTags(const engine::ProjectFiles& project) {
    ListedUnits listed;
    const engine::ListedUnitRecords read =
        engine::ListUnitRecords(project, [&](const engine::UnitRecord& record) {
            // The push and the returned value must agree, as the results are matched to
            // listed.units by index below.
            const bool shown = HoldsUnit(record) && record.Selected;
            if (shown) {
                listed.units.push_back({record.unitTag});
            }
            return shown;
        });
    for (std::size_t i = 0; i < listed.units.size(); ++i) {
        listed.units[i].occurrence = read.occurrences[i];
    }
    // The other units keep listedAs empty, which tells the explorer to look them up by tag alone.
    for (const std::size_t index : read.sharedTagUnits) {
        listed.units[index].listedAs = read.digests[index];
    }
    listed.damagedTailMessage = read.contents.damagedTailMessage;
    return listed;
}

} // namespace selvane::project
