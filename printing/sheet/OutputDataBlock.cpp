// "Output Data": the stored performance at High, Medium and Low speed, a blue box on the selected speed's
// column; without heating rows every later block moves up 1.2157 in.
#include "printing/sheet/SheetBlocks.h"

#include "printing/content/OutputDataRows.h"
#include "printing/content/SpeedBoxes.h"
#include "printing/printclass/clsPrintPreview.h"
#include "printing/sheet/SheetContext.h"

namespace selvane::printing {

namespace {

// The heating rows are this high: without them the blocks below move up by as much.
constexpr double kHeatingRowsHeight = 1.2157;
constexpr float kSpeedColumnWidth = 1.7F;
constexpr float kSpeedColumnLeft[] = {2.5F, 4.2F, 5.9F};

// The row's last value ends the line, but for the block's last row: the empty line closing the block
// ends that one.
void PrintRow(SheetContext& sheet, const OutputRow& row, bool endLine = true) {
    clsPrintPreview& PrintJob = sheet.PrintJob;
    PrintJob.CurrentY(sheet.RowY(row.y));
    PrintJob.pPrint(row.caption, 0.31F, true);
    PrintJob.ForeColor(kBlue);
    PrintJob.pCenter("[                ]", true, 1.0F, 1.5F);
    PrintJob.pCenter(row.unitCaption, true, 1.0F, 1.5F);
    PrintJob.ForeColor(kBlack);
    for (std::size_t i = 0; i < row.values.size(); ++i) {
        const bool last = i + 1 == row.values.size();
        PrintJob.pCenter(row.values[i], !(last && endLine), kSpeedColumnWidth, kSpeedColumnLeft[i]);
    }
}

// A bold blue heading underlined from x 0.3 to 1.0; the first row follows where the rule leaves the print
// position.
void PrintSectionHeading(SheetContext& sheet, const std::string& heading, float x, double headingY,
                         double ruleY) {
    clsPrintPreview& PrintJob = sheet.PrintJob;
    PrintJob.CurrentY(sheet.RowY(headingY));
    PrintJob.FontBold(true);
    PrintJob.ForeColor(kBlue);
    PrintJob.pPrint(heading, x);
    PrintJob.ForeColor(kBlack);
    PrintJob.CurrentY(sheet.RowY(ruleY));
    PrintJob.pLine(0.3F, 1.0F, 1);
    PrintJob.FontBold(false);
}

} // namespace

void PrintOutputDataBlock(SheetContext& sheet) {
    clsPrintPreview& PrintJob = sheet.PrintJob;
    const engine::UnitRecord& unit = sheet.CurrentUnit;
    const OutputDataRows rows = OutputDataOf(unit);

    PrintJob.CurrentY(sheet.RowY(4.35));
    PrintJob.FontSize(9);
    PrintJob.FontBold(true);
    PrintJob.pPrint("Output Data", 0.3F, true);
    PrintJob.FontSize(7);
    PrintJob.FontBold(false);
    if (PrintsSameEspNote(unit)) {
        PrintJob.CurrentY(sheet.RowY(4.35) + 0.025F);
        PrintJob.pPrint("[Data provided at same ESP to facilitate selection]", 2.0F);
    }
    PrintJob.CurrentY(sheet.RowY(4.48));
    PrintJob.pLine(0.2F, 7.7F, 2);
    PrintJob.FontBold(true);
    PrintJob.ForeColor(kBlue);
    PrintJob.pCenter("HIGH", true, kSpeedColumnWidth, kSpeedColumnLeft[0]);
    PrintJob.pCenter("MEDIUM", true, kSpeedColumnWidth, kSpeedColumnLeft[1]);
    PrintJob.pCenter("LOW", false, kSpeedColumnWidth, kSpeedColumnLeft[2]);
    PrintJob.ForeColor(kBlack);
    PrintJob.FontBold(false);

    for (const OutputRow& row : rows.air) {
        PrintRow(sheet, row);
    }
    PrintSectionHeading(sheet, "Cooling Data", 0.32F, 5.07, 5.15);
    for (const OutputRow& row : rows.cooling) {
        PrintRow(sheet, row, !rows.heating.empty() || &row != &rows.cooling.back());
    }
    if (const auto box = OutputSpeedBox(unit)) {
        PrintJob.pBox(box->left, sheet.RowY(box->top), box->width, box->height, kBlue, kDefaultColor, 1);
    }
    if (rows.heating.empty()) {
        sheet.MoveBlocksUp(kHeatingRowsHeight);
    } else {
        PrintSectionHeading(sheet, "Heating Data", 0.31F, 6.28, 6.36);
        for (const OutputRow& row : rows.heating) {
            PrintRow(sheet, row, &row != &rows.heating.back());
        }
    }

    PrintJob.ForeColor(kBlack);
    PrintJob.pPrint("");
    PrintJob.pLine(0.2F, 7.7F, 2);
}

} // namespace selvane::printing
