#pragma once
// What column R notes of a unit row besides the walk's reason, none of it counted as an error: why a value
// in red does not stop the walk, the quantity the check put in, a row the engineer does not see, and the row
// at which the unit rows end.

#include "platform/workbook/Sheet.h"
#include "selection/limits/LimitConversion.h"
#include "selection/panel/PanelSnapshot.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace selvane::selection {

// An air flow outside the limits of `series` (shown in `caption`) in a row the walk selects on a duty
// (`basis`): the search does not use it, and a unit picked for the row is stored with it as the sheet gives
// it.
std::string AirFlowNotSearchedNote(std::uint32_t row, const workbook::Value& airFlow, const LimitPair& limits,
                                   std::string_view caption, std::string_view series, SelectionBasis basis);

// The quantity of `row` was `before` (empty, zero or negative), and the check put 1 into it.
std::string QuantityPutInNote(std::uint32_t row, const workbook::Value& before);

// A row marked "Saved" whose values in red lie outside their limits: the walk passes over it.
std::string SavedRowNote();

// A unit row hidden in the sheet, by hand or by its filter, which the walk reads as every other row; "" when
// it is shown.
std::string HiddenRowNote(const workbook::Sheet& sheet, std::uint32_t row);

// The row that ends the unit rows when rows below it hold values (a unit after an empty row, a totals row),
// which neither the check nor the walk reads; "" when none does.
std::string EndOfRowsNote(const workbook::Sheet& sheet, std::uint32_t endRow);

} // namespace selvane::selection
