/*
 * Works out where a progress bar's parts go and which captions and colours they get, without
 * drawing anything. CalcBarGeometry yields the fill area that BlockGapRects cuts into blocks,
 * while the body, stub and Search helpers take a fill edge as a plain number. Nothing is kept
 * between calls.
 */
#include "progressbar/BarGeometry.h"

#include "progressbar/Rounding.h"

#include <algorithm>
#include <cstdint>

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
    g.BlockWidth = scrollStyle == 0 ? StandardBlockWidth : 0;
    g.BlockGap = BlockGapWidth;
    g.BarRect = Rect{TroughInset, 0, width, height};
    g.FillArea = g.BarRect;
    const int pitch = g.Pitch();
    // A negative percent counts as empty; there is no upper clamp here.
    g.FillFraction = std::max(percent / BlockStyleDivisor, 0.0);
    // The snapping below uses a remainder that keeps the sign of its left operand, as C++'s % does.
    if (orientation == 0) {
        const int x = RoundPixel((g.BarRect.right - g.BarRect.left) * g.FillFraction + g.BarRect.left);
        // Cuts the fill back to whole blocks: at a pitch of 8, an edge 43 pixels past the left
        // drops the remainder 3 and ends at 40.
        g.FillArea.right = std::max(x - (x - g.FillArea.left) % pitch, g.BarRect.left);
    } else {
        // A vertical bar fills from the bottom, so the fraction becomes the empty share above the
        // fill, and the returned FillFraction keeps that meaning.
        g.FillFraction = 1.0 - g.FillFraction;
        const int y = RoundPixel((g.BarRect.bottom - g.BarRect.top) * g.FillFraction + g.BarRect.top);
        // y lies above the bottom, so the remainder is negative: -43 % 8 is -3, and subtracting it
        // moves the top down to a fill of 40.
        g.FillArea.top = std::min(y - (y - g.FillArea.bottom) % pitch, g.BarRect.bottom);
    }
    return g;
}

int StubbedFillRight(int fillRight) {
    return fillRight <= StubLimit ? StubEdge : fillRight;
}

Rect HorizontalBodyRect(int fillRight, int width, int height) {
    // With width 100, a fill edge of 96 stays, while 97 is pulled back to 93.
    const int right = fillRight + BodyInset > width ? fillRight - BodyInset : fillRight;
    return Rect{BodyInset, BodyTop, right, height - BodyTop};
}

Rect VerticalBodyRect(int fillTop, int width, int height) {
    // BodyTop serves as the right margin here.
    return Rect{VerticalBodyLeft, fillTop, width - BodyTop, height};
}

int SearchBlockLeft(int fillRight, int blockGap, int index, int percent) {
    // The lag shrinks as the percentage grows: with fill edge 50, gap 2 and index 1 the block
    // starts at 50 + 12 - 45 = 17 at 0 % and at 62 at 100 %.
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
        // The pitch must be positive or neither loop ends. With left 0, right 16, block width 6,
        // gap 2 and pitch 8, the gaps are 7 to 9 and 15 to 17.
        for (int x = g.FillArea.left + g.BlockWidth; x <= g.FillArea.right; x += pitch)
            gaps.push_back(Rect{x + 1, g.BarRect.top, x + 1 + g.BlockGap, g.BarRect.bottom});
    } else {
        // Runs upwards from the bottom, where the first gap lies directly on the edge: for bottom
        // 40, 38 to 40.
        for (int y = g.FillArea.bottom; y >= g.FillArea.top + g.BlockWidth; y -= pitch)
            gaps.push_back(Rect{g.BarRect.left, y - 2, g.BarRect.right, y - 2 + g.BlockGap});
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
    // Right and bottom build on the rounded corner, so the text size is kept exactly; text wider
    // than the bar gives a negative left.
    return Rect{left, top, left + textWidth, top + textHeight};
}

double CaptionFillEdge(int percent, int width) {
    return percent / 100.0 * width;
}

std::vector<ColorRef> GradientLineColors(ColorRef endColor, ColorRef startColor, int n, int first, int last) {
    std::vector<ColorRef> colors;
    first = std::max(first, 0);
    last = std::min(last, n);
    if (first > last)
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
    auto channel = [](int from, float channelStep, std::int64_t i) {
        return static_cast<int>(
            RoundHalfEven(from + static_cast<double>(channelStep) * static_cast<double>(i)));
    };
    colors.reserve(static_cast<std::size_t>(last - first) + 1);
    // The 64-bit counter can still step past `last` when that is the largest int.
    for (std::int64_t i = first; i <= last; ++i)
        colors.push_back(Rgb(channel(RedOf(e), stepRed, i), channel(GreenOf(e), stepGreen, i),
                             channel(BlueOf(e), stepBlue, i)));
    return colors;
}

QSize BackBufferSizeFor(QSize current, QSize control) {
    // A buffer that is large enough is kept, but one too small in either direction takes the
    // control's size whole: 200 x 50 against 210 x 40 becomes 210 x 40.
    if (!current.isEmpty())
        return control.width() > current.width() || control.height() > current.height() ? control : current;
    return control.isEmpty() ? current : control;
}

} // namespace tavrel
