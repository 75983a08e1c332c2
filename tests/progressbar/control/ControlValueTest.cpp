/*
 * Checks the progress bar widget through its public calls: how a value becomes a stored
 * percentage, which setters redraw the frame or notify the host, how the back buffer follows the
 * size, and what pDraw copies out of it. Qt Test runs the private slots one after another, and a
 * slot with a _data twin once per table row. The slots build their own bars, so only the
 * application palette is shared between them. Frames are compared as images taken through pDraw.
 */
#include "progressbar/XP_ProgressBar.h"

#include <QApplication>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

// Lets a test column hold a Status; the macro must stand outside any namespace and before the
// first addColumn<Status>.
Q_DECLARE_METATYPE(tavrel::Status)

using namespace tavrel;

namespace {

QImage Snapshot(const XP_ProgressBar& bar) {
    QImage image(bar.BackBufferSize(), QImage::Format_RGB32);
    // Pixels that pDraw leaves alone would otherwise hold whatever was in memory, and two
    // snapshots could differ by chance.
    image.fill(Qt::magenta);
    bar.pDraw(&image);
    return image;
}

} // namespace

class ControlValueTest : public QObject {
    Q_OBJECT

private slots:
    void valueAndStoredPercentage_data() {
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("readBack");
        QTest::newRow("37 of 100") << 100 << 37 << 37 << 37;
        QTest::newRow("0 of 100") << 100 << 0 << 0 << 0;
        QTest::newRow("100 of 100") << 100 << 100 << 100 << 100;
        // 101 * 100 / 200 = 50.5 is stored as 50, and 50 * 200 / 100 reads back as 100, so a value
        // can come back changed.
        QTest::newRow("101 of 200: 50.5 to even") << 200 << 101 << 50 << 100;
        QTest::newRow("103 of 200: 51.5 to even") << 200 << 103 << 52 << 104;
        QTest::newRow("150 of 100 is cut at the frame") << 100 << 150 << 100 << 100;
        QTest::newRow("negative is kept") << 100 << -5 << -5 << -5;
    }
    void valueAndStoredPercentage() {
        QFETCH(int, max);
        QFETCH(int, value);
        QFETCH(int, stored);
        QFETCH(int, readBack);
        XP_ProgressBar bar;
        bar.SetMax(max);
        QCOMPARE(bar.SetValue(value), Status::Ok);
        QCOMPARE(bar.StoredPercent(), stored);
        QCOMPARE(bar.Value(), (LongResult{Status::Ok, readBack}));
    }

    void failedValueKeepsTheStoredPercentage_data() {
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("value");
        QTest::addColumn<Status>("status");
        QTest::newRow("Max 0") << 0 << 5 << Status::DivisionByZero;
        // 21474837 * 100 = 2147483700 exceeds the 32-bit limit of 2147483647; 21474836 would still
        // fit.
        QTest::newRow("hundredfold beyond 32 bits") << 100 << 21474837 << Status::Overflow;
    }
    void failedValueKeepsTheStoredPercentage() {
        QFETCH(int, max);
        QFETCH(int, value);
        QFETCH(Status, status);
        XP_ProgressBar bar;
        bar.SetValue(40);
        bar.SetMax(max);
        // Taken after SetMax, so that a difference could come only from the failing SetValue.
        const QImage before = Snapshot(bar);
        QCOMPARE(bar.SetValue(value), status);
        QCOMPARE(bar.StoredPercent(), 40);
        QCOMPARE(Snapshot(bar), before);
    }

    void newInstance() {
        XP_ProgressBar bar;
        QCOMPARE(bar.Max(), 100);
        QCOMPARE(bar.Min(), 0);
        QCOMPARE(bar.Value(), (LongResult{Status::Ok, 0}));
        QCOMPARE(bar.Orientation(), 0);
        QCOMPARE(bar.Scrolling(), 0);
        QCOMPARE(bar.ShowText(), false);
        QVERIFY(bar.Image().isNull());
        QCOMPARE(bar.Color(), SystemColor(13));
        QCOMPARE(bar.hwnd(), static_cast<QWidget*>(&bar));
        QVERIFY(bar.hdc() != &bar); // a back buffer at the control's size
        QCOMPARE(bar.BackBufferSize(), bar.size());
    }

