/*
 * Shows a patient's personal data, the grid of stays and the summary text of a chosen stay.
 * chartLoaded marks the tab as due when the patient changes, and tabSelected then loads it, so a
 * chart whose tab is not opened costs no query. A click on a row stores its admission number for
 * Print, while View reads the grid's current row itself and has BuildClinicalSummary rewrite the
 * text box.
 */
#include "SummaryPage.h"

#include "ChartPatient.h"
#include "ClinicalSummaryDocument.h"
#include "CommonServices.h"
#include "DocumentationParts.h"
#include "StationContext.h"
#include "components/NursingActivities.h"
#include "components/PatientSearch.h"
#include "db/Connection.h"
#include "ui/FlexGrid.h"
#include "ui/GridFill.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace documentation {

namespace {

// In a FlexGrid format string "|" parts the columns and "<" aligns one to the left. The blank
// first part is column 0, so the stays begin in column 1.
const char* const kConfinementFormat = " |<Admision No. |<Admision Date/Time     |<Discharged Date/Time |<Room No.";

struct ConfinementColumn {
  const char* field;
  int width;
};
// Entry 0 belongs to grid column 1, and so on. The names are looked up in the recordset, so their
// spelling has to match its fields, not the dictionary.
const ConfinementColumn kConfinementColumns[] = {
    {"Admision No.", 2500}, {"Admision Date/Time", 4000}, {"Discharged Date/Time", 4000}, {"Room", 1000}};

// The personal information: heading, and the label of its value.
const std::pair<const char*, int> kPersonalLines[] = {{"ADDRESS :", 9},   {"BIRTH PLACE :", 12},  {"NATIONALITY :", 13},
                                                      {"RELIGION :", 14}, {"CIVIL STATUS :", 15}, {"SPOUSE :", 16},
                                                      {"FATHER :", 17},   {"MOTHER :", 18}};

}  // namespace

// lblClinHEad holds several kinds of label under one set of numbers: 0 is the frame's heading, 1
// to 8 the line headings, 10 the tab's title, and 9 and 12 to 18 the values.
SummaryPage::SummaryPage(StationContext& context, ChartHost& chart) : ChartPageBase(context, chart, "SummaryPage") {
  auto* title = new QLabel("Clinical Summary", page_);
  title->setObjectName("lblClinHEad(10)");
  title->setStyleSheet("font-weight: bold; font-size: 14pt;");
  lblClinHEad[10] = title;

  auto* frame1 = new QGroupBox(page_);
  frame1->setObjectName("Frame1");
  auto* personal = new QGridLayout(frame1);
  lblClinHEad[0] = new QLabel("PERSONAL INFORMATION", frame1);
  personal->addWidget(lblClinHEad[0], 0, 0, 1, 2);
  // row is both the layout row and the heading's number. It runs from 1 to 8 and so stays clear of
  // the value labels, which start at 9.
  int row = 1;
  for (const auto& [heading, valueIndex] : kPersonalLines) {
    lblClinHEad[row] = new QLabel(heading, frame1);
    lblClinHEad[valueIndex] = new QLabel(frame1);
    lblClinHEad[valueIndex]->setObjectName(QStringLiteral("lblClinHEad(%1)").arg(valueIndex));
    personal->addWidget(lblClinHEad[row], row, 0);
    personal->addWidget(lblClinHEad[valueIndex], row, 1);
    ++row;
  }
  personal->setColumnStretch(1, 1);
  // Packed lines leave the stays below room for several rows at 1366x768.
  personal->setContentsMargins(8, 4, 8, 4);
  personal->setVerticalSpacing(1);

  mshflexClin = new ui::FlexGrid(page_);
  mshflexClin->setObjectName("mshflexClin");
  rtbClinical = new QTextEdit(page_);
  rtbClinical->setObjectName("rtbClinical");
  rtbClinical->setReadOnly(true);

  const auto button = [this](const QString& name, const QString& caption) {
    auto* b = new QPushButton(caption, page_);
    b->setObjectName(name);
    return b;
  };
  cmdClinical[0] = button("cmdClinical(0)", "&View");
  cmdClinical[1] = ChartExitButton(chart_, "cmdClinical(1)", page_);
  cmdClinicalOption[0] = button("cmdClinicalOption(0)", "Refresh");
  cmdClinicalOption[1] = button("cmdClinicalOption(1)", "Print");
  // Print needs the admission number that a click on the grid stores.
  cmdClinicalOption[1]->setEnabled(false);

  connectGuarded(mshflexClin, &ui::FlexGrid::click, page_, [this] { mshflexClin_Click(); });
  connectGuarded(mshflexClin, &ui::FlexGrid::dblClick, page_, [this] { cmdView_Click(); });
  connectGuarded(cmdClinical[0], &QPushButton::clicked, page_, [this] { cmdView_Click(); });
  connectGuarded(cmdClinicalOption[0], &QPushButton::clicked, page_, [this] { cmdRefresh_Click(); });
  connectGuarded(cmdClinicalOption[1], &QPushButton::clicked, page_, [this] { cmdPrint_Click(); });

  auto* left = new QVBoxLayout;
  left->addWidget(title);
  left->addWidget(frame1);
  left->addWidget(mshflexClin, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* b : {cmdClinical[0], cmdClinicalOption[0], cmdClinicalOption[1], cmdClinical[1]})
    buttons->addWidget(b);
  left->addLayout(buttons);
  auto* layout = new QHBoxLayout(page_);
  layout->addLayout(left, 1);
  layout->addWidget(rtbClinical, 1);
  layOutGrid();
}

