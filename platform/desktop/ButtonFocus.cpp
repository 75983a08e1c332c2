#include "platform/desktop/ButtonFocus.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>

namespace selvane::desktop {

namespace {

constexpr const char* kFilterName = "ButtonsTakeFocusOnClick";

// Sees every widget once as it is polished, before it is first shown, wherever it was made.
class ButtonFocusFilter : public QObject {
public:
    explicit ButtonFocusFilter(QObject* parent) : QObject(parent) { setObjectName(kFilterName); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Polish) {
            auto* button = qobject_cast<QAbstractButton*>(watched);
            if (button != nullptr && button->focusPolicy() == Qt::TabFocus) {
                button->setFocusPolicy(Qt::StrongFocus);
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void ButtonsTakeFocusOnClick(QApplication& application) {
    // Found by its unique name: a class without its own meta-object cannot be looked up by type.
    if (application.findChild<QObject*>(kFilterName, Qt::FindDirectChildrenOnly) != nullptr) {
        return;
    }
    application.installEventFilter(new ButtonFocusFilter(&application));
}

} // namespace selvane::desktop
