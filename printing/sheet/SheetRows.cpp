/*
 * Builds sheet rows from short prints whose flag keeps them on the current line; both helpers undo
 * the bold or blue they set, so callers can chain them across one row.
 */
#include "printing/sheet/SheetRows.h"

#include "printing/printclass/clsPrintPreview.h"

namespace selvane::printing {

void PrintCaptionValue(clsPrintPreview& PrintJob, const CaptionColumn& column, const std::string& caption,
                       const std::string& value, bool bold, bool endLine, bool colon) {
    PrintJob.FontBold(bold);
    PrintJob.pPrint(caption, column.captionX, true);
    if (colon) {
        PrintJob.pPrint(":", column.colonX, true);
    }
    // pCenter's flag asks to stay on the line, the opposite of `endLine`, hence the negation.
    PrintJob.pCenter(value, !endLine, column.valueWidth, column.valueLeft);
    PrintJob.FontBold(false);
}

void PrintBracketedUnit(clsPrintPreview& PrintJob, float openX, float boxLeft, float boxWidth, float closeX,
                        const std::string& unitCaption) {
    PrintJob.ForeColor(kBlue);
    PrintJob.pPrint("[", openX, true);
    PrintJob.pCenter(unitCaption, true, boxWidth, boxLeft);
    PrintJob.pPrint("]", closeX, true);
    PrintJob.ForeColor(kBlack);
}

} // namespace selvane::printing
