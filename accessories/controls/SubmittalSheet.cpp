/*
 * Builds the printable sheet of the valve details: headings first, then one sheet row per details
 * row, then borders, column widths and protection over what was written. The sheet takes the cell
 * texts as the window holds them, and the caption must be the one worked out for these same rows.
 */
#include "accessories/controls/SubmittalSheet.h"

#include "platform/workbook/Address.h"

#include <array>
#include <string>

namespace selvane::accessories {

namespace {

constexpr std::uint32_t kHeadingRow = 4;

// Sized by kWaterFlow, so the table ends just before that column, and the water flow and the
// captions after it stay off the sheet. The order must follow the column numbers of ValveRow.
constexpr std::array<const char*, kWaterFlow> kHeadings{"S.No.",    "Unit Tag", "Valve",     "Size",
                                                        "KV",       "PD",       "Close-Off", "Authority",
                                                        "Actuator", "Type",     "Qty",       "Price"};

// Columns whose texts are names: entered as they stand, never read as a number or a formula.
bool IsName(std::size_t column) {
    // A tag such as "007" would lose its zeros if it were read as a number.
    return column == kUnitTag || column == kValve || column == kActuator || column == kActuatorType;
}

} // namespace

reports::ReportWorkbook ValveSubmittalSheet(const std::vector<ValveRow>& rows,
                                            const std::string& pressureDropCaption,
                                            const std::filesystem::path& programFolder) {
    reports::ReportWorkbook report =
        reports::NewReportWorkbook(reports::setups::kValveSubmittal, programFolder);
    workbook::Sheet& sheet = report.ActiveSheet();
    for (std::size_t c = 0; c < kHeadings.size(); ++c) {
        const std::string heading =
            c == kPressureDrop ? std::string(kHeadings[c]) + " [" + pressureDropCaption + "]" : kHeadings[c];
        sheet.SetText(workbook::MakeAddress(kHeadingRow, static_cast<std::uint32_t>(c) + 1), heading);
    }
    std::uint32_t row = kHeadingRow;
    for (const ValveRow& cells : rows) {
        ++row;
        for (std::size_t c = 0; c < kHeadings.size(); ++c) {
            const workbook::CellAddress cell = workbook::MakeAddress(row, static_cast<std::uint32_t>(c) + 1);
            if (IsName(c)) {
                sheet.SetText(cell, cells[c]);
            } else {
                sheet.Enter(cell, cells[c]);
            }
        }
    }
    // The details grid ends with an empty row, and so does the framed block.
    const std::uint32_t lastRow = row + 1;
    // Two details rows fill rows 5 and 6 and the frame ends at row 7; without rows it covers the
    // headings and one empty row.
    const workbook::CellRange block{
        workbook::MakeAddress(kHeadingRow, 1),
        workbook::MakeAddress(lastRow, static_cast<std::uint32_t>(kHeadings.size()))};
    const workbook::Border thin{workbook::BorderStyle::Thin, workbook::Color::Automatic()};
    sheet.SetBorders(block, workbook::kGrid, thin);
    // Widths are fitted once all texts are in, since they depend on them.
    sheet.AutofitColumns("B:K");
    sheet.Protect();
    return report;
}

} // namespace selvane::accessories
