#pragma once

#include "progressbar/ColorRef.h"
#include "progressbar/TavrelExport.h"

#include <QSize>
#include <QString>
#include <limits>
#include <vector>

namespace tavrel {

// The geometry of a frame, free of painting so that it can be checked on its own. Rectangles follow the
// drawing primitives' convention: left and top inside, right and bottom just outside. W and H are the
// client width and height; `percent` is the stored percentage (at most 100 once a frame has begun).

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const Rect&) const = default;
};

// --- Block styles (Standard, Smooth, Search, and any style outside 0 to 9) ---

/// Divisor of the block styles: at 98 % the unsnapped fill edge reaches the right edge of the client area.
inline constexpr double BlockStyleDivisor = 98.0;
/// The trough's left edge lies this far inside the client area while the block styles draw.
inline constexpr int TroughInset = 3;
/// DrawXPBody raises a horizontal fill edge of at most StubLimit to StubEdge, so that a stub always shows.
inline constexpr int StubLimit = 14;
inline constexpr int StubEdge = 12;

struct BlockGeometry {
    Rect BarRect;              ///< the client rectangle with its left edge moved in by TroughInset
    Rect FillArea;             ///< the filled part, its moving edge snapped to the block pitch
    double FillFraction = 0.0; ///< percent / 98, not below 0; for a vertical bar 1 minus that
    int BlockWidth = 0;        ///< 6 in Standard, 0 otherwise
    int BlockGap = 2;
    int Pitch() const { return BlockWidth + BlockGap; }
};

/// Block width, gap, fill fraction and the snapped fill area of styles 0 to 2; orientation 0 fills from
/// the left, any other value from the bottom.
TAVREL_EXPORT BlockGeometry CalcBarGeometry(int width, int height, int percent, int scrollStyle,
                                            int orientation);

/// The horizontal fill edge after the stub rule.
TAVREL_EXPORT int StubbedFillRight(int fillRight);

/// The solid body of a horizontal bar for the (stubbed) fill edge: it stops 4 pixels short when the edge
/// would come within 4 pixels of the right end.
TAVREL_EXPORT Rect HorizontalBodyRect(int fillRight, int width, int height);

/// The solid body of a vertical bar, from the fill top down to the bottom.
TAVREL_EXPORT Rect VerticalBodyRect(int fillTop, int width, int height);

/// Left column of Search block i (0, 1, 2) of a horizontal bar: pitch 12 from the fill edge, lagging
/// 0.45 pixel per percent below 100.
TAVREL_EXPORT int SearchBlockLeft(int fillRight, int blockGap, int index, int percent);

/// Top row of Search block i of a vertical bar: pitch 12 below the fill top, no lag.
TAVREL_EXPORT int SearchBlockTop(int fillTop, int blockGap, int index);

/// The white gaps of Standard, in painting order. `geometry.FillArea.right` must already hold the stubbed
/// edge for a horizontal bar.
TAVREL_EXPORT std::vector<Rect> BlockGapRects(const BlockGeometry& geometry, int orientation);

// --- Flat, gradient, hatch and picture styles ---

/// Divisors of the styles 3 to 9: 100 for OfficeXP, Pastel, MediaPlayer and Metallic; 101 for JavT,
/// CustomBrush and Picture (at 100 % their fill stops about one percent short of the right end).
inline constexpr double FullScaleDivisor = 100.0;
inline constexpr double ShortScaleDivisor = 101.0;

/// A fill extent span x (percent / divisor), rounded. A negative percentage draws like 0.
TAVREL_EXPORT int FillExtent(int span, int percent, double divisor);

/// Half the Metallic track's height: (H - 3) / 2 rounded.
TAVREL_EXPORT int MetallicHalfHeight(int height);

// --- Caption ---

/// "Searching.." in the Search style, else the percentage followed by " %".
TAVREL_EXPORT QString CaptionText(int scrollStyle, int percent);

/// MediaPlayer and Metallic draw their caption twice: plain, and in a contrasting colour over the fill.
TAVREL_EXPORT bool IsOverlayStyle(int scrollStyle);

/// The caption's rectangle: a text of textWidth x textHeight centred in the client area.
TAVREL_EXPORT Rect CenterCaptionRect(int width, int height, int textWidth, int textHeight);

/// The fill edge the caption logic uses for every style: percent / 100 x W.
TAVREL_EXPORT double CaptionFillEdge(int percent, int width);

// --- Colour gradient and back buffer ---

/// The colours of the lines of a gradient of n + 1 lines (both colours resolved): line 0 in endColor, line
/// n in startColor, the steps per channel in single precision. n = 0 gives endColor alone; n < 0 no line.
/// Only the lines `first` to `last` (within 0 to n) are given, the colour of line first + k at index k.
TAVREL_EXPORT std::vector<ColorRef> GradientLineColors(ColorRef endColor, ColorRef startColor, int n,
                                                       int first = 0,
                                                       int last = std::numeric_limits<int>::max());

/// The back buffer's size after the control became `control`: a new buffer of exactly that size when it
/// has grown beyond `current` in either direction (or, with no buffer yet, when both sides are positive),
/// else `current`. An empty size stands for no buffer.
TAVREL_EXPORT QSize BackBufferSizeFor(QSize current, QSize control);

} // namespace tavrel
