/*
 * Sets a grid's minimum height from its fixed and wanted rows at default height, the horizontal
 * scroll bar and the frame.
 */
#include "ui/GridSpace.h"

#include "ui/FlexGrid.h"

#include <QHeaderView>
#include <QScrollBar>

namespace ui {

void keepRowsInSight(FlexGrid& grid, int rows) {
  const int lines = grid.fixedRows() + rows;
  grid.setMinimumHeight(lines * grid.verticalHeader()->defaultSectionSize() +
                        grid.horizontalScrollBar()->sizeHint().height() + 2 * grid.frameWidth());
}

}  // namespace ui
