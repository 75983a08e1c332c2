#pragma once
// The private state of the print class, shared by its three source files.

#include "printing/printclass/PrintSurface.h"
#include "printing/printclass/clsPrintPreview.h"

#include <QImage>
#include <QPainter>

#include <filesystem>
#include <string>

namespace selvane::printing {

class PrinterTarget;
class PreviewHost;

struct clsPrintPreview::Impl {
    Impl(PrinterTarget& printerTarget, PreviewHost& previewHost)
        : printer(printerTarget), preview(previewHost) {}

    PrinterTarget& printer;
    PreviewHost& preview;

    bool SendToPrinter = false; // true once the object is made (see the constructor)
    float PaperWidth = 0.0F;
    float PaperHeight = 0.0F;
    int PageOrientation = 1;
    std::uint8_t ColorModeValue = 2;
    std::string reportTitle;
    std::string reportSubTitle;
    bool TitleItalic = true;
    int PreviewPageIndex = 0;
    std::filesystem::path PreviewFolder;

    // The printer keeps its state for the whole report; the preview surface starts afresh in each document.
    TargetState printerState;
    TargetState previewState;
    SurfacePainter printerSurface;
    bool printerDocumentOpen = false;
    QImage previewImage;
    QPainter previewPainter;
    SurfacePainter previewSurface;

    TargetState& State() { return SendToPrinter ? printerState : previewState; }
    const TargetState& State() const { return SendToPrinter ? printerState : previewState; }
    // The painter of the current target; throws when no document is open on it.
    const SurfacePainter& Surface() const;

    // Preview surface: a white page image of the printable area at the preview's resolution, written as its
    // page file when the page is done (throws PrintFailure when it cannot be written).
    void StartPreviewPage();
    void SavePreviewPage();
};

} // namespace selvane::printing
