#pragma once
// The two questions Execute asks before it checks the panel: which design values were left out, and which
// default options and special requests the chosen range does not offer.

#include "selection/options/CheckList.h"
#include "selection/panel/PanelSnapshot.h"

#include <optional>
#include <string>
#include <string_view>

namespace selvane::selection {

// "AFR, Leaving DB, values [for specified] are not provided." and "Do you want to proceed anyway?" on a
// second line, naming in a fixed order the boxes (air flow, duties, leaving air, water flow, leaving water)
// whose leading number is not above 0; nothing when every one holds a value.
std::optional<std::string> MissingValuesQuestion(const PanelSnapshot& panel);

// The message naming the not-applicable defaults (NotApplicableOptions / NotApplicableSQs, each name
// preceded by ", "): "These default settings are not applicable with " and the range code, then a line per
// kind that has names; nothing when both are blank.
std::optional<std::string> NotApplicableMessage(std::string_view rangeText, std::string_view options,
                                                std::string_view specialRequests);

// The names not yet reported (", " and a name each) with those of `more` added that they lack: an item that
// one refill of the lists drops stays named through the refills that follow, until Execute reports it.
std::string WithNotApplicable(std::string_view names, std::string_view more);

// The names without those of the items ticked on `list` (compared trimmed): an item that a later refill
// offers and ticks again was not dropped.
std::string WithoutTicked(std::string_view names, const CheckList& list);

} // namespace selvane::selection
