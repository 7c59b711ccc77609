// The Other Departments list, the search buttons and the department clearance
// of the request tab.
#include "ChartHost.h"
#include "CommonServices.h"
#include "DepartmentGate.h"
#include "ExamList.h"
#include "HospitalSettings.h"
#include "OtherDepartments.h"
#include "PatientStatus.h"
#include "RequestTab.h"
#include "StationContext.h"
#include "SystemParameters.h"
#include "UserRights.h"
#include "components/PatientSearch.h"
#include "frmExamPicker.h"
#include "ui/ModalRunner.h"

#include <QLineEdit>
#include <QPushButton>

namespace requests {

namespace {

// The action bar buttons the clearance switches.
constexpr int kPharmacy = 1;
constexpr int kCentralSupply = 2;
constexpr int kClinicalAssessment = 9;

}  // namespace

void RequestTab::lstListOthers_Click() {
  ExamList& list = *lstListOthers;
  const int index = list.currentRow();
  if (index < 0) return;
  const ChartPatient& patient = chart_.patient();
  if (!RequireRight(context_, UserRight::SendRequests, "Sorry, you don't have access right to request exams!", page_)) {
    DeselectOtherDepartmentLine();
    return;
  }
  if (IsAccountClosed(context_, patient, page_)) return;
  const QString line = list.line(index).text;
  const OtherDepartment department = OtherDepartmentOf(line);
  if (RefusedAsCleared(context_, patient, department.Row, page_)) {
    DeselectOtherDepartmentLine();
    return;
  }
  if (StoppedByDischargeNotice(context_, patient)) {
    // Unticking a line is refused silently.
    if (list.isTicked(index)) RefuseForDischargeNotice(patient, page_);
    DeselectOtherDepartmentLine();
    return;
  }
  if (!list.isTicked(index)) return;
  if (!department.Picker.isEmpty()) {
    frmExamPicker& opened = pickerWindow(department.Picker);
    opened.deptBox->setText(line);
    if (RefusedForCashBasis(context_, patient, department.Row, page_)) {
      list.giveLineBack(list.currentRow(), true);
      return;
    }
    readPickerCatalogue(opened);
    // The line stays ticked until the picker's close gives it back.
    ui::ModalRunner::exec(opened);
    return;
  }
  OpenRequestEntry(department.EntryCaption, department.DeptCode);
  // The window may have changed the list's current line: the opening line is found by its text.
  for (int i = 0; i < list.count(); ++i) {
    if (list.line(i).text != line || !list.isTicked(i)) continue;
    list.giveLineBack(i);
    break;
  }
}

void RequestTab::DeselectOtherDepartmentLine() {
  ExamList& list = *lstListOthers;
  const int index = list.currentRow();
  if (index < 0) return;
  const QString line = list.line(index).text;
  const OtherDepartment department = OtherDepartmentOf(line);
  if (!department.Picker.isEmpty()) pickerWindow(department.Picker).deptBox->setText(line);
  list.giveLineBack(index, true);
}

// ---- the search buttons

void RequestTab::searchClick(const DepartmentRow& row, const QString& caption) {
  // A refusal has shown its message; there is no line to give back.
  if (DepartmentGate(context_, chart_.patient(), row, page_) != GateOutcome::Passed) return;
  OpenRequestEntry(caption, row.DeptCode);
}

void RequestTab::cmdLabMore_Click() { searchClick(LaboratorySearchRow(), "Laboratory Request Entry"); }
void RequestTab::cmdUltraMore_Click() { searchClick(UltrasoundRow(), "Ultrasound Request Entry"); }
void RequestTab::cmdXrayMore_Click() { searchClick(XrayRow(), "Xray Request Entry"); }

// ---- the department clearance

void RequestTab::applyDepartmentClearance() {
  // The chart's load goes on after a failure here.
  RunGuarded(page_, [this] { applyClearance(); });
}

void RequestTab::applyClearance() {
  if (context_.Hospital.IsAllowClinicalAssessmentWithoutValidation) {
    chart_.setActionEnabled(kClinicalAssessment, true);
    return;
  }
  chart_.setActionEnabled(kClinicalAssessment, false);
  const ChartPatient& patient = chart_.patient();
  // A stay that could not be read keeps its request controls as the load left them.
  if (!patient.Found) return;
  const QString IDNum = patient.IDNum.trimmed();
  auto restricted = [&] {
    return GetOPDClassification(context_, IDNum) == "A" && !context_.Parameters.DRAllowRequestPersonalPx();
  };
  if (!IDNum.endsWith('B')) {
    // The chart's own stay, read afresh.
    const std::unique_ptr<components::PatientSearch> reader = MakePatientReader(context_);
    const bool found = reader->ValidateAdmission(IDNum);
    const components::AdmissionRecord& admission = reader->Admission;
    // Only a flag that is False puts the department on cash basis.
    auto cashBasis = [&](const std::optional<bool>& flag) { return found && flag == false; };
    auto follow = [&](const std::optional<bool>& flag, std::initializer_list<QWidget*> controls) {
      for (QWidget* control : controls) control->setEnabled(!cashBasis(flag));
      if (cashBasis(flag)) chart_.setActionEnabled(kClinicalAssessment, true);
    };
    follow(admission.OkeyLab, {lstListLaboratory, cmdLabMore});
    follow(admission.OkeyXray, {lstListXray, cmdXrayMore});
    follow(admission.OkeyUltra, {lstListUltra, cmdUltraMore});
    for (const auto& [flag, button] : {std::pair{admission.OkeyPH, kPharmacy}, {admission.OkeyCS, kCentralSupply}}) {
      chart_.setActionEnabled(button, !cashBasis(flag));
      if (cashBasis(flag)) chart_.setActionEnabled(kClinicalAssessment, true);
    }
    for (const std::optional<bool>& flag :
         {admission.OkeyCT, admission.OkeyPT, admission.OkeyHS, admission.OkeyRTS, admission.OkeyNU})
      if (cashBasis(flag)) chart_.setActionEnabled(kClinicalAssessment, true);
  } else {
    const bool cashVisit = restricted();
    for (QWidget* control : std::initializer_list<QWidget*>{lstListLaboratory, lstListXray, lstListUltra, cmdLabMore,
                                                            cmdXrayMore, cmdUltraMore})
      control->setEnabled(!cashVisit);
    chart_.setActionEnabled(kPharmacy, !cashVisit);
    chart_.setActionEnabled(kCentralSupply, !cashVisit);
    chart_.setActionEnabled(kClinicalAssessment, cashVisit);
  }
  lstListOthers->setEnabled(!restricted());
}

}  // namespace requests
