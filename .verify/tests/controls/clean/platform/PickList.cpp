/*
 * Runs a modal dialog and returns column 1 of the picked row, or a null string unless accepted.
 */
#include "PickList.h"

PickListDialog::PickListDialog(QWidget* parent) : QDialog(parent) { grdList = new ui::FlexGrid(this); }

QString PickList::Pick(QWidget* parent) {
  PickListDialog list(parent);
  if (list.exec() != QDialog::Accepted) return QString();
  return list.grdList->textMatrix(list.pickedRow(), 1);
}
