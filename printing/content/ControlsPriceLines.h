#pragma once

#include "accessories/controls/ControlsSelections.h"

#include <string>
#include <vector>

namespace selvane::printing {

// One printed line of the controls price sheet, as its columns show it.
struct ControlsPriceLine {
    std::string partNo;      // the line's part designation ("" when never written)
    std::string description; // the thermostat lines' description ("" on the other lines)
    std::string quantity;    // whole number
    std::string unitPrice;   // "##,##0.00"; "" where the window shows no unit price
    std::string total;       // quantity x unit price, "##,##0.00"; "" where the window shows no total
};

struct ControlsPriceTable {
    std::vector<ControlsPriceLine> lines;
    std::string grandTotal; // the sum of the printed totals, "##,##0.00"
};

// The printed lines of the controls lines as the controls window shows them (accessories::
// ShownControlsLines): the summary's valve lines, its actuator line, the spare lines and the six
// thermostat lines, in that order, each whose quantity is above zero. A line prints the unit price the
// window shows and, where the window shows a total, quantity x unit price; the actuator line priced with
// its valves and a value that is no number print none. Then the grand total of the printed totals.
ControlsPriceTable ControlsPriceLines(const accessories::ControlsSelections& shown);

} // namespace selvane::printing
