/*
 * Shows a modal dialog for looking up diagnosis codes in the ICD-10 table. Editing the search box
 * refills the grid with partial matches, while Enter asks separately whether the text is exactly a
 * code on file. Enter and a double-click on a row both write their answer to the same label, and
 * nothing is handed back to the caller.
 */
#include "ICDSearch.h"

#include "db/DbError.h"
#include "db/LikePattern.h"
#include "ui/FlexGrid.h"
#include "ui/KeyFilter.h"
#include "ui/ModalRunner.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace components {

// The connection is checked before the dialog is built, since the dialog holds it by reference and
// queries it in its constructor.
void ICDSearch::ValidateICDCode(QWidget* parent) {
  if (!ActiveConnection) throw db::DbError("The diagnosis-code search has no connection.");
  ICDCodeSearchDialog dialog(*ActiveConnection, parent);
  ui::ModalRunner::exec(dialog);
}

ICDCodeSearchDialog::ICDCodeSearchDialog(db::Connection& connection, QWidget* parent)
    : QDialog(parent), connection_(connection) {
  setObjectName("ICDCodeSearchDialog");
  setWindowTitle("ICD Code Search");
  resize(560, 420);

  txtSearch = new QLineEdit(this);
  txtSearch->setObjectName("txtSearch");
  txtSearch->setPlaceholderText("Code or words of the diagnosis");
  ui::KeyFilter::install(txtSearch, ui::KeyFilter::UpperCase);
  grdCodes = new ui::FlexGrid(this);
  grdCodes->setObjectName("grdCodes");
  // Without fixed columns the code is column 0 and the description column 1; refill and showRow
  // rely on this order.
  grdCodes->setFixedCols(0);
  grdCodes->setCols(2);
  grdCodes->setTextMatrix(0, 0, "Code");
  grdCodes->setTextMatrix(0, 1, "Description");
  grdCodes->setColWidth(0, 1100);
  // The description takes the rest of the grid's width, however wide the dialog.
  grdCodes->horizontalHeader()->setStretchLastSection(true);
  lblResult = new QLabel(this);
  lblResult->setObjectName("lblResult");
  lblResult->setWordWrap(true);
  cmdClose = new QPushButton("&Close", this);
  cmdClose->setObjectName("cmdClose");

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(lblResult, 1);
  buttons->addWidget(cmdClose);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Search:", this));
  layout->addWidget(txtSearch);
  layout->addWidget(grdCodes, 1);
  layout->addLayout(buttons);

  txtSearch->installEventFilter(this);
  // textEdited fires for the user's own edits only, so setting the text from code would not
  // refresh the grid.
  connect(txtSearch, &QLineEdit::textEdited, this, &ICDCodeSearchDialog::refill);
  connect(grdCodes, &ui::FlexGrid::dblClick, this, [this] { showRow(grdCodes->row()); });
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
  // Fills the grid before anything is typed; it needs both the search box and the grid to exist.
  refill();
}

// Handles Return and the keypad's Enter alike. Returning true keeps the key from QDialog, which
// would otherwise press its default button, and the only button here closes the dialog.
bool ICDCodeSearchDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtSearch && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      validateTyped();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// The text must begin the code but may stand anywhere in the description. At most 200 rows come
// back, the first by code, so a broad search can leave out matches until more is typed.
void ICDCodeSearchDialog::refill() {
  const QString text = txtSearch->text().trimmed();
  const db::Recordset rs = connection_.open(
      "SELECT TOP 200 ICDCode, Description FROM MEDICARE..tbICD10 "
      "WHERE ICDCode LIKE ? ESCAPE '\\' OR Description LIKE ? ESCAPE '\\' ORDER BY ICDCode",
      {db::likeStartsWith(text), db::likeContains(text)});
  grdCodes->clearRows();
  // The tab separates the two grid columns.
  for (const auto& row : rs.rows()) grdCodes->addItem(row[0].toString() + "\t" + row[1].toString());
}

// Compares the whole code, unlike refill: the beginning of a code can list rows in the grid and
// still be reported as not on file. The grid stays as it is.
void ICDCodeSearchDialog::validateTyped() {
  const QString code = txtSearch->text().trimmed();
  const db::Recordset rs =
      connection_.open("SELECT ICDCode, Description FROM MEDICARE..tbICD10 WHERE ICDCode = ?", {code});
  lblResult->setText(rs.eof() ? "Code " + code + " is not on file."
                              : rs.text("ICDCode").trimmed() + " - " + rs.text("Description").trimmed());
}

// Rows above the first data row are headings and are ignored.
void ICDCodeSearchDialog::showRow(int row) {
  if (row < grdCodes->fixedRows()) return;
  lblResult->setText(grdCodes->textMatrix(row, 0) + " - " + grdCodes->textMatrix(row, 1));
}

}  // namespace components
