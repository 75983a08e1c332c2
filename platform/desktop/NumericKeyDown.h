#pragma once

#include <QString>

class QKeyEvent;
class QWidget;

namespace selvane::desktop {

// The key filter of numeric input boxes, over desktop key codes: returns the key code when the key is
// accepted, else 0. Accepted whatever the flag: backspace 8, tab 9, enter 13, escape 27, end 35, home 36,
// the arrows 37 to 40, insert 45, delete 46, the digits 48 to 57 and 96 to 105 (keypad) and the keypad's
// decimal point 110; the full stop 190 only when allowDot is set. Signs and every other key give 0.
int NumericKeyDown(int keyCode, bool allowDot);

// The desktop key code of a key event (digits of the keypad 96 to 105, its decimal key 110 whether it
// gives a point or a comma, the full stop 190, the minus keys 109 and 189, ...); 0 for a key that has none
// of the codes above.
int DesktopKeyCode(const QKeyEvent& event);

// What a paste puts into a numeric input box: the characters the keys typing them would pass, the digits
// and, when allowDot is set, the point ("1,200.5" gives "1200.5"; "abc" gives nothing).
QString NumericPasteText(const QString& pasted, bool allowDot);

// Filters the key presses of a numeric input box through NumericKeyDown: a refused key never reaches it. The
// keypad's decimal key (a point or, on some layouts, a comma) types "." into a line edit. The standard
// editing shortcuts (select all, copy, cut, undo, redo) pass; a paste, by key or by the box's menu, inserts
// NumericPasteText of the clipboard.
void InstallNumericKeyFilter(QWidget* box, bool allowDot);

} // namespace selvane::desktop
