#pragma once
// Inside the print class: the state of one drawing target and the one way text, lines, boxes and pictures
// reach a QPainter, in inches turned into the target's pixels.

#include "printing/content/Colors.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <string>

class QImage;
class QPainter;
class QRectF;

namespace selvane::printing {

// The current position, font, colours, line width and fill of one target (printer or preview surface).
struct TargetState {
    float x = 0.0F; // inches
    float y = 0.0F;
    std::string fontName = "Arial";
    int fontSize = 10; // whole points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethru = false;
    Color fore = kBlack;
    int drawWidth = 1; // pixels of the target
    int fillStyle = 1; // 1 transparent, 0 solid, 2..7 hatches
    Color fillColor = kBlack;
    bool transparent = true; // text drawn without background
    Color textBack = kWhite;
};

// The one conversion of a colour value (red in the low byte) into a QColor.
QColor ToQColor(Color color);

// The installed face that stands in for a font name: the metric-compatible families for
// "Times New Roman" and "Arial"; other names as they are.
QString DeviceFontFamily(const std::string& fontName);

// The QFont of a state's font, measured without hinting so that its widths scale with the resolution.
QFont StateFont(const TargetState& state);

// Width and height of a text in the state's font, in inches of the page, the same on every target.
double TextWidthInches(const TargetState& state, const QString& text);
double TextHeightInches(const TargetState& state, const QString& text);

// A painter with its target's resolution: draws in inches.
class SurfacePainter {
public:
    SurfacePainter() = default;
    explicit SurfacePainter(QPainter* painter);

    bool Active() const { return painter_ != nullptr; }
    QPainter* Painter() const { return painter_; }
    double DpiX() const { return dpiX_; }
    double DpiY() const { return dpiY_; }

    // A text with its top left corner at the state's position.
    void Text(const TargetState& state, const QString& text, double rotationDegrees = 0.0) const;
    void Line(const TargetState& state, double x1, double y1, double x2, double y2) const;
    void Rectangle(const TargetState& state, const QRectF& inches, Color line, Color fill,
                   int fillStyle) const;
    void Ellipse(const TargetState& state, const QRectF& inches, Color line, Color fill, int fillStyle) const;
    void Picture(const QImage& picture, const QRectF& inches) const;

private:
    QPainter* painter_ = nullptr;
    double dpiX_ = 96.0;
    double dpiY_ = 96.0;
};

} // namespace selvane::printing
