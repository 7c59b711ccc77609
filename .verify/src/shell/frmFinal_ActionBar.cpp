// The chart's action bar with its department gates, and its hot keys.
#include "CommonServices.h"
#include "HospitalSettings.h"
#include "PatientStatus.h"
#include "RateLookups.h"
#include "ReportOpening.h"
#include "StationContext.h"
#include "SystemParameters.h"
#include "UserRights.h"
#include "components/CurrentUser.h"
#include "db/Connection.h"
#include "db/DateText.h"
#include "frmFinal.h"
#include "ui/AccessKeys.h"
#include "ui/ModalRunner.h"
#include "ui/MsgBox.h"
#include "components/ICDSearch.h"
#include "components/PatientSearch.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Function-key codes as the chart's key handler knows them.
constexpr int kKeyF5 = 116;
constexpr int kKeyF6 = 117;
constexpr int kKeyF7 = 118;
constexpr int kKeyF10 = 121;
constexpr int kKeyF11 = 122;

// The box has only an OK button and its result is dropped, so it can inform or refuse but never
// ask.
void notify(const QString& text, ui::Icon icon, QWidget* parent) {
  ui::MsgBox::show(text, ui::Buttons::Ok, icon, "Notification", parent);
}

// The flag only picks the closing advice: the Pharmacy and Central Supply gates pass true and
// speak of requests, the DR gate passes false and speaks of charges.
QString clearedMessage(const QString& department, bool requests) {
  return "Patient is already cleared by (" + department + " Department). " +
         (requests ? QStringLiteral("If you have requests to make, notify the Billing staff")
                   : QStringLiteral("If you have charges to make, notify the Billing staff")) +
         " immediately for further instructions.";
}

// A date of the chart patient formatted as a date or a time; "" when it holds none.
QString formatDate(const QString& text, const char* format) {
  // Text that does not parse gives an empty string instead of an error. The statement below
  // formats the same stored text twice, once for its date and once for its time.
  const auto date = db::parseDateText(text);
  return date ? date->toString(format) : QString();
}

// Why the chart's key preview exists: the hot keys act wherever the focus is
// inside the chart, and no field of it takes an apostrophe.
class ChartKeyPreview : public QObject {
 public:
  // As a child of the chart the filter is deleted with it, and Qt drops a deleted filter from the
  // application by itself.
  explicit ChartKeyPreview(frmFinal& chart) : QObject(&chart), chart_(chart) {}

 protected:
  // Installed on the application, this sees the events of every object, so it first drops what is
  // not a key press inside the chart. Returning true swallows the key; false lets the focused
  // control have it.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // isAncestorOf is true only within the same window, so keys typed in a dialog opened over the
    // chart are left alone even though the chart is its parent.
    if (!widget || (widget != &chart_ && !chart_.isAncestorOf(widget))) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() >= Qt::Key_F1 && key->key() <= Qt::Key_F12) {
      // Qt numbers F1 to F12 consecutively, so the offset from F1 maps them onto codes 112 to 123:
      // F6 is 112 + 5 = 117, which is kKeyF6.
      int code = 112 + (key->key() - Qt::Key_F1);
      // Form_KeyDown sets the code it is given to 0, so the test after the call needs this copy.
      const int original = code;
      chart_.Form_KeyDown(code, 0);
      // Only the chart's own hot keys are taken from the focused control.
      return original == kKeyF5 || original == kKeyF6 || original == kKeyF7 || original == kKeyF10 ||
             original == kKeyF11;
    }
    // Keys that produce no text, such as the arrows, skip this and reach the control. Only the
    // first character of the text is looked at.
    if (!key->text().isEmpty()) {
      int ascii = key->text().at(0).unicode();
      chart_.Form_KeyPress(ascii);
      // Form_KeyPress signals a refused character by setting it to 0; returning true then keeps it
      // out of the field.
      return ascii == 0;
    }
    return false;
  }

 private:
  frmFinal& chart_;
};

}  // namespace

