#include "platform/workbook/ReadBudget.h"

#include "platform/workbook/WorkbookError.h"

namespace selvane::workbook {

namespace {

// Adds `count` to `taken`, or throws naming what the workbook holds too much of.
void Take(std::uint64_t& taken, std::uint64_t count, std::uint64_t most, const std::string& workbook,
          const std::string& what) {
    if (count > most - taken) {
        throw WorkbookError(workbook + " is too large to read: " + what + ".");
    }
    taken += count;
}

} // namespace

void ReadBudget::TakeSheet() {
    Take(sheets_, 1, kMaxSheets, workbook_, "it holds more than " + std::to_string(kMaxSheets) + " sheets");
}

void ReadBudget::TakeCells(std::uint64_t cells) {
    Take(cells_, cells, kMaxCells, workbook_,
         "its sheets hold more than " + std::to_string(kMaxCells) + " cells (merged cells counted)");
}

void ReadBudget::TakeFormula(std::uint64_t bytes) {
    Take(formulaBytes_, bytes, kMaxFormulaBytes, workbook_,
         "its formulas hold more than " + std::to_string(kMaxFormulaBytes >> 20) + " MB of text");
}

} // namespace selvane::workbook
