// Lines, boxes, circles, pictures, line widths and colours of the print class.
#include "PrinterDocument.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

using namespace selvane;
using namespace selvane::testing;
using printing::clsPrintPreview;

namespace {

// A picture file of the given size in `folder`, in the format the name says.
std::filesystem::path Picture(const QTemporaryDir& folder, const QString& name, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString path = folder.filePath(name);
    // Qt picks the format from the file suffix when none is given. It knows no suffix .uro, so PNG
    // has to be named for that one; the file then holds PNG data under a foreign name.
    image.save(path, name.endsWith(QLatin1String(".uro")) ? "PNG" : nullptr);
    return path.toStdString();
}

} // namespace

// Each test draws through the job of a PrinterDocument and then reads back what reached the
// printer from Recorded(). Positions and sizes are in inches, on a page 7.99 wide and 11.41 high,
// while line widths are in pixels. Besides the drawing itself the tests check what a call leaves
// behind: position, line width and colours.
class PrintClassLinesTest : public QObject {
    Q_OBJECT

private slots:
    void lineWithDefaultsRunsFromCurrentXToThePageEdgeBetweenItsGaps() {
        PrinterDocument doc;
        doc.job.CurrentX(1.5F);
        doc.job.CurrentY(2.0F);
        doc.job.pLine();
        const auto& lines = doc.Recorded().lines;
        QCOMPARE(lines.size(), std::size_t{1});
        // The line lies 0.03 below the current position of 2.0, and the same gap follows it, which
        // brings CurrentY to 2.06.
        QVERIFY(Near(lines[0].line.y1(), 2.03) && Near(lines[0].line.y2(), 2.03));
        QVERIFY(Near(lines[0].line.x1(), 1.5) && Near(lines[0].line.x2(), 7.99));
        QCOMPARE(lines[0].widthPixels, 1.0);
        QVERIFY(Near(doc.job.CurrentY(), 2.06, 1e-5));
        // Only the vertical position moves on; the next item starts at the same left edge.
        QCOMPARE(doc.job.CurrentX(), 1.5F);
    }

    void lineWhoseRightEndIsNotRightOfItsLeftRunsToThePageEdge() {
        PrinterDocument doc;
        // Left and right are both 2.0, so the right end falls back to the page edge at 7.99. The
        // third argument is a width for this call.
        doc.job.pLine(2.0F, 2.0F, 2, false);
        const auto& line = doc.Recorded().lines.at(0);
        QVERIFY(Near(line.line.x2(), 7.99));
        QCOMPARE(line.widthPixels, 2.0);
        QCOMPARE(doc.job.DrawWidth(), 1); // the width was for this line only
        // With false as the last argument the position stays at 0.0, where a call with the
        // defaults adds two gaps.
        QCOMPARE(doc.job.CurrentY(), 0.0F);
    }

    void doubleLineLiesTwoGapsApart() {
        PrinterDocument doc;
        doc.job.pDoubleLine();
        const auto& lines = doc.Recorded().lines;
        QCOMPARE(lines.size(), std::size_t{2});
        QVERIFY(Near(lines[0].line.y1(), 0.03) && Near(lines[1].line.y1(), 0.06));
        // From 0.0 the lines lie at 0.03 and 0.06. The position ends at 0.12, the sum of two
        // single lines with a gap above and below each.
        QVERIFY(Near(doc.job.CurrentY(), 0.12, 1e-5));
    }

    void verticalLineRunsDownToTheFooterAndLeavesThePosition() {
        PrinterDocument doc;
        doc.job.CurrentX(3.0F);
        doc.job.CurrentY(1.0F);
        doc.job.pVerticalLine();
        const auto& line = doc.Recorded().lines.at(0);
        // Set after the line is drawn, so it changes only the measurement below: the foot of the
        // line is two text heights of 10 points above the paper's lower edge.
        doc.job.FontSize(10);
        QVERIFY(Near(line.line.x1(), 3.0) && Near(line.line.y1(), 1.0));
        QVERIFY(Near(line.line.y2(), doc.job.GetPaperHeight() - 2.0 * doc.job.GetTextHeight()));
        QCOMPARE(doc.job.CurrentX(), 3.0F);
        QCOMPARE(doc.job.CurrentY(), 1.0F);
    }

