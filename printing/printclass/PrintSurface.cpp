/*
 * Turns drawing requests in inches into QPainter calls in the target's pixels, and measures text
 * in inches. Measuring uses one fixed device, while painting uses the resolution SurfacePainter
 * read from its painter's device. StateFont builds the font for both, and the metrics cache relies
 * on its key holding each state field StateFont reads: a new font field has to go into both.
 */
#include "printing/printclass/PrintSurface.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPen>

#include <string>
#include <unordered_map>

namespace selvane::printing {

namespace {

// Every text is measured at this resolution, whatever it is drawn on, so that the preview and paper
// break lines at the same characters.
constexpr double kMeasureDpi = 1200.0;
constexpr double kInchesPerMeter = 39.37007874015748;

// Nothing is painted on this one-pixel image; it only gives QFontMetricsF a resolution. 1200 dpi
// becomes 47244 dots per metre (47244.09 plus 0.5, cut to a whole number).
const QImage& MeasureDevice() {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        const int dotsPerMeter = static_cast<int>(kMeasureDpi * kInchesPerMeter + 0.5);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return device;
}

// The measuring metrics of a state's font, made once per font. They are found by the state's own font
// fields: a text measured costs no QFont and no font key.
const QFontMetricsF& MeasureMetrics(const TargetState& state) {
    // Lives as long as the program. References into an unordered_map survive later insertions, so
    // the returned metrics stay valid while other fonts are added.
    static std::unordered_map<std::string, QFontMetricsF> cache;
    std::string key = state.fontName;
    // The separator keeps name and size apart: without it "Arial1" at 0 and "Arial" at 10 would
    // share a key.
    key += '\x1f';
    key += std::to_string(state.fontSize);
    // The four styles are packed as bits into one character: bold with underline is 1 + 4, giving
    // '5'.
    key += static_cast<char>('0' + (state.bold ? 1 : 0) + (state.italic ? 2 : 0) + (state.underline ? 4 : 0) +
                             (state.strikethru ? 8 : 0));
    auto found = cache.find(key);
    if (found == cache.end()) {
        found = cache.emplace(std::move(key), QFontMetricsF(StateFont(state), &MeasureDevice())).first;
    }
    return found->second;
}

// Style 1 and unknown values give NoBrush, which the callers draw as an outline without filling.
Qt::BrushStyle FillPattern(int fillStyle) {
    switch (fillStyle) {
    case 0:
        return Qt::SolidPattern;
    case 2:
        return Qt::HorPattern;
    case 3:
        return Qt::VerPattern;
    case 4:
        return Qt::BDiagPattern; // upward diagonal
    case 5:
        return Qt::FDiagPattern; // downward diagonal
    case 6:
        return Qt::CrossPattern;
    case 7:
        return Qt::DiagCrossPattern;
    default:
        return Qt::NoBrush;
    }
}

} // namespace

QColor ToQColor(Color color) {
    return {RedOf(color), GreenOf(color), BlueOf(color)};
}

QString DeviceFontFamily(const std::string& fontName) {
    const QString name = QString::fromStdString(fontName).trimmed();
    if (name.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0) {
        return QStringLiteral("Liberation Serif");
    }
    if (name.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0) {
        return QStringLiteral("Liberation Sans");
    }
    return name;
}

QFont StateFont(const TargetState& state) {
    QFont font(DeviceFontFamily(state.fontName));
    // QFont does not accept a point size of zero or less, so 1 is the smallest used.
    font.setPointSize(std::max(1, state.fontSize));
    font.setBold(state.bold);
    font.setItalic(state.italic);
    font.setUnderline(state.underline);
    font.setStrikeOut(state.strikethru);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

double TextWidthInches(const TargetState& state, const QString& text) {
    return MeasureMetrics(state).horizontalAdvance(text) / kMeasureDpi;
}

// An empty text still counts as one line, and a trailing newline adds one: "a\n" is two lines
// high.
double TextHeightInches(const TargetState& state, const QString& text) {
    const QFontMetricsF& metrics = MeasureMetrics(state);
    const int lines = static_cast<int>(text.count(QLatin1Char('\n'))) + 1;
    return lines * metrics.height() / kMeasureDpi;
}

// The painter must already be active, because its device is asked for the resolution here. It is
// not owned and has to outlive this object.
SurfacePainter::SurfacePainter(QPainter* painter)
    : painter_(painter), dpiX_(painter->device()->logicalDpiX()), dpiY_(painter->device()->logicalDpiY()) {}

void SurfacePainter::Text(const TargetState& state, const QString& text, double rotationDegrees) const {
    const QFont font = StateFont(state);
    painter_->setFont(font);
    const QFontMetricsF deviceMetrics(font, painter_->device());
    // Moving the origin to the text's corner before rotating makes the text turn about that
    // corner, not about the page's.
    const QPointF topLeft(state.x * dpiX_, state.y * dpiY_);
    painter_->save();
    painter_->translate(topLeft);
    if (rotationDegrees != 0.0) {
        painter_->rotate(-rotationDegrees); // counter-clockwise, as the escapement of a font turns
    }
    if (!state.transparent) {
        // The width comes from the shared measuring, so the background covers the width the layout
        // counted on; the height is that of the font on this device. It is filled before the text,
        // which would otherwise be covered.
        const double width = TextWidthInches(state, text) * dpiX_;
        painter_->fillRect(QRectF(0.0, 0.0, width, deviceMetrics.height()), ToQColor(state.textBack));
    }
    painter_->setPen(ToQColor(state.fore));
    // drawText places the baseline, so the ascent moves the text down until its top meets the
    // position.
    painter_->drawText(QPointF(0.0, deviceMetrics.ascent()), text);
    painter_->restore();
}

void SurfacePainter::Line(const TargetState& state, double x1, double y1, double x2, double y2) const {
    QPen pen(ToQColor(state.fore), state.drawWidth);
    // Flat caps end the line at the given points; square ones would lengthen it by half its width
    // at both ends.
    pen.setCapStyle(Qt::FlatCap);
    painter_->setPen(pen);
    painter_->drawLine(QPointF(x1 * dpiX_, y1 * dpiY_), QPointF(x2 * dpiX_, y2 * dpiY_));
}

void SurfacePainter::Rectangle(const TargetState& state, const QRectF& inches, Color line, Color fill,
                               int fillStyle) const {
    QPen pen(ToQColor(line), state.drawWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter_->setPen(pen);
    const Qt::BrushStyle pattern = FillPattern(fillStyle);
    painter_->setBrush(pattern == Qt::NoBrush ? QBrush() : QBrush(ToQColor(fill), pattern));
    painter_->drawRect(
        QRectF(inches.x() * dpiX_, inches.y() * dpiY_, inches.width() * dpiX_, inches.height() * dpiY_));
    // The brush stays set on the painter, so it is cleared to keep later shapes from being filled.
    painter_->setBrush(QBrush());
}

void SurfacePainter::Ellipse(const TargetState& state, const QRectF& inches, Color line, Color fill,
                             int fillStyle) const {
    painter_->setPen(QPen(ToQColor(line), state.drawWidth));
    const Qt::BrushStyle pattern = FillPattern(fillStyle);
    painter_->setBrush(pattern == Qt::NoBrush ? QBrush() : QBrush(ToQColor(fill), pattern));
    painter_->drawEllipse(
        QRectF(inches.x() * dpiX_, inches.y() * dpiY_, inches.width() * dpiX_, inches.height() * dpiY_));
    painter_->setBrush(QBrush());
}

// The picture is stretched to fill the box; a caller that wants its proportions kept has to pass a
// box of the same ratio.
void SurfacePainter::Picture(const QImage& picture, const QRectF& inches) const {
    painter_->drawImage(
        QRectF(inches.x() * dpiX_, inches.y() * dpiY_, inches.width() * dpiX_, inches.height() * dpiY_),
        picture);
}

} // namespace selvane::printing
