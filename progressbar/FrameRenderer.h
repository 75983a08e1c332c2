#pragma once

#include "progressbar/BarGeometry.h"
#include "progressbar/ColorRef.h"
#include "progressbar/Status.h"
#include "progressbar/TavrelExport.h"

#include <QFont>
#include <QImage>
#include <cstdint>

class QPainter;

namespace tavrel {

/// What a frame is drawn from: the control's properties as they stand.
struct BarAppearance {
    std::int32_t percent = 0;     ///< the stored percentage, at most 100
    std::int32_t scrollStyle = 0; ///< cScrolling; values outside 0 to 9 draw like Smooth
    std::int32_t orientation = 0; ///< cOrientation; only zero or not zero counts, and only in styles 0 to 2
    ColorRef barColor = 0;        ///< RGB
    std::int32_t hatchStyle = 0;  ///< BrushStyle of the custom brush style
    QImage image;                 ///< tile of the picture style; null for none
    QFont font;                   ///< caption font
    bool showCaption = false;
};

/// The geometry of the last frame. A frame sets what its style uses; the rest keeps its earlier value.
struct FrameGeometry {
    Rect BarRect;              ///< the client rectangle (the block styles move its left edge while drawing)
    Rect FillArea;             ///< the filled part as the style computed it
    Rect GapRect;              ///< the last white gap of Standard
    Rect CaptionRect;          ///< where the caption was drawn last
    double FillFraction = 0.0; ///< of the block styles
    int BlockWidth = 0;
    int BlockGap = 0;
};

/// Draws one complete frame of a width x height control onto `painter`: clears the client area (black for
/// MediaPlayer, else white), paints the style, then the caption. Returns Overflow, with the frame stopped
/// before its fill and caption, when the custom brush style meets a hatch outside the 16-bit range.
TAVREL_EXPORT Status RenderFrame(QPainter& painter, int width, int height, const BarAppearance& bar,
                                 FrameGeometry& geometry);

} // namespace tavrel
