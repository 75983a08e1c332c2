// Styles 3 to 9: each fills from the left only, draws its own border, and takes its fill extent from the
// stored percentage with a divisor of its own (100 or 101).

#include "progressbar/StylePainters.h"

#include <limits>

namespace tavrel::detail {

namespace {

// Paints the non-block bar styles through the frame's canvas, reading colour and percentage from
// `f.bar`. Most routines lay down a border or track first and the fill over it, so the later call
// wins wherever two overlap. BarRect must already be set, except for Metallic, which draws the
// trough frame instead. Pastel and MediaPlayer leave FillArea as they find it; the others record
// their fill edge there.
constexpr ColorRef Black = 0x000000;
constexpr ColorRef White = 0xFFFFFF;
constexpr ColorRef Silver = 0xC0C0C0;

} // namespace

void DrawOfficeXPStyle(FrameContext& f) {
    const ColorRef color = f.bar.barColor;
    f.canvas.FrameRectColor(f.geometry.BarRect, LightenColor(color, 100));
    // With W = 200, 50 % gives right = 100 and fills columns 1 to 99; 0 % gives right = 0, an
    // inverted rectangle that draws nothing.
    f.geometry.FillArea = Rect{1, 1, FillExtent(f.width, f.bar.percent, FullScaleDivisor), f.height - 1};
    f.canvas.FillRectColor(f.geometry.FillArea, LightenColor(color, 180));
}

void DrawPastelStyle(FrameContext& f) {
    const ColorRef color = f.bar.barColor;
    f.canvas.DrawEdge(f.geometry.BarRect, EdgeKind::Etched);
    ColorRef from = LightenColor(color, 140);
    ColorRef to = LightenColor(color, 200);
    // Here n is the index of the last line, not a right edge: W = 104 at 100 % gives n = 100,
    // which paints columns 2 to 102.
    const int n = FillExtent(f.width - 4, f.bar.percent, FullScaleDivisor);
    f.canvas.DrawGradient(from, to, 2, 2, n, f.height - 3, true);
}

void DrawJavTStyle(FrameContext& f) {
    const int w = f.width;
    const int h = f.height;
    const ColorRef color = f.bar.barColor;
    f.canvas.FrameRectColor(f.geometry.BarRect, LightenColor(color, 10));
    const int fillRight = FillExtent(w, f.bar.percent, ShortScaleDivisor);
    f.geometry.FillArea.right = fillRight;
    ColorRef trackTop = color;
    ColorRef trackBottom = LightenColor(color, 100);
    f.canvas.DrawGradient(trackTop, trackBottom, 2, 2, w - 2, h - 5, false);
    ColorRef fillTop = LightenColor(color, 250);
    ColorRef fillBottom = color;
    f.canvas.DrawGradient(fillTop, fillBottom, 3, 3, fillRight, h - 6, false);
    // The fill stops before column fillRight, so this line closes it: W = 202 at 100 % fills up to
    // column 199 and draws the line on 200.
    f.canvas.DrawLine(fillRight, 2, fillRight, h - 2, LightenColor(color, 25));
}

void DrawMediaPlayerStyle(FrameContext& f) {
    const ColorRef color = f.bar.barColor;
    f.canvas.FrameRectColor(f.geometry.BarRect, BlendColor(color, Black, 200));
    ColorRef from = Black;
    // A colour channel of 255 blends to 100, then lightens to 10 + 245 * 100 / 255 = 106.
    ColorRef to = LightenColor(ResolveColor(BlendColor(color, Black, 100)), 10);
    const int n = FillExtent(f.width - 5, f.bar.percent, FullScaleDivisor);
    f.canvas.DrawGradient(from, to, 2, 2, n, f.height - 2, true);
}

Status DrawCustomBrushStyle(FrameContext& f) {
    const ColorRef color = f.bar.barColor;
    f.canvas.DrawEdge(f.geometry.BarRect, EdgeKind::Bump);
    // Set before the hatch check, so after Overflow the border and FillArea stand without a fill.
    // Hatch 7 passes the check but draws nothing, and returns Ok.
    f.geometry.FillArea = Rect{2, 2, FillExtent(f.width, f.bar.percent, ShortScaleDivisor), f.height - 2};
    // The hatch is handed on as a 16-bit integer; a value outside that range stops the frame.
    if (f.bar.hatchStyle < std::numeric_limits<std::int16_t>::min() ||
        f.bar.hatchStyle > std::numeric_limits<std::int16_t>::max())
        return Status::Overflow;
    f.canvas.FillHatch(f.geometry.FillArea, f.bar.hatchStyle, ResolveColor(color), LightenColor(color, 140));
    return Status::Ok;
}

void DrawPictureStyle(FrameContext& f) {
    f.canvas.DrawEdge(f.geometry.BarRect, EdgeKind::SunkenOuter);
    // Without a picture only the border appears, and FillArea keeps its earlier value.
    if (f.bar.image.isNull())
        return;
    f.geometry.FillArea.right = FillExtent(f.width, f.bar.percent, ShortScaleDivisor);
    // The block is as wide as the extent itself (not the extent less its start column 2).
    f.canvas.PatBltPicture(2, 2, f.geometry.FillArea.right, f.height - 4, f.bar.image);
}

void DrawMetallicStyle(FrameContext& f) {
    const int w = f.width;
    const ColorRef color = f.bar.barColor;
    const int fillRight = FillExtent(w - 4, f.bar.percent, FullScaleDivisor);
    f.geometry.FillArea.right = fillRight;
    const int h2 = MetallicHalfHeight(f.height);

    ColorRef trackTop = White;
    ColorRef trackMiddle = Silver;
    f.canvas.DrawGradient(trackTop, trackMiddle, 2, 2, w - 3, h2, false);
    ColorRef lowerFrom = BlendColor(Silver, Black, 255);
    ColorRef lowerTo = Silver;
    // Each half has h2 + 1 rows and the lower one overpaints the overlap: H = 23 gives h2 = 10,
    // rows 2 to 12, then 10 to 20. Weight 255 leaves Silver unchanged, so this half is flat.
    f.canvas.DrawGradient(lowerFrom, lowerTo, 2, h2, w - 3, h2, false);

    ColorRef fillTop = LightenColor(color, 150);
    ColorRef fillMiddle = BlendColor(color, Black, 180);
    f.canvas.DrawGradient(fillTop, fillMiddle, 2, 2, fillRight, h2, false);
    ColorRef fillLower = BlendColor(color, Black, 190);
    ColorRef fillBottom = color;
    f.canvas.DrawGradient(fillLower, fillBottom, 2, h2, fillRight, h2, false);

    // Comes last because its highlight lines cover row 2 and column 2, where the gradients begin.
    DrawXPFrame(f.canvas, w, f.height);
}

} // namespace tavrel::detail