    // Each row holds the width asked for, the width on paper and the width on the preview. Half of
    // 3 is 1.5 and becomes 2, and half of 5 is 2.5 and becomes 2 as well. Half of 1 would round to
    // 0, so 1 is the least width on both devices.
    void drawWidthIsHalvedOnThePreview_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("printer");
        QTest::addColumn<int>("preview");
        QTest::newRow("6") << 6 << 6 << 3;
        QTest::newRow("3, half rounded to even") << 3 << 3 << 2;
        QTest::newRow("5, half rounded to even") << 5 << 5 << 2;
        QTest::newRow("1") << 1 << 1 << 1;
        QTest::newRow("0 becomes 1") << 0 << 1 << 1;
    }
    void drawWidthIsHalvedOnThePreview() {
        QFETCH(int, width);
        QFETCH(int, printer);
        QFETCH(int, preview);
        PrinterDocument doc;
        doc.job.DrawWidth(width);
        QCOMPARE(doc.job.DrawWidth(), printer);
        // A width of 0 in the call means no width of its own, so the line takes the DrawWidth set
        // before.
        doc.job.pLine(1.0F, 2.0F, 0);
        QCOMPARE(doc.Recorded().lines.at(0).widthPixels, double(printer));

        // On the preview the page image gets lines of half the width; reading gives twice that back.
        PreviewFolderGuard pages("drawwidth");
        RecordingPrinter paper;
        ScriptedPreview shown;
        clsPrintPreview job(paper, shown);
        // Comes before pStartDoc, so that the document starts on the preview and not on the
        // printer.
        job.SendToPrinter(false);
        job.pStartDoc();
        job.DrawWidth(width);
        // What is read back is computed from the halved width, so it need not equal what was set:
        // 3 and 5 both read as 4, and 1 reads as 2.
        QCOMPARE(job.DrawWidth(), 2 * preview);
        job.CurrentY(1.0F);
        job.pLine(1.0F, 2.0F, 0, false);
        QVERIFY(shown.showings.empty());
        job.pNewPage(); // page 0 is written
        // The written file is the only place where the preview's line can be measured, since the
        // recording printer receives nothing of this job.
        const QImage page(QString::fromStdString((pages.Folder() / "PPview0.bmp").string()));
        QVERIFY(!page.isNull());
        int dark = 0;
        // At 96 dots per inch column 144 lies 1.5 inches from the left, in the middle of the line
        // from 1.0 to 2.0. Rows 80 to 111 surround row 96, the height of 1.0 inch. The dark pixels
        // in that column are the thickness of the line.
        for (int y = 80; y < 112; ++y) {
            dark += qGray(page.pixel(144, y)) < 128 ? 1 : 0;
        }
        QCOMPARE(dark, preview);
    }

    void boxOfWidthZeroIsAVerticalLineAndLeavesThePosition() {
        PrinterDocument doc;
        doc.job.CurrentX(0.7F);
        doc.job.CurrentY(0.9F);
        // The arguments are left, top, width, height and line colour. A width of 0 is taken
        // literally and not replaced by the page width, which is what makes the box a vertical
        // line.
        doc.job.pBox(2.0F, 0.16F, 0.0F, 0.67F, printing::kBlue);
        const auto& box = doc.Recorded().rects.at(0);
        QVERIFY(Near(box.rect.left(), 2.0) && Near(box.rect.top(), 0.16) && Near(box.rect.width(), 0.0) &&
                Near(box.rect.height(), 0.67));
        QCOMPARE(box.lineColor, QColor(0, 0, 255));
        QCOMPARE(box.fill, Qt::NoBrush);
        // A box with its own coordinates neither uses nor moves the position set above.
        QCOMPARE(doc.job.CurrentX(), 0.7F);
        QCOMPARE(doc.job.CurrentY(), 0.9F);
    }

    void filledBoxFillsOnceAndLaterBoxesAreEmpty() {
        PrinterDocument doc;
        doc.job.ForeColor(printing::kBlue);
        // The default colour stands for the fore colour, here blue, and the red after it is the
        // fill.
        doc.job.pBox(1.0F, 1.0F, 2.0F, 1.0F, printing::kDefaultColor, printing::kRed, 0);
        doc.job.pBox(1.0F, 3.0F, 2.0F, 1.0F);
        const auto& rects = doc.Recorded().rects;
        QCOMPARE(rects.size(), std::size_t{2});
        QCOMPARE(rects[0].fill, Qt::SolidPattern);
        QCOMPARE(rects[0].fillColor, QColor(255, 0, 0));
        QCOMPARE(rects[0].lineColor, QColor(0, 0, 255)); // the fore colour
        // The fill belongs to one call; the second box names none and stays empty although the
        // first was red.
        QCOMPARE(rects[1].fill, Qt::NoBrush);
    }

    void boxDefaultsTakeThePositionThePageWidthAndALine() {
        PrinterDocument doc;
        doc.job.CurrentX(0.5F);
        doc.job.CurrentY(4.0F);
        doc.job.pBox();
        const auto& box = doc.Recorded().rects.at(0);
        QVERIFY(Near(box.rect.left(), 0.5) && Near(box.rect.top(), 4.0));
        // The width is that of the whole page, not the 7.49 left over from 0.5, and the height is
        // one line of text in the current font.
        QVERIFY(Near(box.rect.width(), 7.99) && Near(box.rect.height(), doc.job.GetTextHeight()));
    }

    void circleIsCentredOnItsPoint() {
        PrinterDocument doc;
        // The radius is 1.0 and the last argument the ratio of height to width: 0.5 gives an
        // ellipse 2.0 wide and 1.0 high.
        doc.job.pCircle(3.0F, 4.0F, 1.0F, printing::kRed, printing::kDefaultColor, 1, 0.5F);
        const auto& ellipse = doc.Recorded().ellipses.at(0);
        QVERIFY(Near(ellipse.rect.center().x(), 3.0) && Near(ellipse.rect.center().y(), 4.0));
        QVERIFY(Near(ellipse.rect.width(), 2.0) && Near(ellipse.rect.height(), 1.0));
        // Unlike a box, a circle moves the position to its centre.
        QCOMPARE(doc.job.CurrentX(), 3.0F);
    }

    void picturesKeepTheirRatioInTheirBox_data() {
        QTest::addColumn<QSize>("pixels");
        // A left or top of -1 asks for centring on the page, and a size of 0 for the page width.
        QTest::addColumn<QRectF>("request"); // left, top, width, height (-1 / 0 as the member takes them)
        QTest::addColumn<QRectF>("drawn");
        const double page = 11.41;
        // A picture of 2 to 1 in a square of 2 inches comes out 2 by 1. It keeps the top left
        // corner of the square and is not centred within it.
        QTest::newRow("twice as wide into a square")
            << QSize(200, 100) << QRectF(1, 1, 2, 2) << QRectF(1, 1, 2, 1);
        QTest::newRow("centred vertically")
            << QSize(200, 100) << QRectF(1, -1, 2, 2) << QRectF(1, (page - 1) / 2, 2, 1);
        // The height of 1 is the tighter limit, so the width shrinks to 0.5 and the left edge
        // comes to 3.745. Centring uses the drawn width, not the 4 inches asked for.
        QTest::newRow("tall into a wide box, centred across")
            << QSize(100, 200) << QRectF(-1, 2, 4, 1) << QRectF((7.99 - 0.5) / 2, 2, 0.5, 1);
        // The width of 7.99 gives a height of 3.995, and half of the remaining page height puts
        // the top at 3.7075.
        QTest::newRow("no size: the page width")
            << QSize(200, 100) << QRectF(-1, -1, 0, 0) << QRectF(0, (page - 7.99 / 2) / 2, 7.99, 7.99 / 2);
    }
    void picturesKeepTheirRatioInTheirBox() {
        QFETCH(QSize, pixels);
        QFETCH(QRectF, request);
        QFETCH(QRectF, drawn);
        QTemporaryDir folder;
        const auto file = Picture(folder, QStringLiteral("Logo.bmp"), pixels);
        PrinterDocument doc;
        doc.job.pPrintPicture(file, float(request.left()), float(request.top()), float(request.width()),
                              float(request.height()));
        const auto& image = doc.Recorded().images.at(0);
        // The printer gets the picture in its own pixels; only the target rectangle is scaled.
        QCOMPARE(image.pixels, pixels);
        QVERIFY2(Near(image.rect.left(), drawn.left()) && Near(image.rect.top(), drawn.top()) &&
                     Near(image.rect.width(), drawn.width()) && Near(image.rect.height(), drawn.height()),
                 qPrintable(QStringLiteral("%1 %2 %3 %4")
                                .arg(image.rect.left())
                                .arg(image.rect.top())
                                .arg(image.rect.width())
                                .arg(image.rect.height())));
    }

    void picturesAreFoundWithoutRegardToCaseAndReadByContent() {
        QTemporaryDir folder;
        // The name differs in case from the one asked for below, which a case-sensitive file
        // system would not find by itself. The suffix says nothing about the format, so the
        // picture can only be recognised by its content.
        Picture(folder, QStringLiteral("RuviDIR.uro"), QSize(300, 100));
        PrinterDocument doc;
        doc.job.pPrintPicture(std::filesystem::path(folder.path().toStdString()) / "ruvidir.URO", 0.28F, 0.2F,
                              1.7F, 2.0F);
        QCOMPARE(doc.Recorded().images.size(), std::size_t{1});
        QCOMPARE(doc.Recorded().images[0].pixels, QSize(300, 100));
    }

    void missingOrEmptyPicturesDrawNothing() {
        QTemporaryDir folder;
        QFile empty(folder.filePath(QStringLiteral("empty.bmp")));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        // Opening for writing and closing at once leaves a file of zero bytes: it exists but holds
        // no picture.
        empty.close();
        PrinterDocument doc;
        doc.job.pPrintPicture(std::filesystem::path(folder.path().toStdString()) / "missing.jpg", 1, 1, 1, 1);
        doc.job.pPrintPicture(std::filesystem::path(folder.path().toStdString()) / "empty.bmp", 1, 1, 1, 1);
        // Both calls return without an exception and without a trace on the page, so a report goes
        // on without its picture.
        QVERIFY(doc.Recorded().images.empty());
    }

    void coloursHaveRedInTheLowByte_data() {
        QTest::addColumn<int>("color");
        QTest::addColumn<QColor>("drawn");
        // 16711680 is 255 times 65536, so the third byte is full, which is blue. 65280 is 255
        // times 256, the second byte, green.
        QTest::newRow("16711680 is blue") << 16711680 << QColor(0, 0, 255);
        QTest::newRow("255 is red") << 255 << QColor(255, 0, 0);
        QTest::newRow("65280 is green") << 65280 << QColor(0, 255, 0);
        QTest::newRow("0 is black") << 0 << QColor(0, 0, 0);
    }
    void coloursHaveRedInTheLowByte() {
        QFETCH(int, color);
        QFETCH(QColor, drawn);
        PrinterDocument doc;
        doc.job.ForeColor(color);
        doc.job.pPrint("x", 1.0F);
        doc.job.pLine(1.0F, 2.0F);
        QCOMPARE(doc.Recorded().texts.at(0).color, drawn);
        QCOMPARE(doc.Recorded().lines.at(0).color, drawn);
        // The number reads back as it was set, although the drawing uses a QColor made from it.
        QCOMPARE(doc.job.ForeColor(), color);
    }

    void textBackgroundIsPaintedOnlyWhenNotTransparent() {
        PrinterDocument doc;
        doc.job.BackColor(printing::kGreen);
        // Setting a background colour switches transparency off by itself; the default colour
        // switches it on again and reads back as white.
        QVERIFY(!doc.job.FontTransparent());
        doc.job.pPrint("shaded", 1.0F);
        doc.job.BackColor(printing::kDefaultColor);
        QVERIFY(doc.job.FontTransparent());
        QCOMPARE(doc.job.BackColor(), printing::kWhite);
        doc.job.pPrint("plain", 1.0F);
        const auto& rects = doc.Recorded().rects;
        // Only solid green rectangles are counted. Exactly one means that the first text got its
        // background and the second did not.
        const auto shaded = std::count_if(rects.begin(), rects.end(), [](const RecordedRect& r) {
            return r.fill == Qt::SolidPattern && r.fillColor == QColor(0, 255, 0);
        });
        QCOMPARE(shaded, 1);
        QCOMPARE(doc.Recorded().texts.back().text, QStringLiteral("plain"));
    }

    void rotatedTextTurnsAboutItsPosition() {
        PrinterDocument doc;
        doc.job.CurrentX(2.0F);
        doc.job.CurrentY(3.0F);
        doc.job.pPrintRotate("Side", 90);
        doc.job.pPrintRotate("", 45);
        const auto& texts = doc.Recorded().texts;
        // Two calls but one recorded text: the empty one draws nothing.
        QCOMPARE(texts.size(), std::size_t{1});
        QVERIFY(Near(texts[0].rotation, 90.0, 0.01));
        // In inches: the text's top left corner stays on the page where it was asked for.
        QVERIFY(std::abs(texts[0].x - 2.0) < 0.2 && std::abs(texts[0].baseline - 3.0) < 0.2);
    }
};

// Supplies main with a Qt application object and runs the private slots. The include after it is
// needed because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(PrintClassLinesTest)
#include "PrintClassLinesTest.moc"
