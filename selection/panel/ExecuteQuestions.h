#pragma once
// The two questions Execute asks before it checks the panel: which design values were left out, and which
// options and special requests the chosen range or supply does not offer.

#include "selection/panel/PanelSnapshot.h"

#include <optional>
#include <string>
#include <string_view>

namespace selvane::selection {

// "AFR, Leaving DB, values [for specified] are not provided." and "Do you want to proceed anyway?" on a
// second line, naming in a fixed order the boxes (air flow, duties, leaving air, water flow, leaving water)
// whose leading number is not above 0; nothing when every one holds a value.
std::optional<std::string> MissingValuesQuestion(const PanelSnapshot& panel);

// The message naming the items a refill of the lists dropped (each name preceded by ", "): `heading`, then
// a line per kind that has names; nothing when both are blank.
std::optional<std::string> NotApplicableMessage(std::string_view heading, std::string_view options,
                                                std::string_view specialRequests);

// The heading of items a range dropped: "These default settings are not applicable with " and the range code
// and " Range.".
std::string RangeHeading(std::string_view rangeText);

// The heading of items the power supply dropped: "These settings are not applicable with the power supply "
// and the supply as shown, closed by a full stop unless it ends in one.
std::string SupplyHeading(std::string_view supplyText);

} // namespace selvane::selection
