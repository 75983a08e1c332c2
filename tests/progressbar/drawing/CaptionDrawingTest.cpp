/*
 * Checks the colour and position of the caption by drawing each frame twice, with and without it,
 * and collecting the pixels that differ. One slot sorts these pixels by the fill edge and compares
 * their colours on either side; the other two compare masks of the changed pixels to see whether
 * the caption depends on the value.
 */
#include "FrameImage.h"

#include "progressbar/Rounding.h"
#include "progressbar/XP_ProgressBar.h"

#include <QTest>

using namespace tavrel;
using namespace tavrel::test;

namespace {

constexpr int Width = 313;
constexpr int Height = 17;

// The row is not kept, because the column alone decides on which side of the fill edge a pixel
// lies.
struct TextPixel {
    int x;
    ColorRef color;
};

// The pixels the caption changed: the frame drawn with and without it, compared.
std::vector<TextPixel> CaptionPixels(int style, int percent, QImage* mask = nullptr) {
    BarAppearance bar = Bar(style, percent);
    bar.font = DefaultBarFont();
    const QImage plain = DrawFrame(Width, Height, bar);
    // This must stay the only difference between the two frames, or other pixels would be taken
    // for text. Text in exactly the colour behind it is not found.
    bar.showCaption = true;
    const QImage captioned = DrawFrame(Width, Height, bar);
    std::vector<TextPixel> pixels;
    if (mask) {
        *mask = QImage(Width, Height, QImage::Format_Mono);
        // A new QImage is uninitialised, so the mask has to be cleared before single bits are set.
        mask->fill(0);
    }
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            if (plain.pixel(x, y) != captioned.pixel(x, y)) {
                pixels.push_back({x, PixelAt(captioned, x, y)});
                if (mask)
                    mask->setPixel(x, y, 1);
            }
    return pixels;
}

} // namespace

class CaptionDrawingTest : public QObject {
    Q_OBJECT

private slots:
    void captionColours_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("percent");
        QTest::addColumn<ColorRef>("overFill");  // text colour left of the fill edge
        QTest::addColumn<ColorRef>("overEmpty"); // text colour right of it
        QTest::addColumn<bool>("bothParts");
        const ColorRef silver = 0xC0C0C0;
        QTest::newRow("Metallic 0: once, black") << 9 << 0 << Black << Black << false;
        QTest::newRow("Metallic 100: once, white") << 9 << 100 << White << White << false;
        QTest::newRow("Metallic 50: white over the fill, black beyond") << 9 << 50 << White << Black << true;
        QTest::newRow("MediaPlayer 0: silver") << 6 << 0 << silver << silver << false;
        QTest::newRow("MediaPlayer 100: lightened bar colour")
            << 6 << 100 << LightenColor(Blue, 80) << LightenColor(Blue, 80) << false;
        QTest::newRow("MediaPlayer 50: both") << 6 << 50 << LightenColor(Blue, 80) << silver << true;
        QTest::newRow("Smooth 50: black throughout") << 1 << 50 << Black << Black << true;
        QTest::newRow("OfficeXP 100: black") << 3 << 100 << Black << Black << false;
        QTest::newRow("Search: black") << 2 << 30 << Black << Black << false;
    }
    void captionColours() {
        QFETCH(int, style);
        QFETCH(int, percent);
        QFETCH(ColorRef, overFill);
        QFETCH(ColorRef, overEmpty);
        QFETCH(bool, bothParts);
        // 100.0 avoids integer division, which would turn 50 / 100 into 0. At 0 the edge is 0 and
        // every pixel counts as beyond the fill; at 100 it is 313 and none does.
        const int edge = RoundPixel(percent / 100.0 * Width);
        const std::vector<TextPixel> pixels = CaptionPixels(style, percent);
        QVERIFY(!pixels.empty());
        int left = 0;
        int right = 0;
        for (const TextPixel& p : pixels) {
            if (p.x < edge) {
                QCOMPARE(p.color, overFill);
                ++left;
            } else {
                QCOMPARE(p.color, overEmpty);
                ++right;
            }
        }
        // Without this, a caption lying wholly on one side would pass with the other colour never
        // checked.
        if (bothParts)
            QVERIFY(left > 0 && right > 0);
    }

    void searchCaptionIgnoresTheValue() {
        QImage atZero;
        QImage atHundred;
        CaptionPixels(2, 0, &atZero);
        CaptionPixels(2, 100, &atHundred);
        // The masks hold only where pixels changed, so the different colours behind the text do
        // not matter.
        QCOMPARE(atZero, atHundred);
    }

    void captionFollowsTheValue() {
        QImage at10;
        QImage at100;
        CaptionPixels(1, 10, &at10);
        CaptionPixels(1, 100, &at100);
        QVERIFY(at10 != at100);
    }
};

QTEST_MAIN(CaptionDrawingTest)
#include "CaptionDrawingTest.moc"
