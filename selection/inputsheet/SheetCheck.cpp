#include "selection/inputsheet/SheetCheck.h"

#include "selection/inputsheet/InputSheet.h"

#include <cmath>
#include <limits>

namespace selvane::selection {

namespace {

constexpr int kRedColorIndex = 3;

// The number a checked cell compares as: empty is 0; anything but a number (text, a truth value, an error)
// lies above every limit and has none.
std::optional<double> ComparedNumber(const workbook::Value& value) {
    if (value.IsEmpty()) {
        return 0.0;
    }
    return value.Number();
}

// Within the limits, both included. The limits are held in single precision, so a number is compared at
// that precision: a value typed as the limit shown (1.3 against a maximum held as 1.29999995) is within.
bool Within(const workbook::Value& value, const LimitPair& limits) {
    const std::optional<double> number = ComparedNumber(value);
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
        const std::optional<double> quantity = ComparedNumber(sheet_.ValueAt(Cell(kQuantityColumn)));
        if (quantity && *quantity <= 0) {
            sheet_.SetNumber(Cell(kQuantityColumn), 1);
            Mark(kQuantityColumn);
            Note(kQuantityColumn, CellOutcome::QuantityPutIn);
        }
        // A row stored by an earlier walk is passed over by the walk: it has nothing to refuse.
        if (walk_ && !IsSaved(sheet_, row_)) {
            JudgeAsTheWalk(*walk_);
        }
        result_.lastRowChecked = row;
    }

private:
    workbook::CellAddress Cell(std::uint32_t column) const { return workbook::MakeAddress(row_, column); }

    // The walk's reason in column R, red with the cell it is about; one more error unless a value of the row
    // was counted outside its limits already (the walk tells one reason for a row, the first it meets).
    void JudgeAsTheWalk(WalkSetting& walk) {
        WalkJudgement judgement = JudgeSheetRow(sheet_, row_, walk, setting_.conversions);
        if (judgement.kind == WalkJudgement::Kind::Taken) {
            return;
        }
        sheet_.SetText(Cell(kReasonColumn), judgement.reason);
        Mark(kReasonColumn);
        if (judgement.column) {
            Mark(*judgement.column);
        }
        if (!RowCountedOutside()) {
            ++result_.errorCount;
        }
        result_.reasons.push_back({row_, std::move(judgement)});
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
        const double dryBulb = ComparedNumber(sheet_.ValueAt(Cell(kDryBulbColumn))).value_or(0);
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
