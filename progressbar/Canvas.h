#pragma once

#include "progressbar/BarGeometry.h"
#include "progressbar/ColorRef.h"
#include "progressbar/TavrelExport.h"

#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>

class QPainter;

namespace tavrel {

/// The borders DrawEdge can draw around a rectangle, each an outer and an inner 1-pixel ring.
enum class EdgeKind {
    Etched,      ///< sunken outer, raised inner
    Bump,        ///< raised outer, sunken inner
    SunkenOuter, ///< the sunken outer ring alone
};

/// The drawing primitives the styles are written against, with the conventions of the desktop's device
/// contexts: a line leaves out its end point; a rectangle fill or frame leaves out its right and bottom
/// edges and draws nothing when inverted; hatch and picture patterns tile from the surface's origin; text
/// is drawn from the top left of its rectangle and clipped to it. Nothing is antialiased.
class TAVREL_EXPORT Canvas {
public:
    explicit Canvas(QPainter& painter);

    /// A 1-pixel line in `color` (resolved) from (x, y) towards (toX, toY), that point excluded.
    void DrawLine(int x, int y, int toX, int toY, ColorRef color);

    /// The rectangle filled with `color` resolved.
    void FillRectColor(const Rect& rect, ColorRef color);

    /// A 1-pixel border just inside the rectangle; the colour is used as it comes (not resolved).
    void FrameRectColor(const Rect& rect, ColorRef color);

    /// One pixel.
    void SetPixelV(int x, int y, ColorRef color);

    /// n + 1 one-pixel lines shading from `endColor` (line 0) to `startColor` (line n). With vertical lines
    /// (`verticalLines` true) n is x2 and line i is the column x + i from row y towards row y2; otherwise n
    /// is y2 and line i is the row y + i from column x towards column x2. Both colours come back resolved.
    void DrawGradient(ColorRef& endColor, ColorRef& startColor, int x, int y, int x2, int y2,
                      bool verticalLines);

    /// The two-tone border of `kind` around the rectangle, in the system colours of light and shadow.
    void DrawEdge(const Rect& rect, EdgeKind kind);

    /// The rectangle filled with hatch `hatchStyle` (0 to 5 the standard 8 x 8 hatches, 6 solid) in
    /// `lineColor` over `backColor`. Any other hatch makes no brush and draws nothing.
    void FillHatch(const Rect& rect, int hatchStyle, ColorRef lineColor, ColorRef backColor);

    /// A width x height block at (x, y) tiled with `picture`.
    void PatBltPicture(int x, int y, int width, int height, const QImage& picture);

    /// The width and height of one line of `text` in `font`.
    QSize MeasureText(const QFont& font, const QString& text) const;

    /// One line of `text` at the top left of `rect`, clipped to it.
    void DrawText(const Rect& rect, const QString& text, const QFont& font, ColorRef color);

private:
    QPainter& painter_;
};

/// The caption's font: `font` drawn without antialiasing, as the desktop's bitmap fonts are.
TAVREL_EXPORT QFont CaptionFont(const QFont& font);

} // namespace tavrel
