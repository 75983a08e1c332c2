#include "progressbar/Canvas.h"

#include <QBrush>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace tavrel {

namespace {

// System colour indices of the 3-D borders.
constexpr ColorRef ButtonShadow = SystemColorFlag | 16u;
constexpr ColorRef ButtonHighlight = SystemColorFlag | 20u;
constexpr ColorRef DarkShadow = SystemColorFlag | 21u;
constexpr ColorRef Light3D = SystemColorFlag | 22u;

constexpr int HatchSize = 8;
constexpr int HatchLine =
    3; // row of the horizontal and column of the vertical hatch lines in their 8 x 8 cell

bool IsEmpty(const Rect& r) {
    return r.right <= r.left || r.bottom <= r.top;
}

QRect ToQRect(const Rect& r) {
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

bool HatchBit(int style, int x, int y) {
    switch (style) {
    case 0:
        return y == HatchLine;
    case 1:
        return x == HatchLine;
    case 2: // downward from left to right
        return x == y;
    case 3: // upward from left to right
        return x + y == HatchSize - 1;
    case 4:
        return x == HatchLine || y == HatchLine;
    default: // 5, both diagonals
        return x == y || x + y == HatchSize - 1;
    }
}

} // namespace

Canvas::Canvas(QPainter& painter) : painter_(painter) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, false);
    painter_.setBrushOrigin(0, 0);
}

