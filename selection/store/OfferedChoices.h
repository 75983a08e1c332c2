#pragma once
// Whether the lists of this installation offer the power supply and the range of the unit being edited. A
// projects folder may be shared by installations of different regions: a unit stored by one of them may
// carry a supply that another region's list lacks (a 60 Hz supply where only 50 Hz is offered).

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

// The message naming what the lists do not offer of unit `unitTag` (its power supply, its range, or both)
// and saying that the unit stays as stored unless another is chosen; nothing when both are offered.
std::optional<std::string> NotOfferedMessage(std::string_view unitTag, const ChoiceShown& supply,
                                             const ChoiceShown& range);

} // namespace selvane::selection
