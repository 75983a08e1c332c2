// Writes tavrel_styles.png beside the test programs: every style at a few values, horizontal, and the
// block styles vertical, for a person to look at.

#include "FrameImage.h"

#include "progressbar/XP_ProgressBar.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>

using namespace tavrel;
using namespace tavrel::test;

namespace {

constexpr int CellWidth = 200;
constexpr int CellHeight = 17;
// Labels take the left margin of the sheet. Cells start at this x, both in the horizontal rows and
// in the vertical group.
constexpr int LabelWidth = 120;
constexpr int Spacing = 8;
const int Values[] = {0, 5, 33, 50, 66, 100};
// Indexed by style number, so the order matters. The sheet height and the loops below use a
// literal 10 for the number of styles, which has to change together with this list.
const char* const StyleNames[] = {"Standard", "Smooth",      "Search",      "OfficeXP", "Pastel",
                                  "JavT",     "MediaPlayer", "CustomBrush", "Picture",  "Metallic"};

// An 8 x 8 tile of four 4 x 4 squares. Opposite corners share a colour, so the pattern continues
// without a seam when tiles are laid side by side.
QImage Checker() {
    QImage tile(8, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            tile.setPixelColor(x, y, ((x / 4 + y / 4) % 2) ? QColor(255, 200, 0) : QColor(200, 80, 0));
    return tile;
}

// Fills in the font, hatch and image whatever the style, so one helper serves the whole sheet. The
// caption is switched on for horizontal bars only.
BarAppearance SampleBar(int style, int percent, int orientation = 0) {
    BarAppearance bar = Bar(style, percent, Blue, orientation);
    bar.font = DefaultBarFont();
    bar.showCaption = orientation == 0;
    bar.hatchStyle = HS_CROSS;
    bar.image = Checker();
    return bar;
}

} // namespace

class StyleSheetPicture : public QObject {
    Q_OBJECT

private slots:
    void writeStylesPicture() {
        const int columns = static_cast<int>(std::size(Values));
        const int verticalHeight = 120;
        // Six values give 120 + 6 x 208 + 8 = 1376 pixels.
        const int width = LabelWidth + columns * (CellWidth + Spacing) + Spacing;
        // Ten rows of 25, the vertical bars of 120 and three spacings give 394. The vertical bars
        // start at 266 and end at 386, which leaves one spacing below them.
        const int height = 10 * (CellHeight + Spacing) + verticalHeight + 3 * Spacing;
        QImage sheet(width, height, QImage::Format_RGB32);
        sheet.fill(QColor(228, 228, 228));
        QPainter painter(&sheet);
        for (int style = 0; style < 10; ++style) {
            const int top = Spacing + style * (CellHeight + Spacing);
            painter.setPen(Qt::black);
            painter.drawText(QRect(Spacing, top, LabelWidth, CellHeight), Qt::AlignVCenter,
                             QStringLiteral("%1 %2").arg(style).arg(StyleNames[style]));
            for (int column = 0; column < columns; ++column) {
                // Each cell is rendered into an image of its own by a separate painter and then
                // copied, so no bar can paint over its neighbours.
                const QImage cell = DrawFrame(CellWidth, CellHeight, SampleBar(style, Values[column]));
                painter.drawImage(LabelWidth + column * (CellWidth + Spacing), top, cell);
            }
        }
        // The block styles, vertical, at the same values.
        const int top = 10 * (CellHeight + Spacing) + 2 * Spacing;
        // Runs on across all three styles instead of being computed from an index: 30 pixels a
        // bar, and 16 more after each group.
        int left = LabelWidth;
        painter.drawText(QRect(Spacing, top, LabelWidth, 20), Qt::AlignVCenter,
                         QStringLiteral("vertical 0, 1, 2"));
        for (int style = 0; style < 3; ++style) {
            for (int value : Values) {
                painter.drawImage(left, top, DrawFrame(22, verticalHeight, SampleBar(style, value, 1)));
                left += 22 + Spacing;
            }
            left += 2 * Spacing;
        }
        // Painting has to be finished before the image is saved.
        painter.end();
        const QString path =
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tavrel_styles.png"));
        // A failed save fails the test and reports the path.
        QVERIFY2(sheet.save(path), qPrintable(path));
    }
};

QTEST_MAIN(StyleSheetPicture)
#include "StyleSheetPicture.moc"
