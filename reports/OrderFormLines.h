#pragma once
// The unit table of a QBRA or QDRU order sheet: the column headings of rows 4 and 5, and the cells of one
// order line in rows 6 to 25 (model codes, the quantity split by hand, list prices, multiplier, transfer
// price and sub total formulas, options break-up).

#include "platform/workbook/Sheet.h"
#include "reports/ConsolidatedLine.h"
#include "reports/OrderLineRules.h"

namespace selvane::reports {

// The headings of rows 4 and 5, the merged T:W cells of the twenty line rows and the table's styles.
void WriteOrderLineHeadings(workbook::Sheet& sheet, OrderSeries series);

// The unit row `row` of the line numbered `serial`.
void WriteOrderLine(workbook::Sheet& sheet, OrderSeries series, std::uint32_t row, int serial,
                    const ConsolidatedLine& line, const OrderLineCodes& codes, float multiplier);

// The numeric value of a list-price text: its leading number, 0 for a text such as "SQ".
double ListPriceValue(std::string_view priceText);

} // namespace selvane::reports
