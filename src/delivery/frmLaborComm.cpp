/*
 * Shows the mothers in labour in a grid and lets the nurse edit or revoke the labour data of the
 * highlighted one. The constructor only builds the window; Form_Load brings in the rows from a
 * stored procedure. Both actions take the admission number and the name from the text of the
 * current grid row, and afterwards call Form_Load so that the grid shows what is now stored.
 */
#include "frmLaborComm.h"

#include "CommonServices.h"
#include "ui/LabelButton.h"
#include "StationContext.h"
#include "ValidationLoop.h"
#include "db/Connection.h"
#include "frmLabor.h"
#include "ui/FlexGrid.h"
#include "ui/GridFill.h"
#include "ui/ListKeys.h"
#include "ui/ModalRunner.h"
#include "ui/MsgBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

frmLaborComm::frmLaborComm(StationContext& context, QWidget* parent) : QDialog(parent), context_(context) {
  setObjectName("frmLaborComm");
  setWindowTitle("Mothers in Labor");
  setModal(true);

  auto* heading = new QLabel("Mothers in Labor", this);
  QFont bold = heading->font();
  bold.setBold(true);
  bold.setPointSize(bold.pointSize() + 2);
  heading->setFont(bold);
  mshflexLabor = new ui::FlexGrid(this);
  mshflexLabor->setObjectName("mshflexLabor");

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (const auto& [index, caption] :
       QList<QPair<int, QString>>{{Edit, "&Edit"}, {Revoke, "&Revoke"}, {Close, "&Close"}}) {
    auto* button = new ui::LabelButton(caption, QStringLiteral("lblbutton(%1)").arg(index), this);
    lblbutton.insert(index, button);
    buttons->addWidget(button);
    // A structured binding is copied into i, so each button keeps its own index after the loop has
    // ended.
    connectGuarded(button, &ui::LabelButton::clicked, this, [this, i = index] { lblbutton_Click(i); });
  }
  lblbutton[Edit]->setEnabled(false);
  lblbutton[Revoke]->setEnabled(false);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  layout->addWidget(mshflexLabor, 1);
  layout->addLayout(buttons);
  resize(820, 400);

  // A row reached by the arrows is picked as a click picks it, and Enter edits it.
  const auto pick = [this] {
    lblbutton[Edit]->setEnabled(true);
    lblbutton[Revoke]->setEnabled(true);
  };
  ui::ListKeys* keys = ui::ListKeys::install(*mshflexLabor);
  connect(mshflexLabor, &ui::FlexGrid::click, this, pick);
  connect(keys, &ui::ListKeys::moved, this, pick);
  connectGuarded(keys, &ui::ListKeys::chosen, this, [this, pick] {
    pick();
    lblbutton_Click(Edit);
  });
}

void frmLaborComm::Form_Load() {
  RunGuarded(this, [this] {
    mshflexLabor->clearRows();
    mshflexLabor->setCols(7);
    mshflexLabor->setHeaders({"", "Patient", "Start Labor", "Laboring for", "Entered By", "Transaction Date", ""});
    const QList<int> widths{0, 2500, 2000, 1500, 2500, 2500, 0};
    for (int col = 0; col < widths.size(); ++col) mshflexLabor->setColWidth(col, widths[col]);
    ui::fillGrid(*mshflexLabor, context_.connection().call("STATION..GetLaborMothers"));
    // An empty list keeps one empty row under the headings.
    if (mshflexLabor->rows() == mshflexLabor->fixedRows()) mshflexLabor->setRows(mshflexLabor->fixedRows() + 1);
    // On an empty list this is the blank row. Edit and Revoke may still be enabled from before a
    // reload, and the empty patient name there makes both return at once.
    mshflexLabor->setRow(mshflexLabor->fixedRows());
  });
}

void frmLaborComm::lblbutton_Click(int index) {
  switch (index) {
    case Close: reject(); break;
    case Edit: editLabor(); break;
    case Revoke: revokeLabor(); break;
    default: break;
  }
}

void frmLaborComm::editLabor() {
  const int row = mshflexLabor->row();
  const QString name = mshflexLabor->textMatrix(row, ColPatient);
  if (name.isEmpty()) return;
  {
    frmLabor labor(context_, mshflexLabor->textMatrix(row, ColIDNum), "Mother in Labor - " + name, this);
    labor.Form_Load();
    ui::ModalRunner::exec(labor);
  }
  // Reloads whether or not anything was saved, once the block above has destroyed the labour
  // window.
  Form_Load();
}

void frmLaborComm::revokeLabor() {
  const int row = mshflexLabor->row();
  if (mshflexLabor->textMatrix(row, ColPatient).isEmpty()) return;
  if (!ValidationLoop(context_, ValidationAction::RevokeLaborData, this)) return;
  // The rows stay in the table under a changed key: admission 1234 becomes X1234, so a query for
  // 1234 no longer finds them. The condition takes in every row of the admission, current and
  // previous alike.
  context_.connection().execute("UPDATE STATION..TBMOTHERLABOR SET IDNUM = 'X' + IDNUM WHERE IDNUM = ?",
                                {mshflexLabor->textMatrix(row, ColIDNum)});
  ui::MsgBox::show("Patient's labor data was deleted.", ui::Buttons::Ok, ui::Icon::Information, "Notification", this);
  Form_Load();
}
