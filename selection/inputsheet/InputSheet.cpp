#include "selection/inputsheet/InputSheet.h"

#include "platform/runtime/Text.h"
#include "selection/panel/BoxNumber.h"

namespace selvane::selection {

namespace {

workbook::CellAddress At(std::uint32_t row, std::uint32_t column) {
    return workbook::MakeAddress(row, column);
}

} // namespace

std::string CellText(const workbook::Sheet& sheet, std::uint32_t row, std::uint32_t column) {
    return sheet.ValueAt(At(row, column)).ToText();
}

double LeadingNumber(const workbook::Sheet& sheet, std::uint32_t row, std::uint32_t column) {
    return BoxNumber(CellText(sheet, row, column));
}

bool EndsSheet(const workbook::Sheet& sheet, std::uint32_t row) {
    for (const std::uint32_t column :
         {kAirFlowColumn, kTotalDutyColumn, kSensibleDutyColumn, kEnteringWaterColumn}) {
        const workbook::Cell* cell = sheet.Find(At(row, column));
        if ((cell != nullptr && cell->resultMissing) || LeadingNumber(sheet, row, column) != 0) {
            return false;
        }
    }
    return true;
}

bool IsSaved(const workbook::Sheet& sheet, std::uint32_t row) {
    return rt::Trim(CellText(sheet, row, kSavedColumn)) == kSavedMark;
}

void MarkSaved(workbook::Sheet& sheet, std::uint32_t row) {
    sheet.SetText(At(row, kSavedColumn), kSavedMark);
}

} // namespace selvane::selection
