/*
 * Connects the signals and focus events of a window's controls to handlers and passes each call
 * through Run, which turns an exception into a message box. Signal handlers are connected with
 * this object as context, so the connections end with it, and the window owns it as its parent.
 * Focus handlers go into focus_ instead, where eventFilter looks them up by control. Registering a
 * second handler for a signal adds to the first; registering a second focus handler of the same
 * kind replaces it.
 */
#include "selection/unitwindow/ControlEvents.h"

#include "selection/checklist/CheckListBox.h"
#include "selection/unitwindow/ChoiceBox.h"
#include "selection/unitwindow/WindowMessages.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include <cstdio>
#include <exception>

namespace selvane::selection {

ControlEvents::ControlEvents(QWidget* window, WindowMessages& messages)
    : QObject(window), window_(window), messages_(messages) {}

void ControlEvents::Run(const Handler& handler) {
    QString error;
    try {
        handler();
        return;
    } catch (const std::exception& failure) {
        error = QString::fromUtf8(failure.what());
    } catch (...) {
        error = QStringLiteral("An unexpected error occurred.");
    }
    // Showing the message can throw as well, and an exception must not travel on into Qt's signal
    // and event code, so the text then goes to stderr.
    try {
        messages_.Show(window_, {error, WindowMessage::Icon::Critical, {}, WindowMessage::Buttons::Ok});
    } catch (...) {
        // The message itself could not be shown: the error still must not end the program.
        std::fputs(error.toLocal8Bit().constData(), stderr);
        std::fputc('\n', stderr);
    }
}

void ControlEvents::OnChange(QLineEdit* box, Handler handler) {
    connect(box, &QLineEdit::textChanged, this, [this, handler = std::move(handler)] { Run(handler); });
}

void ControlEvents::OnChange(ChoiceBox* box, Handler handler) {
    connect(box, &ChoiceBox::Changed, this, [this, handler = std::move(handler)] { Run(handler); });
}

void ControlEvents::OnClick(ChoiceBox* box, Handler handler) {
    connect(box, &ChoiceBox::Clicked, this, [this, handler = std::move(handler)] { Run(handler); });
}

void ControlEvents::OnClick(QCheckBox* box, Handler handler) {
    // Ticked or cleared, by the user or by code (the boxes have two states).
    connect(box, &QAbstractButton::toggled, this, [this, handler = std::move(handler)] { Run(handler); });
}

// The overload follows the static type of the pointer: a check box passed as a QAbstractButton*
// lands here and reacts to clicked, which setChecked does not emit.
void ControlEvents::OnClick(QAbstractButton* button, Handler handler) {
    if (qobject_cast<QRadioButton*>(button) != nullptr) {
        // Choosing B while A is chosen toggles both buttons; A reports false and is ignored, so
        // only B's handler runs. Unlike clicked, toggled also fires when code makes the choice.
        connect(button, &QAbstractButton::toggled, this, [this, handler = std::move(handler)](bool chosen) {
            if (chosen) {
                Run(handler);
            }
        });
        return;
    }
    connect(button, &QAbstractButton::clicked, this, [this, handler = std::move(handler)] { Run(handler); });
}

void ControlEvents::OnItemCheck(CheckListBox* list, std::function<void(int)> handler) {
    connect(list, &CheckListBox::ItemCheck, this,
            [this, handler = std::move(handler)](int position) { Run([&] { handler(position); }); });
}

void ControlEvents::OnTabClick(QTabWidget* tabs, std::function<void(int)> handler) {
    auto previous = std::make_shared<int>(tabs->currentIndex());
    connect(tabs, &QTabWidget::currentChanged, this,
            [this, previous, handler = std::move(handler)](int current) {
                // The signal carries only the new tab, so the last one is remembered. It is
                // updated before the handler runs: going from 0 to 1 gives the handler 0, and if
                // that handler switches to 2, the nested call gets 1.
                const int before = *previous;
                *previous = current;
                Run([&] { handler(before); });
            });
}

// The reference points into focus_ and holds only until another control is added, so callers
// assign through it at once. The filter is installed only together with a new entry.
ControlEvents::FocusHandlers& ControlEvents::Focus(QWidget* control) {
    for (auto& [watched, handlers] : focus_) {
        if (watched == control) {
            return handlers;
        }
    }
    control->installEventFilter(this);
    focus_.emplace_back(control, FocusHandlers{});
    return focus_.back().second;
}

void ControlEvents::OnGotFocus(QWidget* control, Handler handler) {
    Focus(control).gotFocus = std::move(handler);
}

void ControlEvents::OnValidate(QWidget* control, Handler handler) {
    Focus(control).validate = std::move(handler);
}

void ControlEvents::OnLostFocus(QWidget* control, Handler handler) {
    Focus(control).lostFocus = std::move(handler);
}

bool ControlEvents::eventFilter(QObject* watched, QEvent* event) {
    const bool in = event->type() == QEvent::FocusIn;
    if ((!in && event->type() != QEvent::FocusOut) || inFocusHandler_) {
        return QObject::eventFilter(watched, event);
    }
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    // Switching to another program or opening a drop-down list takes the focus without the user
    // leaving the box, so neither may validate it.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) {
        return QObject::eventFilter(watched, event);
    }
    for (auto& [control, handlers] : focus_) {
        if (control != watched) {
            continue;
        }
        // Copies: a handler may replace the handlers of its own control.
        const FocusHandlers run = handlers;
        // Run catches what a handler throws, so the flag is cleared again and LostFocus still runs
        // after a Validate that failed.
        inFocusHandler_ = true;
        if (in) {
            if (run.gotFocus) {
                Run(run.gotFocus);
            }
        } else {
            if (run.validate) {
                Run(run.validate);
            }
            if (run.lostFocus) {
                Run(run.lostFocus);
            }
        }
        inFocusHandler_ = false;
        // The loop must end here: a handler that registered another control may have made focus_
        // grow, which invalidates the loop's iterators.
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace selvane::selection
