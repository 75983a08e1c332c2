#include "selection/inputsheet/SheetCheck.h"

#include "selection/inputsheet/InputSheet.h"
#include "selection/inputsheet/RowFaults.h"

#include <cmath>
#include <limits>

namespace selvane::selection {

namespace {

constexpr int kRedColorIndex = 3;

// Within the limits, both included, the value compared as the number the walk reads from it (empty is 0,
// "150 " is 150); a value the walk reads no number from lies above every limit, and the walk refuses its row
// with the reason. The limits are held in single precision, so a number is compared at that precision: a
// value typed as the limit shown (1.3 against a maximum held as 1.29999995) is within.
bool Within(const workbook::Value& value, const LimitPair& limits) {
    const std::optional<double> number = NumberAsRead(value);
    if (!number || !std::isfinite(*number) || std::fabs(*number) > std::numeric_limits<float>::max()) {
        return false;
    }
    const float single = static_cast<float>(*number);
    return single >= limits.minimum && single <= limits.maximum;
}

class RowCheck {
public:
    RowCheck(workbook::Sheet& sheet, const SheetCheckSetting& setting, SheetCheckResult& result)
        : sheet_(sheet), setting_(setting), result_(result), walk_(setting.walk) {}

    void Run(std::uint32_t row) {
        row_ = row;
        Check(kAirFlowColumn, setting_.limits.airFlow);
        Check(kEspColumn, setting_.limits.esp);
        const CellOutcome dryBulb = Check(kDryBulbColumn, setting_.limits.dryBulb);
        if (dryBulb == CellOutcome::Inside) {
            Check(kWetBulbColumn, WetBulbBand());
        } else {
            Note(kWetBulbColumn, CellOutcome::Unchecked);
        }
        Check(kEnteringWaterColumn, setting_.limits.enteringWater);
        Check(kLeavingWaterColumn, setting_.limits.leavingWater);
        // The engineer's own formula stays: a quantity it gives that is not positive is the walk's to refuse.
        const workbook::Cell* quantityCell = sheet_.Find(Cell(kQuantityColumn));
        const std::optional<double> quantity = NumberAsRead(sheet_.ValueAt(Cell(kQuantityColumn)));
        if (quantity && *quantity <= 0 && (quantityCell == nullptr || !quantityCell->IsFormula())) {
            sheet_.SetNumber(Cell(kQuantityColumn), 1);
            Mark(kQuantityColumn);
            Note(kQuantityColumn, CellOutcome::QuantityPutIn);
        }
        // A row stored by an earlier walk is passed over by the walk: it has nothing to refuse.
        if (!IsSaved(sheet_, row_)) {
            const std::string reason = walk_ ? JudgeAsTheWalk(*walk_) : std::string();
            std::string note = HiddenRowNote();
            if (!note.empty()) {
                result_.notes.push_back({row_, note});
            }
            WriteColumnR(sheet_, row_, reason, note);
        }
        result_.lastRowChecked = row;
    }

    // Column R of a row: its reason, then its note.
    static void WriteColumnR(workbook::Sheet& sheet, std::uint32_t row, const std::string& reason,
                             const std::string& note) {
        if (reason.empty() && note.empty()) {
            return;
        }
        std::string text = reason;
        if (!text.empty() && !note.empty()) {
            text += text.back() == '.' ? " " : ". ";
        }
        sheet.SetText(workbook::MakeAddress(row, kReasonColumn), text + note);
    }

private:
    workbook::CellAddress Cell(std::uint32_t column) const { return workbook::MakeAddress(row_, column); }

    // The walk's reason, with column R red with the cell it is about; one more error unless a value of the
    // row was counted outside its limits already (the walk tells one reason for a row, the first it meets).
    // "" when the walk takes the row as it stands.
    std::string JudgeAsTheWalk(WalkSetting& walk) {
        WalkJudgement judgement = JudgeSheetRow(sheet_, row_, walk, setting_.conversions);
        if (judgement.kind == WalkJudgement::Kind::Taken) {
            return {};
        }
        Mark(kReasonColumn);
        if (judgement.column) {
            Mark(*judgement.column);
        }
        if (!RowCountedOutside()) {
            ++result_.errorCount;
        }
        std::string reason = judgement.reason;
        result_.reasons.push_back({row_, std::move(judgement)});
        return reason;
    }

