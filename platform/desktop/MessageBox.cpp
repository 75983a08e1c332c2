#include "platform/desktop/MessageBox.h"

#include <QCoreApplication>

namespace selvane::desktop {

QString ApplicationTitle() {
    return QCoreApplication::applicationName();
}

QMessageBox* CreateMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
    auto* box = new QMessageBox(icon, ApplicationTitle(), text, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    return box;
}

void ShowMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
    CreateMessageBox(parent, icon, text)->exec();
}

} // namespace selvane::desktop
