// The print class: object, documents, pages, targets and the current position.
#include "printing/printclass/clsPrintPreview.h"

#include "printing/printclass/PreviewHost.h"
#include "printing/printclass/PrintFailure.h"
#include "printing/printclass/PrintPreviewImpl.h"
#include "printing/printclass/PrinterTarget.h"
#include "printing/printclass/TemporaryFolder.h"

#include <cmath>

namespace selvane::printing {

namespace {

// The preview pages are images of the printable area at the resolution of the screen.
constexpr double kPreviewDpi = 96.0;
constexpr double kInchesPerMeter = 39.37007874015748;

} // namespace

const SurfacePainter& clsPrintPreview::Impl::Surface() const {
    const SurfacePainter& surface = SendToPrinter ? printerSurface : previewSurface;
    if (!surface.Active()) {
        throw PrintFailure(SendToPrinter ? "Nothing can be printed: no printer document is open."
                                         : "Nothing can be drawn: no preview document is open.");
    }
    return surface;
}

// Sizes are rounded to whole pixels: 8 inches at 96 dpi give 768. The minimum of 1 keeps the image
// valid while the paper size is still 0, as it is until a printer has answered.
void clsPrintPreview::Impl::StartPreviewPage() {
    const int width = std::max(1, static_cast<int>(std::lround(PaperWidth * kPreviewDpi)));
    const int height = std::max(1, static_cast<int>(std::lround(PaperHeight * kPreviewDpi)));
    if (previewImage.width() != width || previewImage.height() != height) {
        previewImage = QImage(width, height, QImage::Format_RGB32);
        // SurfacePainter takes its resolution from the image, so this must be set before the
        // painter begins; 96 dpi becomes 3780 dots per metre.
        const int dotsPerMeter = static_cast<int>(kPreviewDpi * kInchesPerMeter + 0.5);
        previewImage.setDotsPerMeterX(dotsPerMeter);
        previewImage.setDotsPerMeterY(dotsPerMeter);
    }
    previewImage.fill(Qt::white);
    previewPainter.begin(&previewImage);
    previewPainter.setRenderHint(QPainter::SmoothPixmapTransform);
    previewSurface = SurfacePainter(&previewPainter);
    previewState.x = 0.0F;
    previewState.y = 0.0F;
}

// The painter has to end before the image is saved. Clearing the surface makes Surface() throw
// until another page is started.
void clsPrintPreview::Impl::SavePreviewPage() {
    if (previewPainter.isActive()) {
        previewPainter.end();
    }
    previewSurface = SurfacePainter();
    WritePreviewPage(previewImage, PreviewFolder, PreviewPageIndex);
}

clsPrintPreview::clsPrintPreview(PrinterTarget& printer, PreviewHost& preview)
    : d_(std::make_unique<Impl>(printer, preview)) {
    // SendToPrinter is still false here, so the mode is only stored; setting the flag first would
    // send it to the printer.
    ColorMode(2);
    Orientation(1);
    PrintCopies(1);
    d_->SendToPrinter = true;
    d_->TitleItalic = true;
}

clsPrintPreview::~clsPrintPreview() {
    if (d_->previewPainter.isActive()) {
        d_->previewPainter.end();
    }
    // A document still open here was never ended, so it is dropped and not printed.
    if (d_->printerDocumentOpen) {
        d_->printer.AbandonDocument();
    }
}

void clsPrintPreview::AbandonDocument() noexcept {
    if (d_->previewPainter.isActive()) {
        d_->previewPainter.end();
    }
    d_->previewSurface = SurfacePainter();
    if (d_->printerDocumentOpen) {
        // Cleared before the call, so that the destructor does not drop the same document a second
        // time.
        d_->printerDocumentOpen = false;
        d_->printerSurface = SurfacePainter();
        d_->printer.AbandonDocument();
    }
    // The folder is empty until the first pStartDoc, when there are no pages to delete.
    if (!d_->PreviewFolder.empty()) {
        DeletePreviewPages(d_->PreviewFolder);
    }
}

void clsPrintPreview::pStartDoc() {
    d_->PreviewPageIndex = 0;
    d_->PreviewFolder = TemporaryFolder();
    try {
        const QSizeF page = d_->printer.PrintableInches();
        d_->PaperWidth = static_cast<float>(page.width());
        d_->PaperHeight = static_cast<float>(page.height());
    } catch (const PrintFailure&) {
        // Without a printer to ask the page keeps its previous size.
    }
    if (d_->SendToPrinter) {
        // If BeginDocument throws, the open flag stays false and AbandonDocument leaves the
        // printer alone.
        d_->printerSurface = SurfacePainter(&d_->printer.BeginDocument());
        d_->printerDocumentOpen = true;
        d_->printerState.x = 0.0F;
        d_->printerState.y = 0.0F;
        return;
    }
    // Only font name, size and colour carry over from the printer's state; bold, line width, fill
    // and the rest return to their defaults, so settings from an earlier preview do not leak in.
    TargetState fresh;
    fresh.fontName = d_->printerState.fontName;
    fresh.fontSize = d_->printerState.fontSize;
    fresh.fore = d_->printerState.fore;
    d_->previewState = fresh;
    if (d_->previewPainter.isActive()) {
        d_->previewPainter.end();
    }
    d_->StartPreviewPage();
}

void clsPrintPreview::pNewPage() {
    if (d_->SendToPrinter) {
        if (d_->printerDocumentOpen) {
            d_->printer.NewPage();
        }
        d_->printerState.x = 0.0F;
        d_->printerState.y = 0.0F;
        return;
    }
    if (!d_->previewPainter.isActive()) {
        return;
    }
    // The order matters: the finished page is written under the old index, and only then does the
    // index move on and the image get wiped for the next page.
    d_->SavePreviewPage();
    ++d_->PreviewPageIndex;
    d_->StartPreviewPage();
}

void clsPrintPreview::pEndDoc(int oModal, QWidget* OwnerForm) {
    if (d_->SendToPrinter) {
        d_->printerSurface = SurfacePainter();
        if (d_->printerDocumentOpen) {
            // Cleared first, so that when EndDocument throws, a following AbandonDocument does not
            // also drop the document.
            d_->printerDocumentOpen = false;
            d_->printer.EndDocument();
        }
        d_->printerState.x = 0.0F;
        d_->printerState.y = 0.0F;
        // Ends the loop in RunPrintJob after the printer pass.
        d_->SendToPrinter = false;
        return;
    }
    // The last page must be on disk before the preview opens. PreviewPageIndex is then the index
    // of that page: 2 for three pages.
    d_->SavePreviewPage();
    d_->SendToPrinter = d_->preview.ShowPreview(d_->PreviewFolder, d_->PreviewPageIndex, oModal, OwnerForm);
}

bool clsPrintPreview::pEndOfPage(float Less, bool SaveRoomForFooter) {
    TargetState& state = d_->State();
    const double h = TextHeightInches(state, QStringLiteral("TextString"));
    double f = h;
    if (SaveRoomForFooter) {
        const int saved = state.fontSize;
        // TextHeightInches reads the size from the state, so it is changed for the measurement and
        // must be put back, or the report would go on in 10 point.
        state.fontSize = 10;
        f = 2.0 * TextHeightInches(state, QStringLiteral("TextString"));
        state.fontSize = saved;
    }
    return state.y + h + f + Less >= d_->PaperHeight;
}

int clsPrintPreview::GetPage() const {
    return d_->SendToPrinter ? d_->printer.PageNumber() : d_->PreviewPageIndex + 1;
}

bool clsPrintPreview::SendToPrinter() const {
    return d_->SendToPrinter;
}

// Only switches the target and opens no document; Surface() throws until pStartDoc has run for the
// chosen one.
void clsPrintPreview::SendToPrinter(bool vNewValue) {
    d_->SendToPrinter = vNewValue;
}

float clsPrintPreview::GetPaperHeight() const {
    return d_->PaperHeight;
}

float clsPrintPreview::GetPaperWidth() const {
    return d_->PaperWidth;
}

// Printer and preview keep separate positions, so the value read depends on the current target.
float clsPrintPreview::CurrentX() const {
    return d_->State().x;
}

void clsPrintPreview::CurrentX(float NewXvalue) {
    d_->State().x = NewXvalue;
}

float clsPrintPreview::CurrentY() const {
    return d_->State().y;
}

void clsPrintPreview::CurrentY(float NewYvalue) {
    d_->State().y = NewYvalue;
}

int clsPrintPreview::Orientation() const {
    return d_->PageOrientation;
}

// Sent to the printer whichever target is current. GetPaperWidth and GetPaperHeight keep their old
// values until the next pStartDoc asks for the page size.
void clsPrintPreview::Orientation(int vNewValue) {
    d_->printer.SetOrientation(vNewValue);
    d_->PageOrientation = vNewValue;
}

std::uint8_t clsPrintPreview::ColorMode() const {
    return d_->ColorModeValue;
}

// With the preview as target the mode is stored but not sent, and a later switch to the printer
// does not send it.
void clsPrintPreview::ColorMode(int vNewValue) {
    d_->ColorModeValue = static_cast<std::uint8_t>(vNewValue);
    if (d_->SendToPrinter) {
        d_->printer.SetColorMode(vNewValue);
    }
}

// The count is held by the printer, not by this object, so it is shared with other print objects
// on that printer.
void clsPrintPreview::PrintCopies(int pNumber) {
    d_->printer.SetCopies(pNumber);
}

int clsPrintPreview::PrintCopies() const {
    return d_->printer.Copies();
}

} // namespace selvane::printing
