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

// The cells a formula reads.
class FormulaCells {
public:
    virtual Value ValueAt(CellAddress cell) = 0;
    // Calls `take` with the value of every cell of the range that exists (the others are empty and add
    // nothing to a sum). False when the range is more than may be walked: the formula is not computed.
    virtual bool EachValueIn(const CellRange& range, const std::function<void(const Value&)>& take) = 0;

protected:
    ~FormulaCells() = default;
};

// Brackets and sums nested deeper than this give #VALUE! (a spreadsheet program refuses far less).
inline constexpr int kMaxFormulaNesting = 256;

// The value of a formula in the file's form, reading the cells through `cells`: numbers, cell
// references, + - * / with brackets and signs, and SUM over numbers, references and ranges. In sums,
// texts and truth values of ranges count nothing; in arithmetic an empty cell is 0, a text that reads as
// a number is that number, any other text gives #VALUE!, a division by zero #DIV/0!, nesting beyond
// kMaxFormulaNesting #VALUE!. Nothing when the formula uses anything else (other functions, other sheets,
// text operators). The evaluation does not recurse into the cells it reads.
std::optional<Value> EvaluateFormula(std::string_view formula, FormulaCells& cells);

} // namespace selvane::workbook
