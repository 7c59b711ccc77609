#pragma once
// Columns that show their values whole. The grid keeps its headings whole by
// itself; these size a column to the texts of its cells, as the grid draws them.
#include <vector>

namespace ui {

class FlexGrid;

// Widens each column to the widest text of its cells below the fixed rows, never
// narrower than it is and at most maxTwips (a longer text keeps its tool tip).
// A long list is judged by its first kFitSampleRows rows, never by all of them.
// A hidden column stays hidden.
constexpr int kFitSampleRows = 500;
void fitColumnsToText(FlexGrid& grid, const std::vector<int>& cols, int maxTwips);

// A column of long free text: it takes the room the grid leaves right of its
// other columns, at least minTwips, and each row below the fixed rows is made as
// tall as the column's text needs, wrapped at words: never lower than a row
// normally is, nor taller than the grid shows below its fixed rows (a longer
// text ends cut, whole in its tool tip). Done again whenever the grid is resized.
void wrapColumnInRoomLeft(FlexGrid& grid, int col, int minTwips);

}  // namespace ui
