#pragma once

#include "printing/printclass/RunPrintJob.h"

namespace selvane {
struct AppState;
struct PrintSubject;
}

namespace selvane::printing {

struct SheetContext;

// The performance data sheet of the subject's unit, one print job: record 1 of the project file of the
// subject's project is read once, then the page is drawn into the preview and, when the engineer prints,
// once more on the printer (RunPrintJob). List prices print only with PrintMLP set, the input data block
// only with PrintInputData, the colour logo with ColorPrinting. The unit window forwards its PrintPerformance
// here; no window is needed. Throws PrintFailure naming what failed.
void PrintPerformance(const AppState& state, const PrintSubject& subject, const PrintDevices& devices);

// One drawing pass of the sheet: DrawSheetHead, the blocks after the Input Data block (SheetBlocks.h) in
// page order, DrawSheetFoot.
void DrawPerformanceSheet(SheetContext& sheet);

// Logo, project header, page frame, title, summary row; then, with PrintInputData, the Input Data block and
// YOffset 0, else YOffset 1.47 (the blocks below close up by the height of the missing block).
void DrawSheetHead(SheetContext& sheet);
// Mark picture, printed date, configuration note, page number, version and the closing note.
void DrawSheetFoot(SheetContext& sheet);

} // namespace selvane::printing
