/*
 * Scans the application's widgets for the name, passing over child widgets that merely share it.
 */
#include "platform/desktop/IsFormLoaded.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QWidget>

namespace selvane::desktop {

bool IsFormLoaded(const QString& formName) {
    const auto widgets = QApplication::allWidgets();
    for (const QWidget* widget : widgets) {
        if (widget->objectName() != formName) {
            continue;
        }
        // A form inside a QMdiSubWindow is its child, so isWindow() is false for it.
        if (widget->isWindow() || qobject_cast<const QMdiSubWindow*>(widget->parentWidget()) != nullptr) {
            return true;
        }
    }
    return false;
}

} // namespace selvane::desktop
