/*
 * Runs the assessment window for customers without a record: a name is typed, lines are keyed in
 * the grid, and save and reprint each show a walk-in slip. The department labels are more than
 * display, since IsAssessmentDepartment decides from their text which codes the grid accepts. With
 * no stay to go by, party and readStatus both use the fixed word "CASH", and the typed name alone
 * tells one customer from another.
 */
#include "frmAssessmentEntry.h"

#include "AssessmentSlip.h"
#include "ChargeWindowParts.h"
#include "CommonServices.h"
#include "HospitalSettings.h"
#include "StationContext.h"
#include "db/Connection.h"
#include "db/DateText.h"
#include "ui/EntryGridEditor.h"
#include "ui/FlexGrid.h"
#include "ui/KeyFilter.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace assessments {

frmAssessmentEntry::frmAssessmentEntry(StationContext& context, const WindowArgs& args, QWidget* parent)
    : AssessmentWindow(context, parent) {
  setObjectName("frmAssessmentEntry");
  setWindowTitle("ASSESSMENT ENTRY");
  // The widgets must exist before takeArgs fills the labels and before the grid takes references
  // to the entry box and the flex grid.
  buildWindow();
  takeArgs(args);
  // The Patient is left empty, with no functions for stay, room or rate class, because a walk-in
  // has none of them.
  grid_ = std::make_unique<AssessmentGrid>(
      context_, *mshflexEntry, *txtEntry, lblMessage, AssessmentGridRules::WalkIn(),
      [this](const QString& code) { return IsAssessmentDepartment(code); }, AssessmentGrid::Patient{}, this);
  connectCommands();
  connectGuarded(txtName, &QLineEdit::returnPressed, this, [this] { txtName_Enter(); });
  Form_Load();
  // The customer's name is keyed first.
  txtName->setFocus();
}

// The lines are keyed next: Enter leads to the department of the grid's first row.
void frmAssessmentEntry::txtName_Enter() {
  // The rows above fixedRows() are headings: with one heading row the cursor goes to row 1. Row
  // and column are set before EnterCell because it works on the grid's current cell.
  mshflexEntry->setRow(mshflexEntry->fixedRows());
  mshflexEntry->setCol(charges::ColDept);
  grid_->editor().EnterCell();
  txtEntry->setFocus();
}

frmAssessmentEntry::~frmAssessmentEntry() = default;

void frmAssessmentEntry::buildWindow() {
  auto* layout = new QVBoxLayout(this);
  auto* name = new QHBoxLayout;
  name->addWidget(new QLabel("PATIENT NAME :", this));
  txtName = new QLineEdit(this);
  txtName->setObjectName("txtName");
  // A name is bound when it is saved: an apostrophe (O'BRIEN) may stay.
  ui::KeyFilter::install(txtName, {ui::KeyFilter::UpperCase, ui::KeyFilter::KeepApostrophe});
  name->addWidget(txtName, 1);
  layout->addLayout(name);

  auto* codes = new QGroupBox("Department Codes", this);
  auto* codesLayout = new QVBoxLayout(codes);
  // Every department has its label, however many the station charges.
  auto* scroll = new QScrollArea(codes);
  scroll->setWidgetResizable(true);
  auto* labels = new QWidget(scroll);
  departments_ = new QVBoxLayout(labels);
  // The stretch stays the last item of the layout and keeps the labels packed at the top; takeArgs
  // inserts each label ahead of it.
  departments_->addStretch();
  scroll->setWidget(labels);
  codesLayout->addWidget(scroll);
  lblDeptCode = new QLabel(codes);
  lblDeptCode->setObjectName("lblDeptCode");
  codesLayout->addWidget(lblDeptCode);
  layOutEntry(layout, codes);
  layOutLower(layout, {"&Save", "&Ignore", "E&xit", "&Refresh", "&Delete"});
}

