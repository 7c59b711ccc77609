#pragma once
// How every result grid of the chart is laid out and filled: the header and
// alignments from a format string, column 0 one twip wide (hidden) and each
// other column column 0's width plus its own amount, one row per record.
#include "ui/GridFill.h"

#include <QString>
#include <functional>
#include <vector>

namespace db {
class Recordset;
}

namespace results {

struct ResultGridLayout {
  QString format;
  // Columns 1, 2, ...: what each adds to column 0's width, in twips; a negative
  // amount hides the column.
  std::vector<int> widths;
  // Which field of the records goes into which column.
  ui::GridColumnMap columns;
  // A column of long free text, -1 for none. With one, a list read shows every
  // value whole: the other columns widen to their widest value, and this one
  // takes the room left, each row as tall as its text needs.
  int freeTextColumn = -1;
};

// Clears the grid to the layout's header and one blank row.
void layOutResultGrid(ui::FlexGrid& grid, const ResultGridLayout& layout);

// The records a list shows, read only once its grid is empty.
using ResultRead = std::function<db::Recordset()>;

// Empties the grid to the layout (disabled), then reads the records and writes
// each into a row of its own, in order; with no record the blank row stays and
// the grid stays disabled. A read that fails leaves the grid empty, never another
// patient's rows, and reaches the caller. Returns the number of records.
int loadResultGrid(ui::FlexGrid& grid, const ResultGridLayout& layout, const ResultRead& read);

}  // namespace results