    void systemColourIsResolvedWhenSet() {
        XP_ProgressBar bar;
        bar.SetColor(SystemHighlight);
        const ColorRef highlight = SystemColor(13);
        QCOMPARE(bar.Color(), highlight);
        QPalette palette = QApplication::palette();
        // The palette belongs to the whole application, so it is put back for the slots that
        // follow.
        const QPalette saved = palette;
        palette.setColor(QPalette::Highlight, QColor(highlight == 0x123456 ? 0x654321 : 0x123456));
        QApplication::setPalette(palette);
        QVERIFY(SystemColor(13) != highlight);
        QCOMPARE(bar.Color(), highlight); // a later change of the system colours does not reach the bar
        QApplication::setPalette(saved);
        bar.SetColor(0x00FF00);
        QCOMPARE(bar.Color(), ColorRef{0x00FF00});
    }

    void settersNotifyTheHost() {
        XP_ProgressBar bar;
        QSignalSpy spy(&bar, &XP_ProgressBar::PropertyChanged);
        bar.SetBrushStyle(HS_CROSS);
        // 0 and 100 are already the values of a new bar, yet both names are expected: the signal
        // goes out even when nothing changes.
        bar.SetMin(0);
        bar.SetMax(100);
        bar.SetOrientation(1);
        bar.SetScrolling(3);
        bar.SetShowText(true);
        bar.SetImage(QImage());
        bar.SetColor(0xFF0000); // not persisted state that the host must hear of
        bar.SetValue(3);
        bar.SetFont(QFont());
        QStringList names;
        for (const QList<QVariant>& call : spy)
            names << call.at(0).toString();
        // Comparing the whole list also proves that SetColor, SetValue and SetFont sent nothing,
        // since an extra name would fail it.
        QCOMPARE(names,
                 (QStringList{"BrushStyle", "Min", "Max", "Orientation", "Scrolling", "ShowText", "Image"}));
    }

    void minMaxAndBrushStyleShowAtTheNextFrame() {
        XP_ProgressBar bar;
        // The hatch is visible in this style, so the new brush style is enough to change the frame
        // once it is redrawn.
        bar.SetScrolling(ccScrollingCustomBrush);
        bar.SetValue(60);
        const QImage before = Snapshot(bar);
        bar.SetBrushStyle(HS_DIAGCROSS);
        bar.SetMax(120);
        bar.SetMin(10);
        QCOMPARE(Snapshot(bar), before);
        QCOMPARE(bar.DrawProgressBar(), Status::Ok);
        QVERIFY(Snapshot(bar) != before);
    }

    void hatchOutside16BitsStopsTheFrameAndReportsIt() {
        XP_ProgressBar bar;
        bar.SetValue(60);
        // One above the largest signed 16-bit number, 32767. Setting it draws nothing, so the
        // error first shows in SetScrolling, which redraws.
        bar.SetBrushStyle(32768);
        QCOMPARE(bar.SetScrolling(ccScrollingCustomBrush), Status::Overflow);
        QCOMPARE(bar.DrawProgressBar(), Status::Overflow);
        bar.SetBrushStyle(-32768);
        QCOMPARE(bar.DrawProgressBar(), Status::Ok); // in range, though no hatch: the fill draws nothing
    }

    void bufferGrowsAndNeverShrinks() {
        QWidget host;
        XP_ProgressBar* bar = new XP_ProgressBar(&host);
        host.resize(300, 100);
        // A visible widget gets its resize event at once; for a hidden one Qt holds it back, and
        // the buffer would not follow yet.
        host.show();
        bar->resize(100, 20);
        bar->resize(120, 20);
        QCOMPARE(bar->BackBufferSize(), QSize(120, 20));
        bar->resize(100, 20);
        QCOMPARE(bar->BackBufferSize(), QSize(120, 20));
        // Height 30 no longer fits into 20, so the buffer is replaced at exactly the new size and
        // its width drops from 120 to 110, whatever the slot's name says.
        bar->resize(110, 30);
        QCOMPARE(bar->BackBufferSize(), QSize(110, 30));
    }

