#pragma once
// The layout of the input sheet of the automated selection: one unit per row from row 7, columns A to Q,
// in the display units of the project. Rows 1 to 6 may hold headings and are never read.

#include "platform/workbook/Sheet.h"

#include <cstdint>
#include <optional>
#include <string>

namespace selvane::selection {

inline constexpr std::uint32_t kFirstUnitRow = 7;

// The columns of a unit row (A is 1).
enum InputColumn : std::uint32_t {
    kTagColumn = 1,             // A unit tag
    kLocationColumn = 2,        // B location, identification
    kRangeColumn = 3,           // C range code
    kAirFlowColumn = 4,         // D air flow
    kEspColumn = 5,             // E external static pressure
    kDryBulbColumn = 6,         // F entering dry bulb
    kWetBulbColumn = 7,         // G entering wet bulb
    kTotalDutyColumn = 8,       // H required total duty
    kSensibleDutyColumn = 9,    // I required sensible duty
    kLeavingDryBulbColumn = 10, // J leaving dry bulb
    kLeavingWetBulbColumn = 11, // K leaving wet bulb
    kEnteringWaterColumn = 12,  // L entering water temperature
    kLeavingWaterColumn = 13,   // M leaving water temperature
    kWaterFlowColumn = 14,      // N water flow
    kQuantityColumn = 15,       // O quantity
    kSavedColumn = 17,          // Q the mark "Saved"
    kReasonColumn = 18,         // R the check's: why the walk will refuse the row or change a value of it,
                                // and what it does with a value in red that it takes
};

// The mark the walk writes into column Q of a row whose unit it stored.
inline constexpr const char* kSavedMark = "Saved";

// The report names of the engineer's sheet as the program writes it into Reports: marked by the check, and
// with the "Saved" marks of the walk. The engineer's own file is only read.
inline constexpr const char* kCheckedSheetReport = "Input Sheet Check";
inline constexpr const char* kWalkedSheetReport = "Automated Selection";

// A cell as its input box takes it: a text as it stands, a number as its shortest text with "." as the
// decimal point ("400", "45.3"), a formula by the result it holds (or that the workbook layer computed for
// it), nothing as "". A date or time in a text column (A, B) is the text the sheet shows ("1-Feb" for a day
// number under "d-mmm", counted in the workbook's date system), never its day number, where that text is had
// (see UnshownDateFormat).
std::string CellText(const workbook::Sheet& sheet, std::uint32_t row, std::uint32_t column);

// The number format of a date or time in a text column (A, B) whose shown text is not had here
// (workbook::DateShown gives none, "[h]:mm:ss"); nothing for any other cell.
std::optional<std::string> UnshownDateFormat(const workbook::Sheet& sheet, std::uint32_t row,
                                             std::uint32_t column);

// A cell read by its text's leading number: empty and text that starts with no number read 0; a number
// beyond the double range reads as an infinite value of its sign.
double LeadingNumber(const workbook::Sheet& sheet, std::uint32_t row, std::uint32_t column);

// The end of the unit rows, one test for the check and the walk: a row whose air flow (D), total and
// sensible duties (H, I) and entering water temperature (L) all read 0 by their leading number. A formula
// whose result is missing (Cell::resultMissing) reads no number: its row does not end the sheet.
bool EndsSheet(const workbook::Sheet& sheet, std::uint32_t row);

// What the check's and the walk's closing messages add when row 7 ends the unit rows: they read no unit row,
// and rows below it, units or not, are not read.
inline constexpr const char* kNoUnitRowRead =
    "No unit row was read: row 7 has no air flow, duties or entering water, and the rows below an empty "
    "row 7 are not read.";

// The row's unit was stored by an earlier walk: its Q reads "Saved" without blanks at its ends.
bool IsSaved(const workbook::Sheet& sheet, std::uint32_t row);
void MarkSaved(workbook::Sheet& sheet, std::uint32_t row);

} // namespace selvane::selection
