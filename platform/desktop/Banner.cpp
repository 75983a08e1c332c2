/*
 * Sets a left-to-right gradient as the widget's palette background, so Qt paints it without a
 * paint handler.
 */
#include "platform/desktop/Banner.h"

#include <QLinearGradient>
#include <QPalette>
#include <QWidget>

namespace selvane::desktop {

void PaintBanner(QWidget& picture) {
    QLinearGradient wash(0, 0, 1, 0);
    // The gradient's 0 to 1 spans the filled area, whatever its pixel size.
    wash.setCoordinateMode(QGradient::ObjectMode);
    wash.setColorAt(0, QColor(255, 255, 255));
    wash.setColorAt(1, QColor(205, 222, 245));
    QPalette palette = picture.palette();
    palette.setBrush(QPalette::Window, wash);
    picture.setPalette(palette);
    // Without this, a plain child widget would not paint its Window brush.
    picture.setAutoFillBackground(true);
}

} // namespace selvane::desktop
