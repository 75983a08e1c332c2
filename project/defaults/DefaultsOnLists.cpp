/*
 * Puts the stored option and special-request flags on the two lists in one of two ways, depending
 * on whether the region offers the supply. The lists must already be filled for that supply, and
 * the record may be changed on either path.
 */
#include "project/defaults/DefaultsOnLists.h"

#include "engine/records/RecordCodec.h"
#include "selection/options/RecordFlags.h"

namespace selvane::project {

std::vector<std::string> PutDefaultsOnLists(selection::CheckList& options,
                                            selection::CheckList& specialRequests,
                                            engine::DefaultsRecord& record,
                                            const std::function<engine::DefaultsRecord()>& storedDefaults,
                                            std::string_view regionCode, bool supplyOffered) {
    if (supplyOffered) {
        std::vector<std::string> dropped = selection::SelectDefaultOptions(options, record, regionCode);
        const std::vector<std::string> droppedSqs =
            selection::SelectDefaultSQs(specialRequests, record, regionCode);
        dropped.insert(dropped.end(), droppedSqs.begin(), droppedSqs.end());
        return dropped;
    }
    const engine::DefaultsRecord stored = storedDefaults();
    // With a different supply in the file, the stored flags belong to other items, so the record
    // keeps its own.
    if (engine::TextAsShown(stored.ps) == engine::TextAsShown(record.ps)) {
        selection::StoreFlags(record, selection::FlagsOf(stored));
    }
    selection::ShowDefaultOptions(options, record, regionCode);
    selection::ShowDefaultSQs(specialRequests, record, regionCode);
    // Disabled only after the stored items are shown, so the ticks stay as stored.
    options.SetEnabled(false);
    specialRequests.SetEnabled(false);
    return {};
}

} // namespace selvane::project
