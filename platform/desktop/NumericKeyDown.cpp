#include "platform/desktop/NumericKeyDown.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QEvent>
#include <QInputMethodEvent>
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

// The Arabic decimal separator, which the keypad's decimal key of Persian and Arabic layouts types.
constexpr char16_t kArabicDecimalSeparator = u'\u066B';
// What an input method's full-width mode types for the full stop.
constexpr char16_t kFullWidthFullStop = u'\uFF0E';

// What a number box reads a character as: a digit of any script ("٣" of an Arabic keyboard, "۳" of a
// Persian one, the full-width "３") as the digit 0 to 9 of its value; the point, the Arabic decimal
// separator and the full-width full stop as the point, where the box takes one. Nothing for any other
// character.
std::optional<QChar> NumericCharacter(QChar c, bool allowDot) {
    if (c.isDigit() && c.digitValue() >= 0 && c.digitValue() <= 9) {
        return QChar(u'0' + c.digitValue());
    }
    if (allowDot && (c == u'.' || c == kArabicDecimalSeparator || c == kFullWidthFullStop)) {
        return QChar(u'.');
    }
    return std::nullopt;
}

// What a key types into a number box, as the box reads it: the character of its text, whatever key code
// the keyboard layout gives it; the point keys type the point, the keypad's decimal key too where the
// layout puts a comma on it. Nothing for any other key, and for a digit key whose text is no digit.
std::optional<QChar> TypedCharacter(const QKeyEvent& key, int code, bool allowDot) {
    const QString text = key.text();
    if (text.size() == 1) {
        if (const std::optional<QChar> typed = NumericCharacter(text[0], allowDot)) {
            return typed;
        }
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
            if (event->type() == QEvent::InputMethod &&
                CommitInputMethod(*box, static_cast<const QInputMethodEvent&>(*event))) {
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
            if (const std::optional<QChar> typed = TypedCharacter(key, code, allowDot_)) {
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
    // outside the selection is refused without a word, as a refused key is.
    static void Type(QLineEdit& box, QChar typed) {
        const int start = box.hasSelectedText() ? box.selectionStart() : box.cursorPosition();
        if (!box.isReadOnly() &&
            !SecondPoint(box.text(), start, static_cast<int>(box.selectedText().size()), typed)) {
            box.insert(QString(typed));
        }
    }

    // Whether `typed` put over the characters of `text` from `start` on, `length` of them, is a point where
    // the text keeps one.
    static bool SecondPoint(const QString& text, int start, int length, QChar typed) {
        return typed == u'.' && QString(text).remove(start, length).contains(u'.');
    }

    // What the box takes of `text` put over its characters from `start` on, `length` of them, as a paste
    // is: the number as the box reads it, or nothing, with a beep, when the box refuses it whole.
    std::optional<QString> Taken(const QLineEdit& box, int start, int length, const QString& text) const {
        std::optional<QString> taken = NumericPasteText(box.text(), start, length, text, allowDot_);
        if (!taken || box.text().size() - length + taken->size() > box.maxLength()) {
            QApplication::beep();
            return std::nullopt;
        }
        return taken;
    }

    // Inserts a pasted number at the cursor (over the selection); false when the paste is refused.
    bool Paste(QLineEdit& box, const QString& pasted) const {
        const bool selected = box.hasSelectedText();
        const int start = selected ? box.selectionStart() : box.cursorPosition();
        const int length = selected ? static_cast<int>(box.selectedText().size()) : 0;
        const std::optional<QString> text = Taken(box, start, length, pasted);
        if (text) {
            box.insert(*text);
        }
        return text.has_value();
    }

    void PasteClipboard(QLineEdit& box) const {
        if (!box.isReadOnly()) {
            Paste(box, QApplication::clipboard()->text());
        }
    }

    // What the box takes of an input method's commit: a point alone as the point key types it (a compose
    // sequence commits one character), anything else as a paste.
    std::optional<QString> Committed(const QLineEdit& box, int start, int length,
                                     const QString& commit) const {
        if (commit.size() != 1 || NumericCharacter(commit[0], allowDot_) != QChar(u'.')) {
            return Taken(box, start, length, commit);
        }
        if (SecondPoint(box.text(), start, length, QChar(u'.'))) {
            return std::nullopt;
        }
        return QStringLiteral(".");
    }

    // What an input method commits (a compose sequence, digits of a full-width or another script's mode)
    // goes in as a paste does: the event passes on with the commit as the box reads it, or with none when
    // refused, so that the composition still ends. False when the event passes unchanged.
    bool CommitInputMethod(QLineEdit& box, const QInputMethodEvent& input) const {
        const QString commit = input.commitString();
        if (commit.isEmpty() || box.isReadOnly()) {
            return false;
        }
        // The commit replaces the selection, else the stretch around the cursor that the input method names.
        const bool selected = box.hasSelectedText();
        const auto size = static_cast<int>(box.text().size());
        const int start = std::clamp(
            selected ? box.selectionStart() : box.cursorPosition() + input.replacementStart(), 0, size);
        const int length =
            std::clamp(selected ? static_cast<int>(box.selectedText().size()) : input.replacementLength(), 0,
                       size - start);
        const std::optional<QString> taken = Committed(box, start, length, commit);
        if (taken == commit) {
            return false;
        }
        QInputMethodEvent passed(input.preeditString(), input.attributes());
        if (taken) {
            passed.setCommitString(*taken, input.replacementStart(), input.replacementLength());
        }
        QApplication::sendEvent(&box, &passed);
        return true;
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
        return keyCode;
    case KeyPadDecimal:
    case KeyFullStop:
        return allowDot ? keyCode : 0;
    default:
        break;
    }
    return IsDigitKey(keyCode) ? keyCode : 0;
}

std::optional<QString> NumericPasteText(const QString& boxText, int start, int length, const QString& pasted,
                                        bool allowDot) {
    QString number;
    for (const QChar c : pasted.trimmed()) {
        const std::optional<QChar> read = NumericCharacter(c, allowDot);
        if (!read) {
            return std::nullopt;
        }
        number += *read;
    }
    const qsizetype points = number.count(QLatin1Char('.'));
    if (points == number.size()) {
        return std::nullopt; // no digit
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
