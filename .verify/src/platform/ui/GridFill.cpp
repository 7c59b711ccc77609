/*
 * Turns a column map into one field number per grid column and hands that list, with the records,
 * to the grid, which replaces its rows in one go. Fields that find no column in the grid are left
 * out.
 */
#include "GridFill.h"

#include "FlexGrid.h"
#include "db/Recordset.h"

namespace ui {

GridColumnMap GridColumnMap::sequential(int first, int count) {
  GridColumnMap map;
  map.first_ = first;
  map.count_ = count;
  return map;
}

GridColumnMap GridColumnMap::named(std::vector<std::pair<QString, int>> columns) {
  GridColumnMap map;
  map.named_ = std::move(columns);
  return map;
}

int fillGrid(FlexGrid& grid, const db::Recordset& records, const GridColumnMap& columns,
             const std::function<void(int, int)>& recordFilled) {
  // (field, column) pairs of the fill.
  std::vector<std::pair<int, int>> placed;
  if (columns.named_.empty()) {
    // With 5 columns, first_ 1, count_ -1 and 6 fields, fits is 4, so fields 0 to 3 go into
    // columns 1 to 4.
    const int fits = grid.cols() - columns.first_;
    const int fields =
        columns.count_ < 0 ? qMin(records.fieldCount(), fits) : qMin(qMin(columns.count_, records.fieldCount()), fits);
    for (int field = 0; field < fields; ++field) placed.emplace_back(field, columns.first_ + field);
  } else {
    for (const auto& [name, column] : columns.named_) {
      const int field = records.indexOf(name);
      if (field >= 0 && column < grid.cols()) placed.emplace_back(field, column);
    }
  }

  std::vector<int> fieldOfCol(std::size_t(grid.cols()), -1);
  for (const auto& [field, column] : placed) {
    // A column left of the grid fails as writing the cell would.
    if (column < 0) {
      // The write throws for the negative column before replaceRows() runs, so the old rows stay.
      if (records.recordCount() > 0) grid.setTextMatrix(grid.fixedRows(), column, QString());
      continue;
    }
    // Where two fields name the same column, the later one wins.
    fieldOfCol[std::size_t(column)] = field;
  }
  grid.replaceRows(records, fieldOfCol);
  if (recordFilled)
    for (int record = 1; record <= records.recordCount(); ++record) recordFilled(record, records.recordCount());
  return records.recordCount();
}

}  // namespace ui
