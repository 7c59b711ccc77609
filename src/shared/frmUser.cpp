/*
 * Lets the user search the station's employees and pick one by double-click. The search box feeds
 * SearchNurseUsers, which refills the grid, and a pick copies code and name into the shared
 * StationContext before the dialog is accepted. Showing the window empties that selection, so
 * closing without a pick leaves it empty. The grid functions stand outside the class so that other
 * windows can use them with their own grid.
 */
#include "frmUser.h"

#include "CommonServices.h"
#include "StationContext.h"
#include "ui/FlexGrid.h"
#include "ui/KeyFilter.h"
#include "ui/Twips.h"

#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

// Column 1 holds the code and column 2 the name; the picking code reads them by these numbers, so
// the order must not change alone.
void FormatUserGrid(ui::FlexGrid& grid) {
  grid.clear();
  grid.setCols(4);
  grid.clearRows();
  grid.setHeaders({" ", " Employee Code ", " Employee Name ", " Position "});
  grid.setColWidth(0, 80);
  grid.setColWidth(1, 1200);
  grid.setColWidth(2, 3000);
  grid.setColWidth(3, 1900);
}

// The query runs before the grid is touched, so if it throws, the earlier list is still there. The
// result counts the employee rows without the header.
int SearchNurseUsers(StationContext& context, ui::FlexGrid& grid, const QString& searchText) {
  const db::Recordset found =
      context.connection().call("STATION..spNurse_SearchNurseUsers", {context.StationCode.trimmed(), searchText});
  FormatUserGrid(grid);
  for (const auto& row : found.rows()) {
    // The leading empty field fills the narrow first column. A null becomes an empty field so that
    // later values keep their column: "12", null, "Nurse" gives "\t12\t\tNurse".
    QStringList fields{QString()};
    for (std::size_t i = 0; i < 3 && i < row.size(); ++i) fields << (row[i].isNull() ? QString() : row[i].toString());
    grid.addItem(fields.join(u'\t'));
  }
  // Puts the cursor on the first employee, so a row is current as soon as the grid gets the focus.
  // With nothing found there is no such row to set.
  if (grid.rows() > grid.fixedRows()) {
    grid.setRow(grid.fixedRows());
    grid.setCol(1);
  }
  return grid.rows() - grid.fixedRows();
}

// The row count is tested first, because without a data row there is no cell to read. A first row
// with an empty code does not count as an employee.
bool UserGridHasEmployees(const ui::FlexGrid& grid) {
  return grid.rows() > grid.fixedRows() && !grid.textMatrix(grid.fixedRows(), 1).isEmpty();
}

frmUser::frmUser(StationContext& context, QWidget* parent) : QDialog(parent), context_(context) {
  setObjectName("frmUser");
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setStyleSheet("frmUser { border: 1px solid #404040; }");
  setFixedSize(ui::twipsToPixels(5955), ui::twipsToPixels(6150));

  Shape1 = new QFrame(this);
  Shape1->setObjectName("Shape1");
  Shape1->setStyleSheet("background-color: rgb(0, 80, 80);");
  ui::placeTwips(Shape1, 0, 0, 5955, 495);
  Label1 = new QLabel("List Of Users", this);
  Label1->setObjectName("Label1");
  Label1->setStyleSheet("color: white; font: bold 11.25pt 'Arial';");
  ui::placeTwips(Label1, 90, 120, 4035, 345);

  txtEmployeeID = new QLineEdit(this);
  txtEmployeeID->setObjectName("txtEmployeeID");
  ui::placeTwips(txtEmployeeID, 30, 540, 1035, 330);
  cmdSearch = new QToolButton(this);
  cmdSearch->setObjectName("cmdSearch");
  cmdSearch->setToolTip("Search");
  cmdSearch->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
  ui::placeTwips(cmdSearch, 1080, 540, 315, 345);
  txtEmployee = new QLineEdit(this);
  txtEmployee->setObjectName("txtEmployee");
  txtEmployee->setReadOnly(true);
  ui::placeTwips(txtEmployee, 1410, 540, 4545, 330);

  fmeUsers = new QGroupBox(this);
  fmeUsers->setObjectName("fmeUsers");
  ui::placeTwips(fmeUsers, 30, 840, 5925, 4395);
  grdUsers = new ui::FlexGrid(fmeUsers);
  grdUsers->setObjectName("grdUsers");
  ui::placeTwips(grdUsers, 60, 150, 5805, 4155);
  FormatUserGrid(*grdUsers);
  // Stays off until a search finds someone; grdUsers_DblClick relies on this state.
  grdUsers->setEnabled(false);

  cmdClose = new QToolButton(this);
  cmdClose->setObjectName("cmdClose");
  cmdClose->setText("&Close");
  cmdClose->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  cmdClose->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  ui::placeTwips(cmdClose, 4440, 5280, 1500, 850);

  setTabOrder(txtEmployeeID, cmdSearch);
  setTabOrder(cmdSearch, grdUsers);
  setTabOrder(grdUsers, cmdClose);

  ui::KeyFilter::install(this);
  txtEmployeeID->installEventFilter(this);

  connect(cmdSearch, &QToolButton::clicked, this, [this] { RunGuarded(this, [this] { SearchUsers(); }); });
  connect(grdUsers, &ui::FlexGrid::dblClick, this, &frmUser::grdUsers_DblClick);
  connect(cmdClose, &QToolButton::clicked, this, &QDialog::reject);
}

// Empties both the boxes and the shared selection, so a pick from an earlier showing cannot pass
// for a new one. The rows in the grid are not cleared here.
void frmUser::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  txtEmployee->clear();
  txtEmployeeID->clear();
  context_.SelectedUserCode.clear();
  context_.SelectedUserName.clear();
  txtEmployeeID->setFocus();
}

// Enter searches, and Down enters the grid if it lists someone. On an empty grid Down is passed on
// like any other key.
bool frmUser::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtEmployeeID && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      RunGuarded(this, [this] { SearchUsers(); });
      return true;
    }
    if (key == Qt::Key_Down && UserGridHasEmployees(*grdUsers)) {
      grdUsers->setFocus();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// The grid is disabled before the query, so a failed or empty search leaves it disabled and a
// double-click on it picks nobody. The search text goes out untrimmed, even when empty.
void frmUser::SearchUsers() {
  grdUsers->setEnabled(false);
  if (SearchNurseUsers(context_, *grdUsers, txtEmployeeID->text()) == 0) return;
  grdUsers->setEnabled(true);
  fmeUsers->setEnabled(true);
  fmeUsers->setVisible(true);
  grdUsers->setFocus();
}

// Rows above fixedRows are headers, and a row without a code is no employee; both are ignored. The
// selection is written before accept, so it is ready when the caller gets control back.
void frmUser::grdUsers_DblClick() {
  if (!grdUsers->isEnabled() || grdUsers->row() < grdUsers->fixedRows()) return;
  const QString code = grdUsers->textMatrix(grdUsers->row(), 1);
  if (code.isEmpty()) return;
  txtEmployeeID->setText(code);
  context_.SelectedUserCode = code;
  txtEmployee->setText(grdUsers->textMatrix(grdUsers->row(), 2));
  context_.SelectedUserName = txtEmployee->text();
  accept();
}
