/*
 * Decides whether a department's exams may be requested for a patient, and tells the user why when
 * they may not. A row supplies the department's code, its message texts and a pointer to its flag
 * in the admission record, so the same checks serve each department. The gate runs them in a fixed
 * order and stops at the first refusal, so at most one reason is given.
 */
#include "DepartmentGate.h"

#include "ChartPatient.h"
#include "HospitalSettings.h"
#include "PatientStatus.h"
#include "StationContext.h"
#include "UserRights.h"
#include "components/PatientSearch.h"
#include "ui/MsgBox.h"

#include <memory>

namespace requests {

namespace {

const QString kCashBasisClosing =
    QStringLiteral("Please advise the patient/watcher to see the Billing staff immediately for further instructions.");

void refuse(const QString& text, ui::Icon icon, QWidget* parent) {
  ui::MsgBox::show(text, ui::Buttons::Ok, icon, "Notification", parent);
}

// The three chart lists' rows differ only by the department's name and flag.
DepartmentRow listRow(const QString& DeptCode, const QString& name,
                      std::optional<bool> components::AdmissionRecord::*AdmissionFlag) {
  // The pieces are joined to other text later, so their trailing blanks matter: "cleared by (Xray
  // Department). " is followed directly by "If you have requests".
  return {DeptCode,
          "Sorry, you don't have access right to Request " + name + " Exams!",
          "Patient is already cleared by (" + name + " Department). ",
          AdmissionFlag,
          "for ( " + name + " Charges ) by the Billing Officer. ",
          kCashBasisClosing};
}

}  // namespace

const DepartmentRow& LaboratoryRow() {
  static const DepartmentRow row = listRow("LB", "Laboratory", &components::AdmissionRecord::OkeyLab);
  return row;
}

const DepartmentRow& XrayRow() {
  static const DepartmentRow row = listRow("XR", "Xray", &components::AdmissionRecord::OkeyXray);
  return row;
}

const DepartmentRow& UltrasoundRow() {
  static const DepartmentRow row = listRow("US", "Ultrasound", &components::AdmissionRecord::OkeyUltra);
  return row;
}

const DepartmentRow& LaboratorySearchRow() {
  // Copies the laboratory row and drops the last character of the closing text, so this message
  // ends in "instructions" without the full stop; the list's own row stays as it is.
  static const DepartmentRow row = [] {
    DepartmentRow search = LaboratoryRow();
    search.CashBasisClosingText.chop(1);
    return search;
  }();
  return row;
}

GateOutcome DepartmentGate(StationContext& context, const ChartPatient& patient, const DepartmentRow& row,
                           QWidget* parent) {
  if (!RequireRight(context, UserRight::SendRequests, row.RightRefusal, parent)) return GateOutcome::Refused;
  // A closed account has its own outcome, so the caller can tell it from the other refusals.
  if (IsAccountClosed(context, patient, parent)) return GateOutcome::ClosedAccount;
  if (RefusedAsCleared(context, patient, row, parent)) return GateOutcome::Refused;
  // This check only answers yes or no, unlike its neighbours, so the message has to be shown
  // separately.
  if (StoppedByDischargeNotice(context, patient)) {
    RefuseForDischargeNotice(patient, parent);
    return GateOutcome::Refused;
  }
  if (RefusedForCashBasis(context, patient, row, parent)) return GateOutcome::Refused;
  return GateOutcome::Passed;
}

bool RefusedAsCleared(StationContext& context, const ChartPatient& patient, const DepartmentRow& row, QWidget* parent) {
  if (!IsDepartmentCleared(context, patient.IDNum, row.DeptCode)) return false;
  refuse(row.ClearedText + "If you have requests to make, notify the Billing staff" +
             " immediately for further instructions.",
         ui::Icon::Information, parent);
  return true;
}

bool StoppedByDischargeNotice(StationContext& context, const ChartPatient& patient) {
  // With the hospital setting off, the notice is not looked up at all.
  return context.Hospital.NoRequestingAfterFinalNotice && HasActiveDischargeNotice(context, patient.IDNum);
}

void RefuseForDischargeNotice(const ChartPatient& patient, QWidget* parent) {
  refuse("Final discharge order was already sent for " + patient.PatientName + ".\r\n\r\n" +
             "You have to revoke the discharge order to send additional requests.",
         ui::Icon::Critical, parent);
}

bool RefusedForCashBasis(StationContext& context, const ChartPatient& patient, const DepartmentRow& row,
                         QWidget* parent) {
  // Only patients of type "I" are held to the cash basis flag; others pass without a lookup.
  if (patient.PatientType != "I") return false;
  // The flag of the chart's own stay, read afresh: the list may have picked
  // another patient into the shared component meanwhile.
  const std::unique_ptr<components::PatientSearch> reader = MakePatientReader(context);
  const bool found = reader->ValidateAdmission(patient.IDNum);
  // An admission that is not found and a flag without a value both end as false below, so only a
  // flag stored as true lets the request through.
  const std::optional<bool> mayCharge = found ? reader->Admission.*row.AdmissionFlag : std::nullopt;
  if (mayCharge.value_or(false)) return false;
  refuse(
      "The patient's account has been placed under cash basis " + row.CashBasisChargesText + row.CashBasisClosingText,
      ui::Icon::Warning, parent);
  return true;
}

}  // namespace requests
