#pragma once
// The "Label Summary" sheet that ends every order form: one line per consolidated order line with what
// the unit labels need (designation, power supply, power input, net weight, water content, quantity,
// special requests). One writer for every series; the series differ in their title, model text, power
// supply text, look-ups and the width of the framed block.

#include "platform/db/Database.h"
#include "platform/workbook/Sheet.h"
#include "reports/ConsolidatedLine.h"
#include "reports/OrderLineRules.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace selvane::reports {

// The engineering values of one label line, singles as the product tables hold them; nothing leaves the
// cell empty.
struct LabelValues {
    std::optional<float> powerInputW;
    std::optional<float> weightKg;
    std::optional<float> waterContentLitres;

    bool operator==(const LabelValues&) const = default;
};

// The option row ("S", "E", "T", "ET") of a QBRA or QDRU label line: the row its unit's dimension block, data
// sheet and schedule weigh it at, chosen from the line's flags by the same rule.
std::string LabelOptionRow(OrderSeries series, const ConsolidatedLine& line);

// The power supply text of the label: QDRU names its two single-phase supplies as the label shows them;
// every other text as stored.
std::string LabelPowerSupply(OrderSeries series, std::string_view ps);

// The values of a line, looked up in the product database (KRVE: the fan power input in the engineering
// database).
LabelValues LabelValuesOf(OrderSeries series, const ConsolidatedLine& line, db::Connection& productDb,
                          db::Connection& engineeringDb);

// Writes the sheet below its logo: `projectName` as the program holds it, padded to 30 characters.
void WriteLabelSummary(workbook::Sheet& sheet, OrderSeries series, std::string_view projectName,
                       const std::vector<ConsolidatedLine>& lines, db::Connection& productDb,
                       db::Connection& engineeringDb);

} // namespace selvane::reports
