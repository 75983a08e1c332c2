#include "printing/content/ControlsPriceLines.h"

#include "printing/content/PrintText.h"

#include "platform/runtime/Format.h"
#include "platform/runtime/NumberText.h"

#include <utility>

namespace selvane::printing {

namespace {

constexpr const char* kMoney = "##,##0.00";

std::string Written(const std::string& text) {
    return WasWritten(text) ? text : std::string();
}

} // namespace

ControlsPriceTable ControlsPriceLines(const std::vector<engine::ControlsRecord>& records) {
    ControlsPriceTable table;
    double grandTotal = 0.0;
    for (const engine::ControlsRecord& record : records) {
        if (record.Qty <= 0) {
            continue;
        }
        ControlsPriceLine line{
            Written(record.PartNo), Written(record.Description), std::to_string(record.Qty), {}, {}};
        // The actuators are priced with their valves: their line shows no price of its own, as in the
        // controls window.
        if (record.Kind == engine::kActuatorLine && record.UnitPrice == 0.0F) {
            table.lines.push_back(std::move(line));
            continue;
        }
        // Integer times Single is a Single.
        const float total = static_cast<float>(record.Qty) * record.UnitPrice;
        const std::string totalText = rt::Format(total, kMoney);
        line.unitPrice = rt::Format(record.UnitPrice, kMoney);
        line.total = totalText;
        table.lines.push_back(std::move(line));
        // The grand total adds the totals as printed, so that it is the sum of the lines above it.
        grandTotal += rt::ParseNumber(totalText).value_or(0.0);
    }
    table.grandTotal = rt::Format(grandTotal, kMoney);
    return table;
}

} // namespace selvane::printing