// Needs cmdNextPatient filled first and should run once per chart: a second run would connect the
// buttons again and add another key filter.
void frmFinal::installActionBar() {
  for (const auto& [index, button] : cmdNextPatient) {
    // A plain copy, because a structured binding cannot be captured by a lambda before C++20. It
    // also fixes the index each button reports.
    const int i = index;
    ui::focusWhenPressed(*button);
    connectGuarded(button, &QPushButton::clicked, this, [this, i] { cmdNextPatient_Click(i); });
  }
  qApp->installEventFilter(new ChartKeyPreview(*this));
}

// ---- the action bar

void frmFinal::cmdNextPatient_Click(int Index) {
  // The branches share one pattern: test the user right, then the state of the stay, then open the
  // window. A failed test returns at once, so nothing later in the branch runs. The modal windows
  // hold up the code after them until they close, which is why the refreshes stand last.
  switch (Index) {
    case 1:
      if (!RequireRight(context_, UserRight::SendRequests, "Sorry, you don't have access right to request medicines!",
                        this))
        return;
      if (IsAccountClosed(context_, patient_, this)) return;
      if (IsDepartmentCleared(context_, patient_.IDNum, "PH")) {
        notify(clearedMessage("Pharmacy", true), ui::Icon::Information, this);
        return;
      }
      // This only informs; the request window opens afterwards either way.
      if (HasPatientsMed(context_, patient_.IDNum))
        notify("Records indicate that this Patient is under patients medicine.", ui::Icon::Information, this);
      // Pharmacy and supplies requests share one window, told apart by SetRevenue: "PH" here, "CS"
      // in the next case.
      Windows(context_).showModal(context_, "frmPharmacyRequest", argsFor("Pharmacy Menu", {{"SetRevenue", "PH"}}));
      reloadStatusLists();
      return;
    case 2:
      if (!RequireRight(context_, UserRight::SendRequests,
                        "Sorry, you don't have access right to Request Central Supplies!", this))
        return;
      Windows(context_).showModal(context_, "frmPharmacyRequest", argsFor("Supplies Menu", {{"SetRevenue", "CS"}}));
      reloadStatusLists();
      return;
    case 3: {
      if (!RequireRight(context_, UserRight::PostDietAndClearance,
                        "Sorry, you don't have access right to Post New Diet!", this))
        return;
      Windows(context_).showModal(context_, "frmPostDiet", argsFor("New Diet"));
      // The diet is read again once the window has closed. It goes into patient_ as well as the
      // text box, because argsFor copies patient_ into the next window opened.
      patient_.Diet = GetPatientDiet(context_, patient_.IDNum);
      txtAdiet->setText(patient_.Diet);
      return;
    }
    case 4: {
      const bool discharge = HasUserRight(context_, UserRight::DischargePatient);
      const bool transfer = HasUserRight(context_, UserRight::TransferRoom);
      // Either right is enough to open the menu: a user who may only transfer gets in, and only
      // one with neither right is refused.
      if (!discharge && !transfer) {
        notify("Sorry, you don't have access right to Discharge and Transfer Room of Patient!", ui::Icon::Information,
               this);
        return;
      }
      Windows(context_).showModal(context_, "frmDischargeMenu", argsFor("Discharge and Room Transfer"));
      return;
    }
    case 5:
      if (!RequireRight(context_, UserRight::PostCharges, "Sorry, you don't have access right to Post Charges!", this))
        return;
      PostDRCharges();
      return;
    case 6: {
      if (!RequireRight(context_, UserRight::PostDietAndClearance,
                        "Sorry, you don't have access right to Send Clearance/Discharge Order!", this))
        return;
      // The lists are reloaded before the pending check, so that the order is not judged on what
      // they held when the chart was last refreshed.
      reloadStatusLists();
      if (hasPendingRequests()) {
        notify("You can`t send discharge order at this time.There are still pending requests.", ui::Icon::Information,
               this);
        return;
      }
      Windows(context_).showModal(context_, "frmHBPS", argsFor("Discharge Order"));
      // The shared search keeps admissions and outpatient visits in separate records, so the one
      // matching this kind of stay is refreshed after the order window closes.
      if (!patient_.isVisit())
        context_.PatientSearch->Admission.Refresh();
      else
        context_.PatientSearch->PatientClass.clsOutPatient.Refresh();
      return;
    }
    case 7:
      if (!RequireRight(context_, UserRight::CashAssessment, "Sorry, you don't have access right for Assessment Entry!",
                        this))
        return;
      OpenCashAssessment();
      return;
    case 9: {
      const db::Recordset departments = context_.connection().call(
          "STATION..sp_Nurse_Get_Assess_ClinicalDeparment",
          {patient_.IDNum.trimmed(), context_.Hospital.IsAllowClinicalAssessmentWithoutValidation ? 1 : 0});
      QStringList items;
      // Each department travels as one string, its first two columns joined by a tab, so the
      // procedure must return at least two columns.
      for (const auto& row : departments.rows()) items << row.at(0).toString() + "\t" + row.at(1).toString();
      Windows(context_).showModal(context_, "frmAssessmentClinical",
                                  argsFor("Assessment Entry For Clinical Department",
                                          {{"lvwDepartments", items}, {"lblDeptCode", context_.StationCode}}));
      return;
    }
    default:
      // 8 (cytology and surgical pathology) has no action.
      return;
  }
}

