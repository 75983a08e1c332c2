#pragma once
// Reading and writing the cells of the controls window's flex grids by text.

#include <QTableWidget>

#include <string>

namespace selvane::accessories {

// The text of a cell ("" for a cell never written).
std::string CellText(const QTableWidget& grid, int row, int column);

// Writes a cell's text, making the cell when it has none; `alignment` applies when not 0.
void SetCellText(QTableWidget& grid, int row, int column, const std::string& text,
                 Qt::Alignment alignment = {});

// Empties every cell of `row`.
void EmptyRow(QTableWidget& grid, int row);

} // namespace selvane::accessories
