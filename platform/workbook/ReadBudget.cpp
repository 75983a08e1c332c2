#include "platform/workbook/ReadBudget.h"

#include "platform/workbook/WorkbookError.h"

namespace selvane::workbook {

void ReadBudget::Refuse(const std::string& what) const {
    throw WorkbookError(workbook_ + " is too large to read: " + what + ".");
}

void ReadBudget::TooManySheets() const {
    Refuse("it holds more than " + std::to_string(kMaxSheets) + " sheets");
}

void ReadBudget::TooManyCells() const {
    Refuse("its sheets hold more than " + std::to_string(kMaxCells) + " cells (merged cells counted)");
}

void ReadBudget::TooMuchFormula() const {
    Refuse("its formulas hold more than " + std::to_string(kMaxFormulaBytes >> 20) + " MB of text");
}

void ReadBudget::TooManySharedTexts() const {
    Refuse("it holds more than " + std::to_string(kMaxSharedTexts) + " different texts");
}

void ReadBudget::TooManyStyles() const {
    Refuse("its styles hold more than " + std::to_string(kMaxStyles) + " formats, fonts, fills and borders");
}

void ReadBudget::TooManyRecords() const {
    Refuse("it holds more than " + std::to_string(kMaxRecords) + " records");
}

} // namespace selvane::workbook
