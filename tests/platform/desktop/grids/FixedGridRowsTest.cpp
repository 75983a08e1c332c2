#include "platform/desktop/FixedGridRows.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest>

using namespace selvane::desktop;

class FixedGridRowsTest : public QObject {
    Q_OBJECT

private slots:
    void currentRowStaysInSightAsTheColumnsWiden_data();
    void currentRowStaysInSightAsTheColumnsWiden();
    void headingsStayReadableWhateverTheRowsTextColour_data();
    void headingsStayReadableWhateverTheRowsTextColour();
};

void FixedGridRowsTest::currentRowStaysInSightAsTheColumnsWiden_data() {
    QTest::addColumn<int>("row");
    QTest::newRow("a row in the middle") << 12;
    QTest::newRow("the last row") << 31;
}

// The current row sits at the bottom of the rows' area; a text too wide for its column widens the
// column, a horizontal scroll bar appears and takes its height from the rows' area: the current row
// is still whole in sight.
void FixedGridRowsTest::currentRowStaysInSightAsTheColumnsWiden() {
    QFETCH(int, row);
    QTableWidget grid(32, 4);
    for (int r = 0; r < grid.rowCount(); ++r) {
        for (int column = 0; column < grid.columnCount(); ++column) {
            grid.setItem(r, column,
                         new QTableWidgetItem(r < 2 ? QStringLiteral("Head") : QString::number(r)));
        }
    }
    grid.verticalHeader()->hide();
    for (int column = 0; column < grid.columnCount(); ++column) {
        grid.setColumnWidth(column, 60);
    }
    grid.resize(400, 200);
    KeepFixedRowsInSight(grid, 2);
    FitColumnsToTexts(grid, 2);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QVERIFY(!grid.horizontalScrollBar()->isVisible());

    grid.setCurrentCell(row, 0);
    grid.scrollToItem(grid.item(row, 0), QAbstractItemView::PositionAtBottom);
    QCoreApplication::processEvents();
    const auto inSight = [&grid, row] {
        return grid.viewport()->rect().contains(grid.visualItemRect(grid.item(row, 0)));
    };
    QVERIFY(inSight());

    grid.item(row, 1)->setText(QStringLiteral("a text far wider than the grid itself, which must scroll"));
    QTRY_VERIFY(grid.horizontalScrollBar()->isVisible());
    QTRY_VERIFY(inSight());
    QCOMPARE(grid.currentRow(), row);
}

void FixedGridRowsTest::headingsStayReadableWhateverTheRowsTextColour_data() {
    QTest::addColumn<QColor>("rowsText");
    QTest::newRow("white, as while a unit is edited on the heating tab") << QColor(Qt::white);
    QTest::newRow("red, as in browse mode") << QColor(Qt::red);
}

// The rows' text colour is the rows': the headings are painted in the button face's text colour on the
// button face, never in a colour the window gives the rows (white on light grey could not be read).
void FixedGridRowsTest::headingsStayReadableWhateverTheRowsTextColour() {
    QFETCH(QColor, rowsText);
    QTableWidget grid(4, 3);
    for (int column = 0; column < grid.columnCount(); ++column) {
        grid.setItem(0, column, new QTableWidgetItem(QStringLiteral("S.No.")));
        grid.setItem(1, column, new QTableWidgetItem(QStringLiteral("US$")));
        grid.setItem(2, column, new QTableWidgetItem(QStringLiteral("1")));
    }
    grid.verticalHeader()->hide();
    KeepFixedRowsInSight(grid, 2);
    QPalette colours = grid.palette();
    colours.setColor(QPalette::Text, rowsText);
    colours.setColor(QPalette::Button, QColor(0xEF, 0xEF, 0xEF));
    colours.setColor(QPalette::ButtonText, Qt::black);
    grid.setPalette(colours);
    grid.resize(300, 150);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));

    const QImage headings = grid.horizontalHeader()->grab().toImage();
    int dark = 0;
    int rowsColoured = 0;
    for (int y = 0; y < headings.height(); ++y) {
        for (int x = 0; x < headings.width(); ++x) {
            const QColor pixel = headings.pixelColor(x, y);
            dark += pixel.lightness() < 60 ? 1 : 0;
            rowsColoured += pixel == rowsText ? 1 : 0;
        }
    }
    QVERIFY2(dark > 20, "no heading text painted in the button face's text colour");
    QCOMPARE(rowsColoured, 0);
}

QTEST_MAIN(FixedGridRowsTest)
#include "FixedGridRowsTest.moc"
