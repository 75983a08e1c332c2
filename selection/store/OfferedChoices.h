#pragma once
// Whether the lists of this installation offer the power supply and the range of the unit being added or
// edited. A projects folder may be shared by installations of different regions: a unit stored by one of
// them, or the project defaults a new unit starts from, may carry a supply that another region's list lacks
// (a 60 Hz supply where only 50 Hz is offered).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace selvane::selection {

// A choice box as the editor shows it: its value and the items of its list.
struct ChoiceShown {
    std::string value;
    std::vector<std::string> items;
};

// Which unit the editor holds: one read from the unit file (Edit), or one being added (Add New).
enum class EditedUnit { Stored, New };

// The message naming what the lists do not offer of unit `unitTag` (its power supply, its range, or both),
// or nothing when both are offered. For a stored unit it says that the unit stays as stored unless another is
// chosen; a new unit (whose choices come from the project defaults, made where they are offered) is asked
// for another. A new unit's blank choice names nothing.
std::optional<std::string> NotOfferedMessage(std::string_view unitTag, const ChoiceShown& supply,
                                             const ChoiceShown& range, EditedUnit unit);

} // namespace selvane::selection
