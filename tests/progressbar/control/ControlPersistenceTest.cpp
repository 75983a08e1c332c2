/*
 * Checks that a progress bar keeps its state when its properties are written to a PropertyBag and
 * read back. A test sets up one control, saves it to a bag and, in most cases, reads the bag into
 * a second control. The two are then compared by what they write again and, in two tests, by the
 * picture they draw. Each test builds its own controls and bags, so the tests share no state and
 * can run in any order.
 */
#include "progressbar/XP_ProgressBar.h"

#include <QTest>

using namespace tavrel;

namespace {

PropertyBag Saved(const XP_ProgressBar& bar) {
    PropertyBag bag;
    bar.WriteProperties(bag);
    return bag;
}

// Every persisted property of two controls, compared through what they write.
void CompareSavedState(const XP_ProgressBar& a, const XP_ProgressBar& b) {
    const PropertyBag bagA = Saved(a);
    const PropertyBag bagB = Saved(b);
    // The names are compared first because the loop walks only the names in bagA and would miss a
    // property found in bagB alone.
    QCOMPARE(bagA.Names(), bagB.Names());
    for (const QString& name : bagA.Names())
        QCOMPARE(bagA.ReadProperty(name), bagB.ReadProperty(name));
}

QImage Frame(const XP_ProgressBar& bar) {
    // QImage leaves new pixels uninitialised, so two frames can be compared only if pDraw paints
    // the whole buffer.
    QImage image(bar.BackBufferSize(), QImage::Format_RGB32);
    bar.pDraw(&image);
    return image;
}

} // namespace

class ControlPersistenceTest : public QObject {
    Q_OBJECT

private slots:
    void newInstanceWritesFontBrushStyleAndColourOnly() {
        XP_ProgressBar bar;
        const PropertyBag bag = Saved(bar);
        QCOMPARE(bag.Names(), (QStringList{"BrushStyle", "Color", "Font"}));
        QCOMPARE(bag.ReadProperty("BrushStyle").toInt(),
                 0); // a new instance's hatch differs from the default 4
        // Color is written even though it equals the colour that reading an empty bag gives.
        QCOMPARE(bag.ReadProperty("Color").toUInt(), SystemColor(13));
        QCOMPARE(bag.ReadProperty("Font").value<QFont>(), bar.Font());
    }

    void hostsDesignedInstance() {
        XP_ProgressBar bar;
        QFont font(QStringLiteral("MS Sans Serif"));
        font.setPointSizeF(8.25);
        bar.SetFont(font);
        bar.SetBrushStyle(HS_HORIZONTAL);
        bar.SetColor(0xFF0000);
        bar.SetScrolling(ccScrollingSearch);
        bar.SetValue(5);
        const PropertyBag bag = Saved(bar);
        QCOMPARE(bag.Names(), (QStringList{"BrushStyle", "Color", "Font", "Scrolling", "Value"}));
        QCOMPARE(bag.ReadProperty("BrushStyle").toInt(), 0);
        QCOMPARE(bag.ReadProperty("Color").toUInt(), 16711680u);
        QCOMPARE(bag.ReadProperty("Scrolling").toInt(), 2);
        QCOMPARE(bag.ReadProperty("Value").toInt(), 5);

        XP_ProgressBar restored;
        QCOMPARE(restored.ReadProperties(bag), Status::Ok);
        CompareSavedState(restored, bar);
        QCOMPARE(restored.Value(), (LongResult{Status::Ok, 5}));
        // The drawn frames can show a difference in state that the bags do not carry.
        QCOMPARE(Frame(restored), Frame(bar));
    }

