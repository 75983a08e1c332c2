#pragma once
// The check of an input sheet against the input limits of the project's series: every value outside its
// limits is marked red, and counted as an error where the walk of the automated selection searches it; an
// empty, zero or negative quantity becomes 1 (marked, not counted; a quantity a formula gives stays as it
// is). A row that the walk will refuse, or search only with a value set otherwise, by its own rules
// (WalkRules.h) gets the walk's reason in column R, marked red with the cell it is about, and counts as one
// more error unless a value of the row was counted outside its limits; rows marked "Saved", which the walk
// passes over, are not judged, and their values outside are not counted. No cell is red without a reason:
// column R notes what the walk does with a red value it does not refuse (the air flow of a row selected on a
// duty, a row marked "Saved", a quantity put in), and what the engineer may not see the walk do (RowNote).
// The check works on the workbook in memory; the caller writes the marked copy.

#include "engine/conversion/UnitConversion.h"
#include "platform/workbook/Sheet.h"
#include "selection/inputsheet/WalkRules.h"
#include "selection/limits/LimitConversion.h"
#include "selection/panel/PanelSnapshot.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace selvane::selection {

// The limits of the checked columns in the project's display units; no value where the series has no
// Limits row for the code (that column then goes unchecked).
struct SheetLimits {
    std::optional<LimitPair> airFlow;       // "AFR", column D
    std::optional<LimitPair> esp;           // "ESP", column E
    std::optional<LimitPair> dryBulb;       // "EDBT", column F (and the wet bulb of G from it)
    std::optional<LimitPair> enteringWater; // "EWT", column L
    std::optional<LimitPair> leavingWater;  // "LWT", column M
};

// Everything the check compares with: the limits, the units of the columns' numbers (the captions the
// project's unit windows show, ColumnUnit), what the wet-bulb band of each row is worked out from (the
// project's temperature caption, its altitude in its altitude caption), and what the walk's rules judge a row
// by (none: rows are not judged).
struct SheetCheckSetting {
    SheetLimits limits;
    PanelCaptions captions;
    engine::ConversionTable conversions;
    std::string temperatureCaption;
    double altitude = 0;
    std::string altitudeCaption;
    std::optional<WalkSetting> walk;
};

enum class CellOutcome {
    Inside,        // within its limits (a limit itself counts as within)
    Outside,       // below the minimum or above the maximum, or not a number: marked and counted
    OutsideNoted,  // outside where the walk does not search it (the air flow of a row selected on a duty, a
                   // value of a row marked "Saved"): marked and noted in column R, not counted
    Unchecked,     // no limits for it, or G of a row whose F is outside
    QuantityPutIn, // O was empty, zero or negative: 1 was put in, marked and noted in column R
};

struct CheckedCell {
    workbook::CellAddress cell;
    CellOutcome outcome;

    bool operator==(const CheckedCell&) const = default;
};

// A row the walk will refuse or change, with the reason written into its column R.
struct RowReason {
    std::uint32_t row = 0;
    WalkJudgement judgement;

    bool operator==(const RowReason&) const = default;
};

// What column R notes of a row besides its reason, without counting it as an error (RowNotes.h): why a value
// in red does not stop the walk, the quantity put in, a unit row hidden in the sheet, by hand or by its
// filter, which the walk reads as every other row; and the row at which the unit rows end while rows below it
// hold values, which neither the check nor the walk reads.
struct RowNote {
    std::uint32_t row = 0;
    std::string text;

    bool operator==(const RowNote&) const = default;
};

struct SheetCheckResult {
    std::vector<CheckedCell> cells; // in the order checked: D, E, F, G, L, M (and O when put in) per row
    std::vector<RowReason> reasons; // in row order
    std::vector<RowNote> notes;     // in row order, as column R holds them
    int errorCount = 0;
    std::uint32_t lastRowChecked = 0;

    // The outcome of a cell, or nothing when the check did not look at it.
    std::optional<CellOutcome> OutcomeOf(workbook::CellAddress cell) const;
};

// The fill of a marked cell: entry 3 of the spreadsheet's palette (red).
workbook::Color MarkColor();

// Checks the rows from row 7 up to the first row that ends the sheet (EndsSheet), the rows the walk walks,
// marking the sheet as it goes; column R of a row holds its reason and its notes, in this order.
// `rowChecked` is called after each row, with the row's number.
SheetCheckResult ValidateInputSheet(workbook::Sheet& sheet, const SheetCheckSetting& setting,
                                    const std::function<void(std::uint32_t row)>& rowChecked = {});

} // namespace selvane::selection
