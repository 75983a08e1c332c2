/*
 * Holds the bar's properties and turns them into frames. Setters that show at once go through
 * DrawProgressBar, which renders into the back buffer and requests a repaint; paintEvent then
 * renders again and copies the buffer to the widget. Both paths share ComposeFrame, which caps the
 * stored percentage before it draws. Without a buffer, frames are drawn only during paint events,
 * straight onto the widget. SetValue converts with the limits in force at the call, so Min and Max
 * have to be set before it.
 */
#include "progressbar/XP_ProgressBar.h"

#include "progressbar/Canvas.h"
#include "progressbar/ValueScale.h"

#include <QPainter>
#include <QPalette>

namespace tavrel {

namespace {

// Property names and the defaults used when reading them back (and to leave out values equal to them).
const QString FontName = QStringLiteral("Font");
const QString BrushStyleName = QStringLiteral("BrushStyle");
const QString ColorName = QStringLiteral("Color");
const QString ImageName = QStringLiteral("Image");
const QString MaxName = QStringLiteral("Max");
const QString MinName = QStringLiteral("Min");
const QString OrientationName = QStringLiteral("Orientation");
const QString ScrollingName = QStringLiteral("Scrolling");
const QString ShowTextName = QStringLiteral("ShowText");
const QString ValueName = QStringLiteral("Value");

// Applies to the property bag only; a new control starts from the HS_HORIZONTAL of its member
// initialiser.
constexpr int DefaultBrushStyle = HS_CROSS;
constexpr int DefaultMax = 100;
constexpr int DefaultMin = 0;

// Values and their defaults both pass through here, so the bag compares two variants of the same
// type.
QVariant Long(std::int32_t value) {
    return QVariant(static_cast<int>(value));
}

} // namespace

QFont DefaultBarFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    // A fractional size needs setPointSizeF, as setPointSize takes whole points.
    font.setPointSizeF(8.25);
    return font;
}

XP_ProgressBar::XP_ProgressBar(QWidget* parent) : QWidget(parent) {
    SetFont(DefaultBarFont());
    QPalette backColor = palette();
    backColor.setColor(QPalette::Window, Qt::white);
    setPalette(backColor);
    setAttribute(Qt::WA_OpaquePaintEvent); // every frame covers the whole control
    SetHdc();
    SetHwnd(this);
    MaxValue = DefaultMax;
    MinValue = DefaultMin;
    ValuePercent = 0;
    BarOrientation = ccOrientationHorizontal;
    ScrollStyle = ccScrollingStandard;
    BarColor = ResolveColor(SystemHighlight);
    DrawProgressBar();
}

// A missing surface, or one the painter cannot start on, counts as Ok, so DrawProgressBar still
// requests a repaint when there is no buffer.
Status XP_ProgressBar::ComposeFrame(QPaintDevice* surface) {
    // The cut comes before the surface check, so it happens even when nothing is drawn. Only the
    // upper end is cut; a negative percentage passes on to the renderer unchanged.
    if (ValuePercent > 100)
        ValuePercent = 100;
    QPainter painter;
    if (!surface || !painter.begin(surface))
        return Status::Ok;
    const QSize client = ClientSize();
    return RenderFrame(painter, client.width(), client.height(), Appearance(), FrameState);
}

// With a buffer, FrameState is up to date when this returns; without one, it changes only at the
// next paint event.
Status XP_ProgressBar::DrawProgressBar() {
    // Without a buffer the paint event draws the frame straight onto the control.
    const Status status = ComposeFrame(BufferImage.isNull() ? nullptr : &BufferImage);
    // The finished frame reaches the screen in one copy, in paintEvent; a frame that stopped shows nothing.
    if (status == Status::Ok)
        update();
    return status;
}

// Rendering again, rather than only copying, lets changes from setters that do not redraw, such as
// SetFont and SetBrushStyle, show with the next repaint. The painter of ComposeFrame has ended by
// the time pDraw reads the buffer.
void XP_ProgressBar::paintEvent(QPaintEvent*) {
    // A frame that stopped (a hatch outside 16 bits) is not shown, here as from DrawProgressBar.
    if (ComposeFrame(hdc()) == Status::Ok && !BufferImage.isNull())
        pDraw(this, 0, 0, width(), height(), 0, 0);
}

