#pragma once
// A grid's data rows as text, for comparing what a window wrote.
#include "ui/FlexGrid.h"

#include <QStringList>

namespace testsupport {

// Columns 0 to lastCol of every data row, "|" between cells.
inline QStringList gridRows(const ui::FlexGrid& grid, int lastCol) {
  QStringList rows;
  for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
    QStringList cells;
    for (int col = 0; col <= lastCol; ++col) cells << grid.textMatrix(row, col);
    rows << cells.join(u'|');
  }
  return rows;
}

}  // namespace testsupport
