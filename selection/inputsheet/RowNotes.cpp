/*
 * Words the sentences that the check writes into column R beside a row's reason. The functions
 * keep no state and only read the sheet; RowCheck and ValidateInputSheet decide when a note
 * applies and write it. An empty string means there is nothing to note, and the callers drop it.
 * Each sentence ends with a full stop, after which WriteColumnR joins the next with a blank.
 */
#include "selection/inputsheet/RowNotes.h"

#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"
#include "selection/inputsheet/InputSheet.h"
#include "selection/inputsheet/RowFaults.h"

namespace selvane::selection {

namespace {

// "\"2000\"", or "empty" for a cell that holds nothing or blanks.
std::string ValueShown(const workbook::Value& value) {
    const std::string text = rt::Trim(value.ToText());
    return text.empty() ? std::string("empty") : "\"" + text + "\"";
}

} // namespace

std::string AirFlowNotSearchedNote(std::uint32_t row, const workbook::Value& airFlow, const LimitPair& limits,
                                   std::string_view caption, std::string_view series, SelectionBasis basis) {
    // Any basis but SensibleDuty reads as total duty here, so the caller must pass one of the two
    // duty bases, as CheckAirFlow does.
    const char* duty = basis == SelectionBasis::SensibleDuty ? "sensible duty" : "total duty";
    return CellNamed(row, kAirFlowColumn) + ", " + ValueShown(airFlow) + ", lies outside the limits of the " +
           std::string(series) + " series (" + rt::CStr(limits.minimum) + " - " + rt::CStr(limits.maximum) +
           " " + rt::Trim(caption) + "): the rows are selected on their " + duty +
           ", which the walk searches without the air flow, and a unit picked for this row is stored with "
           "this air flow as the sheet gives it.";
}

// `before` has to be read ahead of the change: by the time of this call the cell already holds 1.
std::string QuantityPutInNote(std::uint32_t row, const workbook::Value& before) {
    return CellNamed(row, kQuantityColumn) + " was " + ValueShown(before) +
           ": the check put 1 into it, as a unit needs a quantity of 1 or more.";
}

std::string SavedRowNote() {
    return "This row is marked \"Saved\": the walk passes over it, so its values in red are not searched "
           "and are not counted as errors.";
}

std::string HiddenRowNote(const workbook::Sheet& sheet, std::uint32_t row) {
    if (sheet.RowHeight(row) != 0) {
        return {};
    }
    const std::optional<workbook::CellRange>& filter = sheet.FilterRange();
    // The first row of the filter's range is its heading and not filtered: with a range of rows 6
    // to 40, rows 7 to 40 count as filtered.
    const bool filtered = filter && row > filter->first.row && row <= filter->last.row;
    return filtered ? "This row is hidden by the sheet's filter; the walk reads it as every other row."
                    : "This row is hidden in the sheet; the walk reads it as every other row.";
}

std::string EndOfRowsNote(const workbook::Sheet& sheet, std::uint32_t endRow) {
    std::uint32_t first = 0;
    std::uint32_t last = 0;
    const auto& cells = sheet.Cells();
    // Relies on the cells being ordered by row, then column: the first match gives the top row and
    // the latest one the bottom.
    for (auto it = cells.lower_bound(workbook::CellAddress{endRow + 1, 1}); it != cells.end(); ++it) {
        const auto& [address, cell] = *it;
        // A formula counts even when its value is empty; a cell with neither, such as one only
        // formatted, does not.
        if (address.column <= kSavedColumn && (!cell.value.IsEmpty() || cell.IsFormula())) {
            first = first == 0 ? address.row : first;
            last = address.row;
        }
    }
    if (first == 0) {
        return {};
    }
    // With endRow 12 and values in A14 and D20 this gives "rows 14 to 20", though rows between may
    // be empty.
    const std::string rows = first == last ? "row " + std::to_string(first)
                                           : "rows " + std::to_string(first) + " to " + std::to_string(last);
    return "The unit rows end at this row, which has no air flow, duties or entering water: the check and "
           "the "
           "walk do not read " +
           rows + " below it.";
}

} // namespace selvane::selection
