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
            grid.setItem(r, column, new QTableWidgetItem(r < 2 ? QStringLiteral("Head") : QString::number(r)));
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

QTEST_MAIN(FixedGridRowsTest)
#include "FixedGridRowsTest.moc"
