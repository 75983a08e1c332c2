#include "progressbar/FrameRenderer.h"

#include "progressbar/Enumerations.h"
#include "progressbar/Rounding.h"
#include "progressbar/StylePainters.h"

#include <QPainter>

namespace tavrel {

namespace {

constexpr ColorRef Black = 0x000000;
constexpr ColorRef White = 0xFFFFFF;
constexpr ColorRef Silver = 0xC0C0C0;

Status DrawStyle(detail::FrameContext& f) {
    switch (f.bar.scrollStyle) {
    case ccScrollingOfficeXP:
        detail::DrawOfficeXPStyle(f);
        break;
    case ccScrollingPastel:
        detail::DrawPastelStyle(f);
        break;
    case ccScrollingJavT:
        detail::DrawJavTStyle(f);
        break;
    case ccScrollingMediaPlayer:
        detail::DrawMediaPlayerStyle(f);
        break;
    case ccScrollingCustomBrush:
        return detail::DrawCustomBrushStyle(f);
    case ccScrollingPicture:
        detail::DrawPictureStyle(f);
        break;
    case ccScrollingMetallic:
        detail::DrawMetallicStyle(f);
        break;
    default:
        detail::DrawBlockStyle(f);
        break;
    }
    return Status::Ok;
}

// The caption of an overlay style once more, in a contrasting colour and cut at the fill edge, so that
// it reads over the filled part; nothing when the fill ends left of the caption.
void DrawCaptionOverFill(detail::FrameContext& f, const QString& text, const QFont& font, double fill) {
    Rect& caption = f.geometry.CaptionRect;
    if (fill < caption.left)
        return;
    caption.right = RoundPixel(fill);
    const bool mediaPlayer = f.bar.scrollStyle == ccScrollingMediaPlayer;
    f.canvas.DrawText(caption, text, font, mediaPlayer ? LightenColor(f.bar.barColor, 80) : White);
}

// The caption, centred. The overlay styles draw it plain where the bar is empty and again over the filled
// part; once the fill passes its right edge, only the drawing over the fill is made.
void DrawCaption(detail::FrameContext& f) {
    const int style = f.bar.scrollStyle;
    const QString text = CaptionText(style, f.bar.percent);
    const QFont font = CaptionFont(f.bar.font);
    const QSize size = f.canvas.MeasureText(font, text);
    Rect& caption = f.geometry.CaptionRect;
    caption = CenterCaptionRect(f.width, f.height, size.width(), size.height());
    const double fill = CaptionFillEdge(f.bar.percent, f.width);
    const bool overlay = IsOverlayStyle(style);
    if (!(overlay && fill > caption.right))
        f.canvas.DrawText(caption, text, font, style == ccScrollingMediaPlayer ? Silver : Black);
    if (overlay)
        DrawCaptionOverFill(f, text, font, fill);
}

} // namespace

Status RenderFrame(QPainter& painter, int width, int height, const BarAppearance& bar,
                   FrameGeometry& geometry) {
    Canvas canvas(painter);
    geometry.BarRect = Rect{0, 0, width, height};
    canvas.FillRectColor(geometry.BarRect, bar.scrollStyle == ccScrollingMediaPlayer ? Black : White);
    detail::FrameContext frame{canvas, width, height, bar, geometry};
    if (const Status status = DrawStyle(frame); status != Status::Ok)
        return status;
    if (bar.showCaption)
        DrawCaption(frame);
    return Status::Ok;
}

} // namespace tavrel
