#pragma once
// The special-request block of a QBRA or QDRU order sheet: the legend of rows 28 and 29, and the row of
// one order line that breaks its special requests down into a choice cell and a list-price cell per
// request (or per group of requests that exclude each other).

#include "platform/workbook/Sheet.h"
#include "reports/ConsolidatedLine.h"
#include "reports/OrderLineRules.h"
#include "selection/options/OptionFlags.h"
#include "selection/pricing/PricingTypes.h"
#include "selection/pricing/SpecialRequestPrices.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace selvane::reports {

// One cell of a special-request row.
struct SqCell {
    enum class Kind {
        Text,  // `text` as it stands
        Zero,  // the typed entry "0.0" of a request not asked for: the number 0
        Price, // `price`, the list price of one unit
    };
    std::string column;
    Kind kind = Kind::Text;
    std::string text;
    float price = 0.0F;

    bool operator==(const SqCell&) const = default;
};

// The list price of one unit of the line's size for a special request, by the rule its units were priced by
// (SqRuleOf), for the members of the line's unit that its pricing reads (PricedUnitOf).
using SqPrice = std::function<float(const selection::SqRule& rule, const selection::PricedUnit& unit)>;

// The members of the line's unit that its pricing reads: series (the designation's first four
// characters), size, coil type, range, rows, Opt1 and Opt2. The rows are those its rows code stands for
// (RowsOfCode): 3 for "A", 4 for "B".
selection::PricedUnit PricedUnitOf(const ConsolidatedLine& line);

// The line's option flags Opt1 ... Opt8 and special-request flags sq1 ... sq18.
selection::OptionFlags LineFlags(const ConsolidatedLine& line);

// The cells of the line's special-request row, from column B on, in the order they are priced. Each request
// is priced by the rule of `book`, the book that priced the line's units, as their pricing priced it (the
// 127 V supply by the enclosure their options and requests name, the stainless steel drain pan extended
// with the extended drain pan).
std::vector<SqCell> SpecialRequestCells(OrderSeries series, const ConsolidatedLine& line,
                                        const SqPrice& price, selection::PriceBook book);

// The legend (rows 28 and 29) with the block's alignment, wrapping and font size.
void WriteSpecialRequestLegend(workbook::Sheet& sheet, OrderSeries series);

// Row `row` of the block: the serial number in A, the cells of the line, and the line's total of the
// request prices (QBRA V, QDRU L:M).
void WriteSpecialRequestRow(workbook::Sheet& sheet, OrderSeries series, std::uint32_t row, int serial,
                            const std::vector<SqCell>& cells);

} // namespace selvane::reports