void Canvas::DrawLine(int x, int y, int toX, int toY, ColorRef color) {
    const QColor c = ToQColor(ResolveColor(color));
    if (x == toX && y == toY)
        return;
    if (x == toX || y == toY) {
        // Along one axis: from the start up to the pixel before the end, in either direction. The span is
        // worked out in 64 bits and held to the surface, so that no coordinate a caller passes overflows.
        const bool horizontal = y == toY;
        const std::int64_t from = horizontal ? x : y;
        const std::int64_t to = horizontal ? toX : toY;
        const std::int64_t limit = horizontal ? painter_.device()->width() : painter_.device()->height();
        const auto onSurface = [limit](std::int64_t v) {
            return static_cast<int>(std::clamp<std::int64_t>(v, -1, limit));
        };
        const int low = onSurface(to > from ? from : to + 1);
        const int high = onSurface(to > from ? to - 1 : from);
        if (horizontal)
            painter_.fillRect(QRect(low, y, high - low + 1, 1), c);
        else
            painter_.fillRect(QRect(x, low, 1, high - low + 1), c);
        return;
    }
    // A slanted line: Bresenham's steps from the start point, stopping before the end point.
    const int dx = std::abs(toX - x);
    const int dy = -std::abs(toY - y);
    const int sx = x < toX ? 1 : -1;
    const int sy = y < toY ? 1 : -1;
    int error = dx + dy;
    while (x != toX || y != toY) {
        painter_.fillRect(x, y, 1, 1, c);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
}

void Canvas::FillRectColor(const Rect& rect, ColorRef color) {
    if (!IsEmpty(rect))
        painter_.fillRect(ToQRect(rect), ToQColor(ResolveColor(color)));
}

void Canvas::FrameRectColor(const Rect& rect, ColorRef color) {
    if (IsEmpty(rect))
        return;
    const QColor c = ToQColor(color);
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    painter_.fillRect(rect.left, rect.top, width, 1, c);
    painter_.fillRect(rect.left, rect.bottom - 1, width, 1, c);
    painter_.fillRect(rect.left, rect.top, 1, height, c);
    painter_.fillRect(rect.right - 1, rect.top, 1, height, c);
}

void Canvas::SetPixelV(int x, int y, ColorRef color) {
    painter_.fillRect(x, y, 1, 1, ToQColor(color));
}

void Canvas::DrawGradient(ColorRef& endColor, ColorRef& startColor, int x, int y, int x2, int y2,
                          bool verticalLines) {
    endColor = ResolveColor(endColor);
    startColor = ResolveColor(startColor);
    // Line i is the column x + i or the row y + i. Lines off the surface would draw nothing, so only those on
    // it are drawn: the work stays bounded whatever line count a caller passes.
    const std::int64_t origin = verticalLines ? x : y;
    const std::int64_t extent = verticalLines ? painter_.device()->width() : painter_.device()->height();
    const auto toLine = [](std::int64_t i) {
        return static_cast<int>(std::clamp<std::int64_t>(i, 0, std::numeric_limits<int>::max()));
    };
    const int first = toLine(-origin);
    const std::int64_t lastOnSurface = extent - 1 - origin;
    if (lastOnSurface < 0)
        return;
    const std::vector<ColorRef> colors =
        GradientLineColors(endColor, startColor, verticalLines ? x2 : y2, first, toLine(lastOnSurface));
    for (int k = 0; k < static_cast<int>(colors.size()); ++k) {
        const int line = static_cast<int>(origin + first + k);
        const ColorRef lineColor = colors[static_cast<std::size_t>(k)];
        if (verticalLines)
            DrawLine(line, y, line, y2, lineColor);
        else
            DrawLine(x, line, x2, line, lineColor);
    }
}

void Canvas::DrawEdge(const Rect& rect, EdgeKind kind) {
    // Each ring: the top row and left column in the first colour, the bottom row and right column (with
    // the top-right and bottom-left corner pixels) in the second.
    auto ring = [this](const Rect& r, ColorRef topLeft, ColorRef bottomRight) {
        FillRectColor(Rect{r.left, r.top, r.right - 1, r.top + 1}, topLeft);
        FillRectColor(Rect{r.left, r.top, r.left + 1, r.bottom - 1}, topLeft);
        FillRectColor(Rect{r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
        FillRectColor(Rect{r.right - 1, r.top, r.right, r.bottom}, bottomRight);
    };
    const Rect inner{rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1};
    switch (kind) {
    case EdgeKind::Etched:
        ring(rect, ButtonShadow, ButtonHighlight);
        ring(inner, ButtonHighlight, ButtonShadow);
        break;
    case EdgeKind::Bump:
        ring(rect, Light3D, DarkShadow);
        ring(inner, DarkShadow, Light3D);
        break;
    case EdgeKind::SunkenOuter:
        ring(rect, ButtonShadow, ButtonHighlight);
        break;
    }
}

void Canvas::FillHatch(const Rect& rect, int hatchStyle, ColorRef lineColor, ColorRef backColor) {
    if (hatchStyle == 6) {
        FillRectColor(rect, lineColor);
        return;
    }
    if (hatchStyle < 0 || hatchStyle > 5 || IsEmpty(rect))
        return;
    QImage cell(HatchSize, HatchSize, QImage::Format_RGB32);
    const QRgb line = ToQColor(ResolveColor(lineColor)).rgb();
    const QRgb back = ToQColor(ResolveColor(backColor)).rgb();
    for (int y = 0; y < HatchSize; ++y)
        for (int x = 0; x < HatchSize; ++x)
            cell.setPixel(x, y, HatchBit(hatchStyle, x, y) ? line : back);
    painter_.fillRect(ToQRect(rect), QBrush(cell));
}

void Canvas::PatBltPicture(int x, int y, int width, int height, const QImage& picture) {
    if (width > 0 && height > 0 && !picture.isNull())
        painter_.fillRect(QRect(x, y, width, height), QBrush(picture));
}

QSize Canvas::MeasureText(const QFont& font, const QString& text) const {
    const QFontMetrics metrics(font, painter_.device());
    return QSize(metrics.horizontalAdvance(text), metrics.height());
}

void Canvas::DrawText(const Rect& rect, const QString& text, const QFont& font, ColorRef color) {
    if (IsEmpty(rect))
        return;
    painter_.save();
    painter_.setClipRect(ToQRect(rect));
    painter_.setFont(font);
    painter_.setPen(ToQColor(color));
    painter_.drawText(rect.left, rect.top + QFontMetrics(font, painter_.device()).ascent(), text);
    painter_.restore();
}

QFont CaptionFont(const QFont& font) {
    QFont caption = font;
    caption.setStyleStrategy(QFont::NoAntialias);
    return caption;
}

} // namespace tavrel
