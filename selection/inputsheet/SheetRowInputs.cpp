/*
 * Ties the cells of a unit row to the inputs of the multi-unit window, by looking through the
 * fixed table of inputs, and turns a range code into an item of the series' range list or into the
 * text of a refusal.
 */
#include "selection/inputsheet/SheetRowInputs.h"

#include "platform/runtime/Text.h"
#include "selection/panel/ChoiceLists.h"

namespace selvane::selection {

std::optional<std::uint32_t> ColumnOfInput(std::string_view control) {
    for (const RowInput& input : kRowInputs) {
        if (control == input.control) {
            return input.column;
        }
    }
    return std::nullopt;
}

RangeOfRow RangeOfCode(std::string_view series, std::string_view code) {
    // Trimming only decides whether the code is blank. The comparison below uses the code as
    // given, so a valid code with a blank before it is refused.
    if (rt::Trim(code).empty()) {
        return {};
    }
    // A series without a range list counts as having no ranges: any code that is not blank is
    // refused, and the message then leaves out the bracketed list.
    const std::vector<std::string> ranges =
        RangeItems(series, kMultiUnitWindow).value_or(std::vector<std::string>{});
    std::string codes;
    for (const std::string& range : ranges) {
        if (RangeCode(range) == code) {
            return {range, {}};
        }
        codes += (codes.empty() ? "" : ", ") + RangeCode(range);
    }
    return {std::nullopt, "The range code \"" + std::string(code) + "\" is not a range of the " +
                              std::string(series) + " series" + (codes.empty() ? "" : " (" + codes + ")") +
                              "."};
}

} // namespace selvane::selection
