// The post-charges window's buttons: the save with its checks, the package
// picker, exit, refresh, delete and ignore-all.
#include "ChargeRows.h"
#include "ChargeSaveSteps.h"
#include "ChargeSlipReport.h"
#include "ChargeWindowParts.h"
#include "CommonServices.h"
#include "HospitalSettings.h"
#include "PackagePicker.h"
#include "PatientStatus.h"
#include "RateLookups.h"
#include "StationContext.h"
#include "SystemParameters.h"
#include "ValidationLoop.h"
#include "db/Money.h"
#include "frmCharge.h"
#include "ui/EntryGridEditor.h"
#include "ui/FlexGrid.h"
#include "ui/MsgBox.h"
#include "ui/ChildWindows.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace charges {

void frmCharge::Command1_Click(int Index) {
  switch (Index) {
    case 0: saveCharges(); break;
    case 1: viewPackages(); break;
    case 2:
      if (!mayLeave()) break;
      leaving_ = true;
      ui::closeWindow(*this);
      leaving_ = false;
      break;
    case 3: ListPostedCharges(); break;
    case 4: deleteCurrentRow(); break;
    case 5:
      if (ui::MsgBox::show("Entered data will be cleared. Do you want to continue?", ui::Buttons::YesNo,
                           ui::Icon::Question, "Confirmation", this, ui::Answer::No) == ui::Answer::Yes)
        LayoutEntryGrid();
      break;
    default: break;
  }
}

bool frmCharge::mayLeave() {
  return ui::MsgBox::show("Are you sure to leave Post Charges?", ui::Buttons::YesNo, ui::Icon::Question, "Confirmation",
                          this, ui::Answer::No) == ui::Answer::Yes;
}

// The frame's close button asks what Exit asks while lines are keyed; Exit has
// asked already.
bool frmCharge::askToClose() { return !hasKeyedLines() || mayLeave(); }

void frmCharge::closeEvent(QCloseEvent* event) {
  if (!leaving_ && !closeAgreed()) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

bool frmCharge::HasDuplicateChargeRows() const { return charges::HasDuplicateChargeRows(*mshflexEntry); }

bool frmCharge::saveChecksPass() {
  if (IsAccountClosed(context_, patient_, this)) return false;
  if (IsDepartmentCleared(context_, patient_.IDNum, "DR")) {
    ui::MsgBox::show(
        "Patient is already cleared by (DR Department). If you have charges to make, notify the Billing staff "
        "immediately for further instructions.",
        ui::Buttons::Ok, ui::Icon::Information, "Notification", this);
    return false;
  }
  return ChargeSaveChecksPass(context_, *mshflexEntry, *txtEntry, "Can't save a blank data! Please enter charges.",
                              this);
}

void frmCharge::saveCharges() {
  if (!saveChecksPass()) return;
  const std::optional<Signature> signer = ValidationLoop(context_, ValidationAction::PostCharges, this);
  if (!signer) return;
  postCharges(*signer);
}

// The stay the chart handed over, whatever the header boxes show by now.
PostingHeader frmCharge::postingHeader(const RequestingDoctor& doctor) const {
  return {
      patient_.HospNum, patient_.IDNum, patient_.Room, lblDeptCode->text(), ChargeLookup::PatientTypeOf(patient_.IDNum),
      doctor.code,      doctor.name};
}

// Nothing is written before every row passed; the posting is one transaction,
// so a failure leaves the grid as it was for another try.
void frmCharge::postCharges(const Signature& signer) {
  const std::vector<ChargeRow> rows =
      ReadChargeRows(*mshflexEntry, [this](int row) { return IsChargeRowComplete(row); });
  PostingPolicy policy;
  policy.onlyPackageLinesPrinted = context_.Parameters.OnlyShowPackageCSlip();
  policy.doctorMealLog = mealDoctors_;
  policy.supervisorAudit = context_.Hospital.isAllowEditAmount;
  Command1[0]->setEnabled(false);
  RequestingDoctor doctor;
  const std::optional<PostingResult> posted = PostCheckedRows(
      context_, rows, policy, [&] { return postingHeader(doctor); }, signer.userId, this,
      [&] { doctor = askRequestingDoctor(); });
  if (!posted) {
    Command1[0]->setEnabled(true);
    return;
  }
  RunGuarded(this, [this] {
    mshflexEntry->clear();
    Form_Load();
  });
  txtEntry->setFocus();
  Command1[0]->setEnabled(true);
  if (context_.Hospital.IsPrintChargeSlip) RunGuarded(this, [&] { printPostedSlip(*posted, signer); });
  RunGuarded(this, [this] { ListPostedCharges(); });
  KeepUnpostedRows(*mshflexEntry, rows, this);
  emit chargesPosted();
}

// A doctor's line names who asked for it; without one the lines carry no doctor.
RequestingDoctor frmCharge::askRequestingDoctor() {
  if (!GridHasDoctorRevenue(context_, *mshflexEntry)) return {};
  return frmRequestingDoctor::Ask(context_, patient_.AttendingDoctor1Code, this);
}

void frmCharge::printPostedSlip(const PostingResult& posted, const Signature& signer) {
  PrintChargeSlip(
      context_, slipValues(posted.slipNumber, context_.ServerDate, signer.userName, signer.userId, "ORIGINAL COPY"),
      posted.printLines,
      {"Print Charge Slip! [YES] Preprinted Form [NO] Blank Paper", "Confirmation", "Print ChargeSlip"}, this);
}

// The slip's header is the window's own stay, as the chart handed it over.
ChargeSlipValues frmCharge::slipValues(const QString& slip, const QDateTime& date, const QString& userName,
                                       const QString& userCode, const QString& copy) const {
  const ChartPatient& p = patient_;
  return SlipValuesOfStay({p.PatientName, p.HospNum, p.Age, p.Sex, p.Room, p.IDNum, p.AttendingDoctor1, p.Membership,
                           p.AccountName, p.ADMType},
                          slip, date, userName, userCode, copy);
}

void frmCharge::viewPackages() {
  // The window's own stay decides, not the patient the list picked since.
  if (ChargeLookup::PatientTypeOf(patient_.IDNum) == "I" && context_.Parameters.DisablePackageIfNotTagged() &&
      !HasPackage(context_, patient_.IDNum.trimmed())) {
    ui::MsgBox::show("Sorry, no package was tagged for this patient.\r\n\r\nPlease call the Admitting Department.",
                     ui::Buttons::Ok, ui::Icon::Information, "Notification", this);
    txtEntry->hide();
    return;
  }
  // The keys go on in the department of the row after the package's lines.
  OpenPackagePicker(context_, patient_.IDNum, *mshflexEntry, *mshflexPackageItems, this);
  ColourPackageRows();
  mshflexEntry->setRow(mshflexEntry->rows() - 1);
  mshflexEntry->setCol(ColDept);
  editor_->EnterCell();
}

void frmCharge::deleteCurrentRow() {
  const int row = mshflexEntry->row();
  if (context_.Parameters.NoPackageItemExclude() && IsPackageRow(row)) {
    ui::MsgBox::show(
        "Sorry, you are not allowed to exclude package items.\r\n\r\nIf you want to clear the grid, please use "
        "Ignore All button.",
        ui::Buttons::Ok, ui::Icon::Information, "Notification", this);
    return;
  }
  if (!DeleteChargeGridRow(*editor_, row, this)) return;
  fraStat->setEnabled(IsChargeRowComplete(mshflexEntry->row()));
}

}  // namespace charges
