/*
 * Fills the patient label from row 1, column 1 of the list's grid, or does nothing without a list.
 */
#include "frmInfo.h"
#include "frmList.h"

void frmInfo::Show(Context& context, QWidget* parent) {
  if (!context.ListWindow) return;
  const ui::FlexGrid& grid = *context.ListWindow->grdList;
  lblPatient->setText(grid.textMatrix(1, 1));
}
