// The print class: lines, boxes, circles, pictures, line width and colours.
#include "printing/printclass/PrinterTarget.h"
#include "printing/printclass/PrintPreviewImpl.h"
#include "printing/printclass/clsPrintPreview.h"

#include "platform/runtime/Rounding.h"

#include <QRectF>

#include <algorithm>

namespace selvane::printing {

namespace {

// The room a rule leaves above and below itself.
constexpr float kLineGap = 0.03F;

} // namespace

void clsPrintPreview::DrawWidth(int NewWidth) {
    NewWidth = std::max(1, NewWidth);
    if (d_->SendToPrinter) {
        d_->printerState.drawWidth = NewWidth;
        return;
    }
    // The preview page has fewer pixels to the inch: its lines are half as wide.
    d_->previewState.drawWidth = std::max(1, static_cast<int>(rt::RoundHalfEven(NewWidth / 2.0)));
}

int clsPrintPreview::DrawWidth() const {
    // Doubling undoes the halving of the setter, so a width read here and set again gives the same
    // stored value. On the preview 6 is stored as 3 and reads 6, while 5 is stored as 2 and reads
    // 4.
    return d_->SendToPrinter ? d_->printerState.drawWidth : 2 * d_->previewState.drawWidth;
}

void clsPrintPreview::pLine(float LeftMargin, float RightMargin, int LineWidth, bool IncludeSpace) {
    if (LeftMargin == -1) {
        LeftMargin = CurrentX();
    }
    if (IncludeSpace) {
        CurrentY(CurrentY() + kLineGap);
    }
    const int savedWidth = DrawWidth();
    if (LineWidth > 0) {
        DrawWidth(LineWidth);
    }
    const float savedX = CurrentX();
    // Any right end not beyond the left one, such as -1, means the edge of the paper.
    if (RightMargin <= LeftMargin) {
        RightMargin = d_->PaperWidth;
    }
    const TargetState& state = d_->State();
    d_->Surface().Line(state, LeftMargin, state.y, RightMargin, state.y);
    CurrentX(savedX);
    if (LineWidth > 0) {
        DrawWidth(savedWidth);
    }
    if (IncludeSpace) {
        CurrentY(CurrentY() + kLineGap);
    }
}

void clsPrintPreview::pDoubleLine(float LeftPos, float RightPos, int LineWidth, bool IncludeSpace) {
    const float savedX = CurrentX();
    const int savedWidth = DrawWidth();
    if (LineWidth > 0) {
        DrawWidth(LineWidth);
    }
    if (RightPos <= LeftPos) {
        RightPos = d_->PaperWidth;
    }
    // A reference, not a copy: state.y must follow the CurrentY calls in the loop, or both rules
    // would fall on the same spot.
    const TargetState& state = d_->State();
    for (int line = 0; line < 2; ++line) {
        CurrentY(CurrentY() + kLineGap);
        d_->Surface().Line(state, LeftPos, state.y, RightPos, state.y);
    }
    CurrentY(CurrentY() + kLineGap);
    CurrentX(savedX);
    if (LineWidth > 0) {
        DrawWidth(savedWidth);
    }
    if (IncludeSpace) {
        CurrentY(CurrentY() + kLineGap);
    }
}

void clsPrintPreview::pVerticalLine(float LeftPos, float TopPos, float BottomPos, int LineWidth) {
    const int savedWidth = DrawWidth();
    const float savedX = CurrentX();
    const float savedY = CurrentY();
    if (LineWidth > 0) {
        DrawWidth(LineWidth);
    }
    // The default bottom is two lines of size 10 above the paper's end, the same formula by which
    // pFooter places itself. The size is set only for this measurement.
    if (BottomPos == -1) {
        const int savedSize = FontSize();
        FontSize(10);
        BottomPos = d_->PaperHeight - 2.0F * GetTextHeight("Sample Text");
        FontSize(savedSize);
    }
    if (LeftPos == -1) {
        LeftPos = CurrentX();
    } else if (LeftPos > d_->PaperWidth) {
        LeftPos = d_->PaperWidth - 0.01F;
    }
    if (TopPos == -1) {
        TopPos = CurrentY();
    }
    d_->Surface().Line(d_->State(), LeftPos, TopPos, LeftPos, BottomPos);
    CurrentX(savedX);
    CurrentY(savedY);
    if (LineWidth > 0) {
        DrawWidth(savedWidth);
    }
}

void clsPrintPreview::pBox(float bLeft, float bTop, float bWidth, float bHeight, Color ColorLine,
                           Color ColorFill, std::int32_t FilledBox) {
    const float savedX = CurrentX();
    const float savedY = CurrentY();
    // The line colour is settled first because a default fill colour takes it over.
    if (ColorLine == kDefaultColor) {
        ColorLine = ForeColor();
    }
    if (ColorFill == kDefaultColor) {
        ColorFill = ColorLine;
    }
    if (bLeft == -1) {
        bLeft = CurrentX();
    }
    if (bTop == -1) {
        bTop = CurrentY();
    }
    if (bWidth == -1) {
        bWidth = d_->PaperWidth;
    }
    if (bHeight == -1) {
        bHeight = GetTextHeight("Sample Text");
    }
    TargetState& state = d_->State();
    const QRectF box(bLeft, bTop, bWidth, bHeight);
    if (FilledBox == 1) {
        state.fillStyle = 1;
        d_->Surface().Rectangle(state, box, ColorLine, ColorFill, 1);
    } else {
        // The fill style applies to this box only and goes back to 1 afterwards; the fill colour
        // stays in the state.
        state.fillColor = ColorFill;
        state.fillStyle = FilledBox;
        d_->Surface().Rectangle(state, box, ColorLine, ColorFill, FilledBox);
        state.fillStyle = 1;
    }
    CurrentX(savedX);
    CurrentY(savedY);
}

// bLeft and bTop are the centre, and -1 has no special meaning for them. The current position ends
// at the centre instead of being set back as in pBox.
void clsPrintPreview::pCircle(float bLeft, float bTop, float bRadius, Color ColorLine, Color ColorFill,
                              std::int32_t FilledCircle, float AspectRatio) {
    if (ColorLine == kDefaultColor) {
        ColorLine = ForeColor();
    }
    if (ColorFill == kDefaultColor) {
        ColorFill = ColorLine;
    }
    TargetState& state = d_->State();
    if (FilledCircle != 1) {
        state.fillStyle = FilledCircle;
        state.fillColor = ColorFill;
    }
    // The radius is the longer half-axis; the aspect ratio is height over width.
    double rx = bRadius;
    // With radius 1, an aspect ratio of 2 gives half-axes of 0.5 across and 1 down, and a ratio of
    // 0.5 gives 1 across and 0.5 down.
    double ry = bRadius;
    if (AspectRatio > 1.0F) {
        rx = bRadius / AspectRatio;
    } else {
        ry = bRadius * AspectRatio;
    }
    d_->Surface().Ellipse(state, QRectF(bLeft - rx, bTop - ry, 2.0 * rx, 2.0 * ry), ColorLine, ColorFill,
                          state.fillStyle);
    state.fillStyle = 1;
    CurrentX(bLeft);
    CurrentY(bTop);
}

// A single missing side takes the length of the other, and with both missing the picture is fitted
// to the paper. A margin of -1 means 0 or a centred place, never the current position, which this
// method neither reads nor moves.
void clsPrintPreview::pPrintPicture(const std::filesystem::path& NewPic, float LeftMargin, float TopMargin,
                                    float pWidth, float pHeight, bool ScaleToFit, bool MaintainRatio) {
    if (pWidth == 0) {
        pWidth = pHeight;
    }
    if (pHeight == 0) {
        pHeight = pWidth;
    }
    if (pWidth == 0 && pHeight == 0) {
        ScaleToFit = true;
    }
    const QImage picture = d_->printer.Pictures().Picture(NewPic);
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0) {
        return; // nothing to draw, and no ratio to keep
    }
    const double q = static_cast<double>(picture.height()) / picture.width();
    double w = ScaleToFit ? d_->PaperWidth : pWidth;
    double h = ScaleToFit ? d_->PaperHeight : pHeight;
    // Also keeps the division by w below from meeting a zero.
    if (w <= 0.0 || h <= 0.0) {
        return;
    }
    double x = LeftMargin == -1 ? 0.0 : LeftMargin;
    double y = TopMargin == -1 ? 0.0 : TopMargin;
    // The box is taller than the picture's shape, so the width stays and the height shrinks. A
    // picture of 400 by 200 has q = 0.5; in a box of 4 by 4 it becomes 4 by 2, and on paper 11
    // high it starts at 4.5 when no top margin is given.
    if (MaintainRatio && h / w > q) {
        h = w * q;
        if (TopMargin == -1) {
            y = (d_->PaperHeight - h) / 2.0;
        }
    } else if (MaintainRatio) {
        // Here the height limits: the same picture in a box 4 wide and 1 high becomes 2 wide.
        w = h / q;
        if (LeftMargin == -1) {
            x = (d_->PaperWidth - w) / 2.0;
        }
    } else if (TopMargin == -1) {
        y = (d_->PaperHeight - h) / 2.0;
    }
    d_->Surface().Picture(picture, QRectF(x, y, w, h));
}