    // A row the engineer does not see in the sheet, which the walk reads all the same.
    std::string HiddenRowNote() const {
        if (sheet_.RowHeight(row_) != 0) {
            return {};
        }
        const std::optional<workbook::CellRange>& filter = sheet_.FilterRange();
        const bool filtered = filter && row_ > filter->first.row && row_ <= filter->last.row;
        return filtered ? "This row is hidden by the sheet's filter; the walk reads it as every other row."
                        : "This row is hidden in the sheet; the walk reads it as every other row.";
    }

    // Whether a value of this row was found outside its limits (the row's cells are the last noted).
    bool RowCountedOutside() const {
        for (auto checked = result_.cells.rbegin();
             checked != result_.cells.rend() && checked->cell.row == row_; ++checked) {
            if (checked->outcome == CellOutcome::Outside) {
                return true;
            }
        }
        return false;
    }

    CellOutcome Check(std::uint32_t column, const std::optional<LimitPair>& limits) {
        if (!limits) {
            return Note(column, CellOutcome::Unchecked);
        }
        if (Within(sheet_.ValueAt(Cell(column)), *limits)) {
            return Note(column, CellOutcome::Inside);
        }
        Mark(column);
        ++result_.errorCount;
        return Note(column, CellOutcome::Outside);
    }

    // The wet bulb at 40 % and 60 % relative humidity of this row's dry bulb, which lies within its limits.
    LimitPair WetBulbBand() const {
        const double dryBulb = NumberAsRead(sheet_.ValueAt(Cell(kDryBulbColumn))).value_or(0);
        return WetBulbLimits(setting_.conversions, dryBulb, setting_.temperatureCaption, setting_.altitude,
                             setting_.altitudeCaption);
    }

    void Mark(std::uint32_t column) {
        const workbook::CellAddress cell = Cell(column);
        sheet_.Format(workbook::CellRange{cell, cell}, workbook::FormatChange{.fill = MarkColor()});
    }

    CellOutcome Note(std::uint32_t column, CellOutcome outcome) {
        result_.cells.push_back({Cell(column), outcome});
        return outcome;
    }

    workbook::Sheet& sheet_;
    const SheetCheckSetting& setting_;
    SheetCheckResult& result_;
    // The walk's setting as the walk reaches the row: the tags of the rows it will have stored by then too.
    std::optional<WalkSetting> walk_;
    std::uint32_t row_ = kFirstUnitRow;
};

// The note of the row that ends the unit rows when rows below it hold values (a unit after an empty row, a
// totals row), which neither the check nor the walk reads; "" when none does.
std::string EndOfRowsNote(const workbook::Sheet& sheet, std::uint32_t endRow) {
    std::uint32_t first = 0;
    std::uint32_t last = 0;
    const auto& cells = sheet.Cells();
    for (auto it = cells.lower_bound(workbook::CellAddress{endRow + 1, 1}); it != cells.end(); ++it) {
        const auto& [address, cell] = *it;
        if (address.column <= kSavedColumn && (!cell.value.IsEmpty() || cell.IsFormula())) {
            first = first == 0 ? address.row : first;
            last = address.row;
        }
    }
    if (first == 0) {
        return {};
    }
    const std::string rows = first == last ? "row " + std::to_string(first)
                                           : "rows " + std::to_string(first) + " to " + std::to_string(last);
    return "The unit rows end at this row, which has no air flow, duties or entering water: the check and "
           "the "
           "walk do not read " +
           rows + " below it.";
}

} // namespace

std::optional<CellOutcome> SheetCheckResult::OutcomeOf(workbook::CellAddress cell) const {
    for (const CheckedCell& checked : cells) {
        if (checked.cell == cell) {
            return checked.outcome;
        }
    }
    return std::nullopt;
}

workbook::Color MarkColor() {
    return workbook::Color::FromColorIndex(kRedColorIndex);
}

SheetCheckResult ValidateInputSheet(workbook::Sheet& sheet, const SheetCheckSetting& setting,
                                    const std::function<void(std::uint32_t row)>& rowChecked) {
    SheetCheckResult result;
    RowCheck check(sheet, setting, result);
    // Row 7 is checked whatever it holds; the rows after it up to the end of the unit rows. The last row of
    // a sheet ends it, as every row below the cells written does.
    for (std::uint32_t row = kFirstUnitRow; row <= workbook::kMaxRows; ++row) {
        if (row > kFirstUnitRow && EndsSheet(sheet, row)) {
            if (std::string note = EndOfRowsNote(sheet, row); !note.empty()) {
                result.notes.push_back({row, note});
                RowCheck::WriteColumnR(sheet, row, {}, note);
            }
            break;
        }
        check.Run(row);
        if (rowChecked) {
            rowChecked(row);
        }
    }
    return result;
}

} // namespace selvane::selection
