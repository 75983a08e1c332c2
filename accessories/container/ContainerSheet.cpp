/*
 * Writes the counted kinds to a report workbook and saves it. ExportContainerSheet creates the
 * workbook, has WriteContainerSheet fill its active sheet, and then saves it under the project
 * name. The sheet has a title block, two heading rows and one row per kind, in the order the rows
 * are given.
 */
#include "accessories/container/ContainerSheet.h"

#include "engine/records/FixedText.h"
#include "platform/runtime/NumberText.h"
#include "platform/workbook/Address.h"
#include "reports/ReportSetUp.h"

namespace selvane::accessories {

namespace {

// The project name as the project header stores it.
constexpr std::size_t kProjectNameWidth = 30;
constexpr double kTitleRowHeight = 15;
// The first row below the headings, which fill rows 4 and 5.
constexpr std::uint32_t kFirstKindRow = 6;
// The automation's colour value of the title block and headings: blue.
constexpr std::uint32_t kBlueBgr = 16711680;

// A number where the text reads as one, else the text (empty: nothing written).
void WriteNumberText(workbook::Sheet& sheet, workbook::CellAddress cell, std::string_view text) {
    // Pack sizes arrive as table texts; writing them as numbers where possible lets the sheet
    // calculate with them. A kind whose size was not found has an empty text and takes the other
    // branch.
    if (const std::optional<double> number = rt::ParseNumber(text)) {
        sheet.SetNumber(cell, *number);
    } else {
        sheet.SetText(cell, text);
    }
}

void Heading(workbook::Sheet& sheet, std::string_view range, std::string_view text) {
    const workbook::CellRange cells = workbook::ParseRange(range);
    // The text goes into the first cell of the range, the one that a merged area shows.
    sheet.SetText(cells.first, text);
    // D5 and E5 are single cells, so there is nothing to merge.
    if (cells.first != cells.last) {
        sheet.Merge(cells);
    }
    sheet.Format(cells, {.horizontal = workbook::HorizontalAlignment::Center,
                         .vertical = workbook::VerticalAlignment::Center});
}

void WriteContainerSheet(reports::ReportWorkbook& report, std::string_view projectName,
                         const std::vector<KindRow>& rows) {
    workbook::Sheet& sheet = report.ActiveSheet();
    sheet.SetRowHeight(1, 2, kTitleRowHeight);
    // The range reaches into row 6, so the first kind is bold and blue like the headings, while
    // later kinds keep the plain format.
    sheet.Format("A1:E6", {.bold = true, .fontColor = workbook::Color::FromBgr(kBlueBgr)});
    sheet.SetText(workbook::ParseAddress("D1"),
                  " PROJECT NAME : " + engine::AsStored(projectName, kProjectNameWidth));
    sheet.SetText(workbook::ParseAddress("D2"), "FAN COIL UNITS CONTAINERIZATION SHEET");
    Heading(sheet, "A4:A5", "Series");
    Heading(sheet, "B4:B5", "Size");
    Heading(sheet, "C4:C5", "Quantity");
    // Dimensions spans two columns in row 4, leaving row 5 for Length and Width beneath it; the
    // other three headings span both rows instead.
    Heading(sheet, "D4:E4", "Dimensions");
    Heading(sheet, "D5", "Length");
    Heading(sheet, "E5", "Width");
    std::uint32_t sheetRow = kFirstKindRow;
    for (const KindRow& row : rows) {
        // Columns 1 to 5 are A to E and must keep the order of the headings above: series, size,
        // quantity, length, width.
        sheet.SetText(workbook::MakeAddress(sheetRow, 1), BlockText(row.block));
        sheet.SetNumber(workbook::MakeAddress(sheetRow, 2), row.size);
        sheet.SetNumber(workbook::MakeAddress(sheetRow, 3), row.quantity);
        WriteNumberText(sheet, workbook::MakeAddress(sheetRow, 4), row.lengthText);
        WriteNumberText(sheet, workbook::MakeAddress(sheetRow, 5), row.widthText);
        ++sheetRow;
    }
}

} // namespace

std::filesystem::path ExportContainerSheet(const std::filesystem::path& programFolder,
                                           std::string_view projectName, const std::vector<KindRow>& rows) {
    reports::ReportWorkbook report =
        reports::NewReportWorkbook(reports::setups::kContainerSheet, programFolder);
    // The sheet has to be filled before Save, whose returned path is what the caller opens or
    // shows.
    WriteContainerSheet(report, projectName, rows);
    return report.Save(projectName);
}

} // namespace selvane::accessories
