#pragma once
// Formulas as the reports write them and as the file holds them, and the computation of the formulas the
// reports use.

#include "platform/workbook/Address.h"
#include "platform/workbook/Value.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace selvane::workbook {

// The file's form of a typed formula: the leading "=" removed, names and cell references in capitals and
// the blanks around operators, commas, colons and brackets dropped, texts in quotes left as they are.
// "=sum(J6,K6)" gives "SUM(J6,K6)", "=Sum( b30: u30)" "SUM(B30:U30)", "= P6* Q6" "P6*Q6". A blank
// between two references (the intersection operator) stays. Throws WorkbookError for an empty formula.
std::string NormaliseFormula(std::string_view typed);

// A formula moved by a number of rows and columns, as a formula shared along a range is for each of its
// cells: relative references move, the parts fixed with "$" stay.
std::string ShiftFormula(std::string_view formula, int rows, int columns);

// The value of a formula in the file's form, reading the cells through `cellValue`: numbers, cell
// references, + - * / with brackets and signs, and SUM over numbers, references and ranges. In sums,
// texts and truth values of ranges count nothing; in arithmetic an empty cell is 0, a text that reads as
// a number is that number, any other text gives #VALUE!, a division by zero #DIV/0!. Nothing when the
// formula uses anything else (other functions, other sheets, text operators).
std::optional<Value> EvaluateFormula(std::string_view formula,
                                     const std::function<Value(CellAddress)>& cellValue);

} // namespace selvane::workbook
