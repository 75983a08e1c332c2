/*
 * Paints single shapes with Canvas onto small white images and compares chosen pixels afterwards.
 * Expected colours come from literals, from SystemColor or from GradientLineColors, so the sloped
 * gradient cases check where lines land and rely on that function for their colours. The checks
 * share one convention: a line, a filled rectangle and the ends of gradient lines leave out their
 * far edge, while a gradient of n steps has n + 1 lines. Qt Test pairs each data slot with its
 * test through the _data suffix.
 */
#include "FrameImage.h"

#include "progressbar/Canvas.h"

#include <QTest>
#include <limits>

using namespace tavrel;
using namespace tavrel::test;

namespace {

QImage WhiteImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

} // namespace

class PrimitivesTest : public QObject {
    Q_OBJECT

private slots:
    void lineLeavesOutItsEndPoint_data() {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<int>("first"); // first and last pixel along the line's axis
        QTest::addColumn<int>("last");
        QTest::newRow("rightwards") << QPoint(0, 0) << QPoint(10, 0) << 0 << 9;
        // The start pixel belongs to the line and the end pixel does not, whichever way it runs.
        // From 10 to 0 the pixels are therefore 10 down to 1, not 9 down to 0.
        QTest::newRow("leftwards") << QPoint(10, 0) << QPoint(0, 0) << 1 << 10;
        QTest::newRow("downwards") << QPoint(0, 2) << QPoint(0, 7) << 2 << 6;
        QTest::newRow("upwards") << QPoint(0, 7) << QPoint(0, 2) << 3 << 7;
    }
    void lineLeavesOutItsEndPoint() {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(int, first);
        QFETCH(int, last);
        QImage image = WhiteImage(12, 12);
        {
            // The braces destroy the painter, and so finish painting, before the pixels are read.
            // The other tests use the same block.
            QPainter painter(&image);
            Canvas(painter).DrawLine(from.x(), from.y(), to.x(), to.y(), Black);
        }
        const bool horizontal = from.y() == to.y();
        for (int i = 0; i < 12; ++i) {
            const ColorRef pixel = horizontal ? PixelAt(image, i, from.y()) : PixelAt(image, from.x(), i);
            QCOMPARE(pixel, (i >= first && i <= last) ? Black : White);
        }
    }

    void zeroLengthLineDrawsNothing() {
        QImage image = WhiteImage(4, 4);
        {
            QPainter painter(&image);
            // Start and end are the same pixel, and leaving out the end leaves nothing to draw.
            Canvas(painter).DrawLine(2, 2, 2, 2, Black);
        }
        QCOMPARE(image, WhiteImage(4, 4));
    }

    void gradientRowsFromBlackToBlue() {
        QImage image = WhiteImage(12, 8);
        // Named variables are needed here because DrawGradient writes the resolved colours back
        // into its first two arguments.
        ColorRef endColor = Black;
        ColorRef startColor = Blue;
        {
            QPainter painter(&image);
            Canvas(painter).DrawGradient(endColor, startColor, 0, 0, 10, 4, false);
        }
        // Four steps give five rows, with blue at 255 x row / 4: 0, 63.75, 127.5, 191.25 and 255,
        // rounded. Row 0 has the end colour and row 4 the start colour. Column 10 stays white
        // because the lines stop before it.
        const int blues[] = {0, 64, 128, 191, 255};
        for (int row = 0; row < 5; ++row) {
            QCOMPARE(PixelAt(image, 0, row), Rgb(0, 0, blues[row]));
            QCOMPARE(PixelAt(image, 9, row), Rgb(0, 0, blues[row]));
            QCOMPARE(PixelAt(image, 10, row), White);
        }
        QCOMPARE(PixelAt(image, 0, 5), White);
    }

