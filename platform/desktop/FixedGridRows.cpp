#include "platform/desktop/FixedGridRows.h"

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace selvane::desktop {

namespace {

constexpr int kTextMargin = 3;  // pixels left and right of a cell's text, as the grid's cells keep them
constexpr int kRowPadding = 3;  // pixels above and below a line of text
constexpr int kColumnSlack = 2; // pixels beyond the text and its margins, for the grid line

// The grid's fixed rows drawn as its column header, cell by cell as the grid would draw them; each row
// as high as its texts need when they wrap at their blanks within their columns.
class FixedRowsHeader : public QHeaderView {
public:
    FixedRowsHeader(QTableWidget& grid, int fixedRows)
        : QHeaderView(Qt::Horizontal, &grid), grid_(grid), rowsArea_(grid.viewport()), rows_(fixedRows) {
        setSectionsClickable(false);
        setHighlightSections(false);
        // Beyond the last column the header shows the grid's own background, as the rows below do.
        QPalette empty = palette();
        for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Button}) {
            empty.setColor(role, grid.palette().color(QPalette::Base));
        }
        setPalette(empty);
        // The grid lays its rows out anew when the header's texts or widths change its height; the
        // current row, when it was in sight, stays in sight.
        const auto relayout = [this] {
            const int row = grid_.currentRow();
            const bool inSight = row >= 0 && !grid_.isRowHidden(row) && RowInSight(row);
            emit geometriesChanged();
            if (inSight) {
                BringInSight(row);
            }
        };
        connect(this, &QHeaderView::sectionResized, this, relayout);
        connect(grid.model(), &QAbstractItemModel::dataChanged, this,
                [this, relayout](const QModelIndex& topLeft) {
                    if (topLeft.row() < rows_) {
                        relayout();
                        viewport()->update();
                    }
                });
        // So does it when the rows' area shrinks, as when the columns widen to their texts and a
        // horizontal scroll bar appears.
        rowsArea_->installEventFilter(this);
    }

    // The rows' area, a child of the grid, still gets events while the grid is destroyed and no longer a
    // table: nothing of the grid is read before the event is known to be a resize of that area.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize && watched == rowsArea_) {
            const int row = grid_.currentRow();
            const int before = static_cast<const QResizeEvent*>(event)->oldSize().height();
            if (row >= 0 && !grid_.isRowHidden(row) && RowInSight(row, before) && !RowInSight(row)) {
                BringInSight(row);
                if (!RowInSight(row)) { // the scroll range grows only as the grid lays itself out anew
                    QTimer::singleShot(0, this, [this, row] {
                        if (grid_.currentRow() == row) {
                            BringInSight(row);
                        }
                    });
                }
            }
        }
        return QHeaderView::eventFilter(watched, event);
    }

protected:
    QSize sizeHint() const override {
        QSize size = QHeaderView::sizeHint();
        int height = 0;
        for (int row = 0; row < rows_; ++row) {
            height += RowHeight(row);
        }
        size.setHeight(height);
        return size;
    }

    void paintSection(QPainter* painter, const QRect& rect, int column) const override {
        const QColor lines(grid_.style()->styleHint(QStyle::SH_Table_GridLineColor, nullptr, &grid_));
        int top = rect.top();
        for (int row = 0; row < rows_; ++row) {
            const QRect cell(rect.left(), top, rect.width(), RowHeight(row));
            top += cell.height();
            const QTableWidgetItem* item = grid_.item(row, column);
            const QBrush back = item != nullptr && item->background().style() != Qt::NoBrush
                                    ? item->background()
                                    : grid_.palette().brush(QPalette::Button);
            painter->fillRect(cell, back);
            painter->setPen(lines);
            painter->drawLine(cell.topRight(), cell.bottomRight());
            painter->drawLine(cell.bottomLeft(), cell.bottomRight());
            if (item == nullptr || item->text().isEmpty()) {
                continue;
            }
            // The rows' text colour is the windows' to set for the rows below (white, red, blue over their
            // back); the fixed rows keep the text colour of the button face they are painted on.
            const QBrush fore = item->foreground();
            painter->setPen(fore.style() != Qt::NoBrush ? fore.color()
                                                        : grid_.palette().color(QPalette::ButtonText));
            painter->setFont(grid_.font());
            painter->drawText(TextArea(cell), Alignment(*item) | Qt::TextWordWrap, item->text());
        }
    }

private:
    bool RowInSight(int row) const { return RowInSight(row, grid_.viewport()->height()); }
    bool RowInSight(int row, int areaHeight) const {
        const int top = grid_.rowViewportPosition(row);
        return top >= 0 && top + grid_.rowHeight(row) <= areaHeight;
    }
    // Scrolls the rows just so far that the row's bottom is in sight.
    void BringInSight(int row) const {
        if (!RowInSight(row)) {
            QScrollBar* bar = grid_.verticalScrollBar();
            bar->setValue(bar->value() + grid_.rowViewportPosition(row) + grid_.rowHeight(row) -
                          grid_.viewport()->height());
        }
    }
    static QRect TextArea(const QRect& cell) { return cell.adjusted(kTextMargin, 0, -kTextMargin, 0); }
    static int Alignment(const QTableWidgetItem& item) {
        return item.textAlignment() != 0 ? item.textAlignment() : int(Qt::AlignLeft | Qt::AlignVCenter);
    }

    int RowHeight(int row) const {
        const QFontMetrics metrics(grid_.font());
        int height = metrics.height();
        for (int column = 0; column < count(); ++column) {
            const QTableWidgetItem* item = grid_.item(row, column);
            if (item == nullptr || isSectionHidden(column) || item->text().isEmpty()) {
                continue;
            }
            const QRect area = TextArea(QRect(0, 0, sectionSize(column), 1000));
            height = std::max(
                height,
                metrics.boundingRect(area, Alignment(*item) | Qt::TextWordWrap, item->text()).height());
        }
        return height + 2 * kRowPadding;
    }

    QTableWidget& grid_;
    QWidget* const rowsArea_; // the grid's viewport, where its rows are drawn
    int rows_;
};

