/*
 * Opens the preview window in one of two ways: with modal 1 the call blocks until it closes and
 * reports whether Print was chosen, with another value it returns false at once.
 */
#include "printing/preview/PreviewWindowHost.h"

#include "printing/preview/frmPrintPreview.h"

#include "platform/runtime/Text.h"

namespace selvane::printing {

bool PreviewWindowHost::ShowPreview(const std::filesystem::path& pageFolder, int lastPage, int modal,
                                    QWidget* owner) {
    const bool printAtOnce = rt::Trim(printMode_) == "Project";
    if (modal != 1) {
        auto* window = new frmPrintPreview(pageFolder, lastPage, printAtOnce, owner);
        // The window outlives this call, so it must delete itself when closed.
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setModal(false);
        window->show();
        return false;
    }
    frmPrintPreview window(pageFolder, lastPage, printAtOnce, owner);
    window.exec();
    return window.Printed();
}

} // namespace selvane::printing