void SummaryPage::tabSelected() {
  if (!SummaryPending) return;
  RunGuarded(page_, [this] { LoadClinicalSummaryTab(); });
  // Cleared once the guarded load has returned, so the next showing of the tab does not query
  // again; Refresh does.
  SummaryPending = false;
}

void SummaryPage::chartLoaded(const ChartPatient& patient) {
  // The flag is raised but not lowered here: reloading the same patient keeps a finished tab as it
  // is and leaves a due one due.
  if (patientChange_.isAnotherPatient(patient)) SummaryPending = true;
}

void SummaryPage::layOutGrid() {
  ui::FlexGrid& grid = *mshflexClin;
  grid.clear();
  grid.setCols(5);
  // One row for the headings and one empty row below it.
  grid.setRows(2);
  grid.setFormatString(kConfinementFormat);
  grid.setColWidth(0, 1);
  for (int col = 1; col <= 4; ++col) grid.setColWidth(col, kConfinementColumns[col - 1].width);
}

// The text and the grid are emptied before anything is read, so a failing read leaves no stays of
// an earlier patient on the screen.
void SummaryPage::LoadClinicalSummaryTab() {
  rtbClinical->clear();
  layOutGrid();
  showPersonalInformation();
  const ChartPatient& patient = chart_.patient();
  // A visit lists up to its own date, an admission up to its admission.
  const db::Recordset stays =
      context_.NurseConfinement->GetConfinementPeriod(context_.connection(), patient.HospNum, patient.AdmissionDate);
  std::vector<std::pair<QString, int>> fields;
  for (int col = 1; col <= 4; ++col) fields.emplace_back(kConfinementColumns[col - 1].field, col);
  // Column 1 takes the first field of kConfinementColumns, column 4 the last. Progress is a whole
  // percent: row 1 of 3 reports 33.
  const int found = ui::fillGrid(*mshflexClin, stays, ui::GridColumnMap::named(fields),
                                 [this](int at, int count) { chart_.showProgress(at * 100 / count); });
  // With no stay the grid goes back to its empty two-row form, and it and View are disabled
  // because there is no row to pick.
  if (found == 0) mshflexClin->setRows(2);
  mshflexClin->setEnabled(found > 0);
  cmdClinical[0]->setEnabled(found > 0);
}

void SummaryPage::showPersonalInformation() {
  const ChartPatient& chartPatient = chart_.patient();
  // patient will point into this reader, so the reader has to live until the values below are
  // copied.
  const auto reader = MakePatientReader(context_);
  const components::PatientRecord* patient = nullptr;
  if (chartPatient.isVisit()) {
    if (reader->PatientClass.clsOutPatient.OpenOutPatient(chartPatient.IDNum, chartPatient.HospNum))
      patient = &reader->PatientClass.clsOutPatient.Patient;
  } else if (reader->ValidateAdmission(chartPatient.IDNum)) {
    patient = &reader->Admission.Patient;
  }
  // The order has to match kPersonalLines, because the loop below pairs them by place: the first
  // value goes to label 9, the second to label 12. When the stay could not be opened, patient is
  // null and the labels are emptied.
  const QString values[] = {patient ? patient->Address.CompleteAddress.trimmed() : QString(),
                            patient ? patient->BirthPlace : QString(),
                            patient ? patient->Nationality.Description : QString(),
                            patient ? patient->Religion.Description : QString(),
                            patient ? patient->CivilStatus.Description : QString(),
                            patient ? patient->Spouse.SpouseName : QString(),
                            patient ? patient->Father.FatherName : QString(),
                            patient ? patient->Mother.MotherName : QString()};
  int at = 0;
  for (const auto& [heading, valueIndex] : kPersonalLines) lblClinHEad[valueIndex]->setText(values[at++]);
}

void SummaryPage::mshflexClin_Click() {
  // Print is off while the number is replaced, so a failure in between does not leave it enabled
  // with the previous row's number.
  cmdClinicalOption[1]->setEnabled(false);
  SummaryAdmissionNo = mshflexClin->textMatrix(mshflexClin->row(), 1);
  cmdClinicalOption[1]->setEnabled(true);
}

void SummaryPage::cmdView_Click() {
  const int row = mshflexClin->row();
  // Filled by place: grid columns 1 to 3 have to follow the member order of SummaryStay.
  const SummaryStay stay{mshflexClin->textMatrix(row, 1), mshflexClin->textMatrix(row, 2),
                         mshflexClin->textMatrix(row, 3)};
  context_.connection().call("STATION..Nurse_GetPostedMedicines", {chart_.patient().IDNum});
  BuildClinicalSummary(*rtbClinical, context_, chart_.patient().HospNum, stay,
                       [this](int percent) { chart_.showProgress(percent); });
}

void SummaryPage::cmdRefresh_Click() {
  LoadClinicalSummaryTab();
  // The reloaded list has no clicked row yet, so Print waits for a new click.
  cmdClinicalOption[1]->setEnabled(false);
}

void SummaryPage::cmdPrint_Click() {
  ShowChartReport(context_, "Clinical_Summary.RPT", {SummaryAdmissionNo.trimmed(), context_.Hospital.Address1},
                  "Clinical Summary");
  // Each print needs a fresh click on a row. When the report fails, the exception skips this line
  // and Print stays available for another try.
  cmdClinicalOption[1]->setEnabled(false);
}

}  // namespace documentation
