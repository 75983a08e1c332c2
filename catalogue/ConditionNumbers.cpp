/*
 * Turns the texts of the condition boxes into numbers by walking two tables, each entry of which
 * ties a box's text to the field it fills and to the label and title of its message. The
 * chilled-water and ESP table is always walked; ReadsHotWater decides whether the heating table
 * follows. The first text that is no number ends the reading, and its message is returned in place
 * of the numbers.
 */
#include "catalogue/ConditionNumbers.h"

#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"

#include <optional>
#include <string_view>

namespace selvane::catalogue {

namespace {

constexpr std::string_view kChilledWater = "Chilled Water";
constexpr std::string_view kHotWater = "Hot Water";

// The box's number; an empty box is 0.
std::optional<double> BoxValue(const std::string& text) {
    // Tested before parsing, so that an empty result means only text that ParseNumber rejects,
    // never a blank box.
    if (rt::Trim(text).empty())
        return 0.0;
    return rt::ParseNumber(text);
}

CatalogueMessage NotANumber(std::string_view label, const std::string& text, std::string_view title) {
    return {std::string(label) + " \"" + text + "\" is not a number.", std::string(title),
            selection::NoticeIcon::Information};
}

} // namespace

bool ReadsHotWater(const CatalogueConditions& conditions) {
    // KRVE has no heating coil: a rows choice or change-over tick left from another series means nothing.
    if (rt::Trim(conditions.series) == "KRVE") {
        return false;
    }
    const std::string rows(rt::Trim(conditions.rows));
    return rows == "A" || rows == "B" || conditions.changeOver;
}

std::variant<ConditionNumbers, CatalogueMessage> ReadConditionNumbers(const CatalogueConditions& conditions) {
    ConditionNumbers numbers;
    // Both members are references: setting value writes straight into numbers, and text still
    // belongs to conditions, so a Box must not outlive either.
    struct Box {
        const std::string& text;
        double& value;
        std::string_view label;
        std::string_view title;
    };
    // The order here decides which message appears when several boxes are wrong. The heating table
    // repeats the labels "EAT - DB", "EWT" and "LWT", so the title is what tells the two groups
    // apart.
    const Box coolingBoxes[] = {
        {conditions.dryBulb, numbers.dryBulb, "EAT - DB", kChilledWater},
        {conditions.wetBulb, numbers.wetBulb, "EAT - WB", kChilledWater},
        {conditions.enteringWater, numbers.enteringWater, "EWT", kChilledWater},
        {conditions.leavingWater, numbers.leavingWater, "LWT", kChilledWater},
        {conditions.esp[0], numbers.esp[0], "Req. ESP", kChilledWater},
        {conditions.esp[1], numbers.esp[1], "Req. ESP", kChilledWater},
        {conditions.esp[2], numbers.esp[2], "Req. ESP", kChilledWater},
    };
    const Box heatingBoxes[] = {
        {conditions.hotDryBulb, numbers.hotDryBulb, "EAT - DB", kHotWater},
        {conditions.hotEnteringWater, numbers.hotEnteringWater, "EWT", kHotWater},
        {conditions.hotLeavingWater, numbers.hotLeavingWater, "LWT", kHotWater},
    };
    for (const Box& box : coolingBoxes) {
        const auto value = BoxValue(box.text);
        if (!value)
            return NotANumber(box.label, box.text, box.title);
        box.value = *value;
    }
    // When the hot-water boxes are not read, unreadable text in them does not stop the page, and
    // their numbers keep the initial 0.
    if (ReadsHotWater(conditions)) {
        for (const Box& box : heatingBoxes) {
            const auto value = BoxValue(box.text);
            if (!value)
                return NotANumber(box.label, box.text, box.title);
            box.value = *value;
        }
    }
    return numbers;
}

} // namespace selvane::catalogue
