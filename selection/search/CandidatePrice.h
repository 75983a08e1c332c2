#pragma once
// The list price of a candidate for the grid fgModel (UnitListPrice): the model price that the pick of the
// candidate stores, from the model table of the installation's region (ModelsEU in region E, Models
// elsewhere), by the window's unit type, range, series and power supply. The look-up itself is the
// pricing's model price (selection/pricing/ModelPrice.h).

#include "platform/db/Database.h"
#include "selection/pricing/PriceMessages.h"
#include "selection/rating/CoilPasses.h"
#include "selection/search/SearchTypes.h"

#include <string_view>

namespace selvane::selection {

// The price of `size` with the row selector `rows` (kPriceRowA, kPriceRowB or 3, 4) at the frequency of the
// power supply. KRVE ignores the rows. A missing row or price gives 0 and tells `messages`.
double UnitListPrice(db::Connection& product, const SearchWindowInputs& window, std::string_view size,
                     int rows, PriceMessages& messages);

} // namespace selvane::selection
