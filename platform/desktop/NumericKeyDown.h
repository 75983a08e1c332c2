#pragma once

#include <QString>

#include <optional>

class QKeyEvent;
class QWidget;

namespace selvane::desktop {

// The key filter of numeric input boxes, over desktop key codes: returns the key code when the key is
// accepted, else 0. Accepted whatever the flag: backspace 8, tab 9, enter 13, escape 27, end 35, home 36,
// the arrows 37 to 40, insert 45, delete 46, the digits 48 to 57 and 96 to 105 (keypad); the keypad's
// decimal point 110 and the full stop 190 only when allowDot is set, so that a box holding a whole number
// takes no point. Signs and every other key give 0.
int NumericKeyDown(int keyCode, bool allowDot);

// The desktop key code of a key event (digits of the keypad 96 to 105, its decimal key 110 whether it
// gives a point or a comma, the full stop 190, the minus keys 109 and 189, ...); 0 for a key that has none
// of the codes above.
int DesktopKeyCode(const QKeyEvent& event);

// What a paste inserts into a numeric input box holding `boxText`, or nothing when the box refuses it
// whole. A box takes a pasted number as the keys would type it: digits of any script as the digits 0 to 9
// of their value and, when allowDot is set, a point (or the Arabic decimal separator, as a point), at
// least one digit, blanks and line breaks around it left out (a cell copied from a sheet ends in one), and
// the box then holds at most one point. Anything else ("2,5", "-1e3abc", "1,200.5", "12 kW", a second
// point) is refused rather than read as another number. `start` and `length` are the characters the paste
// replaces: the selection, or length 0 at the cursor.
std::optional<QString> NumericPasteText(const QString& boxText, int start, int length, const QString& pasted,
                                        bool allowDot);

// Filters what comes into a numeric input box so that it holds only what it is read as. Key presses go
// through NumericKeyDown: a refused key never reaches the box. A digit key types the digit 0 to 9 of its
// value, also where the keyboard gives a digit of another script (Arabic-Indic, Persian, full-width); the
// keypad's decimal key (a point, a comma or the Arabic decimal separator by the layout) types "." where
// the box takes a point; a point is refused where the box holds one outside the selection, as a paste with
// a second point is. The standard editing shortcuts (select all, copy, cut, undo, redo) pass. A paste (by
// key, by the box's menu, by the middle button where the desktop pastes the selection that way), a drop
// of text and what an input method commits go by NumericPasteText: taken whole, or refused with a beep
// and the box unchanged.
void InstallNumericKeyFilter(QWidget* box, bool allowDot);

} // namespace selvane::desktop