void clsPrintPreview::ForeColor(Color NewColor) {
    d_->State().fore = NewColor;
}

Color clsPrintPreview::ForeColor() const {
    return d_->State().fore;
}

// kDefaultColor stands for no background: white is stored and the transparent flag is set.
void clsPrintPreview::BackColor(Color NewColor) {
    TargetState& state = d_->State();
    if (!d_->SendToPrinter) {
        state.transparent = NewColor == kDefaultColor;
        state.textBack = NewColor == kDefaultColor ? kWhite : NewColor;
        return;
    }
    if (NewColor == kDefaultColor) {
        // Has to come before the flag is set, since the reset passes through this method with
        // white and clears the flag.
        ResetPrinterBackground();
        state.textBack = kWhite;
        state.transparent = true;
        return;
    }
    state.transparent = false;
    state.textBack = NewColor;
}

Color clsPrintPreview::BackColor() const {
    // On the preview: the colour of the page.
    return d_->SendToPrinter ? d_->printerState.textBack : kWhite;
}

// On the preview only the flag changes. On the printer, turning transparency on also replaces the
// stored background by white.
void clsPrintPreview::FontTransparent(bool vNewValue) {
    if (!d_->SendToPrinter) {
        d_->previewState.transparent = vNewValue;
        return;
    }
    if (vNewValue) {
        ResetPrinterBackground();
        BackColor(kDefaultColor);
        return;
    }
    d_->printerState.transparent = false;
}

bool clsPrintPreview::FontTransparent() const {
    return d_->State().transparent;
}

void clsPrintPreview::ResetPrinterBackground() {
    const float savedX = CurrentX();
    const float savedY = CurrentY();
    // Must be a colour other than kDefaultColor, for which BackColor would call this method again
    // without end.
    BackColor(kWhite);
    // The empty line draws nothing but moves the position, hence the saving and setting back
    // around it.
    pQuarterSpace();
    CurrentX(savedX);
    CurrentY(savedY);
}

} // namespace selvane::printing
