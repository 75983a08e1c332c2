/*
 * Builds the texts Execute shows about left-out design values and about dropped options and
 * special requests. The two builders return nothing when there is nothing to tell, so the caller
 * can use the result itself as the test. The two heading functions supply the first line of the
 * second message, one for each cause of a drop.
 */
#include "selection/panel/ExecuteQuestions.h"

#include "platform/runtime/Text.h"
#include "selection/panel/BoxNumber.h"
#include "selection/panel/ChoiceLists.h"

#include <array>
#include <utility>

namespace selvane::selection {

std::optional<std::string> MissingValuesQuestion(const PanelSnapshot& panel) {
    // The names carry their own commas and leading blanks, so the loop only joins them, and the
    // array order is the order in the text. With just the sensible duty and the leaving water
    // temperature missing, the list reads " Sens. Duty, Leaving Water Temp.,".
    const std::array<std::pair<const std::string*, const char*>, 7> boxes{{
        {&panel.airFlow, "AFR,"},
        {&panel.cooling.TotCap, " Total Duty,"},
        {&panel.cooling.SenCap, " Sens. Duty,"},
        {&panel.cooling.LDB, " Leaving DB,"},
        {&panel.cooling.LWB, " Leaving WB,"},
        {&panel.cooling.WFR, " WFR,"},
        {&panel.cooling.LWT, " Leaving Water Temp.,"},
    }};
    std::string list;
    for (const auto& [text, name] : boxes) {
        if (BoxNumber(*text) <= 0) {
            list += name;
        }
    }
    if (rt::Trim(list).empty()) {
        return std::nullopt;
    }
    return list + " values [for specified] are not provided.\r\nDo you want to proceed anyway?";
}

std::optional<std::string> NotApplicableMessage(std::string_view heading, std::string_view options,
                                                std::string_view specialRequests) {
    const bool hasOptions = !rt::Trim(options).empty();
    const bool hasSpecialRequests = !rt::Trim(specialRequests).empty();
    if (!hasOptions && !hasSpecialRequests) {
        return std::nullopt;
    }
    std::string message(heading);
    if (hasOptions) {
        // The list arrives with a separator before its first name; taking it from position 2 keeps
        // that comma out of the message.
        message += "\r\nOptions : " + rt::Mid(options, 2);
    }
    if (hasSpecialRequests) {
        message += "\r\nSQs      : " + rt::Mid(specialRequests, 2);
    }
    return message;
}

std::string RangeHeading(std::string_view rangeText) {
    return "These default settings are not applicable with " + RangeCode(rangeText) + " Range.";
}

std::string SupplyHeading(std::string_view supplyText) {
    const std::string supply = rt::Trim(supplyText);
    return "These settings are not applicable with the power supply " + supply +
           (supply.ends_with('.') ? "" : ".");
}

} // namespace selvane::selection
