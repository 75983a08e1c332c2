#include "selection/inputsheet/SheetCheck.h"

#include "selection/inputsheet/InputSheet.h"
#include "selection/inputsheet/RowFaults.h"
#include "selection/inputsheet/RowNotes.h"

#include <cmath>
#include <limits>

namespace selvane::selection {

namespace {

constexpr int kRedColorIndex = 3;

// Within the limits, both included, the value compared as the number the walk reads from it in `unit` (empty
// is 0, "150 " is 150); a value the walk reads no number from lies above every limit, and the walk refuses
// its row with the reason. The limits are held in single precision, so a number is compared at that
// precision: a value typed as the limit shown (1.3 against a maximum held as 1.29999995) is within.
bool Within(const workbook::Value& value, std::string_view unit, const LimitPair& limits) {
    const std::optional<double> number = NumberAsRead(value, unit);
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
        saved_ = IsSaved(sheet_, row_);
        notes_.clear();
        CheckAirFlow();
        Check(kEspColumn, setting_.limits.esp);
        const CellOutcome dryBulb = Check(kDryBulbColumn, setting_.limits.dryBulb);
        if (dryBulb == CellOutcome::Inside) {
            Check(kWetBulbColumn, WetBulbBand());
        } else {
            Note(kWetBulbColumn, CellOutcome::Unchecked);
        }
        Check(kEnteringWaterColumn, setting_.limits.enteringWater);
        Check(kLeavingWaterColumn, setting_.limits.leavingWater);
        PutInQuantity();
        std::string reason;
        if (!saved_) {
            // A row stored by an earlier walk is passed over by the walk: it has nothing to refuse.
            reason = walk_ ? JudgeAsTheWalk(*walk_) : std::string();
            AddNote(HiddenRowNote(sheet_, row_));
        } else if (RowHas(CellOutcome::OutsideNoted)) {
            AddNote(SavedRowNote());
        }
        WriteColumnR(sheet_, row_, reason, notes_);
        result_.lastRowChecked = row;
    }

    // Column R of a row: its reason, then its notes.
    static void WriteColumnR(workbook::Sheet& sheet, std::uint32_t row, const std::string& reason,
                             const std::vector<std::string>& notes) {
        std::string text = reason;
        for (const std::string& note : notes) {
            if (!text.empty()) {
                text += text.back() == '.' ? " " : ". ";
            }
            text += note;
        }
        if (!text.empty()) {
            sheet.SetText(workbook::MakeAddress(row, kReasonColumn), text);
        }
    }

private:
    workbook::CellAddress Cell(std::uint32_t column) const { return workbook::MakeAddress(row_, column); }

    std::string Unit(std::uint32_t column) const { return ColumnUnit(setting_.captions, column); }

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

    // Whether a value of this row was found outside its limits and counted (the row's cells are the last
    // noted).
    bool RowCountedOutside() const { return RowHas(CellOutcome::Outside); }

    bool RowHas(CellOutcome outcome) const {
        for (auto checked = result_.cells.rbegin();
             checked != result_.cells.rend() && checked->cell.row == row_; ++checked) {
            if (checked->outcome == outcome) {
                return true;
            }
        }
        return false;
    }

    // The air flow, which the walk searches only on the air-flow basis: a number outside its limits in a row
    // selected on a duty stays marked, with a note instead of a count. A value the walk reads no number from
    // is refused on every basis.
    void CheckAirFlow() {
        const std::optional<LimitPair>& limits = setting_.limits.airFlow;
        const workbook::Value airFlow = sheet_.ValueAt(Cell(kAirFlowColumn));
        const SelectionBasis basis = walk_ ? WalkBasis(*walk_) : SelectionBasis::AirFlow;
        const bool onDuty = basis == SelectionBasis::TotalDuty || basis == SelectionBasis::SensibleDuty;
        const bool searched = !onDuty || !NumberAsRead(airFlow, Unit(kAirFlowColumn));
        if (Check(kAirFlowColumn, limits, searched) == CellOutcome::OutsideNoted && !saved_) {
            AddNote(AirFlowNotSearchedNote(row_, airFlow, *limits,
                                           engine::TextAsShown(walk_->defaults.unit.AFR),
                                           engine::TextAsShown(walk_->defaults.series), basis));
        }
    }

    // The engineer's own formula stays: a quantity it gives that is not positive is the walk's to refuse.
    void PutInQuantity() {
        const workbook::CellAddress cell = Cell(kQuantityColumn);
        const workbook::Cell* quantityCell = sheet_.Find(cell);
        const workbook::Value before = sheet_.ValueAt(cell);
        const std::optional<double> quantity = NumberAsRead(before, Unit(kQuantityColumn));
        if (quantity && *quantity <= 0 && (quantityCell == nullptr || !quantityCell->IsFormula())) {
            sheet_.SetNumber(cell, 1);
            Mark(kQuantityColumn);
            Note(kQuantityColumn, CellOutcome::QuantityPutIn);
            AddNote(QuantityPutInNote(row_, before));
        }
    }

    // A value outside its limits is marked; it counts when the walk searches it (`searched`, and its row is
    // not one the walk passes over).
    CellOutcome Check(std::uint32_t column, const std::optional<LimitPair>& limits, bool searched = true) {
        if (!limits) {
            return Note(column, CellOutcome::Unchecked);
        }
        if (Within(sheet_.ValueAt(Cell(column)), Unit(column), *limits)) {
            return Note(column, CellOutcome::Inside);
        }
        Mark(column);
        if (saved_ || !searched) {
            return Note(column, CellOutcome::OutsideNoted);
        }
        ++result_.errorCount;
        return Note(column, CellOutcome::Outside);
    }

    // The wet bulb at 40 % and 60 % relative humidity of this row's dry bulb, which lies within its limits.
    LimitPair WetBulbBand() const {
        const double dryBulb =
            NumberAsRead(sheet_.ValueAt(Cell(kDryBulbColumn)), Unit(kDryBulbColumn)).value_or(0);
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

    void AddNote(std::string note) {
        if (!note.empty()) {
            result_.notes.push_back({row_, note});
            notes_.push_back(std::move(note));
        }
    }

    workbook::Sheet& sheet_;
    const SheetCheckSetting& setting_;
    SheetCheckResult& result_;
    // The walk's setting as the walk reaches the row: the tags of the rows it will have stored by then too.
    std::optional<WalkSetting> walk_;
    std::uint32_t row_ = kFirstUnitRow;
    bool saved_ = false;             // the row is marked "Saved"
    std::vector<std::string> notes_; // of the row, for column R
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
    // The rows from 7 up to the end of the unit rows, where the walk ends too: an empty row 7 ends them at
    // once. The last row of a sheet ends them, as every row below the cells written does.
    for (std::uint32_t row = kFirstUnitRow; row <= workbook::kMaxRows; ++row) {
        if (EndsSheet(sheet, row)) {
            if (std::string note = EndOfRowsNote(sheet, row); !note.empty()) {
                result.notes.push_back({row, note});
                RowCheck::WriteColumnR(sheet, row, {}, {note});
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
