#pragma once
// What of a unit row the walk cannot take as the engineer sees it in the sheet, one rule for the check and
// the walk (which then selects nothing for the row): a formula whose result the file does not hold and the
// workbook layer cannot compute; a tag or identification that holds a control character (a line break typed
// in the cell) or that the unit file keeps only in part; a range code the series lacks (RangeOfCode); a
// quantity formula that gives no positive number (the check puts 1 into no formula); a value of the columns D
// to O that is not the number it shows in the project's unit of its column (NumberAsRead); a quantity that is
// not a whole number.

#include "platform/workbook/Sheet.h"
#include "selection/panel/PanelSnapshot.h"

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
// stands. `series` is the project's, whose ranges the code of column C must name; `captions` are the units
// its windows show beside the inputs, those of the numbers of the columns D to N.
std::optional<RowFault> FirstRowFault(const workbook::Sheet& sheet, std::uint32_t row,
                                      std::string_view series, const PanelCaptions& captions);

// The unit of the numbers of a column of the sheet as the project shows it beside the column's input ("L/s",
// "°F", "kW"); "" for the quantity and the columns of texts.
std::string ColumnUnit(const PanelCaptions& captions, std::uint32_t column);

// The number the walk reads from a value of the columns D to O (its text in the input box, read by
// BoxNumber), one reading for the check and the walk, or nothing when that is not the number the engineer
// sees in `unit`, the unit of its column (ColumnUnit). Nothing, blanks and a number read as themselves
// (nothing as 0); so does a text that is a number with "." as its decimal point, alone or with blanks behind
// it (a no-break space too), or with `unit` behind it, compared without letter case ("300 L/s", "3.5 kW",
// "7 °C", "45°F"). Any other text behind the number refuses it: another unit ("400 cfm" where the project
// gives air flow in L/s: no unit is converted), a word, or a character that goes on the number in a way the
// walk does not read ("26,7", "1,200", "3’500", "1 200" also with a no-break space, "1.2.3", "12/3"). A text
// that starts with no number ("n/a", "-"), a truth value and an error read nothing either: the walk would
// take them as the number at their start, or as 0.
std::optional<double> NumberAsRead(const workbook::Value& value, std::string_view unit);

} // namespace selvane::selection
