#pragma once

class QApplication;

namespace selvane::desktop {

// Makes every button of the program take the keyboard focus when it is clicked, as a desktop's command
// buttons do, so that the box that had the focus is left first: its leave and validate rules run before
// the button's own click, not at the next click elsewhere. Tool buttons otherwise take the focus by Tab
// only. A button made to take no focus at all (Qt::NoFocus) is left so. Installed once for the whole
// application; a second call changes nothing.
void ButtonsTakeFocusOnClick(QApplication& application);

} // namespace selvane::desktop
