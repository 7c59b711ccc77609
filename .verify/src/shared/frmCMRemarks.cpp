/*
 * Lets the user pick one standard remark from a database list and adds it to a text box. Each
 * showing clears the earlier pick and reloads the grid; a double-click or Enter stores the remark
 * and accepts the dialog, while the exit button rejects it with nothing stored. SearchCMRemarks
 * runs the dialog modally, then merges the pick into the box through AppendCMRemark.
 */
#include "frmCMRemarks.h"

#include "CommonServices.h"
#include "UserSession.h"
#include "db/Connection.h"
#include "ui/FlexGrid.h"
#include "ui/GridFill.h"
#include "ui/ModalRunner.h"
#include "ui/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStyle>
#include <QToolButton>

frmCMRemarks::frmCMRemarks(UserSession& session, QWidget* parent) : QDialog(parent), session_(session) {
  setObjectName("frmCMRemarks");
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setFixedSize(ui::twipsToPixels(3720), ui::twipsToPixels(4620));
  setStyleSheet("frmCMRemarks { border: 1px solid #404040; }");

  lblTitle = new QLabel(this);
  lblTitle->setObjectName("lblTitle");
  lblTitle->setStyleSheet("font: bold 10pt 'Arial'; color: #000080;");
  ui::placeTwips(lblTitle, 120, 90, 3000, 300);

  imgLegend = new QToolButton(this);
  imgLegend->setObjectName("imgLegend");
  imgLegend->setToolTip("Exit");
  imgLegend->setAutoRaise(true);
  // The exit button never takes the keyboard focus, which leaves the arrow keys and Enter to the
  // list.
  imgLegend->setFocusPolicy(Qt::NoFocus);
  imgLegend->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  ui::placeTwips(imgLegend, 3270, 60, 360, 360);

  mshFlexCMRemarks = new ui::FlexGrid(this);
  mshFlexCMRemarks->setObjectName("mshFlexCMRemarks");
  ui::placeTwips(mshFlexCMRemarks, 60, 450, 3600, 3060);

  fraMessage = new QGroupBox("Important Message", this);
  fraMessage->setObjectName("fraMessage");
  ui::placeTwips(fraMessage, 60, 3570, 3600, 990);
  lblMessage = new QLabel(
      "Double-click the list to select the CM Remark(s) or use the arrow keys Up/Down to choose then press Enter "
      "Key.",
      fraMessage);
  lblMessage->setObjectName("lblMessage");
  lblMessage->setWordWrap(true);
  ui::placeTwips(lblMessage, 90, 240, 3420, 690);

  connect(imgLegend, &QToolButton::clicked, this, &QDialog::reject);
  connect(mshFlexCMRemarks, &ui::FlexGrid::dblClick, this, &frmCMRemarks::mshFlexCMRemarks_DblClick);
  // Qt reports the main Return key and the keypad's Enter as different keys; both take the
  // double-click's path and so pass its checks.
  connect(mshFlexCMRemarks, &ui::FlexGrid::keyPressed, this, [this](int key) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) mshFlexCMRemarks_DblClick();
  });
}

void frmCMRemarks::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Cleared before the load, so a load that fails or a window closed without a pick leaves no
  // earlier remark behind.
  selectedRemarks_.clear();
  RunGuarded(this, [this] { LoadCMRemarks(); });
}

void frmCMRemarks::LoadCMRemarks() {
  ui::FlexGrid& grid = *mshFlexCMRemarks;
  grid.clear();
  grid.setRows(2);
  grid.setCols(3);
  grid.setColWidth(0, 0);
  grid.setColWidth(1, 800);
  grid.setColWidth(2, 2500);
  // The grid stays disabled unless rows arrive, and the pick handler refuses a disabled grid, so
  // an empty list cannot yield a remark.
  grid.setEnabled(false);

  const db::Recordset remarks = session_.connection().call("STATION..sp_Nurse_Get_CMRemarks", {3});
  if (!remarks.isEmpty()) {
    // Column 0 is the hidden zero-width one, hence the extra column. Two fields need 3 columns;
    // four fields need 5, and columns 3 and 4 then get the width of 1500.
    grid.setCols(qMax(3, 1 + remarks.fieldCount()));
    for (int col = 3; col < grid.cols(); ++col) grid.setColWidth(col, 1500);
    grid.setHeaders(QStringList{QString()} + remarks.columnNames());
    ui::fillGrid(grid, remarks);
    grid.setRow(1);
    grid.setCol(1);
    grid.setEnabled(true);
    grid.setFocus();
  }
  lblTitle->setText("List of CM Remarks");
}

void frmCMRemarks::mshFlexCMRemarks_DblClick() {
  ui::FlexGrid& grid = *mshFlexCMRemarks;
  // Header rows and a row outside the grid are ignored, and the window stays open.
  if (!grid.isEnabled() || grid.row() < grid.fixedRows() || grid.row() >= grid.rows()) return;
  // Column 2 holds the remark text. It is stored before accept() because the caller reads it once
  // the dialog has closed.
  selectedRemarks_ = grid.textMatrix(grid.row(), 2);
  accept();
}

// The check is a case-sensitive substring search. "Wrong item" with "Double entry" picked gives
// "Wrong item, Double entry"; picking "Wrong item" again changes nothing.
QString AppendCMRemark(const QString& remarks, const QString& picked) {
  if (remarks.contains(picked.trimmed(), Qt::CaseSensitive)) return remarks;
  return remarks.trimmed().isEmpty() ? remarks + picked : remarks + ", " + picked;
}

void SearchCMRemarks(UserSession& session, QPlainTextEdit& box, QWidget* parent) {
  frmCMRemarks picker(session, parent);
  ui::ModalRunner::exec(picker);
  const QString updated = AppendCMRemark(box.toPlainText(), picker.SelectedRemarks());
  // The box is written only when the text changed, because setPlainText resets the cursor and the
  // undo history.
  if (updated != box.toPlainText()) box.setPlainText(updated);
}
