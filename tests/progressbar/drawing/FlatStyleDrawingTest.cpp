/*
 * Checks styles 3 to 9, mostly one pixel at a time: a table row names the style, the percentage
 * and a position, and the slot draws a frame and compares the colour found there. Shaded colours
 * are not written as literals but worked out with the library's own colour functions, and the 3-D
 * border colours are read from the system palette. Further slots cover the hatch and picture
 * fills, a hatch number that stops the frame, and controls too small for their borders, where
 * RenderFrame must still return Ok.
 */
#include "FrameImage.h"

#include "progressbar/BarGeometry.h"
#include "progressbar/Enumerations.h"

#include <QTest>

using namespace tavrel;
using namespace tavrel::test;

namespace {

constexpr int Width = 313;
constexpr int Height = 30;
constexpr int Row = 15;

// System colours of the 3-D borders, as the palette gives them.
ColorRef Shadow() {
    // A function and not a constant, like the three below: a constant would be read before
    // QTEST_MAIN has created the application that holds the palette.
    return SystemColor(16);
}
ColorRef Highlight() {
    return SystemColor(20);
}
ColorRef DarkShadow() {
    return SystemColor(21);
}
ColorRef Light3D() {
    return SystemColor(22);
}

// Colour of line i of a gradient, for the shaded styles.
ColorRef GradientLine(ColorRef endColor, ColorRef startColor, int n, int i) {
    // i counts from the gradient's first line, so callers pass the pixel row less the row where
    // the gradient starts.
    return GradientLineColors(endColor, startColor, n)[static_cast<std::size_t>(i)];
}

void AddPixel(const char* name, int style, int percent, int height, int x, int y, ColorRef expected) {
    // Values go into the row by position, so their order and types must match the addColumn calls
    // in pixels_data.
    QTest::newRow(name) << style << percent << height << x << y << expected;
}

} // namespace

class FlatStyleDrawingTest : public QObject {
    Q_OBJECT

private slots:
    void pixels_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<ColorRef>("expected");
        const int h = Height;
        const ColorRef jTrack = GradientLine(Blue, LightenColor(Blue, 100), h - 5, Row - 2);
        const ColorRef jFill = GradientLine(LightenColor(Blue, 250), Blue, h - 6, Row - 3);
        const ColorRef mediaEnd = LightenColor(ResolveColor(BlendColor(Blue, Black, 100)), 10);
        const ColorRef metalLower = GradientLine(BlendColor(Blue, Black, 190), Blue, 7, 5);
        const ColorRef metalUpper = GradientLine(LightenColor(Blue, 150), BlendColor(Blue, Black, 180), 7, 2);

        AddPixel("OfficeXP 0: border", 3, 0, h, 0, Row, LightenColor(Blue, 100));
        AddPixel("OfficeXP 0: first inner column white", 3, 0, h, 1, Row, White);
        AddPixel("OfficeXP 0: last inner column white", 3, 0, h, Width - 2, Row, White);
        AddPixel("OfficeXP 100: first column filled", 3, 100, h, 1, Row, LightenColor(Blue, 180));
        // At 100 the fill runs over column 312, where the right border would be, but row 0 of that
        // column keeps the border colour.
        AddPixel("OfficeXP 100: fill covers the right border", 3, 100, h, Width - 1, Row,
                 LightenColor(Blue, 180));
        AddPixel("OfficeXP 100: top border stays", 3, 100, h, Width - 1, 0, LightenColor(Blue, 100));

        AddPixel("Pastel 0: single column", 4, 0, h, 2, Row, LightenColor(Blue, 140));
        AddPixel("Pastel 0: next column white", 4, 0, h, 3, Row, White);
        AddPixel("Pastel 100: first column", 4, 100, h, 2, Row, LightenColor(Blue, 140));
        // The fill shades sideways, from a lightening of 140 at column 2 to 200 at column 311.
        AddPixel("Pastel 100: last column", 4, 100, h, Width - 2, Row, LightenColor(Blue, 200));
        AddPixel("Pastel: etched outer left", 4, 100, h, 0, Row, Shadow());
        AddPixel("Pastel: etched inner left", 4, 0, h, 1, Row, Highlight());
        AddPixel("Pastel: etched outer right", 4, 100, h, Width - 1, Row, Highlight());
        AddPixel("Pastel: etched inner bottom", 4, 0, h, 100, h - 2, Shadow());

        AddPixel("JavT 0: track", 5, 0, h, 4, Row, jTrack);
        AddPixel("JavT 0: end line at column 0", 5, 0, h, 0, Row, LightenColor(Blue, 25));
        AddPixel("JavT 100: fill starts at 3", 5, 100, h, 3, Row, jFill);
        AddPixel("JavT 100: track column 2", 5, 100, h, 2, Row, jTrack);
        // Towards the right edge each column differs: fill up to 309, end line at 310, white at
        // 311, border at 312.
        AddPixel("JavT 100: fill ends at 309", 5, 100, h, 309, Row, jFill);
        AddPixel("JavT 100: end line at 310", 5, 100, h, 310, Row, LightenColor(Blue, 25));
        AddPixel("JavT 100: column W - 2 white", 5, 100, h, Width - 2, Row, White);
        AddPixel("JavT 100: border", 5, 100, h, Width - 1, Row, LightenColor(Blue, 10));
        AddPixel("JavT: row 1 white", 5, 100, h, 100, 1, White);