// The gates run in order: closed account, DR clearance, cash basis, then an outpatient
// registration of class "A". The first that applies ends the call. The last two send the patient
// towards payment in cash, the cases OpenCashAssessment lets through.
void frmFinal::PostDRCharges() {
  context_.ViewerPrintEnabled = true;
  if (IsAccountClosed(context_, patient_, this)) return;
  if (IsDepartmentCleared(context_, patient_.IDNum, "DR")) {
    notify(clearedMessage("DR", false), ui::Icon::Information, this);
    return;
  }
  if (IsCashBasisDR(context_, patient_.IDNum)) {
    notify(
        "The patient's account has been placed under cash basis for ( DR Charges ) by the Billing Officer. "
        "Please advice the patient/watcher to see the Billing staff immediately for further instructions",
        ui::Icon::Warning, this);
    return;
  }
  // The operands go from narrow to wide: the classification is looked up only for a visit, and the
  // parameter is asked only when the class is "A".
  if (patient_.isVisit() && GetOPDClassification(context_, patient_.IDNum) == "A" &&
      !context_.Parameters.AllowPostChargeCashBasisPx()) {
    notify(
        "The patient's OPD registration is tag as OPD Cash. Please use the Cash Assessment Entry Option to enter "
        "charges.",
        ui::Icon::Warning, this);
    return;
  }
  openChargeWindow("frmCharge", "POST CHARGES");
}

// The counterpart of PostDRCharges. With the for-all parameter off, an admitted patient must be on
// cash basis for DR and a visit must be of class "A"; otherwise the user is pointed to Post
// Charges. With the parameter on, both tests pass for everybody.
void frmFinal::OpenCashAssessment() {
  context_.ViewerPrintEnabled = true;
  const bool visit = patient_.isVisit();
  const bool forAll = context_.Parameters.EnableCashAssessmentForAll();
  if (!visit && !IsCashBasisDR(context_, patient_.IDNum) && !forAll) {
    notify(
        "The patient's account has not been placed under cash basis \r\n for ( DR Charges ). Please use the Post "
        "Charges Option to enter charges.",
        ui::Icon::Warning, this);
    return;
  }
  if (visit && GetOPDClassification(context_, patient_.IDNum) != "A" && !forAll) {
    notify(
        "The patient's OPD registration is tag as OPD Charge. \r\n Please use the Post Charges Option to enter "
        "charges.",
        ui::Icon::Warning, this);
    return;
  }
  openChargeWindow("frmCashAssessment", "Cash Assessment Entry");
}

