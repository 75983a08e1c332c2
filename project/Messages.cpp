/*
 * Passes its arguments on to the desktop message box in that call's order, with an empty title
 * left as it is.
 */
#include "project/Messages.h"

#include "platform/desktop/MessageBox.h"

namespace selvane::project {

QMessageBox::StandardButton Message(QWidget* parent, const QString& text, QMessageBox::Icon icon,
                                    const QString& title, QMessageBox::StandardButtons buttons) {
    return desktop::ShowMessageBox(parent, icon, text, buttons, title);
}

} // namespace selvane::project
