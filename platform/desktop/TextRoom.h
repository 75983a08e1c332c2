#pragma once

class QLineEdit;
class QString;
class QWidget;

namespace selvane::desktop {

// A check box or option button of `window` whose caption ends in blanks (they only push the next control
// along, and the caption keeps them) asks a layout for no more room than its shown text: it may shrink to
// that, and takes the width of its blanks only where the layout has it to spare.
void ShrinkPaddedCaptions(QWidget& window);

// The box asks a layout for at least the room that shows `widest` whole, in its font and frame.
void KeepRoomFor(QLineEdit& box, const QString& widest);

} // namespace selvane::desktop
