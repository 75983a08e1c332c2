#pragma once

// The painters of the ten styles, called by RenderFrame after the client area has been cleared.

#include "progressbar/Canvas.h"
#include "progressbar/FrameRenderer.h"

namespace tavrel::detail {

struct FrameContext {
    Canvas& canvas;
    int width;
    int height;
    const BarAppearance& bar;
    FrameGeometry& geometry;
};

/// Standard, Smooth and Search (and any style outside 0 to 9): body or moving blocks, gaps, trough frame.
void DrawBlockStyle(FrameContext& frame);

/// The rounded grey trough around the client area, with its fixed corner pixels.
void DrawXPFrame(Canvas& canvas, int width, int height);

void DrawOfficeXPStyle(FrameContext& frame);
void DrawPastelStyle(FrameContext& frame);
void DrawJavTStyle(FrameContext& frame);
void DrawMediaPlayerStyle(FrameContext& frame);
Status DrawCustomBrushStyle(FrameContext& frame);
void DrawPictureStyle(FrameContext& frame);
void DrawMetallicStyle(FrameContext& frame);

} // namespace tavrel::detail