    void pDrawCopiesTheFrameOfTheProperties() {
        QWidget host;
        XP_ProgressBar* bar = new XP_ProgressBar(&host);
        host.show();
        bar->resize(150, 20);
        bar->SetScrolling(ccScrollingMetallic);
        bar->SetShowText(true);
        bar->SetColor(0x2080C0);
        bar->SetValue(45);

        // The expected frame goes straight through RenderFrame, so a match shows that the widget
        // hands its properties on unchanged. Neither image is filled first: the comparison relies
        // on the frame covering every pixel.
        BarAppearance expectedBar;
        expectedBar.scrollStyle = ccScrollingMetallic;
        expectedBar.percent = 45;
        expectedBar.barColor = 0x2080C0;
        expectedBar.font = bar->Font();
        expectedBar.showCaption = true;
        QImage expected(150, 20, QImage::Format_RGB32);
        FrameGeometry geometry;
        QPainter painter(&expected);
        RenderFrame(painter, 150, 20, expectedBar, geometry);
        painter.end();

        QImage copy(150, 20, QImage::Format_RGB32);
        bar->pDraw(&copy);
        QCOMPARE(copy, expected);
        QCOMPARE(bar->LastFrame().CaptionRect, geometry.CaptionRect);

        QImage part(40, 10, QImage::Format_RGB32);
        part.fill(Qt::magenta);
        // Copies 30 x 4 pixels from (100, 5) in the buffer to (2, 3) in the target. The last one
        // goes from (129, 8) to (31, 6), so column 32 keeps its magenta.
        bar->pDraw(&part, 100, 5, 30, 4, 2, 3);
        QCOMPARE(part.pixelColor(2, 3), expected.pixelColor(100, 5));
        QCOMPARE(part.pixelColor(31, 6), expected.pixelColor(129, 8));
        QCOMPARE(part.pixelColor(32, 6), QColor(Qt::magenta));
    }

    void shownControlPaintsTheBufferedFrame() {
        QWidget host;
        XP_ProgressBar* bar = new XP_ProgressBar(&host);
        host.show();
        bar->resize(160, 18);
        bar->SetScrolling(ccScrollingOfficeXP);
        bar->SetValue(70);
        QImage copy(160, 18, QImage::Format_RGB32);
        bar->pDraw(&copy);
        QCOMPARE(bar->grab().toImage().convertToFormat(QImage::Format_RGB32), copy);
    }

    void frameIsSizedByItsWindow() {
        QWidget other;
        other.resize(200, 24);
        XP_ProgressBar bar;
        bar.SetHwnd(&other);
        bar.DrawProgressBar();
        QCOMPARE(bar.LastFrame().BarRect, (Rect{0, 0, 200, 24}));
    }

    void lineAndGradientOnACallersSurface() {
        XP_ProgressBar bar;
        QImage image(12, 6, QImage::Format_RGB32);
        image.fill(Qt::white);
        // The end point is left out: a line from 0 to 10 stops at column 9.
        bar.DrawLine(0, 0, 10, 0, &image, SystemHighlight);
        QCOMPARE(FromQColor(image.pixelColor(9, 0)), SystemColor(13));
        QCOMPARE(image.pixelColor(10, 0), QColor(Qt::white));
        // A variable, not a literal, because DrawGradient writes the resolved system colour back
        // into it.
        ColorRef endColor = SystemHighlight;
        ColorRef startColor = 0xFF0000;
        bar.DrawGradient(endColor, startColor, 0, 1, 10, 4, &image);
        QCOMPARE(endColor, SystemColor(13));
        QCOMPARE(FromQColor(image.pixelColor(0, 5)), ColorRef{0xFF0000});
    }
};

QTEST_MAIN(ControlValueTest)
#include "ControlValueTest.moc"
