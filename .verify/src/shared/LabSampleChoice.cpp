/*
 * Lets the user see and choose the specimen of a laboratory exam, with a strip for the current
 * choice and a list panel that stays hidden until needed. load() stores the description, the code
 * and whether there are several; showList() relies on that last flag, so load() has to run first
 * for the same exam. pickCurrent() then copies the selected list row over the stored choice, and
 * chosen() tells whether a choice stands.
 */
#include "LabSampleChoice.h"

#include "ExamRequestChecks.h"
#include "UserSession.h"
#include "db/Connection.h"
#include "ui/FlexGrid.h"
#include "ui/ListKeys.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The frames and this object are children of the dialog, so Qt deletes them with it. The
// constructor adds neither frame to a layout of the dialog; the list panel gets its place in
// showList().
LabSampleChoice::LabSampleChoice(UserSession& session, QWidget* dialog, const QString& heading)
    : QObject(dialog), session_(session) {
  fraSpecimen = new QFrame(dialog);
  fraSpecimen->setObjectName("fraSpecimen");
  auto* row = new QHBoxLayout(fraSpecimen);
  row->setContentsMargins(0, 0, 0, 0);
  for (int i = 0; i < 2; ++i) {
    lblSpecimen[i] = new QLabel(i == 0 ? "Specimen" : "", fraSpecimen);
    lblSpecimen[i]->setObjectName(QStringLiteral("lblSpecimen(%1)").arg(i));
    // The index doubles as the stretch factor: the caption gets 0 and the value box 1, so the box
    // takes the spare width.
    row->addWidget(lblSpecimen[i], i);
  }
  lblSpecimen[1]->setFrameShape(QFrame::Box);
  lblSpecimen[1]->setAutoFillBackground(true);
  lblSpecimen[1]->setStyleSheet("background: white");
  cmdSpecimen = new QPushButton("...", fraSpecimen);
  cmdSpecimen->setObjectName("cmdSpecimen");
  row->addWidget(cmdSpecimen);

  Picture1 = new QFrame(dialog);
  Picture1->setObjectName("Picture1");
  Picture1->setFrameShape(QFrame::Box);
  Picture1->setAutoFillBackground(true);
  auto* panel = new QVBoxLayout(Picture1);
  lblHeading = new QLabel(heading, Picture1);
  lblHeading->setObjectName("lblHeading");
  panel->addWidget(lblHeading);
  mshflexSpecimen = new ui::FlexGrid(Picture1);
  mshflexSpecimen->setObjectName("mshflexSpecimen");
  panel->addWidget(mshflexSpecimen);
  specimenKeys = ui::ListKeys::install(*mshflexSpecimen);
  Picture1->setVisible(false);
}

// "None" with code "0" counts as chosen, because that is the full answer for an exam without a
// specimen.
bool LabSampleChoice::chosen() const { return !code_.isEmpty() && !lblSpecimen[1]->text().isEmpty(); }

void LabSampleChoice::clear() {
  code_ = "0";
  multiple_ = false;
  resetList();
}

void LabSampleChoice::load(const QString& examID) {
  const LabExamSpecimen found = GetLabExamSpecimen(session_, examID.trimmed());
  lblSpecimen[1]->setText(found.description);
  code_ = found.code;
  multiple_ = found.multiple;
}

void LabSampleChoice::resetList() {
  ui::FlexGrid& grid = *mshflexSpecimen;
  grid.clear();
  grid.setRows(2);
  grid.setCols(3);
  grid.setColWidth(0, 0);
  // The code column has no width but is still filled, because pickCurrent() reads the code from
  // it.
  grid.setColWidth(1, 0);
  grid.setColWidth(2, 3000);
  grid.setTextMatrix(0, 2, "List of Specimens");
}

void LabSampleChoice::showList(const QString& examID, const QRect& area) {
  resetList();
  if (!multiple_) {
    Picture1->setVisible(false);
    return;
  }
  // The rows are fetched again because load() kept only the fact that there are several, not the
  // specimens themselves.
  db::Recordset specimens = session_.connection().call("STATION..sp_Nurse_GetLabExam_Specimen", {examID.trimmed()});
  if (specimens.eof()) return;
  ui::FlexGrid& grid = *mshflexSpecimen;
  for (; !specimens.eof(); specimens.moveNext()) {
    const int row = grid.nextDataRow(1);
    grid.setTextMatrix(row, 1, specimens.text("Code"));
    grid.setTextMatrix(row, 2, specimens.text("Description"));
  }
  Picture1->setGeometry(area);
  // The panel lies over other widgets of the dialog, so it has to be brought to the front to be
  // seen.
  Picture1->raise();
  Picture1->setVisible(true);
}

void LabSampleChoice::hideList() { Picture1->setVisible(false); }

void LabSampleChoice::focusList() {
  // isVisible() is also False while the dialog itself is not shown, so focus moves only to a list
  // the user can see.
  if (Picture1->isVisible()) mshflexSpecimen->setFocus();
}

// multiple_ is left as it was, so the list can be opened again to change the pick.
void LabSampleChoice::pickCurrent() {
  const int row = mshflexSpecimen->row();
  code_ = mshflexSpecimen->textMatrix(row, 1);
  lblSpecimen[1]->setText(mshflexSpecimen->textMatrix(row, 2));
  Picture1->setVisible(false);
}
