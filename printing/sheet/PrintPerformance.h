#pragma once

#include "printing/printclass/RunPrintJob.h"

namespace selvane {
struct AppState;
}

namespace selvane::printing {

struct SheetContext;

// The performance data sheet of state.CurrentUnit, one print job: record 1 of the project file of
// state.ProjectName is read once, then the page is drawn into the preview and, when the engineer prints,
// once more on the printer (RunPrintJob). List prices print only with PrintMLP set, the input data block
// only with PrintInputData, the colour logo with ColorPrinting. The unit window forwards its PrintPerformance
// here; no window is needed. Throws PrintFailure naming what failed.
void PrintPerformance(const AppState& state, const PrintDevices& devices);

// One drawing pass of the sheet: logo, project header, frame, title, summary row, the blocks (SheetBlocks.h)
// and the footer.
void DrawPerformanceSheet(SheetContext& sheet);

} // namespace selvane::printing
