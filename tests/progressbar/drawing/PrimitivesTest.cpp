#include "FrameImage.h"

#include "progressbar/Canvas.h"

#include <QTest>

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
            Canvas(painter).DrawLine(2, 2, 2, 2, Black);
        }
        QCOMPARE(image, WhiteImage(4, 4));
    }

    void gradientRowsFromBlackToBlue() {
        QImage image = WhiteImage(12, 8);
        ColorRef endColor = Black;
        ColorRef startColor = Blue;
        {
            QPainter painter(&image);
            Canvas(painter).DrawGradient(endColor, startColor, 0, 0, 10, 4, false);
        }
        const int blues[] = {0, 64, 128, 191, 255};
        for (int row = 0; row < 5; ++row) {
            QCOMPARE(PixelAt(image, 0, row), Rgb(0, 0, blues[row]));
            QCOMPARE(PixelAt(image, 9, row), Rgb(0, 0, blues[row]));
            QCOMPARE(PixelAt(image, 10, row), White);
        }
        QCOMPARE(PixelAt(image, 0, 5), White);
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
        QCOMPARE(PixelAt(image, 0, 0), SystemColor(13));
    }

    void rectangleConventions() {
        QImage image = WhiteImage(10, 10);
        {
            QPainter painter(&image);
            Canvas canvas(painter);
            canvas.FillRectColor(Rect{1, 1, 4, 3}, SystemHighlight); // resolved
            canvas.FillRectColor(Rect{6, 1, 5, 3}, Black);           // inverted: nothing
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

QTEST_MAIN(PrimitivesTest)
#include "PrimitivesTest.moc"
