// "Options & Special Requests": the running text of the unit's options and special requests between two
// rules at fixed places; a text of more lines than fit runs on below the second rule, as nothing measures it.
#include "printing/sheet/SheetBlocks.h"

#include "printing/content/OptionDescription.h"
#include "printing/printclass/clsPrintPreview.h"
#include "printing/sheet/SheetContext.h"

namespace selvane::printing {

void PrintOptionsBlock(SheetContext& sheet) {
    clsPrintPreview& PrintJob = sheet.PrintJob;
    const std::string names = OptionDescription(sheet.CurrentUnit, sheet.RegionCode, sheet.ProgramFolder);

    PrintJob.CurrentX(0.3F);
    PrintJob.FontSize(9);
    PrintJob.FontBold(true);
    PrintJob.CurrentY(sheet.RowY(3.75));
    PrintJob.pPrint("Options & Special Requests", 0.3F);
    PrintJob.FontSize(7);
    PrintJob.FontBold(false);
    PrintJob.CurrentY(sheet.RowY(3.89));
    PrintJob.pLine(0.2F, 7.7F, 2);
    // The names without the comma that leads the first one.
    PrintJob.pMultiline(names.empty() ? names : names.substr(1), 0.3F, 7.5F, "", false, true);
    PrintJob.CurrentY(sheet.RowY(4.32));
    PrintJob.pLine(0.2F, 7.7F, 2);
}

} // namespace selvane::printing