void HideFixedRows(QTableWidget& grid, int fixedRows) {
    for (int row = 0; row < std::min(fixedRows, grid.rowCount()); ++row) {
        grid.setRowHidden(row, true);
    }
}

// The widest line of a text that the header wraps at its blanks: each word, the first with the blanks
// that lead it.
int WidestWord(const QFontMetrics& metrics, const QString& text) {
    const qsizetype lead =
        text.size() - QString(text).remove(QRegularExpression(QStringLiteral("^ +"))).size();
    int widest = 0;
    bool first = true;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        widest = std::max(widest, metrics.horizontalAdvance(first ? text.left(lead) + word : word));
        first = false;
    }
    return widest;
}

// Keeps the columns of one grid as wide as their texts need, never narrower than they were laid out.
class ColumnFitter : public QObject {
public:
    ColumnFitter(QTableWidget& grid, int fixedRows) : QObject(&grid), grid_(grid), fixedRows_(fixedRows) {
        for (int column = 0; column < grid.columnCount(); ++column) {
            laidOut_.push_back(grid.columnWidth(column));
        }
        timer_.setSingleShot(true);
        timer_.setInterval(0);
        connect(&timer_, &QTimer::timeout, this, &ColumnFitter::Fit);
        QAbstractItemModel* model = grid.model();
        connect(model, &QAbstractItemModel::dataChanged, &timer_, qOverload<>(&QTimer::start));
        connect(model, &QAbstractItemModel::rowsInserted, &timer_, qOverload<>(&QTimer::start));
        connect(model, &QAbstractItemModel::rowsRemoved, &timer_, qOverload<>(&QTimer::start));
        Fit();
    }

private:
    void Fit() {
        const QFontMetrics metrics(grid_.font());
        const int columns = std::min(grid_.columnCount(), static_cast<int>(laidOut_.size()));
        for (int column = 0; column < columns; ++column) {
            if (grid_.isColumnHidden(column)) {
                continue;
            }
            int needed = 0;
            // Of the rows below the fixed ones only the text of the most characters is measured: it decides
            // the width, and measuring every cell of a long list costs more than filling it. The blanks that
            // pad a text to its field's width are not counted: they would make every padded text as long
            // as the first one.
            QString longest;
            for (int row = 0; row < grid_.rowCount(); ++row) {
                const QTableWidgetItem* item = grid_.item(row, column);
                if (item == nullptr) {
                    continue;
                }
                QString text = item->text();
                if (row < fixedRows_) {
                    needed = std::max(needed, WidestWord(metrics, text));
                    continue;
                }
                while (!text.isEmpty() && text.back() == QLatin1Char(' ')) {
                    text.chop(1);
                }
                if (text.size() > longest.size()) {
                    longest = std::move(text);
                }
            }
            needed = std::max(needed, metrics.horizontalAdvance(longest));
            const int width = std::max(laidOut_[column], needed + 2 * kTextMargin + kColumnSlack);
            if (grid_.columnWidth(column) != width) {
                grid_.setColumnWidth(column, width);
            }
        }
    }

    QTableWidget& grid_;
    int fixedRows_;
    std::vector<int> laidOut_;
    QTimer timer_;
};

} // namespace

void KeepFixedRowsInSight(QTableWidget& grid, int fixedRows) {
    // The new header starts from the model: carry the columns' widths and hidden states over.
    std::vector<int> widths;
    std::vector<bool> hidden;
    for (int column = 0; column < grid.columnCount(); ++column) {
        widths.push_back(grid.columnWidth(column));
        hidden.push_back(grid.isColumnHidden(column));
    }
    auto* header = new FixedRowsHeader(grid, fixedRows);
    grid.setHorizontalHeader(header);
    for (int column = 0; column < static_cast<int>(widths.size()); ++column) {
        grid.setColumnWidth(column, widths[column]);
        grid.setColumnHidden(column, hidden[column]);
    }
    header->show();
    // Rows one line of text high, scrolled by the pixel so that a row scrolled to shows whole.
    const QFontMetrics metrics(grid.font());
    grid.verticalHeader()->setMinimumSectionSize(metrics.height());
    grid.verticalHeader()->setDefaultSectionSize(metrics.height() + 2 * kRowPadding);
    grid.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    HideFixedRows(grid, fixedRows);
    QAbstractItemModel* model = grid.model();
    QObject::connect(model, &QAbstractItemModel::rowsInserted, header,
                     [&grid, fixedRows] { HideFixedRows(grid, fixedRows); });
}

void FitColumnsToTexts(QTableWidget& grid, int fixedRows) {
    new ColumnFitter(grid, fixedRows);
}

} // namespace selvane::desktop
