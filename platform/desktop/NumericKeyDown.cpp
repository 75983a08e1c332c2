#include "platform/desktop/NumericKeyDown.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>
#include <QWidget>

namespace selvane::desktop {

namespace {

// Desktop key codes.
constexpr int KeyBackspace = 8, KeyTab = 9, KeyEnter = 13, KeyEscape = 27, KeyEnd = 35, KeyHome = 36;
constexpr int KeyLeft = 37, KeyUp = 38, KeyRight = 39, KeyDown = 40, KeyInsert = 45, KeyDelete = 46;
constexpr int KeyDigit0 = 48, KeyDigit9 = 57, KeyPad0 = 96, KeyPad9 = 105, KeyPadMinus = 109;
constexpr int KeyPadDecimal = 110, KeyMinus = 189, KeyFullStop = 190;

class NumericKeyFilter : public QObject {
public:
    NumericKeyFilter(QObject* parent, bool allowDot) : QObject(parent), allowDot_(allowDot) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return QObject::eventFilter(watched, event);
        }
        const int code = NumericKeyDown(DesktopKeyCode(*static_cast<QKeyEvent*>(event)), allowDot_);
        if (code == 0) {
            return true;
        }
        // The keypad's decimal key types the point the boxes are read with, whatever the keyboard layout
        // puts on it (a comma on many).
        if (auto* box = qobject_cast<QLineEdit*>(watched); box != nullptr && code == KeyPadDecimal) {
            box->insert(QStringLiteral("."));
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool allowDot_;
};

} // namespace

int NumericKeyDown(int keyCode, bool allowDot) {
    switch (keyCode) {
    case KeyBackspace:
    case KeyTab:
    case KeyEnter:
    case KeyEscape:
    case KeyEnd:
    case KeyHome:
    case KeyLeft:
    case KeyUp:
    case KeyRight:
    case KeyDown:
    case KeyInsert:
    case KeyDelete:
    case KeyPadDecimal:
        return keyCode;
    case KeyFullStop:
        return allowDot ? keyCode : 0;
    default:
        break;
    }
    const bool digit =
        (keyCode >= KeyDigit0 && keyCode <= KeyDigit9) || (keyCode >= KeyPad0 && keyCode <= KeyPad9);
    return digit ? keyCode : 0;
}

int DesktopKeyCode(const QKeyEvent& event) {
    const int key = event.key();
    const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        return (keypad ? KeyPad0 : KeyDigit0) + (key - Qt::Key_0);
    }
    switch (key) {
    case Qt::Key_Backspace:
        return KeyBackspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return KeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KeyEnter;
    case Qt::Key_Escape:
        return KeyEscape;
    case Qt::Key_End:
        return KeyEnd;
    case Qt::Key_Home:
        return KeyHome;
    case Qt::Key_Left:
        return KeyLeft;
    case Qt::Key_Up:
        return KeyUp;
    case Qt::Key_Right:
        return KeyRight;
    case Qt::Key_Down:
        return KeyDown;
    case Qt::Key_Insert:
        return KeyInsert;
    case Qt::Key_Delete:
        return KeyDelete;
    case Qt::Key_Period:
        return keypad ? KeyPadDecimal : KeyFullStop;
    case Qt::Key_Comma:
        return keypad ? KeyPadDecimal : 0;
    case Qt::Key_Minus:
        return keypad ? KeyPadMinus : KeyMinus;
    default:
        return 0;
    }
}

void InstallNumericKeyFilter(QWidget* box, bool allowDot) {
    box->installEventFilter(new NumericKeyFilter(box, allowDot));
}

} // namespace selvane::desktop
