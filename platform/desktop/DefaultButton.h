#pragma once

#include <initializer_list>

class QAbstractButton;
class QWidget;

namespace selvane::desktop {

// Makes `button` the default button of `window`: while the button is shown and enabled, Enter (or Return)
// pressed in one of the window's input controls (a text box, a closed drop-down list, a check box or an
// option button) acts as a click on it. As a click does, the button first takes the focus, so that the
// control's leave and validate rules run before the button's click. Enter inside a grid, a list box or an
// open drop-down list keeps its meaning there and clicks nothing; so does Enter on another button. The
// `alsoFrom` controls (a grid in which Enter means nothing of its own) pass Enter on to the button too.
void MakeDefaultButton(QWidget& window, QAbstractButton& button,
                       std::initializer_list<QWidget*> alsoFrom = {});

} // namespace selvane::desktop
