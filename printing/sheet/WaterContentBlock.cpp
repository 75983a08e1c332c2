/*
 * Prints the water content line at y 10.4 and leaves it open for PrintUnitDimensions to continue,
 * then fills the two weights into the pack line which that call leaves open in turn.
 */
#include "printing/sheet/SheetBlocks.h"

#include "printing/content/Colors.h"
#include "printing/dimensions/WaterContent.h"
#include "printing/printclass/clsPrintPreview.h"
#include "printing/sheet/PrintUnitDimensions.h"
#include "printing/sheet/SheetContext.h"

namespace selvane::printing {

void PrintWaterContentBlock(SheetContext& sheet) {
    clsPrintPreview& PrintJob = sheet.PrintJob;
    PrintJob.FontSize(7);
    PrintJob.CurrentY(10.4F);
    PrintJob.pPrint("Water Content  ", 0.31F, true);
    PrintJob.ForeColor(kBlue);
    PrintJob.pCenter("[             ]", true, 1.0F, 1.1F);
    PrintJob.pCenter("Liters", true, 1.0F, 1.1F);
    PrintJob.ForeColor(kBlack);

    // Must come before both look-ups, since the dimension block reads through this connection too.
    db::OpenConnection(sheet.SheetConnection, sheet.ProgramFolder / "FCU.dat");
    if (const std::string water = WaterContentText(sheet.SheetConnection, sheet.CurrentUnit);
        !water.empty()) {
        PrintJob.pPrint(water, 2.2F, true);
    }

    const BandWeights weights = PrintUnitDimensions(sheet);
    // A missing weight leaves only its number out; the caption is already printed.
    if (weights.PackWeight) {
        PrintJob.pPrint(WeightText(weights.PackWeight), 5.2F, true);
    }
    if (weights.UnitWeight) {
        PrintJob.pPrint(WeightText(weights.UnitWeight), 6.56F, true);
    }
}

} // namespace selvane::printing
