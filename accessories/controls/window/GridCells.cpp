/*
 * Treats table cells as plain text, hiding that a QTableWidget cell has no item until one is set.
 */
#include "accessories/controls/window/GridCells.h"

namespace selvane::accessories {

std::string CellText(const QTableWidget& grid, int row, int column) {
    const QTableWidgetItem* item = grid.item(row, column);
    return item != nullptr ? item->text().toStdString() : std::string();
}

void SetCellText(QTableWidget& grid, int row, int column, const std::string& text, Qt::Alignment alignment) {
    QTableWidgetItem* item = grid.item(row, column);
    if (item == nullptr) {
        item = new QTableWidgetItem;
        // Without the editable flag the user can select the cell but not type in it; setItem then
        // hands the item to the grid.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        grid.setItem(row, column, item);
    }
    item->setText(QString::fromStdString(text));
    if (alignment != Qt::Alignment()) {
        item->setTextAlignment(alignment);
    }
}

void EmptyRow(QTableWidget& grid, int row) {
    for (int column = 0; column < grid.columnCount(); ++column) {
        // A cell without an item already reads as "", so none is made.
        if (QTableWidgetItem* item = grid.item(row, column)) {
            item->setText(QString());
        }
    }
}

} // namespace selvane::accessories
