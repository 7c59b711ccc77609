/*
 * Lays out a list grid from its column widths and fills it with the records a callback reads,
 * leaving it disabled when there are none.
 */
#include "ResultGrid.h"

#include "db/Recordset.h"
#include "ui/FlexGrid.h"

namespace results {

void layOutResultGrid(ui::FlexGrid& grid, const ResultGridLayout& layout) {
  grid.clearRows();
  grid.clear();
  grid.setFixedCols(0);
  grid.setCols(int(layout.widths.size()) + 1);
  grid.setFixedCols(1);
  grid.setRows(2);
  grid.setFormatString(layout.format);
  grid.setColWidth(0, 1);
  // A negative width hides its column; the others, shifted by one past fixed column 0, add that
  // column's width.
  for (std::size_t i = 0; i < layout.widths.size(); ++i)
    grid.setColWidth(int(i) + 1, layout.widths[i] < 0 ? 0 : grid.colWidth(0) + layout.widths[i]);
}

int loadResultGrid(ui::FlexGrid& grid, const ResultGridLayout& layout, const ResultRead& read) {
  layOutResultGrid(grid, layout);
  grid.setEnabled(false);
  const db::Recordset records = read();
  if (records.isEmpty()) return 0;
  grid.setEnabled(true);
  return ui::fillGrid(grid, records, layout.columns);
}

}  // namespace results
