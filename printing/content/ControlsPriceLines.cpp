#include "printing/content/ControlsPriceLines.h"

#include "printing/content/PrintText.h"

#include "platform/runtime/Format.h"
#include "platform/runtime/NumberText.h"

#include <optional>
#include <utility>

namespace selvane::printing {

namespace {

constexpr const char* kMoney = "##,##0.00";

std::string Written(const std::string& text) {
    return WasWritten(text) ? text : std::string();
}

class TableBuilder {
public:
    // A line with the texts the window shows in its columns.
    void Add(const std::string& partNo, const std::string& description, const std::string& quantity,
             const std::string& unitMLP, const std::string& total) {
        const std::optional<double> pieces = rt::ParseNumber(quantity);
        if (!pieces || !(*pieces > 0.0)) {
            return;
        }
        ControlsPriceLine line{Written(partNo), Written(description), quantity, {}, {}};
        if (const std::optional<double> price = rt::ParseNumber(unitMLP)) {
            line.unitPrice = rt::Format(*price, kMoney);
            // The total of the numbers the line shows, to the cent, whatever digits the window gives it.
            if (!total.empty()) {
                line.total = rt::Format(*pieces * *price, kMoney);
                // The grand total adds the totals as printed, so that it is the sum of the lines above it.
                grandTotal_ += rt::ParseNumber(line.total).value_or(0.0);
            }
        }
        table_.lines.push_back(std::move(line));
    }
    void Add(const accessories::PartLine& line) {
        Add(line.partNo, {}, line.quantity, line.unitMLP, line.totalMLP);
    }

    ControlsPriceTable Finish() {
        table_.grandTotal = rt::Format(grandTotal_, kMoney);
        return std::move(table_);
    }

private:
    ControlsPriceTable table_;
    double grandTotal_ = 0.0;
};

} // namespace

ControlsPriceTable ControlsPriceLines(const accessories::ControlsSelections& shown) {
    TableBuilder table;
    for (const accessories::PartLine& line : shown.summary) {
        table.Add(line);
    }
    if (shown.actuator) {
        table.Add(*shown.actuator);
    }
    for (const accessories::PartLine& line : shown.spares) {
        table.Add(line);
    }
    for (const accessories::ThermostatLine& line : shown.thermostats) {
        table.Add(line.model, line.description, line.quantity, line.unitMLP, line.total);
    }
    return table.Finish();
}

} // namespace selvane::printing
