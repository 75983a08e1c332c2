#pragma once
// The motor enclosure whose row prices the 127 V supply of a QBRA unit ("127v(IP23)"): the region's
// standard enclosure unless an enclosure option or request of the unit names another. One rule for the
// pricing of the unit windows, of an imported unit and for the reports that show the row's price.

#include "selection/options/CheckList.h"
#include "selection/options/OptionFlags.h"
#include "selection/pricing/PricingTypes.h"

#include <string>
#include <string_view>

namespace selvane::selection {

// The standard motor enclosure of a book: "IP20" in regions U and R, "IP23" in region E.
std::string_view StandardEnclosure(PriceBook book);

// The enclosure of a unit with these lists ticked: the book's standard enclosure, changed by the ticked
// options from the first to the last as their rules say ("IP20 60 Hz." the standard one, "IP54 60 Hz."
// IP54), then by the ticked 60 Hz enclosure requests from the last up ("IP42 60 Hz" IP42, "IP23 60 Hz"
// IP23), wherever they stand in the list: as the special requests are walked from the last up, the first
// one in the list names the row.
std::string LowVoltageEnclosure(PriceBook book, const PricedUnit& unit, const CheckList& options,
                                const CheckList& specialRequests);

// The same for the flags of a stored unit, read as the items they stand for (FlaggedItems).
std::string LowVoltageEnclosure(PriceBook book, const PricedUnit& unit, const OptionFlags& flags);

} // namespace selvane::selection