// An open window that already holds this stay is just brought forward. One holding another stay is
// handed over only if MayTakeStay agrees. In the remaining cases the window is opened, or given
// this patient, with fresh arguments.
void frmFinal::openChargeWindow(const QString& windowName, const QString& caption) {
  // The cast gives null both when no such window is open and when the open one is not reopenable;
  // both cases go straight to the opening below.
  if (const auto* open = dynamic_cast<ReopenableWindow*>(WindowRegistry::openInstance(context_, windowName))) {
    const QString openId = open->heldStay().trimmed();
    // Both sides are trimmed, so padding does not make one stay look like two: "123 " and "123"
    // match.
    if (openId == patient_.IDNum.trimmed()) {
      Windows(context_).showChild(context_, windowName, {});
      return;
    }
    // On a refusal the window still comes to the front, with empty arguments, so this chart's
    // patient is not passed to it.
    if (!MayTakeStay(*open, patient_.IDNum, caption, this)) {
      Windows(context_).showChild(context_, windowName, {});
      return;
    }
  }
  // The list starts afresh: the departments of the last opening are not kept.
  WindowArgs args =
      argsFor(caption, {{"lvwDepartments", ChargingDepartments(context_)}, {"lblDeptCode", context_.StationCode}});
  // argsFor names the chart as parent, which suits the modal windows. This one is opened as a
  // child of the main window, so the chart must not be given as its parent.
  args.parent = nullptr;
  QWidget* window = Windows(context_).showChild(context_, windowName, args);
  // The result is used without a null check, so showChild has to return a window for both names
  // passed here.
  window->setWindowTitle(caption);
  // Inside the main window the frame has a title too. A window standing on its own has no such
  // frame, and the cast then gives null.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget())) sub->setWindowTitle(caption);
}

// The patient is copied as it stands at the call, so later changes to patient_ do not reach these
// arguments. The chart and parent are plain pointers and are valid only while the chart lives.
WindowArgs frmFinal::argsFor(const QString& caption, const QVariantMap& values) {
  WindowArgs args;
  args.caption = caption;
  args.values = values;
  args.patient = patient_;
  args.chart = this;
  args.parent = this;
  return args;
}

// Reached by F6, and opens the entry window directly instead of the menu of the action bar.
// Clearance is tested first, then the account.
void frmFinal::RequestPharmacy() {
  if (IsDepartmentCleared(context_, patient_.IDNum, "PH")) {
    notify(clearedMessage("Pharmacy", true), ui::Icon::Information, this);
    return;
  }
  // One read serves both tests below: a billing date means the account is closed, and OkeyPH goes
  // into the cash-basis decision.
  const StayAccount account = ReadStayAccount(context_, patient_);
  if (account.BillingDate) {
    notify(
        "The patient's account has already been closed . If you have charges to make, notify the Billing staff "
        "immediately for further instructions.",
        ui::Icon::Warning, this);
    return;
  }
  if (!MayChargeRequests(context_, patient_, account.OkeyPH)) {
    notify(
        "The patient's account has been placed under cash basis for ( Pharmacy Charges ) by the Billing Officer. "
        "Please advise the patient/watcher to see the Billing staff immediately for further instructions.",
        ui::Icon::Warning, this);
    return;
  }
  Windows(context_).showModal(context_, "frmPHEntry", argsFor("Pharmacy Request Entry"));
  reloadStatusLists();
}

// Reached by F7. It has the same three gates as RequestPharmacy, but asks for the closed account
// first and decides the cash basis with OkeyCS.
void frmFinal::CSR() {
  if (IsAccountClosed(context_, patient_, this)) return;
  if (IsDepartmentCleared(context_, patient_.IDNum, "CS")) {
    notify(clearedMessage("Central Supply", true), ui::Icon::Information, this);
    return;
  }
  if (!MayChargeRequests(context_, patient_, ReadStayAccount(context_, patient_).OkeyCS)) {
    notify(
        "The patient's account has been placed under cash basis for ( Central Supply Charges ) by the Billing "
        "Officer. Please advice the patient/watcher to see the Billing staff immediately for further instructions",
        ui::Icon::Warning, this);
    return;
  }
  Windows(context_).showModal(context_, "frmCSREntry", argsFor("Central Supply Request Entry"));
  reloadStatusLists();
}

// ---- hot keys

