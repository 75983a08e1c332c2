#include "platform/desktop/DefaultButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>

#include <algorithm>
#include <vector>

namespace selvane::desktop {

namespace {

// The controls in which Enter acts as the default button: the boxes and choices the engineer fills in.
bool IsInputControl(const QWidget* control) {
    return qobject_cast<const QLineEdit*>(control) != nullptr ||
           qobject_cast<const QComboBox*>(control) != nullptr ||
           qobject_cast<const QCheckBox*>(control) != nullptr ||
           qobject_cast<const QRadioButton*>(control) != nullptr;
}

// Sees the key presses that the window's controls leave to their window: a text box, a closed drop-down
// list, a check box and an option button pass Enter on; so do a grid and a list box, hence the control that
// has the focus decides. An open drop-down list is a window of its own and keeps its keys.
class DefaultButtonFilter : public QObject {
public:
    DefaultButtonFilter(QWidget& window, QAbstractButton& button, std::initializer_list<QWidget*> alsoFrom)
        : QObject(&window), window_(&window), button_(&button) {
        for (QWidget* control : alsoFrom) {
            alsoFrom_.emplace_back(control);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_ || event->type() != QEvent::KeyPress) {
            return QObject::eventFilter(watched, event);
        }
        const int key = static_cast<QKeyEvent*>(event)->key();
        QWidget* control = QApplication::focusWidget();
        if ((key != Qt::Key_Return && key != Qt::Key_Enter) || !PassesEnterOn(control) ||
            !window_->isAncestorOf(control) || button_.isNull() || !button_->isVisible() ||
            !button_->isEnabled()) {
            return QObject::eventFilter(watched, event);
        }
        event->accept();
        const QPointer<QAbstractButton> button(button_);
        button->setFocus(Qt::OtherFocusReason); // the control is left: its leave and validate rules run
        if (!button.isNull() && button->isEnabled()) {
            button->click();
        }
        return true;
    }

private:
    bool PassesEnterOn(const QWidget* control) const {
        return IsInputControl(control) ||
               std::any_of(alsoFrom_.begin(), alsoFrom_.end(),
                           [control](const QPointer<QWidget>& also) { return also == control; });
    }

    QPointer<QWidget> window_;
    QPointer<QAbstractButton> button_;
    std::vector<QPointer<QWidget>> alsoFrom_;
};

} // namespace

void MakeDefaultButton(QWidget& window, QAbstractButton& button, std::initializer_list<QWidget*> alsoFrom) {
    window.installEventFilter(new DefaultButtonFilter(window, button, alsoFrom));
}

} // namespace selvane::desktop
