#pragma once
// The one way the unit windows show a message box and take its answer. The program shows real message
// boxes; a test puts a seam of its own in their place that records what was shown and gives the answers.

#include "selection/Notice.h"

#include <QString>

class QWidget;

namespace selvane::selection {

struct WindowMessage {
    enum class Icon { None, Information, Warning, Critical };
    enum class Buttons { Ok, YesNo };
    QString text;
    Icon icon = Icon::Information;
    QString title; // empty: the application title
    Buttons buttons = Buttons::Ok;
};

class WindowMessages {
public:
    virtual ~WindowMessages() = default;
    // Shows the message and returns true for OK or Yes, false for No.
    virtual bool Show(QWidget* parent, const WindowMessage& message) = 0;
};

// The icon of a message box that shows a notice of the core.
WindowMessage::Icon IconOf(NoticeIcon icon);

// Real message boxes, modal over the window.
class BoxMessages : public WindowMessages {
public:
    bool Show(QWidget* parent, const WindowMessage& message) override;
};

} // namespace selvane::selection
