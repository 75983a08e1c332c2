#pragma once
// How the unit windows' controls raise their events, the way the windows' handlers expect them: a change
// handler runs for every change of a control's value, made by the engineer or by the program, at once and
// before the next statement, and not when the value stays the same; a click handler runs when an item,
// option button or check box is chosen or ticked, by either; Validate and LostFocus run as the focus leaves a
// box for another control of the window, GotFocus as it enters one. Every handler runs inside the event
// boundary: an error that leaves it is shown through the window's messages instead of ending the program.

#include <QObject>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QLineEdit;
class QTabWidget;
class QWidget;

namespace selvane::selection {

class CheckListBox;
class ChoiceBox;
class WindowMessages;

class ControlEvents : public QObject {
public:
    using Handler = std::function<void()>;

    ControlEvents(QWidget* window, WindowMessages& messages);

    void OnChange(QLineEdit* box, Handler handler);
    void OnChange(ChoiceBox* box, Handler handler);
    void OnClick(ChoiceBox* box, Handler handler);
    // A check box's click: its tick changed.
    void OnClick(QCheckBox* box, Handler handler);
    // An option button's click: it became chosen. A push or tool button's click: it was pressed.
    void OnClick(QAbstractButton* button, Handler handler);
    void OnItemCheck(CheckListBox* list, std::function<void(int position)> handler);
    // A tab control's click, with the tab shown before.
    void OnTabClick(QTabWidget* tabs, std::function<void(int previousTab)> handler);

    void OnGotFocus(QWidget* control, Handler handler);
    void OnValidate(QWidget* control, Handler handler);
    void OnLostFocus(QWidget* control, Handler handler);

    // Runs `handler` inside the event boundary.
    void Run(const Handler& handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct FocusHandlers {
        Handler gotFocus, validate, lostFocus;
    };
    FocusHandlers& Focus(QWidget* control);

    QWidget* window_;
    WindowMessages& messages_;
    std::vector<std::pair<QObject*, FocusHandlers>> focus_;
    // A message box shown by a focus handler moves the focus; the focus events that causes are not the
    // engineer moving between controls and raise nothing.
    bool inFocusHandler_ = false;
};

} // namespace selvane::selection
