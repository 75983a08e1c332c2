/*
 * Exercises the free functions that number boxes and grids rely on for input: key codes checked
 * against an allow list, a filter installed on a line edit, and a search that colours one grid
 * row. Most checks are table driven, a data slot filling rows that the test slot of the same name
 * reads back column by column. The key tests go from the bare code functions up to a real
 * QLineEdit driven by key, clipboard, menu, drop and input method events. The clipboard belongs to
 * the whole application, so the tests that paste set it themselves before they act. The grid tests
 * build their own QTableWidget and check colour, current cell and scroll position after a single
 * call.
 */
#include "platform/desktop/HighlightNearestRow.h"
#include "platform/desktop/NumericKeyDown.h"
#include "tests/fixtures/KeyboardTyping.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

using namespace selvane::desktop;
using selvane::testing::DigitKeyCodes;
using selvane::testing::TypeOnKeyboard;

// QtTest runs the private slots as tests; a slot whose name ends in _data is not a test itself but
// runs first to fill the table for its namesake. QFETCH finds a column by name and type at run
// time, so a renamed or retyped column has to change in both slots. Each run builds its own
// widgets, so no box or grid state carries over from one row to the next.
class InputServicesTest : public QObject {
    Q_OBJECT

private slots:
    void numericKeyDown_data();
    void numericKeyDown();
    void desktopKeyCode_data();
    void desktopKeyCode();
    void keyFilter_data();
    void keyFilter();
    void editingShortcuts_data();
    void editingShortcuts();
    void pasteIsTakenWholeOrRefused_data();
    void pasteIsTakenWholeOrRefused();
    void highlightNearestRow_data();
    void highlightNearestRow();
    void highlightedRowComesIntoSight();
};

// A result equal to the key code means the key is let through, and 0 means it is swallowed. The
// rows probe the edges of the accepted ranges: 47 is refused and 48 taken, 105 is taken and 106
// refused. Neighbouring navigation keys can differ too, since 35 and 36 pass while 33 does not.
// Only 110 and 190 change their result with allowDot; both minus codes give 0 even when the dot is
// allowed, so no sign can be entered.
void InputServicesTest::numericKeyDown_data() {
    QTest::addColumn<int>("keyCode");
    QTest::addColumn<bool>("allowDot");
    QTest::addColumn<int>("result");
    const struct {
        const char* name;
        int keyCode;
        bool allowDot;
        int result;
    } rows[] = {
        {"backspace", 8, false, 8},
        {"tab", 9, false, 9},
        {"enter", 13, false, 13},
        {"escape", 27, false, 27},
        {"end", 35, false, 35},
        {"home", 36, false, 36},
        {"left arrow", 37, false, 37},
        {"down arrow", 40, false, 40},
        {"insert", 45, false, 45},
        {"delete", 46, false, 46},
        {"digit 0", 48, false, 48},
        {"digit 9", 57, false, 57},
        {"keypad 0", 96, false, 96},
        {"keypad 9", 105, false, 105},
        {"keypad point without dot", 110, false, 0},
        {"keypad point with dot", 110, true, 110},
        {"full stop without dot", 190, false, 0},
        {"full stop with dot", 190, true, 190},
        {"keypad minus", 109, true, 0},
        {"minus", 189, true, 0},
        {"letter A", 65, true, 0},
        {"space", 32, true, 0},
        {"page up", 33, true, 0},
        {"after keypad 9", 106, true, 0},
        {"before digit 0", 47, true, 0},
        {"comma", 188, true, 0},
    };
    // Each struct row becomes one named run, so a failure reports the key's name rather than only
    // its number.
    for (const auto& row : rows) {
        QTest::newRow(row.name) << row.keyCode << row.allowDot << row.result;
    }
}

void InputServicesTest::numericKeyDown() {
    QFETCH(int, keyCode);
    QFETCH(bool, allowDot);
    QFETCH(int, result);
    QCOMPARE(NumericKeyDown(keyCode, allowDot), result);
}

