#pragma once

#include "printing/printclass/PrinterTarget.h"

#include <functional>

namespace selvane::printing {

class PreviewHost;
class clsPrintPreview;

// Where a report's passes go: the printer for the printer pass, the preview for the first one.
struct PrintDevices {
    PrinterTarget& printer;
    PreviewHost& preview;
    // Only the printer pass is drawn: the sheets of a project that print without the engineer into a file
    // need no preview pages.
    bool printerPassOnly = false;
};

// The protocol every printed report follows. A print object is made for the report (`PrintJob`), set to
// the preview and portrait; then passes are drawn while the engineer asks for printing: let waiting window
// events run (no user input), pStartDoc, `drawPage(PrintJob)` draws the whole content, pEndDoc(1). The
// first pass shows the preview; when the engineer prints there, a second pass draws the same content on
// the printer (`printerPassOnly`: the printer pass alone). The print object is released at the end.
//
// A failure inside a pass (the printer, the PDF file, the report's data) stops the job: the painting ends,
// the printer document is dropped, the preview page files are deleted, and PrintFailure says what failed.
void RunPrintJob(const PrintDevices& devices, const DocumentName& name,
                 const std::function<void(clsPrintPreview& PrintJob)>& drawPage);

} // namespace selvane::printing
