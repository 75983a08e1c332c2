#pragma once
// The model codes of a QBRA or QDRU order line (drain pan, motor, filter) and its options break-up text:
// which option or default each code stands for, and which entries carry a list price.

#include "reports/ConsolidatedLine.h"

#include <functional>
#include <string>
#include <string_view>

namespace selvane::reports {

enum class OrderSeries { QBRA, QDRU, KRVE };

// The series code of the order form ("QBRA", "QDRU", "KRVE").
std::string_view SeriesCode(OrderSeries series);

struct OrderLineCodes {
    std::string drainPan; // column G: "E" or "X"
    std::string filter;   // column H: empty when no rule applies
    std::string motor;    // column I: empty when no rule applies
    std::string breakUp;  // column T: "   " and the entries joined by "+" ("   X [Std]+A5 [Std]")
};

// The list price of an option code for the line's size.
using OptionPriceOf = std::function<float(std::string_view code)>;

// The item of the option lists that a priced option code stands for on a QBRA or QDRU order line ("E":
// "Extended Drain Pan", "B5": "IP54 50 Hz."); "" for a code that is no priced option.
std::string_view OptionItemOfCode(std::string_view code);

// The codes of a QBRA or QDRU line; entries are appended in the order drain pan, motor, filter, CE mark,
// priced ones as "<code> [<price>]" with the price's shortest decimal, standard items as "<code> [Std]".
OrderLineCodes OrderLineCodesOf(OrderSeries series, const ConsolidatedLine& line, const OptionPriceOf& price);

} // namespace selvane::reports