// Qt gives the digit 7 the same key value on the main block and on the keypad, and only the keypad
// modifier tells them apart: without it the code is 48 + 7 = 55, with it 96 + 7 = 103. These are
// the codes numericKeyDown_data feeds to NumericKeyDown, so the two tables have to agree. A key
// with no code in the scheme gives 0, as the letter does.
void InputServicesTest::desktopKeyCode_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<int>("code");
    QTest::newRow("digit 7") << int(Qt::Key_7) << false << 55;
    QTest::newRow("keypad 7") << int(Qt::Key_7) << true << 103;
    QTest::newRow("full stop") << int(Qt::Key_Period) << false << 190;
    QTest::newRow("keypad point") << int(Qt::Key_Period) << true << 110;
    // A keypad comma gets the same code as the keypad point, so layouts whose decimal key gives a
    // comma still reach the point rule, while the comma of the main block gives 0.
    QTest::newRow("keypad comma") << int(Qt::Key_Comma) << true << 110;
    QTest::newRow("comma") << int(Qt::Key_Comma) << false << 0;
    // Minus does have a code here, 189 or 109 on the keypad; it is NumericKeyDown that turns both
    // into 0.
    QTest::newRow("minus") << int(Qt::Key_Minus) << false << 189;
    QTest::newRow("keypad minus") << int(Qt::Key_Minus) << true << 109;
    QTest::newRow("return") << int(Qt::Key_Return) << false << 13;
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << true << 13;
    QTest::newRow("shift tab") << int(Qt::Key_Backtab) << false << 9;
    QTest::newRow("right arrow") << int(Qt::Key_Right) << false << 39;
    QTest::newRow("letter") << int(Qt::Key_A) << false << 0;
}

