/*
 * Builds the shared body of the assessment windows and turns its buttons and list clicks into
 * saving, reprinting and revoking. The layout methods create the widgets that connectCommands then
 * wires, so they must run first. A save reads the entry grid into rows once, passes them to
 * assessments::SaveAssessment, and afterwards resets, prints and refills the list. Saving and
 * revoking both end by reloading the list and emitting assessmentsChanged.
 */
#include "AssessmentWindow.h"

#include "AssessmentGrid.h"
#include "ChargeRows.h"
#include "ChargeSaveSteps.h"
#include "ChargeWindowParts.h"
#include "CommonServices.h"
#include "HospitalSettings.h"
#include "StationContext.h"
#include "ui/ChildWindows.h"
#include "ui/EntryGridEditor.h"
#include "ui/FlexGrid.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QVBoxLayout>

namespace assessments {

// Creates lblMessage, mshflexEntry and txtEntry as it goes, so nothing may use them earlier. The
// stretch factors give the grid four parts of the width to the side column's one, and the
// departments three parts of the height to the message's one.
void AssessmentWindow::layOutEntry(QVBoxLayout* layout, QWidget* departments) {
  auto* middle = new QHBoxLayout;
  auto* side = new QVBoxLayout;
  side->addWidget(departments, 3);
  side->addWidget(charges::MakeMessageFrame(this, lblMessage), 1);
  middle->addLayout(side, 1);
  middle->addWidget(charges::MakeEntryGrid(this, mshflexEntry, txtEntry), 4);
  layout->addLayout(middle, 3);
}

void AssessmentWindow::layOutLower(QVBoxLayout* layout, const std::array<const char*, 5>& captions,
                                   QPushButton* extra) {
  auto* lower = new QHBoxLayout;
  fraList = charges::MakePostedList(this, mshflexList, txtMessage);
  fraList->setObjectName("fraList");
  fraList->setTitle("List of Cash Assessment Entered");
  txtMessage->setText("No Assessment Entered");
  lower->addWidget(fraList, 1);
  QVBoxLayout* options = charges::MakeListOptions(this, cmdOption);
  // The index is the number of option buttons, 2, which puts the extra button right after Reprint
  // and Revoke.
  if (extra) options->insertWidget(int(cmdOption.size()), extra);
  // The buttons keep their own width: the list's columns take the rest.
  lower->addLayout(options, 0);
  layout->addLayout(lower, 2);

  lblNote = new QLabel(
      "Note  :  To cancel assessment, click on the list of cash assessment entered.Use the Arrow Keys to choose and "
      "then press the Enter Key or Double Click the Assessment..",
      this);
  lblNote->setObjectName("lblNote");
  lblNote->setWordWrap(true);
  layout->addWidget(lblNote);

  auto* buttons = new QHBoxLayout;
  for (int b = 0; b < int(Command1.size()); ++b) {
    Command1[b] = new QPushButton(captions[b], this);
    Command1[b]->setObjectName(QStringLiteral("Command1(%1)").arg(b));
    buttons->addWidget(Command1[b]);
  }
  layout->addLayout(buttons);
}

void AssessmentWindow::connectCommands() {
  // Needs the buttons and mshflexList from layOutLower; before that the pointers are null. Each
  // lambda captures b by value, because the loop variable is gone by the time a click arrives.
  for (int b = 0; b < int(Command1.size()); ++b)
    connectGuarded(Command1[b], &QPushButton::clicked, this, [this, b] { Command1_Click(b); });
  for (int b = 0; b < int(cmdOption.size()); ++b)
    connectGuarded(cmdOption[b], &QPushButton::clicked, this, [this, b] { cmdOption_Click(b); });
  connectGuarded(mshflexList, &ui::FlexGrid::click, this, [this] { mshflexList_Click(); });
  connectGuarded(mshflexList, &ui::FlexGrid::dblClick, this, [this] { mshflexList_DblClick(); });
}

void AssessmentWindow::Command1_Click(int Index) {
  switch (Index) {
    case 0: SaveAssessment(); break;
    case 1: ignoreAll(); break;
    // The window itself, or the dialog around it.
    case 2: ui::closeWindow(ui::childWindow(*this)); break;
    case 3: LoadAssessmentStatusList(); break;
    case 4: charges::DeleteChargeGridRow(grid().editor(), mshflexEntry->row(), this, saveForm().deleteRow); break;
    default: break;
  }
}

// The question is put only when lines are keyed; an empty grid closes without one.
bool AssessmentWindow::askToClose() { return !grid().hasKeyedLines() || ui::mayDropUnsavedEntries(this); }

void AssessmentWindow::closeEvent(QCloseEvent* event) {
  // Ignoring the event keeps the window open with its entries; only an agreed close reaches
  // QWidget.
  if (!closeAgreed()) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

// One empty data row is left, its number emptied too; nothing is written.
void AssessmentWindow::ignoreAll() {
  grid().Reset();
  mshflexEntry->setTextMatrix(1, charges::ColNumber, QString());
  // Puts the user back at the department column, where keying a line starts.
  mshflexEntry->setCol(charges::ColDept);
  txtEntry->setFocus();
}

void AssessmentWindow::refused(const SaveRefusal& refusal) {
  // The editor is emptied as well as hidden, so its leftover text can't turn up in another cell
  // later.
  if (refusal.hidesEditor) {
    txtEntry->hide();
    txtEntry->clear();
  }
  switch (refusal.focus) {
    case SaveFocus::Grid: mshflexEntry->setFocus(); break;
    case SaveFocus::Editor: txtEntry->setFocus(); break;
    case SaveFocus::CustomerName: focusCustomerName(); break;
  }
}

// Nothing is written before every check and question passed; the writes are one
// transaction, so a failure keeps the grid as it was for another try.
void AssessmentWindow::SaveAssessment() {
  // A snapshot, with completeness decided here once per row. The checks, the writes and
  // KeepUnpostedRows all work from it, so they agree on which rows count.
  const std::vector<charges::ChargeRow> rows =
      charges::ReadChargeRows(*mshflexEntry, [this](int row) { return grid().IsAssessmentRowComplete(row); });
  // Taken before the save because printSaved still needs it after resetAfterSave has run.
  const AssessedParty who = party();
  Command1[0]->setEnabled(false);
  const auto saved = assessments::SaveAssessment(
      context_, saveForm(), who, rows, customerName(), [this](const SaveRefusal& r) { refused(r); }, this);
  Command1[0]->setEnabled(true);
  if (!saved) return;
  // From here on the lines are in the database. Each follow-up step gets a RunGuarded of its own,
  // apart from the save itself.
  RunGuarded(this, [this] { resetAfterSave(); });
  txtEntry->setFocus();
  RunGuarded(this, [&] { printSaved(saved->first, saved->second, who); });
  // The new lines are shown at once, at the top of the list.
  RunGuarded(this, [this] { LoadAssessmentStatusList(); });
  // Works from the snapshot, and must come after resetAfterSave, which would otherwise act on the
  // rows being kept.
  charges::KeepUnpostedRows(*mshflexEntry, rows, this);
  emit assessmentsChanged();
}

void AssessmentWindow::LoadAssessmentStatusList() {
  FillAssessmentList(listForm(), context_.Hospital.IsShowAmount, readStatus(), *mshflexList, *txtMessage);
}

void AssessmentWindow::mshflexList_Click() {
  // Reprint stays shut only when the list's form ties it to the setting and the hospital doesn't
  // print charge slips; a form without reprintBySetting opens it regardless.
  cmdOption[0]->setEnabled(!listForm().reprintBySetting || context_.Hospital.IsPrintChargeSlip);
  cmdOption[1]->setEnabled(true);
  cmdOption[1]->setVisible(true);
}

void AssessmentWindow::mshflexList_DblClick() {
  const AssessmentLine line = AssessmentLineAt(*mshflexList, mshflexList->row());
  // When nothing was revoked, the list and the buttons are left as they were and no signal goes
  // out.
  if (!RevokeAssessmentLine(context_, listForm(), party().idNum, line, this)) return;
  // The list is about to be refilled, so Revoke is shut until a line is chosen again.
  cmdOption[1]->setEnabled(false);
  LoadAssessmentStatusList();
  emit assessmentsChanged();
}

void AssessmentWindow::cmdOption_Click(int Index) {
  if (Index != 0) {
    // The Revoke button takes the same path as a double click, so both act on the list's current
    // row.
    mshflexList_DblClick();
    return;
  }
  const AssessmentLine line = AssessmentLineAt(*mshflexList, mshflexList->row());
  // Without a signer nothing is reprinted.
  if (const std::optional<Signature> signer = ReprintSigner(context_, listForm(), line, this)) reprint(line, *signer);
}

}  // namespace assessments
