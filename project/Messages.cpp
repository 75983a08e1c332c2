#include "project/Messages.h"

#include "platform/desktop/MessageBox.h"

namespace selvane::project {

QMessageBox::StandardButton Message(QWidget* parent, const QString& text, QMessageBox::Icon icon,
                                    const QString& title, QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, title.isEmpty() ? desktop::ApplicationTitle() : title, text, buttons, parent);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace selvane::project
