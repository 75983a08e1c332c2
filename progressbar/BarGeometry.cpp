#include "progressbar/BarGeometry.h"

#include "progressbar/Rounding.h"

#include <algorithm>

namespace tavrel {

namespace {

constexpr int StandardBlockWidth = 6;
constexpr int BlockGapWidth = 2;
constexpr int SearchBlockSpan = 10;    // width of one Search block; the pitch adds the block gap
constexpr double SearchLagPixels = 45; // lag of the Search blocks behind the fill edge at 0 %
constexpr int BodyInset = 4;           // the body keeps this far from the trough's ends
constexpr int BodyTop = 8;             // rows above (and below) the solid body of a horizontal bar
constexpr int VerticalBodyLeft = 9;

} // namespace

BlockGeometry CalcBarGeometry(int width, int height, int percent, int scrollStyle, int orientation) {
    BlockGeometry g;
    g.blockWidth = scrollStyle == 0 ? StandardBlockWidth : 0;
    g.blockGap = BlockGapWidth;
    g.barRect = Rect{TroughInset, 0, width, height};
    g.fillArea = g.barRect;
    const int pitch = g.Pitch();
    g.fillFraction = std::max(percent / BlockStyleDivisor, 0.0);
    // The snapping below uses a remainder that keeps the sign of its left operand, as C++'s % does.
    if (orientation == 0) {
        const int x = RoundPixel((g.barRect.right - g.barRect.left) * g.fillFraction + g.barRect.left);
        g.fillArea.right = std::max(x - (x - g.fillArea.left) % pitch, g.barRect.left);
    } else {
        g.fillFraction = 1.0 - g.fillFraction;
        const int y = RoundPixel((g.barRect.bottom - g.barRect.top) * g.fillFraction + g.barRect.top);
        g.fillArea.top = std::min(y - (y - g.fillArea.bottom) % pitch, g.barRect.bottom);
    }
    return g;
}

int StubbedFillRight(int fillRight) {
    return fillRight <= StubLimit ? StubEdge : fillRight;
}

Rect HorizontalBodyRect(int fillRight, int width, int height) {
    const int right = fillRight + BodyInset > width ? fillRight - BodyInset : fillRight;
    return Rect{BodyInset, BodyTop, right, height - BodyTop};
}

Rect VerticalBodyRect(int fillTop, int width, int height) {
    return Rect{VerticalBodyLeft, fillTop, width - BodyTop, height};
}

int SearchBlockLeft(int fillRight, int blockGap, int index, int percent) {
    return RoundPixel(fillRight + (blockGap + SearchBlockSpan) * index -
                      (100.0 - percent) / 100.0 * SearchLagPixels);
}

int SearchBlockTop(int fillTop, int blockGap, int index) {
    return fillTop + (blockGap + SearchBlockSpan) * index;
}

std::vector<Rect> BlockGapRects(const BlockGeometry& g, int orientation) {
    std::vector<Rect> gaps;
    const int pitch = g.Pitch();
    if (orientation == 0) {
        for (int x = g.fillArea.left + g.blockWidth; x <= g.fillArea.right; x += pitch)
            gaps.push_back(Rect{x + 1, g.barRect.top, x + 1 + g.blockGap, g.barRect.bottom});
    } else {
        for (int y = g.fillArea.bottom; y >= g.fillArea.top + g.blockWidth; y -= pitch)
            gaps.push_back(Rect{g.barRect.left, y - 2, g.barRect.right, y - 2 + g.blockGap});
    }
    return gaps;
}

int FillExtent(int span, int percent, double divisor) {
    return RoundPixel(span * (std::max(percent, 0) / divisor) + 0);
}

int MetallicHalfHeight(int height) {
    return RoundPixel((height - 3) / 2.0);
}

QString CaptionText(int scrollStyle, int percent) {
    if (scrollStyle == 2)
        return QStringLiteral("Searching..");
    return QString::number(percent) + QStringLiteral(" %");
}

bool IsOverlayStyle(int scrollStyle) {
    return scrollStyle == 6 || scrollStyle == 9;
}

Rect CenterCaptionRect(int width, int height, int textWidth, int textHeight) {
    const int left = RoundPixel(width / 2.0 - textWidth / 2.0);
    const int top = RoundPixel(height / 2.0 - textHeight / 2.0);
    return Rect{left, top, left + textWidth, top + textHeight};
}

double CaptionFillEdge(int percent, int width) {
    return percent / 100.0 * width;
}

std::vector<ColorRef> GradientLineColors(ColorRef endColor, ColorRef startColor, int n) {
    std::vector<ColorRef> colors;
    if (n < 0)
        return colors;
    const ColorRef e = ResolveColor(endColor);
    const ColorRef s = ResolveColor(startColor);
    // Channel steps are held in single precision; with n = 0 no step can be computed and stays 0.
    auto step = [n](int from, int to) {
        return n == 0 ? 0.0f : static_cast<float>(static_cast<double>(static_cast<float>(to - from)) / n);
    };
    const float stepRed = step(RedOf(e), RedOf(s));
    const float stepGreen = step(GreenOf(e), GreenOf(s));
    const float stepBlue = step(BlueOf(e), BlueOf(s));
    auto channel = [](int from, float channelStep, int i) {
        return static_cast<int>(RoundHalfEven(from + static_cast<double>(channelStep) * i));
    };
    colors.reserve(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i <= n; ++i)
        colors.push_back(Rgb(channel(RedOf(e), stepRed, i), channel(GreenOf(e), stepGreen, i),
                             channel(BlueOf(e), stepBlue, i)));
    return colors;
}

QSize BackBufferSizeFor(QSize current, QSize control) {
    if (!current.isEmpty())
        return control.width() > current.width() || control.height() > current.height() ? control : current;
    return control.isEmpty() ? current : control;
}

} // namespace tavrel
