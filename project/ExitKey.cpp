#include "project/ExitKey.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>

namespace selvane::project {

namespace {

// Before a key is looked up among the shortcuts, the control with the focus is asked whether it wants the
// key for itself (ShortcutOverride). For Exit's key this filter answers "no" in the control's place, so the
// shortcut is looked up; when no shortcut takes it, the control still receives the key as a key press.
class ExitKeyFilter : public QObject {
public:
    explicit ExitKeyFilter(QAction& exit) : QObject(&exit), exit_(exit) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride &&
            QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination()) == exit_.shortcut()) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QAction& exit_;
};

} // namespace

void ReachExitFromEveryWindow(QAction& exit) {
    exit.setShortcutContext(Qt::ApplicationShortcut);
    QCoreApplication::instance()->installEventFilter(new ExitKeyFilter(exit));
}

} // namespace selvane::project
