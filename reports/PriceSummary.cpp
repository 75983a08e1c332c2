/*
 * Reads a project's unit file and lays out the units selected for reports as one priced table in a
 * new workbook, which is then saved. PriceForm does the reading and saving, while
 * PriceSummaryWorkbook builds the sheet in memory: head first, then the unit rows, then the
 * finishing step, which needs the last row filled. The captions of row 6 come from the first unit
 * taken, so they are written from within the row loop. A unit file or price that cannot be read
 * ends the work with a ReportError before the save.
 */
#include "reports/PriceSummary.h"

#include "engine/records/ProjectFileAccess.h"
#include "engine/records/UnitRecord.h"
#include "platform/db/Database.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Text.h"
#include "reports/ReportCells.h"
#include "reports/ReportError.h"

namespace selvane::reports {

namespace fs = std::filesystem;
using engine::UnitRecord;
using workbook::Border;
using workbook::BorderStyle;
using workbook::FormatChange;
using workbook::HorizontalAlignment;
using workbook::MakeAddress;
using workbook::Sheet;

namespace {

// Widths of the record members the sheet shows as stored.
constexpr std::size_t kProjectNameWidth = 30;
constexpr std::size_t kRangeWidth = 2;
constexpr std::size_t kDesignationWidth = 38;
constexpr std::size_t kPriceWidth = 10;
constexpr std::size_t kAirFlowCaptionWidth = 4;
constexpr std::size_t kEspCaptionWidth = 5;

// The row counter starts here and is raised before each unit is written, so the first unit lands
// in row 7. That is kFirstUnitRow of the header; change the two together.
constexpr std::uint32_t kHeadingRow = 6; // the last heading row; the rows below it hold the units
// Counted from the last row filled: with three units the table ends in row 9 and the note goes
// into row 14.
constexpr std::uint32_t kNoteRowsBelow = 5;

constexpr std::uint32_t kColumnA = 1, kColumnB = 2, kColumnC = 3, kColumnD = 4, kColumnE = 5, kColumnF = 6,
                        kColumnG = 7, kColumnH = 8, kColumnI = 9, kColumnJ = 10, kColumnK = 11, kColumnL = 12,
                        kColumnM = 13, kColumnN = 14;

// The spreadsheet's colour value of the title, red in the low byte: blue.
constexpr std::uint32_t kTitleColor = 16711680;

constexpr std::string_view kTitle = "FAN COIL UNITS PRICE SUMMARY SHEET";
constexpr std::string_view kCurrency = "US $";
constexpr std::string_view kNote =
    "Note : Following continuous improvement,data is subjected to change without prior notice";
constexpr std::size_t kNoteIndent = 74;

// The heading cells of rows 4 and 5, each merged area with its text, in the order they are written.
struct Heading {
    std::string_view range;
    std::string_view text;
};
// Areas that end in row 5, and the single cells of row 5, leave row 6 free for what WriteCaptions
// enters there. Areas that reach row 6 have no caption, so stretching another one down to row 6
// would cover its caption.
constexpr Heading kHeadings[] = {
    {"A4:A6", "S.No"},   {"B4:B6", "Unit Tag"},       {"C4:C6", "Range"},    {"D4:E4", "Air Flow"},
    {"D5", "Specified"}, {"E5", "Offered"},           {"F4:G4", "ESP"},      {"F5", "Specified"},
    {"G5", "Offered"},   {"H4:H6", "Model"},          {"I4:I5", "Unit MLP"}, {"J4:J5", "Option MLP"},
    {"K4:K5", "SQ MLP"}, {"L4:L5", "Total Unit MLP"}, {"M4:M6", "Quantity"}, {"N4:N5", "Total MLP"},
};

// The centring (rows 4 to 400) and the font size (rows 4 to 500) are laid down before the number
// of units is known. FinishSheet later overrides the alignment of column N.
void WriteSheetHead(Sheet& sheet, std::string_view projectName) {
    sheet.SetColumnWidth("A:T", 8);
    sheet.SetRowHeight(1, 2, 15);
    sheet.Format("D1:H1", FormatChange{.bold = true});
    sheet.Format("D2:H2", FormatChange{.bold = true});
    sheet.Format("D1:H1", FormatChange{.fontColor = workbook::Color::FromBgr(kTitleColor)});
    sheet.SetText(MakeAddress(1, kColumnD), kTitle);
    sheet.SetText(MakeAddress(2, kColumnD), " Project Name : " + StoredText(projectName, kProjectNameWidth));
    sheet.Format("A4:T400", FormatChange{.horizontal = HorizontalAlignment::Center});
    sheet.Format("A4:T6", FormatChange{.vertical = workbook::VerticalAlignment::Center});
    sheet.Format("A4:Y500", FormatChange{.fontSize = 8});
    for (const Heading& heading : kHeadings) {
        const workbook::CellRange range = workbook::ParseRange(heading.range);
        // A one-cell entry such as "D5" parses to a range whose first and last cells are equal,
        // and there is nothing to merge.
        if (range.first != range.last) {
            sheet.Merge(range);
        }
        if (heading.range == "L4:L5") {
            sheet.Format(range, FormatChange{.wrap = true});
        }
        sheet.SetText(range.first, heading.text);
    }
}

// Row 6 under the headings: the air-flow and ESP captions of the first unit, and the currency.
void WriteCaptions(Sheet& sheet, const UnitRecord& unit) {
    // `unit.unit` carries the caption texts. The numbers in the rows below come from `unit.AFR`
    // and `unit.esp`, different members with the same names.
    const std::string airFlow = StoredText(unit.unit.AFR, kAirFlowCaptionWidth);
    const std::string esp = StoredText(unit.unit.esp, kEspCaptionWidth);
    sheet.SetText(MakeAddress(kHeadingRow, kColumnD), airFlow);
    sheet.SetText(MakeAddress(kHeadingRow, kColumnE), airFlow);
    sheet.SetText(MakeAddress(kHeadingRow, kColumnF), esp);
    sheet.SetText(MakeAddress(kHeadingRow, kColumnG), esp);
    for (const std::uint32_t column : {kColumnI, kColumnJ, kColumnK, kColumnL, kColumnN}) {
        sheet.SetText(MakeAddress(kHeadingRow, column), kCurrency);
    }
}

// Each price text is used twice: entered into its own cell, and read by rt::Val for the total.
// Prices of 1200, 150 and 50 with a quantity of 3 give 1400 in L and 4200 in N.
void WriteUnitRow(Sheet& sheet, std::uint32_t row, int serial, const UnitRecord& unit) {
    sheet.SetNumber(MakeAddress(row, kColumnA), serial);
    sheet.SetText(MakeAddress(row, kColumnB), StoredText(unit.unitTag, UnitRecord::kUnitTagWidth));
    sheet.SetText(MakeAddress(row, kColumnC), StoredText(unit.range, kRangeWidth));
    sheet.SetNumber(MakeAddress(row, kColumnD), unit.AFR);
    // The cell stays empty when the speed text names no known speed.
    if (const std::optional<double> offered = OfferedAirFlow(unit)) {
        sheet.SetNumber(MakeAddress(row, kColumnE), *offered);
    }
    sheet.SetNumber(MakeAddress(row, kColumnF), unit.esp);
    sheet.SetNumber(MakeAddress(row, kColumnG), unit.esp);
    sheet.SetText(MakeAddress(row, kColumnH), StoredText(unit.noman, kDesignationWidth));
    const std::string prices[] = {StoredText(unit.UnitMLP, kPriceWidth), StoredText(unit.OptMLP, kPriceWidth),
                                  StoredText(unit.SQMlp, kPriceWidth)};
    double unitTotal = 0;
    std::uint32_t column = kColumnI;
    // The column advances with the array, so the order of `prices` must stay that of the headings
    // in I, J and K.
    for (const std::string& price : prices) {
        EnterPriceText(sheet, MakeAddress(row, column++), price);
        unitTotal += rt::Val(price);
    }
    sheet.SetNumber(MakeAddress(row, kColumnL), unitTotal);
    sheet.SetNumber(MakeAddress(row, kColumnM), unit.qty);
    sheet.SetNumber(MakeAddress(row, kColumnN), unitTotal * unit.qty);
}

// Without units `lastRow` is the heading row 6, so the table is just A4:N6 and the note stands in
// row 11.
void FinishSheet(Sheet& sheet, std::uint32_t lastRow) {
    sheet.AutofitColumns("B");
    sheet.AutofitColumns("H");
    const workbook::CellRange table{MakeAddress(4, kColumnA), MakeAddress(lastRow, kColumnN)};
    sheet.SetBorders(table, workbook::kInside, Border{BorderStyle::Hair, workbook::Color::Automatic()});
    // The outlines follow the hair lines because they share edges with them, such as the one under
    // row 6, which is meant to end up thin.
    sheet.SetBorders("A4:N6", workbook::kAround, Border{BorderStyle::Thin, workbook::Color::Automatic()});
    sheet.SetBorders(table, workbook::kAround, Border{BorderStyle::Thin, workbook::Color::Automatic()});
    // The total column: two decimals, right-aligned. The indent the column asks for (half a level) is
    // taken as the spreadsheet takes a level given as 0.5: rounded half to even, to no indent.
    sheet.FormatColumns("N", FormatChange{.numberFormat = "0.00",
                                          .horizontal = HorizontalAlignment::Right,
                                          .wrap = false,
                                          .indent = 0});
    sheet.AutofitColumns("N");
    // The format of the whole column N has just right-aligned its heading cells too, so their
    // centring is set again after it.
    sheet.Format("N4:N6", FormatChange{.horizontal = HorizontalAlignment::Center});
    sheet.SetText(MakeAddress(lastRow + kNoteRowsBelow, kColumnC),
                  std::string(kNoteIndent, ' ') + std::string(kNote));
}

} // namespace

bool TakesPartInSummary(const UnitRecord& unit) {
    return !engine::StartsWithZeroByte(unit.unitTag) && !engine::StartsWithZeroByte(unit.series) &&
           static_cast<bool>(unit.Selected);
}

// Apart from the blanks at the ends the comparison is exact: " High " gives the flow at high
// speed, but "HIGH" or "medium" gives nothing.
std::optional<double> OfferedAirFlow(const UnitRecord& unit) {
    const std::string speed = rt::Trim(unit.Speed);
    if (speed == "High" || speed == "high") {
        return unit.CoolHigh.AFR;
    }
    if (speed == "Medium" || speed == "mid") {
        return unit.CoolMedium.AFR;
    }
    if (speed == "Low" || speed == "low") {
        return unit.CoolLow.AFR;
    }
    return std::nullopt;
}

ReportWorkbook PriceSummaryWorkbook(const std::vector<UnitRecord>& units, std::string_view projectName,
                                    const fs::path& programFolder) {
    ReportWorkbook report = NewReportWorkbook(setups::kPriceSummary, programFolder);
    Sheet& sheet = report.ActiveSheet();
    WriteSheetHead(sheet, projectName);
    std::uint32_t row = kHeadingRow;
    int serial = 0;
    for (const UnitRecord& unit : units) {
        // A unit left out uses up neither a row nor a serial number: if the second of three
        // records is not selected, the other two fill rows 7 and 8 as numbers 1 and 2.
        if (!TakesPartInSummary(unit)) {
            continue;
        }
        ++row;
        ++serial;
        if (serial == 1) {
            WriteCaptions(sheet, unit);
        }
        // Only rt::RuntimeError is turned into a message naming the unit's tag; other exceptions
        // pass through unchanged.
        try {
            WriteUnitRow(sheet, row, serial, unit);
        } catch (const rt::RuntimeError& error) {
            throw ReportError("The prices of unit \"" + rt::Trim(unit.unitTag) + "\" cannot be read (" +
                              error.what() + "); the report \"" + report.ReportName() + "\" is not written.");
        }
    }
    FinishSheet(sheet, row);
    return report;
}

WrittenReport PriceForm(const fs::path& programFolder, std::string_view projectName) {
    const db::CommandScope command; // one look at the database files for the whole report
    engine::UnitFileContents contents;
    // Opening the project and reading its units share one message. The later steps stay outside
    // this block, so their own ReportErrors reach the caller as they are.
    try {
        const engine::ProjectFiles project(engine::ProjectsFolder(programFolder), projectName);
        contents = engine::ReadUnitFile(project);
    } catch (const std::exception& error) {
        throw ReportError(std::string("The units of the project cannot be read: ") + error.what());
    }
    const ReportWorkbook report = PriceSummaryWorkbook(contents.records, projectName, programFolder);
    // A cut-off record at the end of the unit file does not stop the report; its message travels
    // back as the notice.
    return WrittenReport{report.Save(projectName), contents.damagedTailMessage};
}

} // namespace selvane::reports