void frmAssessmentEntry::takeArgs(const WindowArgs& args) {
  if (!args.caption.isEmpty()) setWindowTitle(args.caption);
  // Arguments without this key leave the present departments as they are; with it the whole set is
  // replaced. Deleting a QLabel also takes it out of its layout, so the positions below start
  // again from 0.
  if (args.values.contains("lblDepartment")) {
    for (QLabel* label : lblDepartment) delete label;
    lblDepartment.clear();
    for (const QString& item : args.values.value("lblDepartment").toStringList()) {
      const QStringList fields = item.split(u'\t');
      // An entry "LB\tLABORATORY " becomes "LB - LABORATORY". An entry without a tab still works,
      // as value(1) is then empty. The code must stay at the very front, since
      // IsAssessmentDepartment reads it back from this text.
      auto* label = new QLabel(fields.value(0) + " - " + fields.value(1).trimmed(), departments_->parentWidget());
      label->setObjectName(QStringLiteral("lblDepartment(%1)").arg(lblDepartment.size()));
      // The list's size before the append is both the label's index and its place: the first is
      // lblDepartment(0) at position 0, the next goes to position 1, still before the stretch.
      departments_->insertWidget(int(lblDepartment.size()), label);
      lblDepartment << label;
    }
  }
  if (args.values.contains("lblDeptCode")) lblDeptCode->setText(args.values.value("lblDeptCode").toString());
}

void frmAssessmentEntry::Form_Load() {
  txtName->clear();
  LoadHospitalInfo(context_);
  grid_->Reset();
  // The list is not read on a reset, only disabled.
  mshflexList->setEnabled(false);
}

bool frmAssessmentEntry::IsAssessmentDepartment(const QString& code) const {
  if (code.trimmed().isEmpty()) return false;
  // The first two characters of the label are compared exactly and with the code untrimmed: for
  // "LB - LABORATORY" the code "LB" matches, while "L" and "LB " do not.
  for (const QLabel* label : lblDepartment)
    if (label->text().left(2) == code) return true;
  return false;
}

// A walk-in has no record: the lines carry "CASH" and the name as typed.
AssessedParty frmAssessmentEntry::party() const { return {"CASH", "CASH", txtName->text(), QString()}; }

QString frmAssessmentEntry::customerName() const { return txtName->text(); }

void frmAssessmentEntry::focusCustomerName() { txtName->setFocus(); }

db::Recordset frmAssessmentEntry::readStatus() {
  // Asks by the "CASH" that party() puts in place of a stay number, not by the typed name; so a
  // reprint takes the customer's name from the listed line.
  return context_.connection().call("STATION..sp_DR_AssessmentStatus", {"CASH"});
}

void frmAssessmentEntry::resetAfterSave() {
  mshflexEntry->clear();
  Form_Load();
}

// The name is the one the save was keyed with; the reset has emptied the box.
void frmAssessmentEntry::printSaved(const SavedAssessment& saved, const AssessmentSigning& signing,
                                    const AssessedParty& party) {
  // Shown without asking IsPrintChargeSlip, which the chart's windows do ask after a save.
  ShowWalkInSlip(context_, WalkInSlipValues(saved.number, signing.date, party.name, PickedRoomStation(context_)),
                 saved.printLines, "Print Assessment Slip");
}

// The slip carries the line's own name, date and time.
void frmAssessmentEntry::reprint(const AssessmentLine& line, const Signature&) {
  // The number is passed on as listed and trimmed only for the slip. A date that cannot be parsed
  // gives an invalid QDateTime and does not stop the reprint.
  const db::Recordset lines = ReadAssessmentSlipLines(context_, line.number);
  const QDateTime date = db::parseDateText(line.date.trimmed()).value_or(QDateTime());
  ShowWalkInSlip(context_,
                 WalkInSlipValues(line.number.trimmed(), date, line.name.trimmed(), PickedRoomStation(context_)), lines,
                 "Reprint Assessment Slip");
}

}  // namespace assessments