void InputServicesTest::desktopKeyCode() {
    QFETCH(int, key);
    QFETCH(bool, keypad);
    QFETCH(int, code);
    // The event carries no text, so the code has to come from the key value and the keypad
    // modifier alone.
    const QKeyEvent event(QEvent::KeyPress, key, keypad ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(DesktopKeyCode(event), code);
}

// What a number box shows after keys typed into it: the digits 0 to 9 and one point it reads, whatever
// script the keyboard types its digits in.
void InputServicesTest::keyFilter_data() {
    // Typing is filtered key by key, unlike a paste: an unwanted character is dropped and the rest
    // still goes in, so "-4e2x" leaves "42". The digitKeyCodes column holds the enum as an int,
    // which keyFilter casts back before typing.
    QTest::addColumn<bool>("allowDot");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("digitKeyCodes"); // DigitKeyCodes
    QTest::addColumn<QString>("shown");
    const int latin = static_cast<int>(DigitKeyCodes::Latin);
    const int character = static_cast<int>(DigitKeyCodes::Character);
    // clang-format off
    QTest::newRow("number with dot allowed") << true << "12.5" << latin << "12.5";
    QTest::newRow("number with dot refused") << false << "12.5" << latin << "125";
    QTest::newRow("no sign, no letters") << true << "-4e2x" << latin << "42";
    // The characters ! and @ share keys with 1 and 2 on a US layout, so a filter that looked only
    // at the physical key would let them in. Here just the plain 1 and 2 remain.
    QTest::newRow("shifted digits are not digits") << true << "1!2@" << latin << "12";
    // The first point is kept and the later one dropped, while the digit after it still goes in:
    // "2500.5.1" becomes "2500.51".
    QTest::newRow("a second point") << true << "2500.5.1" << latin << "2500.51";
    QTest::newRow("Arabic-Indic digits") << true << QStringLiteral("\u0663\u0660\u0660\u0660") << latin << "3000";
    QTest::newRow("Arabic-Indic digits by their own codes") << true << QStringLiteral("\u0663\u0660\u0660") << character << "300";
    QTest::newRow("Persian digits and the point") << true << QStringLiteral("\u06F1\u06F2.\u06F5") << latin << "12.5";
    QTest::newRow("full-width digits") << false << QStringLiteral("\uFF13\uFF10\uFF10\uFF10") << character << "3000";
    QTest::newRow("Devanagari digits") << true << QStringLiteral("\u0968\u096B") << latin << "25";
    // Unicode gives superscript two the digit value 2 but does not class it as a decimal digit. A
    // filter built on the digit value alone would show "22" here instead of "2".
    QTest::newRow("superscript two is no digit") << true << QStringLiteral("2\u00B2") << character << "2";
    // U+066B is shown as an ordinary point when the box allows one, giving "1.2". The next row
    // drops it where no point is allowed, and the one after drops it because "1.5" already holds a
    // point.
    QTest::newRow("Persian keypad's decimal separator") << true << QStringLiteral("\u06F1\u066B\u06F2") << character << "1.2";
    QTest::newRow("Persian keypad's decimal separator, no point") << false << QStringLiteral("\u06F1\u066B\u06F2") << character << "12";
    QTest::newRow("Arabic decimal separator as a second point") << true << QStringLiteral("1.5\u066B2") << latin << "1.52";
    // clang-format on
}

// After the typed text is checked, the same box goes through further fixed steps, so every row
// also covers the keypad point, the keypad comma, a point typed over a selection, and the
// read-only state. The steps build on each other's text, so their order matters.
void InputServicesTest::keyFilter() {
    QFETCH(bool, allowDot);
    QFETCH(QString, typed);
    QFETCH(int, digitKeyCodes);
    QFETCH(QString, shown);
    QLineEdit box;
    InstallNumericKeyFilter(&box, allowDot);
    TypeOnKeyboard(&box, typed, static_cast<DigitKeyCodes>(digitKeyCodes));
    QCOMPARE(box.text(), shown);
    // The keypad's decimal point types the point where the box takes one and holds none yet.
    QTest::keyClick(&box, Qt::Key_Period, Qt::KeypadModifier);
    // The text expected after one keypad point. From "42" with the dot allowed it is "42.", from
    // "12.5" it stays "12.5" because a point is there already, and from "125" with the dot refused
    // it stays "125".
    const QString pointed = !allowDot || shown.contains(u'.') ? shown : shown + ".";
    QCOMPARE(box.text(), pointed);
    QTest::keyClick(&box, Qt::Key_Period); // a second point: refused as its paste is
    QCOMPARE(box.text(), pointed);
    // Puts back the text from before the point was typed; otherwise the box could already hold a
    // point and the comma check below would pass without the comma doing anything. Setting the
    // text also moves the cursor to the end.
    box.setText(shown);
    // A layout whose decimal key gives a comma still types the point the boxes are read with.
    QKeyEvent comma(QEvent::KeyPress, Qt::Key_Comma, Qt::KeypadModifier, QStringLiteral(","));
    QApplication::sendEvent(&box, &comma);
    QCOMPARE(box.text(), pointed);
    // A point typed over the selected point replaces it; where the box takes no point, the key does nothing.
    box.setText(QStringLiteral("7.5"));
    // Selects just the point, at index 1 of "7.5". The old point is about to be replaced, so it
    // must not count as a first point that blocks the new one. The text reads "7.5" in both modes,
    // since a box without points ignores the key and keeps the selection's text.
    box.setSelection(1, 1);
    QTest::keyClick(&box, Qt::Key_Period, Qt::KeypadModifier);
    QCOMPARE(box.text(), QStringLiteral("7.5"));
    // A read-only box takes no key.
    box.setReadOnly(true);
    // Clears the selection and moves the cursor to the end, so that a key slipping through would
    // show up as extra text after "7.5".
    box.end(false);
    TypeOnKeyboard(&box, QStringLiteral("3\u0663"));
    QTest::keyClick(&box, Qt::Key_Period, Qt::KeypadModifier);
    QCOMPARE(box.text(), QStringLiteral("7.5"));
}

// What the editing shortcuts and a paste leave in a number box that held "75.2" (all of it selected when
// the steps begin with a select-all), the clipboard holding `clipboard`.
void InputServicesTest::editingShortcuts_data() {
    // The steps are written one character per action and run from left to right. In "A4Z" the
    // select-all is followed by a typed 4 that replaces "75.2", and the undo brings "75.2" back.
    QTest::addColumn<bool>("allowDot");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>(
        "steps"); // A select all, C copy, X cut, V paste, Z undo, I shift+insert, digits typed
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("clipboardAfter");
    QTest::newRow("select all then digits replace") << true << ""
                                                    << "A400"
                                                    << "400"
                                                    << "";
    QTest::newRow("paste replaces the selection") << true << "1200.5"
                                                  << "AV"
                                                  << "1200.5"
                                                  << "1200.5";
    // The box starts with its cursor after "75.2", so the pasted 3 gives "75.23". The blank before
    // it is stripped for the box only; the clipboard still holds " 3" afterwards.
    QTest::newRow("paste at the cursor") << true << " 3"
                                         << "V"
                                         << "75.23"
                                         << " 3";
    QTest::newRow("shift+insert is a paste") << true << "1200"
                                             << "AI"
                                             << "1200"
                                             << "1200";
    // A filtered paste has to remain a single undoable edit: "850" replaces the selection, one
    // undo restores "75.2", and the clipboard is left alone.
    QTest::newRow("paste then undo") << true << "850"
                                     << "AVZ"
                                     << "75.2"
                                     << "850";
    QTest::newRow("copy") << true << ""
                          << "AC"
                          << "75.2"
                          << "75.2";
    QTest::newRow("cut") << true << ""
                         << "AX"
                         << ""
                         << "75.2";
    QTest::newRow("undo") << true << ""
                          << "A4Z"
                          << "75.2"
                          << "";
}

void InputServicesTest::editingShortcuts() {
    QFETCH(bool, allowDot);
    QFETCH(QString, clipboard);
    QFETCH(QString, steps);
    QFETCH(QString, shown);
    QFETCH(QString, clipboardAfter);
    QLineEdit box(QStringLiteral("75.2"));
    InstallNumericKeyFilter(&box, allowDot);
    // Has to come before the steps, because the clipboard outlives each run and would otherwise
    // still hold what the previous row copied or cut.
    QApplication::clipboard()->setText(clipboard);
    for (const QChar step : steps) {
        switch (step.toLatin1()) {
        case 'A':
            QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
            break;
        case 'C':
            QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
            break;
        case 'X':
            QTest::keyClick(&box, Qt::Key_X, Qt::ControlModifier);
            break;
        case 'V':
            QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
            break;
        case 'Z':
            QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
            break;
        case 'I':
            QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier);
            break;
        // A step without a case of its own, such as the digits in "A400", is typed as text and so
        // passes through the key filter.
        default:
            QTest::keyClicks(&box, QString(step));
        }
    }
    QCOMPARE(box.text(), shown);
    QCOMPARE(QApplication::clipboard()->text(), clipboardAfter);
}

