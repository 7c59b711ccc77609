/*
 * Lets the user settle which specimen belongs to one laboratory exam. setItemID must run before
 * LoadData, which looks up the exam's specimens: none leaves the box empty, one fills and locks
 * it, several open a list. A double-click in the list takes over both the id and the name, and
 * emptying the box brings the list back.
 */
#include "frmSpecimenEntry.h"

#include "CommonServices.h"
#include "UserSession.h"
#include "db/Connection.h"
#include "ui/FlexGrid.h"
#include "ui/GridFill.h"
#include "ui/PickerButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace charges {

namespace {
constexpr int kNameWidthTwips = 3975;
}

frmSpecimenEntry::frmSpecimenEntry(UserSession& session, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      session_(session) {
  setObjectName("frmSpecimenEntry");
  setWindowTitle("Specimen Entry");
  auto* layout = new QVBoxLayout(this);
  auto* heading = new QLabel("Specimen Entry", this);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  layout->addWidget(heading);
  auto* entry = new QHBoxLayout;
  txtSpecimen = new QLineEdit(this);
  txtSpecimen->setObjectName("txtSpecimen");
  cmdSearch = new QPushButton("...", this);
  cmdSearch->setObjectName("cmdSearch");
  entry->addWidget(txtSpecimen, 1);
  entry->addWidget(cmdSearch);
  layout->addLayout(entry);
  grdSpecimen = new ui::FlexGrid(this);
  grdSpecimen->setObjectName("grdSpecimen");
  // Without fixed rows, row 0 is a specimen like the others, so the double-click accepts it.
  grdSpecimen->setFixedRows(0);
  grdSpecimen->setFixedCols(0);
  grdSpecimen->hide();
  layout->addWidget(grdSpecimen, 1);
  cmdEnter = new QPushButton("&Enter", this);
  cmdEnter->setObjectName("cmdEnter");
  layout->addWidget(cmdEnter, 0, Qt::AlignRight);

  connectGuarded(grdSpecimen, &ui::FlexGrid::dblClick, this, [this] { grdSpecimen_DblClick(); });
  connectGuarded(txtSpecimen, &QLineEdit::textChanged, this, [this] { showListWhenEmpty(); });
  ui::picksFor(*cmdSearch, *txtSpecimen);
  connectGuarded(cmdSearch, &QPushButton::clicked, this, [this] { showListWhenEmpty(); });
  connectGuarded(cmdEnter, &QPushButton::clicked, this, [this] { accept(); });
}

void frmSpecimenEntry::setItemID(const QVariant& value) { itemID_ = value.toString(); }

void frmSpecimenEntry::LoadData() {
  // Drops the state of an exam loaded before, so its id cannot pass for a choice made for this
  // one.
  morethan1_ = false;
  SelectedSpecimenID.clear();
  // The outer join keeps an exam's row even when its specimen has no name on file; it then shows
  // as NONE.
  const db::Recordset specimens = session_.connection().open(
      "Select isnull(A.SpecimenID,'47')SpecimenID, isnull(B.Specimen,'NONE')Specimen "
      "from Build_File..tbcoLabSpecimenExam A "
      "Left Outer Join Build_File..tbcoLabSpecimen B on A.SpecimenID = B.SpecimenID "
      "where A.LabExamID = ? order by Specimen",
      {itemID_});
  // Setting the text here must not run showListWhenEmpty through textChanged.
  const QSignalBlocker quiet(txtSpecimen);
  if (specimens.recordCount() == 1) {
    txtSpecimen->setText(specimens.text("Specimen"));
    SelectedSpecimenID = specimens.text("SpecimenID");
    txtSpecimen->setReadOnly(true);
    grdSpecimen->hide();
  } else if (specimens.recordCount() == 0) {
    txtSpecimen->clear();
    grdSpecimen->hide();
  } else {
    grdSpecimen->setEnabled(true);
    grdSpecimen->show();
    txtSpecimen->setReadOnly(false);
    grdSpecimen->setCols(2);
    ui::fillGrid(*grdSpecimen, specimens, ui::GridColumnMap::sequential(0, 2));
    // The id column has no width but keeps its text, which grdSpecimen_DblClick reads.
    grdSpecimen->setColWidth(0, 0);
    grdSpecimen->setColWidth(1, kNameWidthTwips);
    morethan1_ = true;
  }
}

void frmSpecimenEntry::grdSpecimen_DblClick() {
  const int row = grdSpecimen->row();
  if (row < 0 || row >= grdSpecimen->rows()) return;
  SelectedSpecimenID = grdSpecimen->textMatrix(row, 0);
  {
    const QSignalBlocker quiet(txtSpecimen);
    txtSpecimen->setText(grdSpecimen->textMatrix(row, 1));
  }
  grdSpecimen->hide();
}

// Reopens the list only when LoadData found several specimens. With one or none there is nothing
// to choose, so the call does nothing.
void frmSpecimenEntry::showListWhenEmpty() {
  if (!txtSpecimen->text().trimmed().isEmpty() || !morethan1_) return;
  grdSpecimen->show();
  grdSpecimen->setRow(0);
}

}  // namespace charges
