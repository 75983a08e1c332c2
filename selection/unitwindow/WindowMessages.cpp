/*
 * Translates notices and window messages into Qt message boxes and reduces the answer to a bool.
 */
#include "selection/unitwindow/WindowMessages.h"

#include "platform/desktop/MessageBox.h"

#include <QMessageBox>

namespace selvane::selection {

WindowMessage::Icon IconOf(NoticeIcon icon) {
    switch (icon) {
    case NoticeIcon::Information:
        return WindowMessage::Icon::Information;
    case NoticeIcon::Warning:
        return WindowMessage::Icon::Warning;
    case NoticeIcon::Critical:
        return WindowMessage::Icon::Critical;
    case NoticeIcon::None:
        break;
    }
    // Reached for None and for a value outside the enumeration, so the function returns an icon in
    // either case.
    return WindowMessage::Icon::None;
}

bool BoxMessages::Show(QWidget* parent, const WindowMessage& message) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (message.icon) {
    case WindowMessage::Icon::Information:
        icon = QMessageBox::Information;
        break;
    case WindowMessage::Icon::Warning:
        icon = QMessageBox::Warning;
        break;
    case WindowMessage::Icon::Critical:
        icon = QMessageBox::Critical;
        break;
    case WindowMessage::Icon::None:
        break;
    }
    // The two kinds of button set differ in their answer as well, so the choice is kept for the
    // return value.
    const bool question = message.buttons == WindowMessage::Buttons::YesNo;
    const QMessageBox::StandardButton answer = desktop::ShowMessageBox(
        parent, icon, message.text, question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
        message.title);
    // A message with only OK gives true however the box was closed; a question gives true for Yes
    // alone, so dismissing it counts as No.
    return !question || answer == QMessageBox::Yes;
}

} // namespace selvane::selection
