/*
 * Condenses the valve details rows into part lines and prices them. SummarizeValves merges the
 * rows and appends the actuator line; ValveSelectionTotal then fills in the totals of such lines
 * in place. Quantities and prices stay text between the steps.
 */
#include "accessories/controls/ValveSummary.h"

#include "platform/runtime/NumberText.h"
#include "platform/runtime/Rounding.h"
#include "platform/runtime/Text.h"

#include <algorithm>

namespace selvane::accessories {

std::string ActuatorDesignation(std::string_view actuatorType) {
    const std::string type = rt::Trim(actuatorType);
    if (type == "On-Off") {
        return std::string(kOnOffActuator);
    }
    if (type == "Modulating") {
        return std::string(kModulatingActuator);
    }
    return {};
}

std::vector<PartLine> SummarizeValves(const std::vector<ValveRow>& rows, std::string_view actuatorType) {
    std::vector<PartLine> lines;
    for (const ValveRow& row : rows) {
        if (row[kValve].empty()) {
            continue;
        }
        const auto same = std::find_if(lines.begin(), lines.end(),
                                       [&](const PartLine& line) { return line.partNo == row[kValve]; });
        if (same != lines.end()) {
            // Rows of 2 and 3 for one part number become a single line of "5"; the first row's
            // price stays.
            same->quantity = rt::CStr(rt::Val(same->quantity) + rt::Val(row[kQty]));
        } else {
            lines.push_back({row[kValve], row[kQty], row[kPrice], {}});
        }
    }
    double count = 0.0;
    for (const PartLine& line : lines) {
        count = rt::RoundHalfEven(count + rt::Val(line.quantity));
    }
    // Added after the count so that it does not count itself; without valves it stands alone with
    // quantity "0".
    lines.push_back({ActuatorDesignation(actuatorType), rt::CStr(count), {}, {}});
    return lines;
}

double ValveSelectionTotal(std::vector<PartLine>& lines) {
    double total = 0.0;
    for (PartLine& line : lines) {
        const double unitPrice = rt::Val(line.unitMLP);
        // Passes over the actuator line, which has no price.
        if (unitPrice == 0.0) {
            continue;
        }
        line.totalMLP = rt::CStr(unitPrice * rt::Val(line.quantity));
        total += rt::Val(line.totalMLP);
    }
    return total;
}

} // namespace selvane::accessories
