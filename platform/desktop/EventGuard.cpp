#include "platform/desktop/EventGuard.h"

#include "platform/desktop/MessageBox.h"

#include <QString>
#include <cstdio>

namespace selvane::desktop {

void ReportEventError(QWidget* window, const char* what) noexcept {
    try {
        ShowMessageBox(window, QMessageBox::Critical, QString::fromUtf8(what));
    } catch (...) {
        // The message itself could not be shown: the error still must not end the program.
        std::fputs(what, stderr);
        std::fputc('\n', stderr);
    }
}

} // namespace selvane::desktop
