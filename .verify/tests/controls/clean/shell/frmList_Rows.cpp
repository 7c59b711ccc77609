// The list's rows: a second file of the same window.
#include "frmList.h"

void frmList::ListRows() {
  grdList->setRows(2);
  if (optType[0]->isChecked()) showCount();
}