// A paste is taken whole or refused whole, whichever way it comes: the paste key, shift+insert, the box's
// own menu, text dropped on the box, or what an input method commits (a compose sequence, a full-width
// mode). A refused paste leaves the box as it was (a beep tells of it): no text is read as another number
// ("2,5" as 25, "-1e3abc" as 13). Digits of any script go in as the digits they are.
void InputServicesTest::pasteIsTakenWholeOrRefused_data() {
    // The rows differ by the route the text takes, since each route reaches the box through
    // different events and all must follow the same rule.
    QTest::addColumn<QString>("route"); // "key", "shift+insert", "menu", "drop", "input method"
    QTest::addColumn<bool>("allowDot");
    QTest::addColumn<QString>("before");
    // With selectFrom 2 and selectLength 2 on "75.2", the selected text is ".2".
    QTest::addColumn<int>("selectFrom"); // -1: no selection, the cursor at the end
    QTest::addColumn<int>("selectLength");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("maxLength");
    const int none = -1;
    // The default maximum length of a QLineEdit, used where the limit plays no part in the row.
    const int longest = 32767;
    // clang-format off
    // Refused whole.
    QTest::newRow("decimal comma") << "key" << true << "75.2" << 0 << 4 << "2,5" << "75.2" << longest;
    QTest::newRow("sign, exponent and letters") << "key" << true << "" << none << 0 << "-1e3abc" << "" << longest;
    QTest::newRow("thousands separator") << "shift+insert" << true << "75.2" << 0 << 4 << "1,200.5" << "75.2" << longest;
    QTest::newRow("unit after the number, by the menu") << "menu" << true << "" << none << 0 << "1,200.5 kW" << "" << longest;
    QTest::newRow("decimal comma, dropped") << "drop" << true << "400" << none << 0 << "2,5" << "400" << longest;
    QTest::newRow("letters alone") << "key" << true << "75.2" << 0 << 4 << "abc" << "75.2" << longest;
    // A paste must bring at least one digit, so a lone point is refused even though "75" has room
    // for one. The input method route differs: it may commit a number one character at a time, so
    // there a lone point turns "180" into "180.".
    QTest::newRow("a point alone") << "key" << true << "75" << none << 0 << "." << "75" << longest;
    QTest::newRow("nothing to paste") << "key" << true << "75.2" << 0 << 4 << "" << "75.2" << longest;
    QTest::newRow("a point where the box takes none") << "key" << false << "4" << none << 0 << "2.5" << "4" << longest;
    QTest::newRow("a second point") << "key" << true << "75.2" << none << 0 << "3.1" << "75.2" << longest;
    // White space is stripped only around the number. A blank inside it refuses the paste, while
    // the spaces and line end around "12.5" in a cell copied from a sheet are dropped.
    QTest::newRow("digits inside the number") << "key" << true << "75.2" << none << 0 << "1 000" << "75.2" << longest;
    // "75.2" has 4 characters, so adding "33" would make 6 against a limit of 5. QLineEdit by
    // itself would cut the paste and show "75.23", another number than the one pasted, so the
    // whole paste is refused. A single "3" makes exactly 5 and is taken.
    QTest::newRow("more than the box holds") << "key" << true << "75.2" << none << 0 << "33" << "75.2" << 5;
    QTest::newRow("Arabic-Indic digits and a letter") << "key" << true << "75.2" << 0 << 4 << QStringLiteral("\u0663\u0660x") << "75.2" << longest;
    QTest::newRow("full-width comma is no point") << "drop" << true << "" << none << 0 << QStringLiteral("\uFF12\uFF0C\uFF15") << "" << longest;
    QTest::newRow("committed: a second point") << "input method" << true << "180.5" << none << 0 << "." << "180.5" << longest;
    QTest::newRow("committed: Arabic decimal separator as a second point") << "input method" << true << "180.5" << none << 0 << QStringLiteral("\u066B") << "180.5" << longest;
    QTest::newRow("committed: letters") << "input method" << true << "12" << none << 0 << "ab" << "12" << longest;
    QTest::newRow("committed: a point where the box takes none") << "input method" << false << "3" << none << 0 << "." << "3" << longest;
    QTest::newRow("committed: more than the box holds") << "input method" << true << "75.2" << none << 0 << QStringLiteral("\u0663\u0663") << "75.2" << 5;
    // Taken whole.
    QTest::newRow("number over the selection") << "key" << true << "75.2" << 0 << 4 << "850" << "850" << longest;
    QTest::newRow("cell copied from a sheet") << "key" << true << "" << none << 0 << "  12.5\r\n" << "12.5" << longest;
    QTest::newRow("digits at the cursor") << "key" << true << "75.2" << none << 0 << "3" << "75.23" << longest;
    // The rule is judged on the text that would result, not on what the box holds now: the
    // selected ".2" goes away first, so ".5" brings the only point and the box reads "75.5".
    QTest::newRow("a point over the selected point") << "key" << true << "75.2" << 2 << 2 << ".5" << "75.5" << longest;
    QTest::newRow("whole number where the box takes no point") << "shift+insert" << false << "" << none << 0 << "12" << "12" << longest;
    QTest::newRow("number by the menu") << "menu" << true << "" << none << 0 << "1200.5" << "1200.5" << longest;
    QTest::newRow("number dropped") << "drop" << true << "" << none << 0 << "42" << "42" << longest;
    QTest::newRow("just what the box holds") << "key" << true << "75.2" << none << 0 << "3" << "75.23" << 5;
    QTest::newRow("Arabic-Indic digits") << "key" << true << "" << none << 0 << QStringLiteral("\u0663\u0660\u0660\u0660") << "3000" << longest;
    QTest::newRow("Persian digits and decimal separator, dropped") << "drop" << true << "" << none << 0 << QStringLiteral("\u06F1\u06F2\u066B\u06F5") << "12.5" << longest;
    QTest::newRow("Devanagari digits by the menu") << "menu" << false << "" << none << 0 << QStringLiteral("\u0968\u096B") << "25" << longest;
    QTest::newRow("committed: Arabic-Indic digits") << "input method" << true << "" << none << 0 << QStringLiteral("\u0663\u0660\u0660\u0660") << "3000" << longest;
    QTest::newRow("committed: full-width digit over the selection") << "input method" << false << "12" << 0 << 2 << QStringLiteral("\uFF13") << "3" << longest;
    QTest::newRow("committed: a point") << "input method" << true << "180" << none << 0 << "." << "180." << longest;
    QTest::newRow("committed: Arabic decimal separator") << "input method" << true << "12" << none << 0 << QStringLiteral("\u066B\u0665") << "12.5" << longest;
    QTest::newRow("committed: full-width point") << "input method" << true << "" << none << 0 << QStringLiteral("\uFF11\uFF18\uFF10\uFF0E\uFF15") << "180.5" << longest;
    // Where no point is allowed the whole commit is refused. Dropping only the point would leave
    // "15", ten times the number meant.
    QTest::newRow("committed: full-width point, no point") << "input method" << false << "" << none << 0 << QStringLiteral("\uFF11\uFF0E\uFF15") << "" << longest;
    QTest::newRow("committed: a point over the selected point") << "input method" << true << "75.2" << 2 << 2 << ".5" << "75.5" << longest;
    // clang-format on
}

