#include "ResultGrid.h"

#include "db/Recordset.h"
#include "ui/ColumnFit.h"
#include "ui/FlexGrid.h"

namespace results {

namespace {

// The widest a value's column grows; a longer value shows whole in its tool tip.
constexpr int kWidestValue = 4500;
// The narrowest the free text's column is, however little room the list leaves.
constexpr int kNarrowestFreeText = 4500;

void showValuesWhole(ui::FlexGrid& grid, const ResultGridLayout& layout) {
  std::vector<int> values;
  for (int col = 1; col < grid.cols(); ++col)
    if (col != layout.freeTextColumn) values.push_back(col);
  ui::fitColumnsToText(grid, values, kWidestValue);
  ui::wrapColumnInRoomLeft(grid, layout.freeTextColumn, kNarrowestFreeText);
}

}  // namespace

void layOutResultGrid(ui::FlexGrid& grid, const ResultGridLayout& layout) {
  grid.clearRows();
  grid.clear();
  grid.setFixedCols(0);
  grid.setCols(int(layout.widths.size()) + 1);
  grid.setFixedCols(1);
  grid.setRows(2);
  grid.setFormatString(layout.format);
  grid.setColWidth(0, 1);
  for (std::size_t i = 0; i < layout.widths.size(); ++i)
    grid.setColWidth(int(i) + 1, layout.widths[i] < 0 ? 0 : grid.colWidth(0) + layout.widths[i]);
}

int loadResultGrid(ui::FlexGrid& grid, const ResultGridLayout& layout, const ResultRead& read) {
  layOutResultGrid(grid, layout);
  // Disabled only where it ends so: a grid switched off and on again for every
  // load tells each of its parts twice.
  db::Recordset records;
  try {
    records = read();
  } catch (...) {
    grid.setEnabled(false);
    throw;
  }
  grid.setEnabled(!records.isEmpty());
  if (records.isEmpty()) return 0;
  const int count = ui::fillGrid(grid, records, layout.columns);
  if (layout.freeTextColumn >= 0) showValuesWhole(grid, layout);
  return count;
}

}  // namespace results
