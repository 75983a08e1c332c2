/*
 * Reads single cells of a unit row as text or number, and judges from them whether the row ends
 * the sheet or was saved. LeadingNumber parses what CellText returns, and EndsSheet and IsSaved
 * build on these two, so a cell reads alike for all of them. CellText and UnshownDateFormat share
 * the same date test, so the second names the cells where the first had to fall back.
 */
#include "selection/inputsheet/InputSheet.h"

#include "platform/runtime/Text.h"
#include "platform/workbook/DateFormat.h"
#include "selection/panel/BoxNumber.h"

namespace selvane::selection {

namespace {

workbook::CellAddress At(std::uint32_t row, std::uint32_t column) {
    return workbook::MakeAddress(row, column);
}

// The cell of a text column (A, B) that holds a date or time: a number under a date or time format.
const workbook::Cell* DateCell(const workbook::Sheet& sheet, std::uint32_t row, std::uint32_t column) {
    const workbook::Cell* cell = sheet.Find(At(row, column));
    const bool textColumn = column == kTagColumn || column == kLocationColumn;
    return textColumn && cell != nullptr && cell->value.IsNumber() &&
                   workbook::IsDateFormat(cell->format.numberFormat)
               ? cell
               : nullptr;
}

std::optional<std::string> DateText(const workbook::Sheet& sheet, const workbook::Cell& cell) {
    // Needs a cell that DateCell accepted, since the number is dereferenced unchecked.
    return workbook::DateShown(*cell.value.Number(), cell.format.numberFormat, sheet.Dates());
}

} // namespace

std::string CellText(const workbook::Sheet& sheet, std::uint32_t row, std::uint32_t column) {
    if (const workbook::Cell* date = DateCell(sheet, row, column)) {
        if (std::optional<std::string> shown = DateText(sheet, *date)) {
            return *shown;
        }
    }
    // A date whose shown text is not had also lands here and gives its day number as text.
    return sheet.ValueAt(At(row, column)).ToText();
}

std::optional<std::string> UnshownDateFormat(const workbook::Sheet& sheet, std::uint32_t row,
                                             std::uint32_t column) {
    const workbook::Cell* date = DateCell(sheet, row, column);
    if (date == nullptr || DateText(sheet, *date)) {
        return std::nullopt;
    }
    return date->format.numberFormat;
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
    // Letter case counts: "saved" is not taken as the mark.
    return rt::Trim(CellText(sheet, row, kSavedColumn)) == kSavedMark;
}

void MarkSaved(workbook::Sheet& sheet, std::uint32_t row) {
    sheet.SetText(At(row, kSavedColumn), kSavedMark);
}

} // namespace selvane::selection
