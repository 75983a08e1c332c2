#include "selection/panel/ExecuteQuestions.h"

#include "platform/runtime/Text.h"
#include "selection/panel/BoxNumber.h"
#include "selection/panel/ChoiceLists.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace selvane::selection {

std::optional<std::string> MissingValuesQuestion(const PanelSnapshot& panel) {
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

std::optional<std::string> NotApplicableMessage(std::string_view rangeText, std::string_view options,
                                                std::string_view specialRequests) {
    const bool hasOptions = !rt::Trim(options).empty();
    const bool hasSpecialRequests = !rt::Trim(specialRequests).empty();
    if (!hasOptions && !hasSpecialRequests) {
        return std::nullopt;
    }
    std::string message =
        "These default settings are not applicable with " + RangeCode(rangeText) + " Range.";
    if (hasOptions) {
        message += "\r\nOptions : " + rt::Mid(options, 2);
    }
    if (hasSpecialRequests) {
        message += "\r\nSQs      : " + rt::Mid(specialRequests, 2);
    }
    return message;
}

namespace {

constexpr std::string_view kNameSeparator = ", ";

// The pieces of a names text, each ", " and a name.
std::vector<std::string_view> NamePieces(std::string_view names) {
    std::vector<std::string_view> pieces;
    for (std::size_t at = names.find(kNameSeparator); at != std::string_view::npos;) {
        const std::size_t next = names.find(kNameSeparator, at + kNameSeparator.size());
        pieces.push_back(names.substr(at, next == std::string_view::npos ? next : next - at));
        at = next;
    }
    return pieces;
}

} // namespace

std::string WithNotApplicable(std::string_view names, std::string_view more) {
    const std::vector<std::string_view> held = NamePieces(names);
    std::string result(names);
    for (const std::string_view piece : NamePieces(more)) {
        if (std::find(held.begin(), held.end(), piece) == held.end()) {
            result += piece;
        }
    }
    return result;
}

std::string WithoutTicked(std::string_view names, const CheckList& list) {
    std::string result;
    for (const std::string_view piece : NamePieces(names)) {
        const auto item = list.Find(rt::Trim(piece.substr(kNameSeparator.size())));
        if (!item || !list.IsChecked(*item)) {
            result += piece;
        }
    }
    return result;
}

} // namespace selvane::selection
