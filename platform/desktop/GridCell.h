#pragma once
// A cell of a flex grid written in place.

#include <QString>

class QTableWidget;
class QTableWidgetItem;

namespace selvane::desktop {

// Puts `text` into the cell, reusing its item (made when the cell has none) and returns the item. A grid
// filled again with what it shows changes nothing and allocates no items.
QTableWidgetItem& SetCellText(QTableWidget& grid, int row, int column, const QString& text);

} // namespace selvane::desktop