// Prepares the box, sends the text by the row's route and compares the result once at the end. A
// route name that matches none of the tests falls into the last branch and is treated as a drop.
void InputServicesTest::pasteIsTakenWholeOrRefused() {
    QFETCH(QString, route);
    QFETCH(bool, allowDot);
    QFETCH(QString, before);
    QFETCH(int, selectFrom);
    QFETCH(int, selectLength);
    QFETCH(QString, pasted);
    QFETCH(QString, after);
    QFETCH(int, maxLength);
    QLineEdit box(before);
    // The "before" texts fit their row's limit, so setting it does not shorten them: the rows
    // limited to 5 start from the 4 characters of "75.2".
    box.setMaxLength(maxLength);
    InstallNumericKeyFilter(&box, allowDot);
    // The menu and drop routes work with the box's size and its position on the screen, so the
    // window has to be up before they are used.
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    if (selectFrom >= 0) {
        box.setSelection(selectFrom, selectLength);
    } else {
        box.end(false);
    }
    // Only the keys and the menu read the clipboard; the drop and the input method carry the text
    // in their own events.
    QApplication::clipboard()->setText(pasted);
    if (route == QLatin1String("key")) {
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    } else if (route == QLatin1String("shift+insert")) {
        QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier);
    } else if (route == QLatin1String("menu")) {
        bool chosen = false;
        // Queued before the menu is asked for, because the menu is expected to run its own event
        // loop inside sendEvent. The timer fires in that loop, triggers the entry and closes the
        // menu, all before sendEvent returns; the check of chosen right after it depends on this.
        QTimer::singleShot(0, [&chosen] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr) {
                return;
            }
            for (QAction* action : menu->actions()) {
                // Matches the start only, since the entry's text can go on with its shortcut after
                // a tab. The text is the untranslated English one.
                if (action->text().startsWith(QLatin1String("&Paste"))) {
                    action->trigger();
                    chosen = true;
                }
            }
            // Triggering an action from code does not close its menu, and an open menu would keep
            // its event loop, and so the test, waiting.
            menu->close();
        });
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(2, 2), box.mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(&box, &menuEvent);
        QVERIFY(chosen);
    } else if (route == QLatin1String("input method")) {
        // The composition shown while typing, then the commit that ends it.
        QInputMethodEvent composing(QStringLiteral("~"), {});
        // Composition text is displayed but is not part of text(), so after a refused commit the
        // box must read as it did before.
        QApplication::sendEvent(&box, &composing);
        QInputMethodEvent commit;
        commit.setCommitString(pasted);
        QApplication::sendEvent(&box, &commit);
    } else {
        QMimeData data;
        data.setText(pasted);
        const QPointF at(box.width() - 2, box.height() / 2.0); // beyond the text: dropped at its end
        // Qt passes a drop on to the widget that took the drag's enter event, so the enter has to
        // be sent first.
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&box, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&box, &drop);
        // A refused drop is not taken from where it was dragged.
        QCOMPARE(drop.isAccepted(), after != before);
    }
    QCOMPARE(box.text(), after);
}

