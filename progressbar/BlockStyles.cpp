// Styles 0 to 2: a rounded grey trough holding a body in the bar colour with a lighter sheen at its edges;
// Standard cuts the body into blocks, Smooth leaves it whole, Search draws three fading blocks instead.

#include "progressbar/StylePainters.h"

#include <array>

namespace tavrel::detail {

namespace {

constexpr ColorRef White = 0xFFFFFF;
constexpr int SheenAmount = 150; // lightening of the body's top and bottom sheen
constexpr int SheenLines = 6;    // the sheen gradients have SheenLines + 1 lines
constexpr int SearchBlocks = 3;
constexpr int SearchBlockLines = 9; // each Search block is SearchBlockLines + 1 pixels wide

bool IsSearch(const BarAppearance& bar) {
    return bar.scrollStyle == 2;
}

// Search block i shades from the first to the second of these lightenings; the last block is darkest.
ColorRef SearchShadeFrom(ColorRef barColor, int i) {
    return LightenColor(barColor, 220 - 40 * i);
}
ColorRef SearchShadeTo(ColorRef barColor, int i) {
    return LightenColor(barColor, 200 - 40 * i);
}

void DrawHorizontalBody(FrameContext& f) {
    const int w = f.width;
    const int h = f.height;
    const ColorRef color = f.bar.barColor;
    Rect& fill = f.geometry.FillArea;
    fill.right = StubbedFillRight(fill.right);
    if (IsSearch(f.bar)) {
        for (int i = 0; i < SearchBlocks; ++i) {
            ColorRef from = SearchShadeFrom(color, i);
            ColorRef to = SearchShadeTo(color, i);
            const int left = SearchBlockLeft(fill.right, f.geometry.BlockGap, i, f.bar.percent);
            f.canvas.DrawGradient(from, to, left, 3, SearchBlockLines, h - 2, true);
        }
        return;
    }
    const Rect body = HorizontalBodyRect(fill.right, w, h);
    ColorRef light = LightenColor(color, SheenAmount);
    ColorRef solid = color;
    f.canvas.DrawGradient(light, solid, 4, 3, body.right, SheenLines, false);
    f.canvas.FillRectColor(body, color);
    light = LightenColor(color, SheenAmount);
    f.canvas.DrawGradient(solid, light, 4, h - 10, body.right, SheenLines, false);
}

void DrawVerticalBody(FrameContext& f) {
    const int w = f.width;
    const int h = f.height;
    const ColorRef color = f.bar.barColor;
    const int top = f.geometry.FillArea.top;
    if (IsSearch(f.bar)) {
        for (int i = 0; i < SearchBlocks; ++i) {
            ColorRef from = SearchShadeFrom(color, i);
            ColorRef to = SearchShadeTo(color, i);
            const int blockTop = SearchBlockTop(top, f.geometry.BlockGap, i);
            f.canvas.DrawGradient(from, to, w - 2, blockTop, 2, SearchBlockLines, false);
        }
        return;
    }
    ColorRef light = LightenColor(color, SheenAmount);
    ColorRef solid = color;
    f.canvas.DrawGradient(light, solid, 4, top, 4, h, true);
    f.canvas.FillRectColor(VerticalBodyRect(top, w, h), color);
    light = LightenColor(color, SheenAmount);
    f.canvas.DrawGradient(solid, light, w - 8, top, 4, h, true);
}

struct CornerPixel {
    int x; // from the left, or from the right edge W when fromRight
    bool fromRight;
    int y; // from the top, or from the bottom edge H when fromBottom
    bool fromBottom;
    ColorRef color;
};

// The trough's corners, in drawing order. They are not mirror images of each other.
constexpr std::array<CornerPixel, 24> TroughCorners = {{
    {0, false, 0, false, 0xFFFFFF}, {0, false, 1, false, 0xA6ABAC}, {0, false, 2, false, 0x7D7E7F},
    {1, false, 0, false, 0xA7ABAC}, {1, false, 1, false, 0x777777}, {2, false, 0, false, 0x7D7E7F},
    {2, false, 2, false, 0xBEBEBE}, {0, false, 1, true, 0xFFFFFF},  {1, false, 1, true, 0xA6ABAC},
    {2, false, 1, true, 0x7D7E7F},  {0, false, 3, true, 0x7D7E7F},  {0, false, 2, true, 0xA7ABAC},
    {1, false, 2, true, 0x777777},  {1, true, 0, false, 0xFFFFFF},  {1, true, 1, false, 0xBEBEBE},
    {1, true, 2, false, 0x7D7E7F},  {2, true, 2, false, 0xBEBEBE},  {2, true, 1, false, 0x686868},
    {1, true, 1, true, 0xFFFFFF},   {1, true, 2, true, 0xBEBEBE},   {1, true, 3, true, 0x7D7E7F},
    {2, true, 2, true, 0x777777},   {2, true, 1, true, 0xBEBEBE},   {3, true, 1, true, 0x7D7E7F},
}};

// The body of Standard and Smooth, or the three moving blocks of Search.
void DrawXPBody(FrameContext& f) {
    if (f.bar.orientation == 0)
        DrawHorizontalBody(f);
    else
        DrawVerticalBody(f);
}

// The white gaps that cut the body of Standard into blocks; they follow the (stubbed) fill edge.
void DrawBlockGaps(FrameContext& f, BlockGeometry stubbed) {
    stubbed.FillArea = f.geometry.FillArea;
    f.geometry.GapRect = stubbed.BarRect;
    for (const Rect& gap : BlockGapRects(stubbed, f.bar.orientation)) {
        f.canvas.FillRectColor(gap, White);
        f.geometry.GapRect = gap;
    }
}

} // namespace

void DrawBlockStyle(FrameContext& f) {
    const BlockGeometry g =
        CalcBarGeometry(f.width, f.height, f.bar.percent, f.bar.scrollStyle, f.bar.orientation);
    f.geometry.BarRect = g.BarRect;
    f.geometry.FillArea = g.FillArea;
    f.geometry.FillFraction = g.FillFraction;
    f.geometry.BlockWidth = g.BlockWidth;
    f.geometry.BlockGap = g.BlockGap;

    DrawXPBody(f);
    if (f.bar.scrollStyle == 0)
        DrawBlockGaps(f, g);

    f.geometry.BarRect.left -= TroughInset;
    DrawXPFrame(f.canvas, f.width, f.height);
}

void DrawXPFrame(Canvas& canvas, int w, int h) {
    constexpr ColorRef Inner = 0xBEBEBE;
    constexpr ColorRef Highlight = 0xEFEFEF;
    canvas.DrawLine(2, 1, w - 2, 1, Inner);
    canvas.DrawLine(2, h - 2, w - 2, h - 2, Highlight);
    canvas.DrawLine(1, 2, 1, h - 2, Inner);
    canvas.DrawLine(2, 2, 2, h - 2, Highlight);
    canvas.DrawLine(2, 2, w - 2, 2, Highlight);
    canvas.DrawLine(w - 2, 2, w - 2, h - 2, Highlight);
    canvas.FrameRectColor(Rect{0, 0, w, h}, 0x686868);
    for (const CornerPixel& p : TroughCorners)
        canvas.SetPixelV(p.fromRight ? w - p.x : p.x, p.fromBottom ? h - p.y : p.y, p.color);
}

} // namespace tavrel::detail
