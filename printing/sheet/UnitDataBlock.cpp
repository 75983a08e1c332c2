// "Unit Data": how the unit is built, four lines of three caption-value pairs below y 2.93 - YOffset.
#include "printing/sheet/SheetBlocks.h"

#include "printing/content/UnitDataTexts.h"
#include "printing/printclass/clsPrintPreview.h"
#include "printing/sheet/SheetContext.h"
#include "printing/sheet/SheetRows.h"

namespace selvane::printing {

namespace {

// The value boxes end at 2.68, 5.16 and 7.64, short of the next column's caption or of the rule's
// end at 7.7. Columns A and B start their box left of the colon, which only a value nearly as wide
// as the box would reach.
constexpr CaptionColumn kColumnA{0.31F, 1.5F, 1.48F, 1.2F};
constexpr CaptionColumn kColumnB{2.79F, 3.65F, 3.5F, 1.66F};
constexpr CaptionColumn kColumnC{5.27F, 6.5F, 6.64F, 1.0F};

} // namespace

void PrintUnitDataBlock(SheetContext& sheet) {
    clsPrintPreview& PrintJob = sheet.PrintJob;
    const UnitDataTexts t = UnitDataOf(sheet.CurrentUnit, sheet.ProgramFolder);

    PrintJob.FontSize(9);
    PrintJob.FontBold(true);
    // Each y goes through RowY, so the block closes up as a whole: with YOffset 1.47 this heading
    // moves from 2.93 to 1.46, just under the summary row's rule at 1.43.
    PrintJob.CurrentY(sheet.RowY(2.93));
    PrintJob.pPrint("Unit Data", 0.3F);
    PrintJob.FontBold(false);
    PrintJob.CurrentY(sheet.RowY(3.06));
    PrintJob.pLine(0.2F, 7.7F, 2);
    // PrintCaptionValue sets no size, so the heading's 9 pt has to be undone before the rows.
    PrintJob.FontSize(7);

    PrintJob.CurrentY(sheet.RowY(3.12));
    // The two closing flags are bold and endLine; only the third pair of a row ends the line.
    PrintCaptionValue(PrintJob, kColumnA, "FCU Range", t.fcuRange, true, false);
    // The extra false drops the colon.
    PrintCaptionValue(PrintJob, kColumnB, "Type", t.arrangement, true, false, false);
    PrintCaptionValue(PrintJob, kColumnC, "Coil Tube Diameter", t.tubeDiameter, false, true);

    PrintJob.CurrentY(sheet.RowY(3.275));
    PrintCaptionValue(PrintJob, kColumnA, "Selected Model Size", t.modelSize, true, false);
    PrintCaptionValue(PrintJob, kColumnB, "Inlet Direction", t.inlet, false, false);
    PrintCaptionValue(PrintJob, kColumnC, "Fin Spacing [FPI]/ Rows", t.finsAndRows, false, true);

    PrintJob.CurrentY(sheet.RowY(3.43));
    PrintCaptionValue(PrintJob, kColumnA, "Fan Plenum", t.fanPlenum, false, false);
    PrintCaptionValue(PrintJob, kColumnB, "Filter Media", t.filterMedia, false, false);
    PrintCaptionValue(PrintJob, kColumnC, "Header Material", t.headerMaterial, false, true);

    PrintJob.CurrentY(sheet.RowY(3.585));
    PrintCaptionValue(PrintJob, kColumnA, "No. of Fan(s) / Motor(s)", t.fansAndMotors, false, false);
    PrintCaptionValue(PrintJob, kColumnB, "Filter Rail", t.filterRail, false, false);
    PrintCaptionValue(PrintJob, kColumnC, "Coil Connection", t.coilConnection, false, true);

    PrintJob.CurrentY(sheet.RowY(3.72));
    PrintJob.pLine(0.2F, 7.7F, 2);
}

} // namespace selvane::printing
