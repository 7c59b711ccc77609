/*
 * Holds what the chart's cash and clinical windows share: the patient header, the department list,
 * the entry grid and the slips. A derived constructor calls build, then its own Form_Load, and
 * sets loaded_ last; until then patientTaken and the refresh on activation are held back. The
 * patient kept in patient_ feeds the grid's look-ups, the party a save is made for and the slip
 * values, so replacing it in takeArgs moves all of them to the new stay.
 */
#include "ChartAssessmentWindow.h"

#include "AssessmentSlip.h"
#include "ChargeRows.h"
#include "ChargeWindowParts.h"
#include "CommonServices.h"
#include "HospitalSettings.h"
#include "StationContext.h"
#include "db/DateText.h"
#include "ui/KeyFilter.h"

#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace assessments {

ChartAssessmentWindow::ChartAssessmentWindow(StationContext& context, const WindowArgs& args, QWidget* parent)
    : AssessmentWindow(context, parent) {
  // Asked only on opening: a later takeArgs without a patient keeps the one already held, and this
  // check is what ensures there is one.
  if (!args.patient) throw std::logic_error("An assessment window of the chart needs the chart's patient.");
}

ChartAssessmentWindow::~ChartAssessmentWindow() = default;

// The order matters. The layout calls come first because takeArgs fills those widgets and the grid
// is bound to them by reference; connectCommands comes last, once grid() has an object to return.
void ChartAssessmentWindow::build(const WindowArgs& args, const std::array<const char*, 5>& captions,
                                  AssessmentGridRules rules, QPushButton* extra) {
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(charges::MakeHeader(this, {{&txtPatient, "txtPatient", "Patient Name"},
                                               {&txtId, "txtId", "Admission#"},
                                               {&txtPno, "txtPno", "Hospital#"},
                                               {&txtRoom, "txtRoom", "Room #"},
                                               {&txtDateAdmitted, "txtDateAdmitted", "ADM. Date"},
                                               {&txtDateDischarged, "txtDateDischarged", "DCR. Date"},
                                               {&txtDob, "txtDob", "Birthdate"},
                                               {&txtAge, "txtAge", "Age"},
                                               {&txtSex, "txtSex", "Sex"},
                                               {&txtBloodType, "txtBloodType", "B.T."},
                                               {&txtStatus, "txtStatus", "Status"},
                                               {&txtAdiet, "txtAdiet", "Diet"},
                                               {&txtDoctor1, "txtDoctor1", "Admitting Dr.:"},
                                               {&txtDoctor2, "txtDoctor2", "Attending Dr.:"},
                                               {&txtDoctor3, "txtDoctor3", "Attending Dr.:"},
                                               {&txtDiagnosis, "txtDiagnosis", "Diag."}}));
  layOutEntry(layout, charges::MakeDepartmentCodes(this, lvwDepartments, lblDeptCode));
  layOutLower(layout, captions, extra);
  // The apostrophe never reaches a field of the window.
  ui::KeyFilter::install(this);

  takeArgs(args);
  // The grid is given functions, not values: the stay, room, rate class and department list are
  // read at each call, so a patient handed over later needs no new grid.
  grid_ = std::make_unique<AssessmentGrid>(
      context_, *mshflexEntry, *txtEntry, lblMessage, std::move(rules),
      [this](const QString& code) { return charges::IsChargeDepartmentListed(*lvwDepartments, code); },
      AssessmentGrid::Patient{[this] { return patient_.IDNum; }, [this] { return patient_.Room; },
                              [this] { return patient_.RateClass; }},
      this);
  connectCommands();
}

void ChartAssessmentWindow::takeArgs(const WindowArgs& args) {
  if (args.patient) patient_ = *args.patient;
  QList<QLineEdit*> header = findChildren<QLineEdit*>();
  // The entry box belongs to the grid and is no header field, so it is taken out before the
  // chart's values are filled in.
  header.removeOne(txtEntry);
  charges::TakeChartOpening(*this, header, *lvwDepartments, *lblDeptCode, args);
  // During build this is still false, so the hook does not run before the grid exists; the derived
  // Form_Load takes care of the first patient.
  if (loaded_) patientTaken();
}

QString ChartAssessmentWindow::heldStay() const { return patient_.IDNum; }

QString ChartAssessmentWindow::heldPatientName() const { return patient_.PatientName; }

// Valid only after build, as grid_ is null until then.
bool ChartAssessmentWindow::hasKeyedLines() const { return grid_->hasKeyedLines(); }

// The stay the chart handed over, whatever the header boxes show by now.
AssessedParty ChartAssessmentWindow::party() const {
  return {patient_.HospNum, patient_.IDNum, patient_.PatientName, patient_.AttendingDoctor1Code};
}

void ChartAssessmentWindow::printSaved(const SavedAssessment& saved, const AssessmentSigning& signing,
                                       const AssessedParty&) {
  // The setting governs only the slip that follows a save; a reprint does not ask it.
  if (!context_.Hospital.IsPrintChargeSlip) return;
  ShowChartSlip(context_,
                ChartSlipValues(patient_, {saved.number, signing.date, signing.userId, signing.userName,
                                           "ORIGINAL COPY", saved.remarksSummary}),
                saved.printLines, "Print Assessment Slip", clinicalSlip());
}

// The slip carries the line's own date and time and the user validated for the reprint.
void ChartAssessmentWindow::reprint(const AssessmentLine& line, const Signature& signer) {
  // The remarks come from the list on screen, by the assessment number, while the slip's lines are
  // read anew. A cash slip gets an empty text.
  const QString remarks = clinicalSlip() ? ListedRemarksSummary(*mshflexList, line.number) : QString();
  const db::Recordset lines = ReadAssessmentSlipLines(context_, line.number);
  // A date text that cannot be parsed gives an invalid QDateTime, and the reprint goes on.
  const QDateTime date = db::parseDateText(line.date.trimmed()).value_or(QDateTime());
  ShowChartSlip(context_,
                ChartSlipValues(
                    patient_, {line.number.trimmed(), date, signer.userId, signer.userName, "REPRINTED COPY", remarks}),
                lines, "Reprint Assessment Slip", clinicalSlip());
}

// Qt hands WindowActivate down from a window to its visible child widgets, so the clinical window
// gets it too, though it sits inside a dialog. The event must still go on to the base class, which
// passes it to the widgets within.
bool ChartAssessmentWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && loaded_) RunGuarded(this, [this] { Form_Activate(); });
  return AssessmentWindow::event(event);
}

void ChartAssessmentWindow::Form_Activate() { LoadAssessmentStatusList(); }

}  // namespace assessments
