/*
 * Creates the grid and first option button as the window's children, looks up the count label and
 * reads rows from column 1.
 */
#include "frmList.h"

frmList::frmList(Context& context, QWidget* parent) : QWidget(parent) {
  grdList = new ui::FlexGrid(this);
  this->optType[0] = new QRadioButton("In", this);
  lblCount = findChild<QLabel*>("lblCount");
}

Listed frmList::RowAt(int row) const { return {grdList->textMatrix(row, 1)}; }
