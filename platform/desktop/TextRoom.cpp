/*
 * Sets the minimum widths that a Qt layout respects, measured from text in each widget's own font.
 * One function lowers the minimum of buttons with padded captions, the other raises that of an
 * edit box. Both use the font and style in force at the call, so a later font change is not
 * followed.
 */
#include "platform/desktop/TextRoom.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace selvane::desktop {

void ShrinkPaddedCaptions(QWidget& window) {
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        const QString caption = button->text();
        qsizetype shown = caption.size();
        while (shown > 0 && caption.at(shown - 1).isSpace()) {
            --shown;
        }
        // A caption of nothing but blanks keeps its width, as does one with no blanks to give up.
        if (shown == caption.size() || shown == 0) {
            continue;
        }
        const QFontMetrics metrics = button->fontMetrics();
        const int blanks =
            metrics.horizontalAdvance(caption) - metrics.horizontalAdvance(caption.left(shown));
        // At least 1, since Qt takes a minimum of 0 as unset and the layout would go back to the
        // button's own minimum size hint.
        button->setMinimumWidth(std::max(1, button->sizeHint().width() - blanks));
    }
}

void KeepRoomFor(QLineEdit& box, const QString& widest) {
    // As the box draws its text: two pixels either side, a pixel for the cursor, the text margins, the frame.
    constexpr int kSideMargins = 2 * 2;
    constexpr int kCursor = 1;
    const QMargins margins = box.textMargins();
    const int text = box.fontMetrics().horizontalAdvance(widest) + kCursor + kSideMargins + margins.left() +
                     margins.right();
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.lineWidth =
        box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    const QSize room = box.style()->sizeFromContents(QStyle::CT_LineEdit, &option,
                                                     QSize(text, box.minimumSizeHint().height()), &box);
    // The minimum is only raised, so calls with several texts leave room for the widest.
    box.setMinimumWidth(std::max(box.minimumWidth(), room.width()));
}

} // namespace selvane::desktop
