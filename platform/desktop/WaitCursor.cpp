/*
 * Pushes and pops Qt's stack of override cursors, so nested objects unwind in order.
 */
#include "platform/desktop/WaitCursor.h"

#include <QApplication>

namespace selvane::desktop {

WaitCursor::WaitCursor() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor() {
    QApplication::restoreOverrideCursor();
}

} // namespace selvane::desktop
