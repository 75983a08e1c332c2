#pragma once
// What a unit row of the input sheet puts into the multi-unit window: the cells A to O into their inputs,
// in this order, each cell's value unchanged (CellText), so that each input's change handling runs.

#include "selection/inputsheet/InputSheet.h"

#include <array>
#include <optional>
#include <string_view>

namespace selvane::selection {

struct RowInput {
    std::uint32_t column;
    const char* control; // the input's name; column C chooses a position of the range box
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

// The position in the range box that a code of column C names, compared exactly (letter case and blanks
// count): "CB" or "CC" the first, "CE" or "HW" the second, "VC" or "FM" the third, "VE" or "CM" the fourth.
// Nothing for any other text: the range stays as it is.
std::optional<int> RangePosition(std::string_view code);

} // namespace selvane::selection
