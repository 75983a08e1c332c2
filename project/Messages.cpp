#include "project/Messages.h"

#include "platform/desktop/MessageBox.h"

namespace selvane::project {

QMessageBox::StandardButton Message(QWidget* parent, const QString& text, QMessageBox::Icon icon,
                                    const QString& title, QMessageBox::StandardButtons buttons) {
    return desktop::ShowMessageBox(parent, icon, text, buttons, title);
}

QMessageBox::Icon BoxIcon(selection::NoticeIcon icon) {
    switch (icon) {
    case selection::NoticeIcon::Information:
        return QMessageBox::Information;
    case selection::NoticeIcon::Warning:
        return QMessageBox::Warning;
    case selection::NoticeIcon::Critical:
        return QMessageBox::Critical;
    case selection::NoticeIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace selvane::project