void frmFinal::Form_KeyDown(int& KeyCode, int /*Shift*/) {
  // The code is taken and cleared before anything runs, so the caller sees 0 for every key,
  // handled or not, even when the action fails.
  const int key = KeyCode;
  KeyCode = 0;
  // The key filter calls this directly, without the guarded connection the buttons have.
  // Exceptions must end here, since Qt does not support throwing through its event loop.
  try {
    switch (key) {
      case kKeyF5: Timer1.start(); break;
      case kKeyF6: RequestPharmacy(); break;
      case kKeyF7: CSR(); break;
      case kKeyF10:
        // The throw lands in the handler below, so a missing search is reported like any other
        // failure.
        if (!context_.ICDSearch) throw std::runtime_error("The diagnosis-code search is not available.");
        context_.ICDSearch->ValidateICDCode(this);
        break;
      case kKeyF11: statementOfAccount(); break;
      default: break;
    }
  } catch (const std::exception& e) {
    ShowUnexpectedError(ErrorDescription(e), this);
  }
}

void frmFinal::Form_KeyPress(int& KeyAscii) {
  if (KeyAscii == '\'') KeyAscii = 0;
}

void frmFinal::statementOfAccount() {
  if (!RequireRight(context_, UserRight::ViewStatementOfAccount,
                    "Sorry, you don't have access right to View Statement Of Account!", this))
    return;
  // Viewing and printing are separate rights: without the second the statement still opens. The
  // flag is shared through the context and the charge windows set it to true, so it has to be set
  // anew here.
  context_.ViewerPrintEnabled = HasUserRight(context_, UserRight::PrintStatementOfAccount);

  // The master record is read for the chart patient, leaving the component's
  // record to the patient the list picked.
  const std::unique_ptr<components::PatientSearch> reader = MakePatientReader(context_);
  // A reference into the reader, which must therefore stay alive until the parameters are built.
  components::PatientRecord& master = reader->PatientMaster;
  master.LoadPatient(patient_.HospNum);
  const QString accountNumber = master.Account.AccountNumber.trimmed();
  // An account number equal to the hospital number means the patient pays personally: "1001 " and
  // "1001" give PERSONAL after trimming, while any other account shows its company.
  const QString accountName =
      patient_.HospNum.trimmed() == accountNumber ? QStringLiteral("PERSONAL") : master.Account.Company.trimmed();
  // The stay's room and rate as they stand at printing: a transfer since the
  // chart was loaded moved them.
  QString room = patient_.Room;
  // The chart's own values remain for a visit, and for an admission that can no longer be read.
  QString roomRate = patient_.RoomRate;
  if (!patient_.isVisit() && reader->ValidateAdmission(patient_.IDNum)) {
    room = reader->Admission.Room.RoomID;
    roomRate = reader->Admission.Room.RoomRate.text();
  }
  // The statement is stamped with the server's clock at printing.
  GetServerDate(context_);
  // The values go by position, so their order must stay in step with the report. A date that does
  // not parse, such as an empty discharge date, is passed as empty text. Times use the 12-hour
  // clock: 14:05:09 becomes 02:05:09 PM.
  const QVariantList parameters{patient_.IDNum,
                                context_.Hospital.Address1,
                                patient_.PatientName,
                                master.Address.CompleteAddress.trimmed(),
                                accountNumber,
                                accountName,
                                patient_.HospNum,
                                formatDate(patient_.DateAdmitted, "MM/dd/yyyy"),
                                formatDate(patient_.DateDischarged, "MM/dd/yyyy"),
                                room,
                                roomRate,
                                formatDate(patient_.DateAdmitted, "hh:mm:ss AP"),
                                formatDate(patient_.DateDischarged, "hh:mm:ss AP"),
                                context_.ServerDate.toString("MM/dd/yyyy"),
                                context_.ServerDate.toString("hh:mm:ss AP"),
                                context_.CurrentUser->EmployeeName(),
                                patient_.AttendingDoctor1};
  // The main report is opened first, then its two subreports for the same stay, and only then is
  // the whole shown.
  OpenReport(context_, ReportPath("StatementOfAccountPatientsLedgerByDepartment.RPT"), parameters);
  OpenSubreport(context_, "HospitalBill", {patient_.IDNum});
  OpenSubreport(context_, "MedicalFee", {patient_.IDNum});
  ShowReport(context_, "Statement Of Accounts");
}
