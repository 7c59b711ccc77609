#pragma once
// The room a list takes in its window's layout.
namespace ui {

class FlexGrid;

// The list keeps its headings and `rows` lines in sight however little room its
// window has: a window too short for it scrolls instead.
void keepRowsInSight(FlexGrid& grid, int rows);

}  // namespace ui
