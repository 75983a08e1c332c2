#pragma once
// How the unit windows sit in the main window: as a frame of its multiple-document area.

class QWidget;

namespace selvane::selection {

// Shows `window` inside the multiple-document area of `main` (as a window of its own when `main` has none),
// without close, minimise or maximise buttons: it closes through its own Close button. The frame is deleted
// when it closes. It opens at the window's own place, shifted left where it would reach beyond the area.
void ShowInMainArea(QWidget& main, QWidget& window);

// The window as the main window holds it: its frame in the multiple-document area, else the window itself.
QWidget* FrameOf(QWidget& window);

} // namespace selvane::selection
