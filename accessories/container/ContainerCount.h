#pragma once
// Everything the containerisation window shows of a project, worked out once when it opens: the kinds of
// the project's units with their pack sizes, and the container estimate.

#include "accessories/container/ContainerKinds.h"
#include "accessories/container/ContainerPacking.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace selvane::accessories {

struct ContainerCount {
    std::vector<KindRow> rows; // the kinds with units, largest quantity first
    // The estimate; nothing when it could not be made (see `messages`).
    std::optional<ContainerEstimate> estimate;
    // What the engineer is told: a unit file cut short (its whole records are counted), or why there is
    // no estimate (unit file or product database not read, kinds without pack sizes, kinds too long for a
    // container).
    std::vector<std::string> messages;
};

// Counts every unit of the project's unit file (a missing file has none and is not created) and estimates
// its containers from the pack sizes of FCU.dat in the program folder.
ContainerCount CountProjectContainers(const std::filesystem::path& programFolder,
                                      std::string_view projectName);

// The estimate over counted rows with their pack sizes, in row order.
ContainerEstimate EstimateContainers(const std::vector<KindRow>& rows, const StackObserver& observer = {});

} // namespace selvane::accessories