// Only the buffer is renewed here: Qt follows a resize with a paint event, and that composes the
// frame at the new size.
void XP_ProgressBar::resizeEvent(QResizeEvent*) {
    SetHdc();
}

// Gathers the current properties for one frame; QImage and QFont are implicitly shared, so no
// pixels are copied.
BarAppearance XP_ProgressBar::Appearance() const {
    BarAppearance bar;
    bar.percent = ValuePercent;
    bar.scrollStyle = ScrollStyle;
    bar.orientation = BarOrientation;
    bar.barColor = BarColor;
    bar.hatchStyle = HatchStyle;
    bar.image = BarImage;
    bar.font = BarFont;
    bar.showCaption = ShowCaption;
    return bar;
}

QSize XP_ProgressBar::ClientSize() const {
    // The QPointer turns null when its window is destroyed, and the control's own size is used
    // from then on.
    const QWidget* window = BarWnd ? BarWnd.data() : this;
    return window->size();
}

void XP_ProgressBar::DrawLine(int X, int Y, int Width, int Height, QPaintDevice* cHdc, ColorRef Color) {
    QPainter painter;
    if (cHdc && painter.begin(cHdc))
        Canvas(painter).DrawLine(X, Y, Width, Height, Color);
}

void XP_ProgressBar::DrawGradient(ColorRef& lEndColor, ColorRef& lStartcolor, int X, int Y, int X2, int Y2,
                                  QPaintDevice* hdc, bool bH) {
    QPainter painter;
    if (hdc && painter.begin(hdc)) {
        Canvas(painter).DrawGradient(lEndColor, lStartcolor, X, Y, X2, Y2, bH);
        return;
    }
    // Nothing can be drawn, but the caller still gets both colours back resolved, as on the
    // drawing path.
    lEndColor = ResolveColor(lEndColor);
    lStartcolor = ResolveColor(lStartcolor);
}

void XP_ProgressBar::pDraw(QPaintDevice* hdc, int xSrc, int ySrc, int WidthSrc, int HeightSrc, int xDst,
                           int yDst) const {
    QPainter painter;
    if (BufferImage.isNull() || !hdc || !painter.begin(hdc))
        return;
    // Each dimension falls back on its own: a width of 50 with a height of 0 copies 50 columns
    // over the full buffer height.
    const int width = WidthSrc > 0 ? WidthSrc : BufferImage.width();
    const int height = HeightSrc > 0 ? HeightSrc : BufferImage.height();
    painter.drawImage(QPoint(xDst, yDst), BufferImage, QRect(xSrc, ySrc, width, height));
}

// The hatch is stored unchecked; one outside the 16-bit range shows up later, as Overflow from a
// draw in the custom brush style.
void XP_ProgressBar::SetBrushStyle(std::int32_t Style) {
    HatchStyle = Style;
    emit PropertyChanged(BrushStyleName);
}

Status XP_ProgressBar::SetColor(ColorRef lColor) {
    BarColor = ResolveColor(lColor);
    return DrawProgressBar();
}

void XP_ProgressBar::SetFont(const QFont& fnt) {
    BarFont = fnt;
}

void XP_ProgressBar::SetHwnd(QWidget* chWnd) {
    BarWnd = chWnd;
}

QPaintDevice* XP_ProgressBar::hdc() {
    if (BufferImage.isNull())
        return this;
    return &BufferImage;
}

void XP_ProgressBar::SetHdc() {
    const QSize size = BackBufferSizeFor(BufferImage.size(), this->size());
    // An unchanged size keeps the buffer together with the frame it holds.
    if (size == BufferImage.size())
        return;
    // A buffer that cannot be made leaves none: frames are then drawn straight onto the control.
    BufferImage = QImage(size, QImage::Format_RGB32);
    // QImage leaves new pixels uninitialised, so they are filled before anything can copy them.
    if (!BufferImage.isNull())
        BufferImage.fill(Qt::white);
}

// The signal goes out between the store and the redraw, so a directly connected slot reads the new
// property while the buffer still holds the old frame. The template is private and used only by
// setters in this file, so its definition can stay here.
template <typename T> Status XP_ProgressBar::StoreAndRedraw(T& member, const T& value, const QString& name) {
    member = value;
    emit PropertyChanged(name);
    return DrawProgressBar();
}

Status XP_ProgressBar::SetImage(const QImage& handle) {
    return StoreAndRedraw(BarImage, handle, ImageName);
}

