#pragma once
// The special-request block of a QBRA or QDRU order sheet: the legend of rows 28 and 29, and the row of
// one order line that breaks its special requests down into a choice cell and a list-price cell per
// request (or per group of requests that exclude each other).

#include "platform/workbook/Sheet.h"
#include "reports/ConsolidatedLine.h"
#include "reports/OrderLineRules.h"
#include "selection/options/OptionFlags.h"
#include "selection/pricing/PricingTypes.h"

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

// List prices of one unit for the line's size: the sqs row whose SQ is `priceText`, and the fin-coating
// row of a rows code ("3", "4", "A") and coating ("Blue", "Blk", "Black": GoldFinCoating).
struct SqPrices {
    std::function<float(std::string_view priceText)> request;
    std::function<float(std::string_view rowsCode, std::string_view coating)> finCoating;
};

// The members of the line's unit that its pricing reads: series (the designation's first four
// characters), size, coil type, range, rows, Opt1 and Opt2. The rows are those of a cooling-only coil; a
// line with heating ("A", "B") has 0, as what is priced for it goes by its coil type.
selection::PricedUnit PricedUnitOf(const ConsolidatedLine& line);

// The line's option flags Opt1 ... Opt8 and special-request flags sq1 ... sq18.
selection::OptionFlags LineFlags(const ConsolidatedLine& line);

// The cells of the line's special-request row, from column B on, in the order they are priced. The rows
// that depend on the region's rules (the 127 V supply's enclosure) are those `book` priced the line's
// units by.
std::vector<SqCell> SpecialRequestCells(OrderSeries series, const ConsolidatedLine& line,
                                        const SqPrices& prices, selection::PriceBook book);

// The legend (rows 28 and 29) with the block's alignment, wrapping and font size.
void WriteSpecialRequestLegend(workbook::Sheet& sheet, OrderSeries series);

// Row `row` of the block: the serial number in A, the cells of the line, and the line's total of the
// request prices (QBRA V, QDRU L:M).
void WriteSpecialRequestRow(workbook::Sheet& sheet, OrderSeries series, std::uint32_t row, int serial,
                            const std::vector<SqCell>& cells);

} // namespace selvane::reports
