/*
 * Prints the "Dimensional Data" heading and its rule, then the drawings and label that
 * ChooseDrawings places for the current unit. The sheet context carries state through the block:
 * the offset is lowered in it before the choice is made, and a drawing key that comes back is
 * stored in it. Both values outlast this call, so later steps of the same pass see them.
 */
#include "printing/sheet/SheetBlocks.h"

#include "printing/content/Colors.h"
#include "printing/dimensions/DimensionalDrawings.h"
#include "printing/dimensions/DrawingFile.h"
#include "printing/printclass/clsPrintPreview.h"
#include "printing/sheet/SheetContext.h"

namespace selvane::printing {

namespace {

// A picture of the Drawings folder in its box; a picture that is not there draws nothing.
void PrintDrawing(SheetContext& sheet, const PicturePlacement& picture) {
    if (const auto file = FindDrawingFile(sheet.ProgramFolder, picture.file)) {
        sheet.PrintJob.pPrintPicture(*file, static_cast<float>(picture.left), static_cast<float>(picture.top),
                                     static_cast<float>(picture.width), static_cast<float>(picture.height));
    }
}

// Resets bold and colour afterwards but leaves the font at size 7.
void PrintHeaderPositionLabel(clsPrintPreview& PrintJob, const LabelPlacement& label) {
    PrintJob.ForeColor(kBlue);
    PrintJob.FontSize(7);
    PrintJob.FontBold(true);
    PrintJob.CurrentY(static_cast<float>(label.y));
    PrintJob.pPrint("Header Position", static_cast<float>(label.x));
    PrintJob.FontBold(false);
    PrintJob.ForeColor(kBlack);
}

} // namespace

void PrintDimensionalDataBlock(SheetContext& sheet) {
    clsPrintPreview& PrintJob = sheet.PrintJob;
    PrintJob.FontBold(true);
    PrintJob.FontSize(9);
    PrintJob.pPrint("Dimensional Data", 0.31F);
    PrintJob.FontSize(7);
    PrintJob.FontBold(false);
    PrintJob.pLine(0.2F, 7.7F, 2, true);

    // The lowered offset must be stored first, because ChooseDrawings receives it, and the
    // connection must be open before it is passed in.
    sheet.YOffset = LoweredYOffset(sheet.CurrentUnit, sheet.YOffset);
    db::OpenConnection(sheet.SheetConnection, sheet.ProgramFolder / "FCU.dat");
    const DimensionalDrawings drawings =
        ChooseDrawings(sheet.SheetConnection, sheet.CurrentUnit, sheet.YOffset);
    // Without a key the context keeps the one it had.
    if (drawings.drawingKey) {
        sheet.DrawingKey = *drawings.drawingKey;
    }
    if (drawings.drawing) {
        PrintDrawing(sheet, *drawings.drawing);
    }
    if (drawings.headerLabel) {
        PrintHeaderPositionLabel(PrintJob, *drawings.headerLabel);
    }
    if (drawings.coilPicture) {
        PrintDrawing(sheet, *drawings.coilPicture);
    }
}

} // namespace selvane::printing
