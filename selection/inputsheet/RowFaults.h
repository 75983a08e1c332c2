#pragma once
// What of a unit row the walk cannot take as the engineer sees it in the sheet, one rule for the check and
// the walk (which then selects nothing for the row): a formula whose result the file does not hold and the
// workbook layer cannot compute; a tag or identification that holds a control character (a line break typed
// in the cell) or that the unit file keeps only in part; a range code the series lacks (RangeOfCode); a
// quantity formula that gives no positive number (the check puts 1 into no formula); a value of the columns D
// to O that is not the number it shows (NumberAsRead); a quantity that is not a whole number.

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

// A cell of the columns A to O as the engineer reads its heading, at the start of a sentence: "The air flow
// in D7".
std::string CellNamed(std::uint32_t row, std::uint32_t column);

// The first fault of `row` in the order of its columns, A to O; nothing when the walk can take the row as it
// stands. `series` is the project's, whose ranges the code of column C must name.
std::optional<RowFault> FirstRowFault(const workbook::Sheet& sheet, std::uint32_t row,
                                      std::string_view series);

// The number the walk reads from a value of the columns D to O (its text in the input box, read by
// BoxNumber), one reading for the check and the walk, or nothing when that is not the number the engineer
// sees. Nothing, blanks and a number read as themselves (nothing as 0); so does a text that is a number with
// "." as its decimal point, alone or with blanks (a no-break space too) or a unit behind it ("300 ", "3.5
// kW", "45°F"). A text that starts with no number ("n/a", "-"), or whose number goes on in a way the walk
// does not read ("26,7", "1,200", "1 200" also with a no-break space, "1.2.3", "12/3"), a truth value and an
// error read nothing: the walk would take them as the number at their start, or as 0.
std::optional<double> NumberAsRead(const workbook::Value& value);

} // namespace selvane::selection
