#pragma once
// The project defaults' options and special requests on the lists of the defaults tab, as filled for the
// supply the tab shows.

#include "engine/records/DefaultsRecord.h"
#include "selection/options/CheckList.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace selvane::project {

// The defaults of `record` onto the option and special-request lists just filled for the supply shown.
// On a supply the region offers (`supplyOffered`) their items are ticked, and a flag whose item the lists
// lack is cleared in `record` and its item's text returned. On one it does not offer the lists hold none of
// their items: they show the items as stored, ticked, and take no ticks (disabled), so that Set reads the
// flags back as they are stored; nothing is returned. The record's flags are then those of the defaults as
// stored (`storedDefaults`, which reads the project's defaults file and is called only then) while these
// name the supply `record` names, since fills for another supply on the way may have cleared them. What
// `storedDefaults` throws (engine::RecordFileError) is passed on.
std::vector<std::string> PutDefaultsOnLists(selection::CheckList& options,
                                            selection::CheckList& specialRequests,
                                            engine::DefaultsRecord& record,
                                            const std::function<engine::DefaultsRecord()>& storedDefaults,
                                            std::string_view regionCode, bool supplyOffered);

} // namespace selvane::project
