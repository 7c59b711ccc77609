#pragma once
// Columns that show their values whole. The grid keeps its headings whole by
// itself; these size a column to the texts of its cells, as the grid draws them.
#include <QAnyStringView>
#include <QString>
#include <functional>
#include <vector>

class QTreeView;

namespace ui {

class FlexGrid;

// Widens each column to the widest text of its cells below the fixed rows, never
// narrower than it is and at most maxTwips (a longer text keeps its tool tip).
// Every row counts, however long the list: a text's width is measured once per
// shape and remembered, so a long list costs a look-up per cell.
// A hidden column stays hidden.
void fitColumnsToText(FlexGrid& grid, const std::vector<int>& cols, int maxTwips);

// Widens (or narrows) a list's column to the widest of its texts, every row of
// it, as fitColumnsToText measures a grid's, never narrower than its heading:
// `textAt(i, made)` is row i's text, made into `made` where the list holds none.
// For a list whose rows make their texts when drawn, none made for a measure.
using TextAt = std::function<QAnyStringView(int row, QString& made)>;
void fitListColumnToText(QTreeView& list, int col, int rows, const TextAt& textAt);

// A column of long free text: it takes the room the grid leaves right of its
// other columns, at least minTwips, and each row below the fixed rows is made as
// tall as the column's text needs, wrapped at words: never lower than a row
// normally is, nor taller than the grid shows below its fixed rows (a longer
// text ends cut, whole in its tool tip). Done again whenever the grid is resized.
void wrapColumnInRoomLeft(FlexGrid& grid, int col, int minTwips);

}  // namespace ui
