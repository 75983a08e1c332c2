/*
 * Opens the given menu at the mouse on a right press over the unit list, by filtering the list's
 * events.
 */
#include "selection/automated/UnitListPopup.h"

#include "platform/runtime/Text.h"
#include "selection/unitwindow/frmFCUSelect.h"

#include <QMenu>
#include <QMouseEvent>
#include <QTableWidget>

namespace selvane::selection {

UnitListPopup::UnitListPopup(frmFCUSelect& window, QMenu* menu)
    : QObject(&window), window_(window), menu_(menu),
      list_(window.findChild<QTableWidget*>(QStringLiteral("fgSelect"))->viewport()) {
    // The table's viewport is what receives its mouse presses, so the filter goes there; fgSelect
    // must exist before this object is built.
    list_->installEventFilter(this);
}

bool UnitListPopup::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::MouseButtonPress && menu_ != nullptr) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::RightButton && !rt::Trim(window_.ChosenTag()).empty()) {
            menu_->popup(press->globalPosition().toPoint());
        }
    }
    // The press is not consumed, so the table still handles it after the menu pops up.
    return QObject::eventFilter(watched, event);
}

} // namespace selvane::selection
