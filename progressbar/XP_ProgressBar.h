#pragma once

#include "progressbar/ColorRef.h"
#include "progressbar/Enumerations.h"
#include "progressbar/FrameRenderer.h"
#include "progressbar/PropertyBag.h"
#include "progressbar/Status.h"
#include "progressbar/TavrelExport.h"

#include <QFont>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <cstdint>

namespace tavrel {

/// The progress bar control: a bar in ten drawing styles (cScrolling) that draws each change as one complete
/// frame composed in a back buffer and shown in one copy. Value runs from Min to Max (0 and 100 unless set);
/// the control stores and draws the percentage of it. No setter checks its value; members that can meet a
/// run-time error return it as their Status.
class TAVREL_EXPORT XP_ProgressBar : public QWidget {
    Q_OBJECT

public:
    explicit XP_ProgressBar(QWidget* parent = nullptr);

    // --- Methods ---

    /// Draws one complete frame into the back buffer and shows it.
    Status DrawProgressBar();

    /// A 1-pixel line in Color from (X, Y) to (Width, Height), that point excluded, on the device cHdc.
    void DrawLine(int X, int Y, int Width, int Height, QPaintDevice* cHdc, ColorRef Color);

    /// A linear gradient of lines on hdc (see Canvas::DrawGradient); both colours come back resolved.
    void DrawGradient(ColorRef& lEndColor, ColorRef& lStartcolor, int X, int Y, int X2, int Y2,
                      QPaintDevice* hdc, bool bH = false);

    /// Copies a WidthSrc x HeightSrc block of the back buffer from (xSrc, ySrc) to (xDst, yDst) of hdc; a
    /// width or height not above 0 stands for the buffer's.
    void pDraw(QPaintDevice* hdc, int xSrc = 0, int ySrc = 0, int WidthSrc = 0, int HeightSrc = 0,
               int xDst = 0, int yDst = 0) const;

    // --- Properties ---

    /// The hatch of the custom brush style; shows from the next frame.
    void SetBrushStyle(std::int32_t Style);

    /// The bar colour as RGB: a system colour is resolved when it is set.
    ColorRef Color() const { return BarColor; }
    Status SetColor(ColorRef lColor);

    /// The caption font; shows from the next frame.
    QFont Font() const { return BarFont; }
    void SetFont(const QFont& fnt);

    /// The window whose client rectangle sizes each frame: the control itself unless set.
    QWidget* hwnd() const { return BarWnd; }
    void SetHwnd(QWidget* chWnd);

    /// The surface frames are drawn on: the back buffer, or the control itself while it has none.
    QPaintDevice* hdc();
    /// Re-establishes the back buffer at the control's current size and makes it the drawing surface.
    void SetHdc();

    /// The tile of the picture style; a null image when there is none.
    QImage Image() const { return BarImage; }
    Status SetImage(const QImage& handle);

    std::int32_t Min() const { return MinValue; }
    void SetMin(std::int32_t cMin);
    std::int32_t Max() const { return MaxValue; }
    void SetMax(std::int32_t cMax);

    std::int32_t Orientation() const { return BarOrientation; }
    Status SetOrientation(std::int32_t cOrientation);

    std::int32_t Scrolling() const { return ScrollStyle; }
    Status SetScrolling(std::int32_t lScrolling);

    bool ShowText() const { return ShowCaption; }
    Status SetShowText(bool bShowText);

    /// The value the stored percentage stands for.
    LongResult Value() const;
    /// Stores the percentage of cValue and redraws; DivisionByZero when Max equals Min, Overflow when the
    /// hundredfold leaves the 32-bit range (the stored percentage then keeps its value).
    Status SetValue(std::int32_t cValue);

    // --- Persistence ---

    void WriteProperties(PropertyBag& bag) const;
    /// Reads every property (the defaults for names not in the bag) and returns the first error met.
    Status ReadProperties(const PropertyBag& bag);

    // --- State of the last frame ---

    std::int32_t StoredPercent() const { return ValuePercent; }
    const FrameGeometry& LastFrame() const { return FrameState; }
    QSize BackBufferSize() const { return BufferImage.size(); }

signals:
    /// A persisted property was set: the host's saved state is out of date.
    void PropertyChanged(const QString& propertyName);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    /// Cuts the stored percentage to 100 and draws a frame onto `surface` (none: only the cut).
    Status ComposeFrame(QPaintDevice* surface);
    /// Stores a persisted property that shows at once: tells the host, then redraws.
    template <typename T> Status StoreAndRedraw(T& member, const T& value, const QString& name);
    BarAppearance Appearance() const;
    QSize ClientSize() const;

    ColorRef BarColor = 0;
    QPointer<QWidget> BarWnd;
    std::int32_t MaxValue = 100;
    std::int32_t MinValue = 0;
    std::int32_t ValuePercent = 0;
    bool ShowCaption = false;
    std::int32_t ScrollStyle = ccScrollingStandard;
    std::int32_t BarOrientation = ccOrientationHorizontal;
    std::int32_t HatchStyle = HS_HORIZONTAL;
    QImage BarImage;
    QFont BarFont;
    QImage BufferImage; ///< the back buffer; null when there is none
    FrameGeometry FrameState;
};

/// The font of a new control.
TAVREL_EXPORT QFont DefaultBarFont();

} // namespace tavrel
