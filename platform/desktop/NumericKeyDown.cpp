#include "platform/desktop/NumericKeyDown.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace selvane::desktop {

namespace {

// Desktop key codes.
constexpr int KeyBackspace = 8, KeyTab = 9, KeyEnter = 13, KeyEscape = 27, KeyEnd = 35, KeyHome = 36;
constexpr int KeyLeft = 37, KeyUp = 38, KeyRight = 39, KeyDown = 40, KeyInsert = 45, KeyDelete = 46;
constexpr int KeyDigit0 = 48, KeyDigit9 = 57, KeyPad0 = 96, KeyPad9 = 105, KeyPadMinus = 109;
constexpr int KeyPadDecimal = 110, KeyMinus = 189, KeyFullStop = 190;

// The editing shortcuts a number box keeps (besides paste, which is filtered).
bool IsEditingShortcut(const QKeyEvent& key) {
    return key.matches(QKeySequence::SelectAll) || key.matches(QKeySequence::Copy) ||
           key.matches(QKeySequence::Cut) || key.matches(QKeySequence::Undo) ||
           key.matches(QKeySequence::Redo);
}

// The Paste item of a line edit's standard menu: named "edit-paste" by newer toolkits, else known by the
// paste shortcut that its text shows.
bool IsPasteAction(const QAction& action) {
    static const QString shortcut =
        QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    return action.objectName() == QLatin1String("edit-paste") || action.text().endsWith(shortcut);
}

// The middle button pastes the desktop's selection where the desktop has one (X11).
bool IsSelectionPaste(const QEvent& event) {
    return event.type() == QEvent::MouseButtonRelease &&
           static_cast<const QMouseEvent&>(event).button() == Qt::MiddleButton &&
           QApplication::clipboard()->supportsSelection();
}

bool IsDigitKey(int code) {
    return (code >= KeyDigit0 && code <= KeyDigit9) || (code >= KeyPad0 && code <= KeyPad9);
}

// The keys that type a character into a number box: the digits and the point keys.
bool IsTypingKey(int code) {
    return IsDigitKey(code) || code == KeyFullStop || code == KeyPadDecimal;
}

// What a key types into a number box, as the box reads it. A digit of any script ("٣" of an Arabic
// keyboard, "۳" of a Persian one, the full-width "３") types the digit 0 to 9 of its value, whatever key
// code the keyboard layout gives it; the point keys type the point, the keypad's decimal key too where the
// layout puts a comma on it. Nothing for any other key, and for a digit key whose text is no digit.
std::optional<QChar> TypedCharacter(const QKeyEvent& key, int code) {
    const QString text = key.text();
    if (text.size() == 1 && text[0].isDigit() && text[0].digitValue() >= 0 && text[0].digitValue() <= 9) {
        return QChar(u'0' + text[0].digitValue());
    }
    if (code == KeyFullStop || code == KeyPadDecimal) {
        return QChar(u'.');
    }
    return std::nullopt;
}

class NumericKeyFilter : public QObject {
public:
    NumericKeyFilter(QObject* parent, bool allowDot) : QObject(parent), allowDot_(allowDot) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (box != nullptr) {
            if (event->type() == QEvent::ContextMenu) {
                ShowContextMenu(*box, static_cast<QContextMenuEvent&>(*event).globalPos());
                return true;
            }
            if (event->type() == QEvent::Drop) {
                Drop(*box, static_cast<QDropEvent&>(*event));
                return true;
            }
            if (IsSelectionPaste(*event)) {
                if (!box->isReadOnly()) {
                    box->deselect();
                    Paste(*box, QApplication::clipboard()->text(QClipboard::Selection));
                }
                return true;
            }
        }
        if (event->type() != QEvent::KeyPress) {
            return QObject::eventFilter(watched, event);
        }
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (key.matches(QKeySequence::Paste)) {
            if (box != nullptr) {
                PasteClipboard(*box);
            }
            return true;
        }
        if (IsEditingShortcut(key)) {
            return QObject::eventFilter(watched, event);
        }
        const int code = NumericKeyDown(DesktopKeyCode(key), allowDot_);
        if (box != nullptr) {
            if (const std::optional<QChar> typed = TypedCharacter(key, code)) {
                Type(*box, *typed);
                return true;
            }
            if (IsTypingKey(code)) {
                return true; // a digit key that types no digit: nothing the box reads
            }
        }
        return code == 0 || QObject::eventFilter(watched, event);
    }

private:
    // Types a digit or the point at the cursor (over the selection). A point where the box holds one
    // outside the selection is refused without a word, as a refused key is. Whether a point may be typed
    // at all the key filter has decided: the keypad's decimal key types one into every box.
    static void Type(QLineEdit& box, QChar typed) {
        const int start = box.hasSelectedText() ? box.selectionStart() : box.cursorPosition();
        const QString kept = box.text().remove(start, static_cast<int>(box.selectedText().size()));
        if (!box.isReadOnly() && !(typed == u'.' && kept.contains(u'.'))) {
            box.insert(QString(typed));
        }
    }