    void gradientDrawsTheLinesOnTheSurface_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("firstColumn"); // first and last column drawn; -1 for none
        QTest::addColumn<int>("lastColumn");
        constexpr int most = std::numeric_limits<int>::max();
        // Lines run from x to x + n inclusive: -5 + 10 = 5, so columns 0 to 5 of the surface are
        // covered.
        QTest::newRow("starting left of the surface") << -5 << 10 << 0 << 5;
        QTest::newRow("more lines than the surface holds") << 2 << most << 2 << 11;
        // The last line lies at -most + most = 0, so a single column is visible, and it carries
        // the start colour.
        QTest::newRow("only the last line on the surface") << -most << most << 0 << 0;
        QTest::newRow("starting right of the surface") << 20 << 5 << -1 << -1;
    }
    void gradientDrawsTheLinesOnTheSurface() {
        QFETCH(int, x);
        QFETCH(int, n);
        QFETCH(int, firstColumn);
        QFETCH(int, lastColumn);
        QImage image = WhiteImage(12, 4);
        ColorRef endColor = Black;
        ColorRef startColor = Blue;
        {
            QPainter painter(&image);
            Canvas(painter).DrawGradient(endColor, startColor, x, 0, n, 3, true);
        }
        for (int column = 0; column < 12; ++column) {
            const bool drawn = column >= firstColumn && column <= lastColumn;
            // The line number is worked out only for drawn columns. With x = -most, column 0 gives
            // exactly most, but column 1 would already overflow int.
            const ColorRef line =
                drawn ? GradientLineColors(Black, Blue, n, column - x, column - x).at(0) : White;
            QCOMPARE(PixelAt(image, column, 2), line);
            QCOMPARE(PixelAt(image, column, 3), White); // the end row is left out
        }
    }

    void linesWithFarEndsStayOnTheSurface() {
        constexpr int most = std::numeric_limits<int>::max();
        QImage image = WhiteImage(12, 12);
        {
            QPainter painter(&image);
            Canvas canvas(painter);
            canvas.DrawLine(-most, 1, most, 1, Black);
            // The end -most - 1 is the smallest int. The distance between the ends of either line
            // does not fit in an int, so the length cannot be computed in that type.
            canvas.DrawLine(3, most, 3, -most - 1, Black);
        }
        for (int i = 0; i < 12; ++i) {
            QCOMPARE(PixelAt(image, i, 1), Black);
            QCOMPARE(PixelAt(image, 3, i), Black);
        }
        QCOMPARE(PixelAt(image, 4, 2), White);
    }

    void gradientResolvesSystemColoursIntoTheCallersVariables() {
        QImage image = WhiteImage(4, 4);
        ColorRef endColor = SystemHighlight;
        ColorRef startColor = SystemColorFlag | 15u;
        {
            QPainter painter(&image);
            Canvas(painter).DrawGradient(endColor, startColor, 0, 0, 4, 2, false);
        }
        QCOMPARE(endColor, SystemColor(13));
        QCOMPARE(startColor, SystemColor(15));
        // Row 0 is painted in the end colour, which shows that the resolved value is used for
        // drawing as well as handed back.
        QCOMPARE(PixelAt(image, 0, 0), SystemColor(13));
    }

    void rectangleConventions() {
        QImage image = WhiteImage(10, 10);
        {
            QPainter painter(&image);
            Canvas canvas(painter);
            canvas.FillRectColor(Rect{1, 1, 4, 3}, SystemHighlight); // resolved
            // Left 6 lies beyond right 5. Had the edges been swapped into order, column 5 would
            // turn black, which the check at (5, 2) rules out.
            canvas.FillRectColor(Rect{6, 1, 5, 3}, Black);           // inverted: nothing
            // The frame lies inside the rectangle: its last column and row are 8, not 9, and it is
            // one pixel thick, so (6, 6) keeps the background.
            canvas.FrameRectColor(Rect{5, 5, 9, 9}, Blue);
        }
        QCOMPARE(PixelAt(image, 3, 2), SystemColor(13));
        QCOMPARE(PixelAt(image, 4, 2), White);
        QCOMPARE(PixelAt(image, 3, 3), White);
        QCOMPARE(PixelAt(image, 5, 2), White);
        QCOMPARE(PixelAt(image, 5, 5), Blue);
        QCOMPARE(PixelAt(image, 8, 8), Blue);
        QCOMPARE(PixelAt(image, 6, 6), White);
        QCOMPARE(PixelAt(image, 9, 9), White);
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after it.
QTEST_MAIN(PrimitivesTest)
#include "PrimitivesTest.moc"
