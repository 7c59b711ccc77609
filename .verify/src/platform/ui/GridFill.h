#pragma once
// The one way a recordset is put into a grid.
#include <QString>
#include <functional>
#include <utility>
#include <vector>

namespace db {
class Recordset;
}

namespace ui {

class FlexGrid;

// Which field of a record goes into which grid column.
class GridColumnMap {
 public:
  // Field 0 into column `first`, field 1 into the next, and so on; at most
  // `count` fields (-1: every field that fits the grid's columns).
  static GridColumnMap sequential(int first = 1, int count = -1);
  // Fields by name into columns.
  static GridColumnMap named(std::vector<std::pair<QString, int>> columns);

 private:
  friend int fillGrid(FlexGrid& grid, const db::Recordset& records, const GridColumnMap& columns,
                      const std::function<void(int, int)>& recordFilled);
  int first_ = 1;
  int count_ = -1;
  std::vector<std::pair<QString, int>> named_;
};

// Replaces the rows below the fixed rows with one row per record, each value as
// text and Null as empty; no record leaves no row below the fixed rows. Keeps the
// columns, their widths and the fixed rows. Returns the number of records.
// `recordFilled`, when given, hears each record's place (1 to the count) and the count.
int fillGrid(FlexGrid& grid, const db::Recordset& records, const GridColumnMap& columns = GridColumnMap::sequential(),
             const std::function<void(int, int)>& recordFilled = {});

}  // namespace ui
