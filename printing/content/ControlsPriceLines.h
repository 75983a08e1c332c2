#pragma once

#include "engine/records/ControlsRecord.h"

#include <string>
#include <vector>

namespace selvane::printing {

// One printed line of the controls price sheet, as its columns show it.
struct ControlsPriceLine {
    std::string partNo;      // the line's own part designation ("" when never written)
    std::string description; // the line's own description ("" on valve and spare lines)
    std::string quantity;    // whole number
    std::string unitPrice;   // "##,##0.00"; "" on an actuator line without a price of its own
    std::string total;       // quantity x unit price, "##,##0.00"; "" where the unit price is
};

struct ControlsPriceTable {
    std::vector<ControlsPriceLine> lines;
    std::string grandTotal; // the sum of the printed totals, "##,##0.00"
};

// The lines of every record whose quantity is above zero, in file order, and their grand total.
ControlsPriceTable ControlsPriceLines(const std::vector<engine::ControlsRecord>& records);

} // namespace selvane::printing