// The rows pin down the search: find the first value strictly above the target, then compare it
// with the next row only. For 90, 120, 105 and a target of 100, 120 is 20 above and 105 just 5, so
// the 105 in grid row 4 wins. A tie keeps the earlier row, and a next row at or below the target
// does not count.
void InputServicesTest::highlightNearestRow_data() {
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<double>("target");
    QTest::addColumn<int>("highlighted"); // -1: nothing coloured
    QTest::addColumn<int>("currentRow");
    QTest::newRow("next row closer") << QStringList{"90", "120", "105"} << 100.0 << 4 << 4;
    QTest::newRow("first row above nearest") << QStringList{"90", "120", "130"} << 100.0 << 3 << 3;
    // With nothing above the target no row is coloured, yet the current cell still ends on the
    // last candidate row, here row 3.
    QTest::newRow("none above") << QStringList{"90", "95"} << 100.0 << -1 << 3;
    QTest::newRow("equal is passed over") << QStringList{"100", "110"} << 100.0 << 3 << 3;
    QTest::newRow("equal excess keeps the first") << QStringList{"110", "110"} << 100.0 << 2 << 2;
    // The 101 would be nearest, but the search stops one row after the first hit: 130 is beaten by
    // 125, and the third value is not looked at.
    QTest::newRow("only the next row is compared") << QStringList{"130", "125", "101"} << 100.0 << 3 << 3;
    QTest::newRow("next row not above") << QStringList{"120", "80"} << 100.0 << 2 << 2;
    QTest::newRow("last row above") << QStringList{"50", "60", "101"} << 100.0 << 4 << 4;
    QTest::newRow("cell without a number passed over") << QStringList{"", "n/a", "120"} << 100.0 << 4 << 4;
    QTest::newRow("no candidates") << QStringList{} << 100.0 << -1 << 0;
}

