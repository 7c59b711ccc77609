#include "frmInfo.h"
#include "frmList.h"

// The window is handed the row's values; the list is only asked.
void frmInfo::Show(Context& context, QWidget* parent) {
  const frmList* list = context.ListWindow;
  if (!list) return;
  const Listed row = list->RowAt(1);
  lblPatient->setText(row.IDNum);
  Header header;
  header.txtId = row.IDNum;
  lblInfo[0]->setText(header.txtId.trimmed());
}