    // Inserts a pasted number at the cursor (over the selection); false when the paste is refused, with a
    // beep.
    bool Paste(QLineEdit& box, const QString& pasted) const {
        const bool selected = box.hasSelectedText();
        const int start = selected ? box.selectionStart() : box.cursorPosition();
        const int length = selected ? static_cast<int>(box.selectedText().size()) : 0;
        const std::optional<QString> text = NumericPasteText(box.text(), start, length, pasted, allowDot_);
        if (!text || box.text().size() - length + text->size() > box.maxLength()) {
            QApplication::beep();
            return false;
        }
        box.insert(*text);
        return true;
    }

    void PasteClipboard(QLineEdit& box) const {
        if (!box.isReadOnly()) {
            Paste(box, QApplication::clipboard()->text());
        }
    }

    // A drop of text is a paste where it is dropped; a refused one is not taken from where it was dragged.
    void Drop(QLineEdit& box, QDropEvent& drop) const {
        drop.ignore();
        if (!box.isReadOnly() && drop.mimeData()->hasText()) {
            box.deselect();
            box.setCursorPosition(box.cursorPositionAt(drop.position().toPoint()));
            if (Paste(box, drop.mimeData()->text())) {
                drop.acceptProposedAction();
            }
        }
        // The box's own drop would end the drag's cursor: a leave does so.
        QDragLeaveEvent leave;
        QApplication::sendEvent(&box, &leave);
    }

    // The box's own menu, its Paste going through the same filter as the paste key.
    void ShowContextMenu(QLineEdit& box, const QPoint& at) const {
        const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
        for (QAction* action : menu->actions()) {
            if (IsPasteAction(*action)) {
                QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
                QObject::connect(action, &QAction::triggered, &box,
                                 [this, target = QPointer<QLineEdit>(&box)] {
                                     if (target != nullptr) {
                                         PasteClipboard(*target);
                                     }
                                 });
            }
        }
        menu->exec(at);
    }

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
    return IsDigitKey(keyCode) ? keyCode : 0;
}

std::optional<QString> NumericPasteText(const QString& boxText, int start, int length, const QString& pasted,
                                        bool allowDot) {
    const QString number = pasted.trimmed();
    const auto isDigit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    const qsizetype points = number.count(QLatin1Char('.'));
    const bool plain = std::all_of(number.begin(), number.end(), [&](QChar c) {
        return isDigit(c) || (allowDot && c == QLatin1Char('.'));
    });
    if (!plain || !std::any_of(number.begin(), number.end(), isDigit)) {
        return std::nullopt;
    }
    const qsizetype pointsKept =
        boxText.count(QLatin1Char('.')) - boxText.mid(start, length).count(QLatin1Char('.'));
    if (pointsKept + points > 1) {
        return std::nullopt;
    }
    return number;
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