    void everyPropertyRoundTrips() {
        XP_ProgressBar bar;
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSize(12);
        font.setBold(true);
        QImage tile(4, 4, QImage::Format_RGB32);
        tile.fill(QColor(10, 200, 30));
        bar.SetFont(font);
        bar.SetBrushStyle(HS_DIAGCROSS);
        bar.SetColor(0x3366CC);
        bar.SetImage(tile);
        bar.SetMax(300);
        bar.SetMin(10);
        // The range is set before the value because the percentage is worked out from it: 160
        // within 10 to 300 is stored as 52.
        bar.SetValue(160);
        bar.SetOrientation(ccOrientationVertical);
        bar.SetShowText(true);
        bar.SetScrolling(ccScrollingPicture);

        XP_ProgressBar restored;
        QCOMPARE(restored.ReadProperties(Saved(bar)), Status::Ok);
        CompareSavedState(restored, bar);
        // Compared with the first control, not with 160, because a whole percentage loses detail:
        // 52% of 290 plus 10 is 160.8.
        QCOMPARE(restored.Value(), bar.Value());
        QCOMPARE(restored.StoredPercent(), 52); // (160 - 10) x 100 / (300 - 10) = 51.7
        QCOMPARE(restored.Image(), tile);
        QCOMPARE(Frame(restored), Frame(bar));
    }

    void valueReadsBackExactlyWhenMaxIsNot100() {
        // The bag holds the stored percentage; reading it back does not convert it a second time.
        XP_ProgressBar bar;
        bar.SetMax(200);
        // 101 of 200 is 50.5%, stored as 50, which reads back as 100. Converting 50 again as a
        // value would give 25%.
        bar.SetValue(101);
        XP_ProgressBar restored;
        restored.ReadProperties(Saved(bar));
        QCOMPARE(restored.StoredPercent(), 50);
        QCOMPARE(restored.Value(), (LongResult{Status::Ok, 100}));
    }

    void missingNamesReadAsDefaults() {
        XP_ProgressBar bar;
        bar.SetMax(500);
        bar.SetValue(250);
        bar.SetScrolling(ccScrollingJavT);
        bar.SetShowText(true);
        bar.SetColor(0x00FF00);
        const QFont font = bar.Font();

        PropertyBag empty;
        // An empty bag is no error, and the values set above are replaced by defaults.
        QCOMPARE(bar.ReadProperties(empty), Status::Ok);
        QCOMPARE(bar.Max(), 100);
        QCOMPARE(bar.Value(), (LongResult{Status::Ok, 0}));
        QCOMPARE(bar.Scrolling(), 0);
        QCOMPARE(bar.ShowText(), false);
        QCOMPARE(bar.Color(), SystemColor(13));
        QCOMPARE(bar.Font(), font); // a bag without a font keeps the current one
        // Without "BrushStyle" the hatch is the cross (4), which equals the default and is not written.
        QVERIFY(!Saved(bar).Contains("BrushStyle"));
    }

    void failedFrameIsReportedAndTheRestIsStillRead() {
        PropertyBag bag;
        bag.WriteProperty("BrushStyle", 70000);
        bag.WriteProperty("Scrolling", ccScrollingCustomBrush);
        bag.WriteProperty("ShowText", true);
        bag.WriteProperty("Value", 42);
        XP_ProgressBar bar;
        // The status reports the failed BrushStyle, while the other properties still take effect.
        QCOMPARE(bar.ReadProperties(bag), Status::Overflow);
        QCOMPARE(bar.Scrolling(), ccScrollingCustomBrush);
        QCOMPARE(bar.ShowText(), true);
        QCOMPARE(bar.StoredPercent(), 42);
    }

    void bagLeavesOutDefaults() {
        PropertyBag bag;
        bag.WriteProperty("Max", 100, 100);
        bag.WriteProperty("Min", 3, 0);
        QVERIFY(!bag.Contains("Max"));
        // The name is absent, so 100 comes from the fallback argument. Writer and reader must
        // therefore pass the same default.
        QCOMPARE(bag.ReadProperty("Max", 100).toInt(), 100);
        QCOMPARE(bag.ReadProperty("Min", 0).toInt(), 3);
        bag.WriteProperty("Min", 0, 0); // writing the default again removes the name
        QVERIFY(!bag.Contains("Min"));
        bag.WriteProperty("Image", QImage(), QImage());
        QVERIFY(!bag.Contains("Image"));
    }
};

// The moc output is included below because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(ControlPersistenceTest)
#include "ControlPersistenceTest.moc"