void InputServicesTest::highlightNearestRow() {
    QFETCH(QStringList, values);
    QFETCH(double, target);
    QFETCH(int, highlighted);
    QFETCH(int, currentRow);
    constexpr int column = 3;
    // Candidates start at grid row 2, so values[i] sits in row 2 + i, and rows 0 and 1 stay
    // without items. Only the searched column gets items at all.
    QTableWidget grid(2 + static_cast<int>(values.size()), 6);
    for (int i = 0; i < values.size(); ++i) {
        grid.setItem(2 + i, column, new QTableWidgetItem(values[i]));
    }

    HighlightNearestRow(grid, column, target);

    const QColor highlight(227, 255, 0);
    for (int row = 0; row < grid.rowCount(); ++row) {
        for (int col = 0; col < grid.columnCount(); ++col) {
            const QTableWidgetItem* item = grid.item(row, col);
            // A cell without an item counts as not coloured. As the highlighted row must be
            // coloured in all six columns and the test filled just one, HighlightNearestRow has to
            // create the missing items.
            const bool coloured = item != nullptr && item->background().color() == highlight;
            QCOMPARE(coloured, row == highlighted);
        }
    }
    QCOMPARE(grid.currentRow(), currentRow);
    // A hit moves the current cell to the last column, 5 here; without one it stays in the
    // searched column, 3.
    QCOMPARE(grid.currentColumn(), highlighted >= 0 ? grid.columnCount() - 1 : column);
}

// A long list in a short grid whose last column is hidden (the candidates' water velocity): the row
// highlighted, here the next row after the first one above the target, is scrolled into sight.
void InputServicesTest::highlightedRowComesIntoSight() {
    constexpr int column = 3;
    QTableWidget grid(32, 6);
    // The last column is where a hit puts the current cell, and a table view does not scroll to a
    // hidden cell. The row must therefore be brought into sight by other means than making that
    // cell current.
    grid.setColumnHidden(5, true);
    // Rows 2 to 19 hold 50, row 20 holds 120 and the rest 105. Row 20 is the first above 100 and
    // row 21 is nearer to it, so row 21 wins; the equal values further down are not considered.
    for (int row = 2; row < grid.rowCount(); ++row) {
        grid.setItem(row, column,
                     new QTableWidgetItem(QString::number(row < 20    ? 50
                                                          : row == 20 ? 120
                                                                      : 105)));
    }
    // Far too low for 32 rows, so row 21 is out of sight until the grid scrolls.
    grid.resize(400, 120);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));

    HighlightNearestRow(grid, column, 100.0);

    QCOMPARE(grid.currentRow(), 21);
    // Measured in the searched column, because a cell in the hidden one has no visible area. The
    // whole rectangle has to lie inside the viewport, so a row cut off at the edge fails.
    const QRect shown = grid.visualItemRect(grid.item(21, column));
    QVERIFY2(grid.viewport()->rect().contains(shown),
             qPrintable(QStringLiteral("row at %1").arg(shown.top())));
}

// Creates the QApplication that widgets and the clipboard need, then runs the slots. The moc
// output is included below it because the Q_OBJECT class is defined in a source file rather than a
// header.
QTEST_MAIN(InputServicesTest)
#include "InputServicesTest.moc"
