/*
 * Draws single frames, mainly in the Standard, Smooth and Search styles, and compares chosen
 * pixels with the expected colours. The slots share only the constants; each one draws its own
 * images from appearances made by Bar(). Horizontal pixel checks use a 313 x 30 frame and read
 * mostly the middle row, vertical ones a 30 x 100 frame and mostly column 15. The last slot
 * compares whole frames of appearances that must look the same.
 */
#include "FrameImage.h"

#include "progressbar/BarGeometry.h"

#include <QTest>

// Whole appearances are passed as test columns, and QVariant has to know the type for that.
Q_DECLARE_METATYPE(tavrel::BarAppearance)

using namespace tavrel;
using namespace tavrel::test;

namespace {

constexpr int Width = 313;
constexpr int Height = 30; // tall enough for a row of solid body colour between the sheens
constexpr int MiddleRow = 15;
constexpr ColorRef TroughInner = 0xBEBEBE;
constexpr ColorRef TroughLight = 0xEFEFEF;
constexpr ColorRef TroughOuter = 0x686868;

} // namespace

class BlockStyleDrawingTest : public QObject {
    Q_OBJECT

private slots:
    void horizontalBodyEnds_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("firstColumn");
        QTest::addColumn<int>("lastColumn");
        QTest::addColumn<ColorRef>("afterLast"); // the pixel right of the body on the middle row
        // Smooth at 0 covers columns 4 to 11. Standard shows the same stub less the gap in columns
        // 10 and 11, which leaves 4 to 9.
        QTest::newRow("Standard at 0 shows one block") << 0 << 0 << 4 << 9 << White;
        QTest::newRow("Standard at 50 ends before a gap") << 0 << 50 << 4 << 153 << White;
        // Column 311 = 313 - 2 is the trough's light line, so a full body touches the frame on the
        // right, while column 3 stays white on the left.
        QTest::newRow("Standard at 100 ends beside the trough") << 0 << 100 << 4 << 310 << TroughLight;
        QTest::newRow("Smooth at 0 shows a stub") << 1 << 0 << 4 << 11 << White;
        QTest::newRow("Smooth at 50") << 1 << 50 << 4 << 160 << White;
        QTest::newRow("Smooth at 100 ends beside the trough") << 1 << 100 << 4 << 310 << TroughLight;
        QTest::newRow("Style 12 draws like Smooth") << 12 << 50 << 4 << 160 << White;
    }
    void horizontalBodyEnds() {
        QFETCH(int, style);
        QFETCH(int, percent);
        QFETCH(int, firstColumn);
        QFETCH(int, lastColumn);
        QFETCH(ColorRef, afterLast);
        const QImage image = DrawFrame(Width, Height, Bar(style, percent));
        // Reading both sides of each end pins it to the pixel: a body one column too long or too
        // short fails.
        QCOMPARE(PixelAt(image, firstColumn - 1, MiddleRow), White);
        QCOMPARE(PixelAt(image, firstColumn, MiddleRow), Blue);
        QCOMPARE(PixelAt(image, lastColumn, MiddleRow), Blue);
        QCOMPARE(PixelAt(image, lastColumn + 1, MiddleRow), afterLast);
    }

    void standardGapsAreWhiteOverTheFullBody() {
        const QImage image = DrawFrame(Width, Height, Bar(0, 100));
        for (int row = 3; row < Height - 3; ++row) { // body rows; row H - 3 stays white
            // Only tested as not white, because the sheen gives the rows of a block different
            // shades.
            QCOMPARE(PixelAt(image, 9, row) == White, false);
            QCOMPARE(PixelAt(image, 10, row), White);
            QCOMPARE(PixelAt(image, 11, row), White);
            QCOMPARE(PixelAt(image, 12, row) == White, false);
        }
    }

    void bodySheenShadesFromLightToBarColour() {
        const QImage image = DrawFrame(Width, Height, Bar(1, 100));
        // The sheen fades inwards from both long edges: rows 3 and 26 are lightened by 150, rows 8
        // and 20 already have the plain bar colour.
        QCOMPARE(PixelAt(image, 100, 3), LightenColor(Blue, 150));
        QCOMPARE(PixelAt(image, 100, 8), Blue);
        QCOMPARE(PixelAt(image, 100, Height - 10), Blue);
        QCOMPARE(PixelAt(image, 100, Height - 4), LightenColor(Blue, 150));
        QCOMPARE(PixelAt(image, 100, Height - 3), White);
    }

    void troughFrameAndCorners_data() {
        QTest::addColumn<int>("style");
        QTest::newRow("Standard") << 0;
        QTest::newRow("Smooth") << 1;
        QTest::newRow("Search") << 2;
        QTest::newRow("Metallic") << 9;
    }
    void troughFrameAndCorners() {
        QFETCH(int, style);
        const int w = Width;
        const int h = Height;
        FrameGeometry geometry;
        const QImage image = DrawFrame(w, h, Bar(style, 50), &geometry);
        // Top and left have three lines, outer, inner and light. Right and bottom have two, with
        // the light line directly inside the outer one. Column 100 and the middle row keep these
        // checks clear of the corners.
        QCOMPARE(PixelAt(image, 100, 0), TroughOuter);
        QCOMPARE(PixelAt(image, 100, h - 1), TroughOuter);
        QCOMPARE(PixelAt(image, 0, MiddleRow), TroughOuter);
        QCOMPARE(PixelAt(image, w - 1, MiddleRow), TroughOuter);
        QCOMPARE(PixelAt(image, 100, 1), TroughInner);
        QCOMPARE(PixelAt(image, 1, MiddleRow), TroughInner);
        QCOMPARE(PixelAt(image, 100, 2), TroughLight);
        QCOMPARE(PixelAt(image, 2, MiddleRow), TroughLight);
        QCOMPARE(PixelAt(image, w - 2, MiddleRow), TroughLight);
        QCOMPARE(PixelAt(image, 100, h - 2), TroughLight);
        // The corners are not mirror images of each other.
        QCOMPARE(PixelAt(image, 0, 0), White);
        QCOMPARE(PixelAt(image, 1, 1), ColorRef{0x777777});
        QCOMPARE(PixelAt(image, w - 2, 1), TroughOuter);
        QCOMPARE(PixelAt(image, 0, 1), ColorRef{0xA6ABAC});
        QCOMPARE(PixelAt(image, 1, 0), ColorRef{0xA7ABAC});
        QCOMPARE(PixelAt(image, w - 1, h - 1), White);
        QCOMPARE(PixelAt(image, w - 2, h - 2), ColorRef{0x777777});
        QCOMPARE(PixelAt(image, w - 3, h - 1), ColorRef{0x7D7E7F});
        QCOMPARE(PixelAt(image, 0, h - 3), ColorRef{0x7D7E7F});
        QCOMPARE(geometry.BarRect, (Rect{0, 0, w, h})); // moved back after drawing
    }

    void searchBlocksFollowTheValue() {
        // Fill edge 161 at 50 %, lag 22.5: the group starts at 138.5, rounded to 138.
        const QImage image = DrawFrame(Width, Height, Bar(2, 50));
        // Blocks are 10 columns wide and start 12 apart, so the third begins at 138 + 24 = 162,
        // already past the fill edge.
        const int lefts[] = {138, 150, 162};
        for (int i = 0; i < 3; ++i) {
            const int left = lefts[i];
            QCOMPARE(PixelAt(image, left - 1, MiddleRow), White);
            // The lightening falls by 20 across a block and by 40 from one block to the next: 220
            // to 200, 180 to 160, 140 to 120.
            QCOMPARE(PixelAt(image, left, MiddleRow), LightenColor(Blue, 220 - 40 * i));
            QCOMPARE(PixelAt(image, left + 9, MiddleRow), LightenColor(Blue, 200 - 40 * i));
            QCOMPARE(PixelAt(image, left + 10, MiddleRow), White);
            QCOMPARE(PixelAt(image, left, 3), LightenColor(Blue, 220 - 40 * i));
            // The blocks also cover row 27, which the Smooth body leaves white.
            QCOMPARE(PixelAt(image, left, Height - 3), LightenColor(Blue, 220 - 40 * i));
        }
    }

    void verticalFillsFromTheBottom_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("fillTop");
        QTest::newRow("Smooth") << 1 << 1 << 50;
        // Two rows lower than Smooth at the same value, which is the height of one gap.
        QTest::newRow("Standard") << 0 << 1 << 52;
        QTest::newRow("Any orientation but 0") << 1 << 5 << 50;
    }
    void verticalFillsFromTheBottom() {
        QFETCH(int, style);
        QFETCH(int, orientation);
        QFETCH(int, fillTop);
        const QImage image = DrawFrame(30, 100, Bar(style, 50, Blue, orientation));
        QCOMPARE(PixelAt(image, 15, fillTop - 1), White);
        QCOMPARE(PixelAt(image, 15, fillTop), Blue);
        // Columns 9 and 21 are the outermost ones with the plain colour, between the two sheens.
        QCOMPARE(PixelAt(image, 9, fillTop), Blue);
        QCOMPARE(PixelAt(image, 21, fillTop), Blue);
        QCOMPARE(PixelAt(image, 4, fillTop), LightenColor(Blue, 150));  // sheen columns 4 to 8
        QCOMPARE(PixelAt(image, 26, fillTop), LightenColor(Blue, 150)); // and 22 to 26
        QCOMPARE(PixelAt(image, 3, fillTop), White);
        QCOMPARE(PixelAt(image, 15, 97), Blue);
    }

    void verticalStandardCutsGapsFromTheBottom() {
        const QImage image = DrawFrame(30, 100, Bar(0, 50, Blue, 1));
        // The body ends at row 97, so the lowest block takes rows 92 to 97: six rows, like the six
        // columns 4 to 9 of the first horizontal block.
        QCOMPARE(PixelAt(image, 15, 89), Blue);
        QCOMPARE(PixelAt(image, 15, 90), White);
        QCOMPARE(PixelAt(image, 15, 91), White);
        QCOMPARE(PixelAt(image, 15, 92), Blue);
    }

    void verticalAtZeroDrawsNoBody() {
        const QImage image = DrawFrame(30, 100, Bar(0, 0, Blue, 1));
        // A horizontal bar still shows a stub at 0; a vertical one shows nothing.
        for (int row = 3; row < 97; ++row)
            QCOMPARE(PixelAt(image, 15, row), White);
    }

    void verticalSearchBlocksBelowTheFillTop() {
        const QImage image = DrawFrame(30, 100, Bar(2, 50, Blue, 1));
        for (int i = 0; i < 3; ++i) {
            // The group starts right at the fill top, without the lag of the horizontal bar, and
            // runs downwards: 50, 62, 74.
            const int top = 50 + 12 * i;
            QCOMPARE(PixelAt(image, 3, top), LightenColor(Blue, 220 - 40 * i));
            QCOMPARE(PixelAt(image, 27, top), LightenColor(Blue, 220 - 40 * i)); // 28 is the trough's line
            QCOMPARE(PixelAt(image, 15, top + 9), LightenColor(Blue, 200 - 40 * i));
            QCOMPARE(PixelAt(image, 15, top + 10), White);
        }
    }

    void sameFrames_data() {
        QTest::addColumn<BarAppearance>("bar");
        QTest::addColumn<BarAppearance>("sameAs");
        QTest::newRow("style 12 like Smooth") << Bar(12, 63) << Bar(1, 63);
        QTest::newRow("negative Standard like 0") << Bar(0, -5) << Bar(0, 0);
        QTest::newRow("negative Smooth like 0") << Bar(1, -70) << Bar(1, 0);
        QTest::newRow("vertical 5 like 1") << Bar(0, 40, Blue, 5) << Bar(0, 40, Blue, 1);
        for (int style = 3; style <= 9; ++style)
            QTest::addRow("style %d ignores orientation", style) << Bar(style, 60, Blue, 1) << Bar(style, 60);
    }
    void sameFrames() {
        QFETCH(BarAppearance, bar);
        QFETCH(BarAppearance, sameAs);
        // Whole images are compared, so the trough and the background have to match as well as the
        // fill.
        QCOMPARE(DrawFrame(Width, 17, bar), DrawFrame(Width, 17, sameAs));
    }
};

// The .moc include has to come after the class: Q_OBJECT is used in a .cpp file here, and the
// generated code needs the full class declaration.
QTEST_MAIN(BlockStyleDrawingTest)
#include "BlockStyleDrawingTest.moc"
