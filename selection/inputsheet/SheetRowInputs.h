#pragma once
// What a unit row of the input sheet puts into the multi-unit window: the cells A to O into their inputs,
// in this order, each cell's value unchanged (CellText), so that each input's change handling runs.

#include "selection/inputsheet/InputSheet.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace selvane::selection {

struct RowInput {
    std::uint32_t column;
    const char* control; // the input's name; column C chooses an item of the range box
};

inline constexpr std::array<RowInput, 15> kRowInputs{{
    {kTagColumn, "txtUnitTag"},
    {kLocationColumn, "txtUnitLoc"},
    {kRangeColumn, "cboRange"},
    {kAirFlowColumn, "txtAFR"},
    {kEspColumn, "txtESP"},
    {kDryBulbColumn, "txtEDB"},
    {kWetBulbColumn, "txtEWB"},
    {kTotalDutyColumn, "txtTotCap"},
    {kSensibleDutyColumn, "txtSenCap"},
    {kLeavingDryBulbColumn, "txtLDB"},
    {kLeavingWetBulbColumn, "txtLWB"},
    {kEnteringWaterColumn, "txtEWT"},
    {kLeavingWaterColumn, "txtLWT"},
    {kWaterFlowColumn, "txtWFR"},
    {kQuantityColumn, "txtQty"},
}};

// The column whose value an input takes; nothing for a control no cell fills.
std::optional<std::uint32_t> ColumnOfInput(std::string_view control);

// What the code of column C asks of the range box in a project of `series`, one rule for the check and the
// walk: a code blank or empty names no range (the project's default range stays); a code that is the code
// of one of the series' ranges (compared exactly, letter case and blanks counting) chooses that range; any
// other code names no range of the series, and the row is refused: it is never selected in a range it did
// not name.
struct RangeOfRow {
    std::optional<std::string> item; // the range box's item to choose
    std::string refusal;             // why the row is refused ("" when it is not)
};
RangeOfRow RangeOfCode(std::string_view series, std::string_view code);

} // namespace selvane::selection
