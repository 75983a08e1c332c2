#pragma once

// Draws single frames into images for pixel checks.

#include "progressbar/ColorRef.h"
#include "progressbar/FrameRenderer.h"

#include <QImage>
#include <QPainter>

namespace tavrel::test {

inline constexpr ColorRef Blue = 0xFF0000;
inline constexpr ColorRef White = 0xFFFFFF;
inline constexpr ColorRef Black = 0x000000;

inline BarAppearance Bar(int style, int percent, ColorRef color = Blue, int orientation = 0) {
    BarAppearance bar;
    bar.scrollStyle = style;
    bar.percent = percent;
    bar.barColor = color;
    bar.orientation = orientation;
    return bar;
}

/// One frame of a width x height control on a surface that starts magenta, so that untouched pixels show.
inline QImage DrawFrame(int width, int height, const BarAppearance& bar, FrameGeometry* geometry = nullptr) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    FrameGeometry local;
    QPainter painter(&image);
    RenderFrame(painter, width, height, bar, geometry ? *geometry : local);
    return image;
}

inline ColorRef PixelAt(const QImage& image, int x, int y) {
    return FromQColor(image.pixelColor(x, y));
}

} // namespace tavrel::test