void XP_ProgressBar::SetMin(std::int32_t cMin) {
    MinValue = cMin;
    emit PropertyChanged(MinName);
}

// Changing a limit neither redraws nor rescales: the percentage stays, and Value() follows the new
// range. At 50 percent with Min 0, raising Max from 100 to 200 moves Value() from 50 to 100.
void XP_ProgressBar::SetMax(std::int32_t cMax) {
    MaxValue = cMax;
    emit PropertyChanged(MaxName);
}

Status XP_ProgressBar::SetOrientation(std::int32_t cOrientation) {
    return StoreAndRedraw(BarOrientation, cOrientation, OrientationName);
}

Status XP_ProgressBar::SetScrolling(std::int32_t lScrolling) {
    return StoreAndRedraw(ScrollStyle, lScrolling, ScrollingName);
}

Status XP_ProgressBar::SetShowText(bool bShowText) {
    return StoreAndRedraw(ShowCaption, bShowText, ShowTextName);
}

LongResult XP_ProgressBar::Value() const {
    return ValueFromPercent(ValuePercent, MinValue, MaxValue);
}

Status XP_ProgressBar::SetValue(std::int32_t cValue) {
    const LongResult percent = PercentFromValue(cValue, MinValue, MaxValue);
    if (percent.status != Status::Ok)
        return percent.status;
    // A value above Max is stored first and cut by the draw that follows: with limits 0 and 100,
    // 150 is stored as 150 and becomes 100 in ComposeFrame.
    ValuePercent = percent.value;
    return DrawProgressBar();
}

void XP_ProgressBar::WriteProperties(PropertyBag& bag) const {
    // No default is passed, so the font is written every time.
    bag.WriteProperty(FontName, BarFont);
    bag.WriteProperty(BrushStyleName, Long(HatchStyle), Long(DefaultBrushStyle));
    bag.WriteProperty(ColorName, QVariant(BarColor), QVariant(SystemHighlight));
    bag.WriteProperty(ImageName, BarImage, QImage());
    bag.WriteProperty(MaxName, Long(MaxValue), Long(DefaultMax));
    bag.WriteProperty(MinName, Long(MinValue), Long(DefaultMin));
    bag.WriteProperty(OrientationName, Long(BarOrientation), Long(ccOrientationHorizontal));
    bag.WriteProperty(ScrollingName, Long(ScrollStyle), Long(ccScrollingStandard));
    bag.WriteProperty(ShowTextName, ShowCaption, false);
    // The percentage is written, not Value(): with limits 0 and 200, a value of 50 is saved as 25.
    bag.WriteProperty(ValueName, Long(ValuePercent), Long(0));
}

Status XP_ProgressBar::ReadProperties(const PropertyBag& bag) {
    Status first = Status::Ok;
    // Keeps the first error and lets loading go on, so one failed draw does not stop the remaining
    // properties from being read.
    auto note = [&first](Status status) {
        if (first == Status::Ok)
            first = status;
    };
    // A bag without a font keeps the current one.
    SetFont(bag.ReadProperty(FontName, BarFont).value<QFont>());
    HatchStyle = bag.ReadProperty(BrushStyleName, Long(DefaultBrushStyle)).toInt();
    note(SetColor(bag.ReadProperty(ColorName, QVariant(SystemHighlight)).toUInt()));
    BarImage = bag.ReadProperty(ImageName, QImage()).value<QImage>();
    SetMax(bag.ReadProperty(MaxName, Long(DefaultMax)).toInt());
    SetMin(bag.ReadProperty(MinName, Long(DefaultMin)).toInt());
    note(SetOrientation(bag.ReadProperty(OrientationName, Long(ccOrientationHorizontal)).toInt()));
    note(SetScrolling(bag.ReadProperty(ScrollingName, Long(ccScrollingStandard)).toInt()));
    note(SetShowText(bag.ReadProperty(ShowTextName, false).toBool()));
    // "Value" holds the stored percentage: it is restored as it is, not passed through the Value
    // conversion, so that a bar with a Max other than 100 reads back exactly what it saved.
    ValuePercent = bag.ReadProperty(ValueName, Long(0)).toInt();
    // The setters above already draw while only some properties are loaded; this last frame is the
    // first composed from the complete set, including the restored percentage.
    note(DrawProgressBar());
    return first;
}

} // namespace tavrel
