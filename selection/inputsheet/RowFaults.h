#pragma once
// What of a unit row the walk cannot take as the engineer sees it in the sheet, one rule for the check and
// the walk (which then selects nothing for the row): a formula whose result the file does not hold and the
// workbook layer cannot compute; a tag or identification that holds a control character (a line break typed
// in the cell) or that the unit file keeps only in part; a range code the series lacks (RangeOfCode); a
// quantity formula that gives no positive number (the check puts 1 into no formula); a value of the columns D
// to O that is not the number it shows (NumberAsShown).

#include "platform/workbook/Sheet.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace selvane::selection {

struct RowFault {
    std::string reason;
    std::uint32_t column = 0; // the cell it is about

    bool operator==(const RowFault&) const = default;
};

// The first fault of `row` in the order of its columns, A to O; nothing when the walk can take the row as it
// stands. `series` is the project's, whose ranges the code of column C must name.
std::optional<RowFault> FirstRowFault(const workbook::Sheet& sheet, std::uint32_t row,
                                      std::string_view series);

// Whether the walk reads a value as the number the engineer sees: a number, nothing, blanks, or a text that
// is a number with "." as its decimal point, alone or with a unit behind it ("300 ", "3.5 kW", "45°F"). A
// text that starts with no number ("n/a", "-"), or whose number goes on in a way the walk does not read
// ("26,7", "1,200", "26 7", "1.2.3", "12/3"), a truth value and an error are not; the walk would read them
// as the number at their start, or as 0.
bool NumberAsShown(const workbook::Value& value);

} // namespace selvane::selection