        AddPixel("MediaPlayer 0: column 2 black", 6, 0, h, 2, Row, Black);
        AddPixel("MediaPlayer 0: cleared to black", 6, 0, h, 150, Row, Black);
        AddPixel("MediaPlayer: border", 6, 0, h, 0, Row, ColorRef{0xC80000});
        AddPixel("MediaPlayer 100: first column black", 6, 100, h, 2, Row, Black);
        // The shading reaches its end colour in the last fill column, 313 - 3 = 310, and one black
        // column separates it from the border.
        AddPixel("MediaPlayer 100: fill ends at W - 3", 6, 100, h, Width - 3, Row, mediaEnd);
        AddPixel("MediaPlayer 100: then black", 6, 100, h, Width - 2, Row, Black);
        AddPixel("MediaPlayer 100: border right", 6, 100, h, Width - 1, Row, ColorRef{0xC80000});

        AddPixel("Metallic 0: lower track silver", 9, 0, 17, 3, 12, ColorRef{0xC0C0C0});
        AddPixel("Metallic 100: upper fill", 9, 100, 17, 3, 4, metalUpper);
        AddPixel("Metallic 100: lower fill starts", 9, 100, 17, 3, 12, metalLower);
        // The next three columns are silver track, white and the trough's light line, so a fill
        // one column too long would be noticed.
        AddPixel("Metallic 100: lower fill ends at 308", 9, 100, 17, 308, 12, metalLower);
        AddPixel("Metallic 100: track after the fill", 9, 100, 17, 309, 12, ColorRef{0xC0C0C0});
        AddPixel("Metallic 100: column W - 3 white", 9, 100, 17, 310, 12, White);
        AddPixel("Metallic 100: trough line", 9, 100, 17, 311, 12, ColorRef{0xEFEFEF});
        AddPixel("Metallic: white top of the track", 9, 0, 17, 100, 3, GradientLine(White, 0xC0C0C0, 7, 1));
    }
    void pixels() {
        QFETCH(int, style);
        QFETCH(int, percent);
        QFETCH(int, height);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(ColorRef, expected);
        QCOMPARE(PixelAt(DrawFrame(Width, height, Bar(style, percent)), x, y), expected);
    }

    void customBrushHatchesTheFill_data() {
        QTest::addColumn<int>("hatch");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("onLine");
        // Shares column 309 with the row for the space between lines, so only the step from row 11
        // to row 12 makes the difference.
        QTest::newRow("cross: horizontal line") << 4 << 309 << 11 << true;
        QTest::newRow("cross: vertical line") << 4 << 3 << 12 << true;
        QTest::newRow("cross: between lines") << 4 << 309 << 12 << false;
        QTest::newRow("horizontal: line row") << 0 << 100 << 11 << true;
        // The same pixel, (99, 12), is on a line with hatch 1 in the next row, so the hatch number
        // alone decides here.
        QTest::newRow("horizontal: no vertical line") << 0 << 99 << 12 << false;
        QTest::newRow("vertical: line column") << 1 << 99 << 12 << true;
        QTest::newRow("forward diagonal") << 2 << 100 << 12 << true;
        QTest::newRow("forward diagonal off") << 2 << 101 << 12 << false;
        QTest::newRow("backward diagonal") << 3 << 99 << 12 << true;
        QTest::newRow("diagonal cross") << 5 << 100 << 12 << true;
        QTest::newRow("solid") << 6 << 101 << 12 << true;
    }
    void customBrushHatchesTheFill() {
        QFETCH(int, hatch);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(bool, onLine);
        BarAppearance bar = Bar(7, 100);
        bar.hatchStyle = hatch;
        const QImage image = DrawFrame(Width, Height, bar);
        // Between the lines the fill shows a lightened bar colour and not white, so it paints its
        // background as well as the hatch.
        QCOMPARE(PixelAt(image, x, y), onLine ? Blue : LightenColor(Blue, 140));
        QCOMPARE(PixelAt(image, 310, y), White); // the fill ends at 309
    }

    void customBrushEdgeAndEmptyFill() {
        BarAppearance bar = Bar(7, 0);
        bar.hatchStyle = 4;
        const QImage image = DrawFrame(Width, Height, bar);
        // Light then dark is repeated on the right side, not mirrored: columns 311 and 312 have
        // the same order as 0 and 1.
        QCOMPARE(PixelAt(image, 0, Row), Light3D());
        QCOMPARE(PixelAt(image, 1, Row), DarkShadow());
        QCOMPARE(PixelAt(image, Width - 2, Row), Light3D());
        QCOMPARE(PixelAt(image, Width - 1, Row), DarkShadow());
        QCOMPARE(PixelAt(image, 2, Row), White);
        // Row 11 carries a line of this hatch when the bar is full, so a fill left over at 0 would
        // show here.
        QCOMPARE(PixelAt(image, 5, 11), White);
    }

    void customBrushHatchOutside16BitsStopsTheFrame() {
        BarAppearance bar = Bar(7, 100);
        // 40000 is above 32767, the signed 16-bit limit. The caption is switched on because it
        // comes after the fill: its empty rectangle shows that drawing stopped before it.
        bar.hatchStyle = 40000;
        bar.showCaption = true;
        QImage image(Width, Height, QImage::Format_RGB32);
        QPainter painter(&image);
        FrameGeometry geometry;
        QCOMPARE(RenderFrame(painter, Width, Height, bar, geometry), Status::Overflow);
        QCOMPARE(geometry.CaptionRect, Rect{}); // no caption drawn
        // What was painted before the stop stays in the image: the background is already white,
        // but no hatch lies on it.
        QCOMPARE(PixelAt(image, 100, 11), White);
    }

    void pictureTilesTheFill_data() {
        QTest::addColumn<int>("percent");
        QTest::addColumn<bool>("withImage");
        QTest::addColumn<int>("x");
        QTest::addColumn<ColorRef>("expected");
        const ColorRef green = Rgb(0, 128, 0);
        QTest::newRow("100: first column") << 100 << true << 2 << green;
        QTest::newRow("100: up to the inner side of the edge") << 100 << true << Width - 2 << green;
        QTest::newRow("100: sunken edge right") << 100 << true << Width - 1 << Highlight();
        QTest::newRow("100: sunken edge left") << 100 << true << 0 << Shadow();
        // The fill takes 155 columns from column 2, so the last one is 2 + 155 - 1 = 156.
        QTest::newRow("50: width is the extent itself") << 50 << true << 156 << green; // extent 155
        QTest::newRow("50: then white") << 50 << true << 157 << White;
        QTest::newRow("0: nothing") << 0 << true << 2 << White;
        QTest::newRow("no picture: edge only") << 100 << false << 2 << White;
    }
    void pictureTilesTheFill() {
        QFETCH(int, percent);
        QFETCH(bool, withImage);
        QFETCH(int, x);
        QFETCH(ColorRef, expected);
        BarAppearance bar = Bar(8, percent);
        if (withImage) {
            bar.image = QImage(4, 4, QImage::Format_RGB32);
            bar.image.fill(QColor(0, 128, 0));
        }
        QCOMPARE(PixelAt(DrawFrame(Width, Height, bar), x, Row), expected);
    }

    void pictureTilesFromTheOrigin() {
        BarAppearance bar = Bar(8, 100);
        bar.image = QImage(4, 1, QImage::Format_RGB32);
        bar.image.fill(Qt::black);
        // If the tiles began at the left side of the fill, red would fall on columns 2 and 6, and
        // column 4 would be black.
        bar.image.setPixelColor(0, 0, Qt::red); // red at every column that is a multiple of 4
        const QImage image = DrawFrame(Width, Height, bar);
        QCOMPARE(PixelAt(image, 4, Row), Rgb(255, 0, 0));
        QCOMPARE(PixelAt(image, 5, Row), Black);
        QCOMPARE(PixelAt(image, 2, Row), Black);
    }

    void tinyAndOddControlsDraw_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1 x 1") << QSize(1, 1);
        QTest::newRow("narrow") << QSize(2, 40);
        QTest::newRow("flat") << QSize(40, 2);
        QTest::newRow("5 x 5") << QSize(5, 5);
        QTest::newRow("15 x 15") << QSize(15, 15);
    }
    void tinyAndOddControlsDraw() {
        // Every style, orientation and value on controls smaller than their borders: nothing may fail.
        QFETCH(QSize, size);
        // -1 and 10 lie just outside the style numbers 0 to 9. Each size is drawn 12 * 2 * 7 = 168
        // times.
        for (int style = -1; style <= 10; ++style)
            for (int orientation : {0, 1})
                for (int percent : {-1000, -1, 0, 1, 50, 99, 100}) {
                    BarAppearance bar = Bar(style, percent, Blue, orientation);
                    bar.showCaption = true;
                    // The hatch and the picture are set for all styles, so that 7 and 8 have
                    // something to fill with.
                    bar.hatchStyle = HS_CROSS;
                    bar.image = QImage(3, 3, QImage::Format_RGB32);
                    bar.image.fill(Qt::red);
                    QImage image(size, QImage::Format_RGB32);
                    // Declared after the image so that it is destroyed first; a QPainter must not
                    // outlive the image it paints on.
                    QPainter painter(&image);
                    FrameGeometry geometry;
                    QCOMPARE(RenderFrame(painter, size.width(), size.height(), bar, geometry), Status::Ok);
                }
    }
};

QTEST_MAIN(FlatStyleDrawingTest)
#include "FlatStyleDrawingTest.moc"
