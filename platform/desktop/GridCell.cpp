/*
 * Writes through the cell's existing item, so its colours and alignment stay; a newly made item
 * belongs to the grid.
 */
#include "platform/desktop/GridCell.h"

#include <QTableWidget>

namespace selvane::desktop {

QTableWidgetItem& SetCellText(QTableWidget& grid, int row, int column, const QString& text) {
    if (QTableWidgetItem* item = grid.item(row, column)) {
        item->setText(text);
        return *item;
    }
    auto* item = new QTableWidgetItem(text);
    grid.setItem(row, column, item);
    return *item;
}

} // namespace selvane::desktop
