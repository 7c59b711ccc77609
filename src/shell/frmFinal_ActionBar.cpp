// The chart's action bar with its department gates, and its hot keys.
#include "CommonServices.h"
#include "PatientStatus.h"
#include "ReportOpening.h"
#include "StationContext.h"
#include "UserRights.h"
#include "db/DateText.h"
#include "frmFinal.h"
#include "frmPlaceholder.h"
#include "frmSearch.h"
#include "ui/FlexGrid.h"
#include "ui/ModalRunner.h"
#include "ui/MsgBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// The header boxes the charge and assessment windows receive, in copy order.
const char* const kHeaderBoxes[] = {"txtPatient", "txtDoctor1",      "txtDoctor2",        "txtDoctor3",
                                    "txtId",      "txtPno",          "txtDateAdmitted",   "txtDateDischarged",
                                    "txtDob",     "txtRoom",         "txtAge",            "txtSex",
                                    "txtBloodType", "txtStatus",     "txtAdiet",          "txtDiagnosis"};

// Function-key codes as the chart's key handler knows them.
constexpr int kKeyF5 = 116;
constexpr int kKeyF6 = 117;
constexpr int kKeyF7 = 118;
constexpr int kKeyF10 = 121;
constexpr int kKeyF11 = 122;

// Shows a message with a single OK button, so callers have no answer to handle: each gate below
// calls it and then returns.
void notify(const QString& text, ui::Icon icon, QWidget* parent) {
  ui::MsgBox::show(text, ui::Buttons::Ok, icon, "Notification", parent);
}

// Builds the refusal shown when a department has already cleared the patient; requests picks the
// wording. For example, ("DR", false) gives "Patient is already cleared by (DR Department). If you
// have charges to make, ...", while true speaks of requests instead.
QString clearedMessage(const QString& department, bool requests) {
  return "Patient is already cleared by (" + department + " Department). " +
         (requests ? QStringLiteral("If you have requests to make, notify the Billing staff")
                   : QStringLiteral("If you have charges to make, notify the Billing staff")) +
         " immediately for further instructions.";
}

// Sets a value on a window: its box or label of that name when it has one,
// else a property of that name (the stand-ins keep what they are given so).
void setWindowText(QWidget& window, const char* name, const QString& text) {
  // The search covers all descendants of the window and tries an edit box before a label. Code
  // that reads a value back must look in the same places, as openChargeWindow does with txtId.
  if (auto* box = window.findChild<QLineEdit*>(name)) box->setText(text);
  else if (auto* label = window.findChild<QLabel*>(name)) label->setText(text);
  else window.setProperty(name, text);
}

// A box of the chart formatted as a date or a time; "" when it holds none.
QString formatBox(const QLineEdit& box, const char* format) {
  // The box text is parsed afresh on each call, so one box can supply a date with "MM/dd/yyyy" and
  // a time with "hh:mm:ss AP". Empty text or text that is no date yields an empty string, not an
  // error.
  const auto date = db::parseDateText(box.text());
  return date ? date->toString(format) : QString();
}

// The charge window's child of that name among the main window's children,
// or an open top-level one.
QWidget* findOpenWindow(StationContext& context, const QString& windowName) {
  if (context.MdiArea) {
    // With an MDI area only its subwindows count, and a subwindow without a widget is skipped. The
    // object name identifies the window, so it must equal the windowName it was created with.
    for (QMdiSubWindow* sub : context.MdiArea->subWindowList())
      if (sub->widget() && sub->widget()->objectName() == windowName) return sub->widget();
    return nullptr;
  }
  // Without an MDI area the chart windows are top-level ones. Visibility is required so that a
  // window already closed but still waiting for its deletion is not picked up and refilled.
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->objectName() == windowName && top->isVisible()) return top;
  return nullptr;
}

// A widget inside an MDI area is activated through its subwindow, because the area decides which
// child is in front; raise and activateWindow serve a window of its own.
void bringForward(QWidget& window) {
  if (auto* sub = qobject_cast<QMdiSubWindow*>(window.parentWidget())) {
    if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
    return;
  }
  window.raise();
  window.activateWindow();
}

// Why the chart's key preview exists: the hot keys act wherever the focus is
// inside the chart, and no field of it takes an apostrophe.
class ChartKeyPreview : public QObject {
 public:
  // The chart is the parent as well as the reference held, so the filter is destroyed with the
  // chart. Qt drops a destroyed object from the filter list, so no key reaches a chart that is
  // gone.
  explicit ChartKeyPreview(frmFinal& chart) : QObject(&chart), chart_(chart) {}

 protected:
  // Returning true takes the key away from the focused control, false lets it pass on. Function
  // keys go to Form_KeyDown, and other keys that carry text go to Form_KeyPress.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // The filter sits on the whole application, so it also sees keys typed in other windows. Only
    // the chart itself and widgets inside it are served; without this test F5 in another window
    // would reload the chart.
    if (!widget || (widget != &chart_ && !chart_.isAncestorOf(widget))) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() >= Qt::Key_F1 && key->key() <= Qt::Key_F12) {
      // Turns Qt's key into the codes the handler expects, counting on from F1 = 112. F5 lies four
      // keys after F1, so 112 + 4 = 116, which is kKeyF5.
      int code = 112 + (key->key() - Qt::Key_F1);
      // Form_KeyDown takes the code by reference and sets it to 0, so the return test below needs
      // this copy.
      const int original = code;
      chart_.Form_KeyDown(code, 0);
      // Only the chart's own hot keys are taken from the focused control.
      return original == kKeyF5 || original == kKeyF6 || original == kKeyF7 || original == kKeyF10 ||
             original == kKeyF11;
    }
    if (!key->text().isEmpty()) {
      // Only the first character of the key's text is looked at. Form_KeyPress may set it to 0,
      // which is the sign to swallow the key: an apostrophe arrives as 39 and comes back as 0, an
      // "a" comes back unchanged and goes on to the field.
      int ascii = key->text().at(0).unicode();
      chart_.Form_KeyPress(ascii);
      return ascii == 0;
    }
    return false;
  }

 private:
  frmFinal& chart_;
};

}  // namespace

void frmFinal::installActionBar() {
  for (const auto& [index, button] : cmdNextPatient) {
    // Each button's lambda holds its own copy of the map key, so the click passes the right index
    // long after this loop has ended.
    const int i = index;
    connect(button, &QPushButton::clicked, this, [this, i] { RunGuarded(this, [this, i] { cmdNextPatient_Click(i); }); });
  }
  connect(mshflexReports, &ui::FlexGrid::dblClick, this, [this] { mshflexReports_DblClick(); });
  // Installed on the application, not the chart, because a filter on the chart alone would not see
  // key presses sent directly to its child controls. Call installActionBar once per chart: a
  // second call would add a second filter, and the hot keys would act twice.
  qApp->installEventFilter(new ChartKeyPreview(*this));
}

// ---- the action bar

void frmFinal::cmdNextPatient_Click(int Index) {
  switch (Index) {
    case 1:
      if (!HasUserRight(context_, "1")) {
        notify("Sorry, you don't have access right to request medicines!", ui::Icon::Information, this);
        return;
      }
      if (IsAccountClosed(context_, this)) return;
      if (IsDepartmentCleared(context_, txtId->text(), "PH")) {
        notify(clearedMessage("Pharmacy", true), ui::Icon::Information, this);
        return;
      }
      // This one only informs: the request window still opens after the message, unlike the checks
      // above, which return.
      if (HasPatientsMed(context_, txtId->text()))
        notify("Records indicate that this Patient is under patients medicine.", ui::Icon::Information, this);
      frmPlaceholder::ShowModal("frmPharmacyRequest", "Pharmacy Menu", this, {{"SetRevenue", "PH"}});
      Get_CanPenProc();
      return;
    case 2:
      if (!HasUserRight(context_, "1")) {
        notify("Sorry, you don't have access right to Request Central Supplies!", ui::Icon::Information, this);
        return;
      }
      frmPlaceholder::ShowModal("frmPharmacyRequest", "Supplies Menu", this, {{"SetRevenue", "CS"}});
      Get_CanPenProc();
      return;
    case 3: {
      if (!HasUserRight(context_, "6")) {
        notify("Sorry, you don't have access right to Post New Diet!", ui::Icon::Information, this);
        return;
      }
      frmPlaceholder::ShowModal("frmPostDiet", "New Diet", this,
                                {{"txtId", txtId->text()}, {"txtPno", txtPno->text()}, {"txtAdiet", txtAdiet->text()}});
      // The diet is read back from the database after the window closes, so the header shows what
      // is stored, whether or not a new diet was posted. The outer join keeps the patient's row
      // when no diet matches; when no row comes back at all, the box is emptied.
      const db::Recordset diet = context_.connection().open(
          "SELECT tbCoDiet.Diet,tbpatient2.DietID FROM PATIENT_DATA..tbpatient2 AS tbpatient2 LEFT OUTER JOIN "
          "BUILD_FILE..tbCoDiet AS tbCoDiet ON tbpatient2.DietID = tbCoDiet.DietID where tbpatient2.Idnum = ?",
          {txtId->text()});
      txtAdiet->setText(diet.eof() ? QString() : diet.text("Diet"));
      return;
    }
    case 4: {
      const bool discharge = HasUserRight(context_, "4");
      const bool transfer = HasUserRight(context_, "5");
      // Either right is enough, since discharge and room transfer share one menu window; the
      // refusal comes only when both are missing.
      if (!discharge && !transfer) {
        notify("Sorry, you don't have access right to Discharge and Transfer Room of Patient!", ui::Icon::Information,
               this);
        return;
      }
      frmPlaceholder::ShowModal("frmDischargeMenu", "Discharge and Room Transfer", this,
                                {{"txtId", txtId->text()}, {"txtRoom", txtRoom->text()}});
      return;
    }
    case 5:
      if (!HasUserRight(context_, "3")) {
        notify("Sorry, you don't have access right to Post Charges!", ui::Icon::Information, this);
        return;
      }
      PostDRCharges();
      return;
    case 6: {
      if (!HasUserRight(context_, "6")) {
        notify("Sorry, you don't have access right to Send Clearance/Discharge Order!", ui::Icon::Information, this);
        return;
      }
      Get_CanPenProc();
      ui::FlexGrid& pending = *mshflexProcessed.at(1);
      // Text in row 1, column 1 of the grid counts as a pending request and blocks the order. The
      // row and column counts are tested first so that an empty grid is not read outside its
      // cells.
      if (pending.rows() > 1 && pending.cols() > 1 && !pending.textMatrix(1, 1).isEmpty()) {
        notify("You can`t send discharge order at this time.There are still pending requests.",
               ui::Icon::Information, this);
        return;
      }
      frmPlaceholder::ShowModal("frmHBPS", "Discharge Order", this,
                                {{"txtId", txtId->text()}, {"txtPatient", txtPatient->text()}});
      // The patient list is refreshed after the order window closes, on the admission or the
      // outpatient component, whichever the list is showing.
      if (PatientListShowsInPatients(context_))
        context_.PatientSearch->Admission.Refresh();
      else
        context_.PatientSearch->PatientClass.clsOutPatient.Refresh();
      return;
    }
    case 7:
      if (!HasUserRight(context_, "9")) {
        notify("Sorry, you don't have access right for Assessment Entry!", ui::Icon::Information, this);
        return;
      }
      OpenCashAssessment();
      return;
    case 9: {
      // The second argument passes the hospital's setting for assessment without validation as 1
      // or 0.
      const db::Recordset departments = context_.connection().call(
          "STATION..sp_Nurse_Get_Assess_ClinicalDeparment",
          {txtId->text().trimmed(), context_.Hospital.IsAllowClinicalAssessmentWithoutValidation ? 1 : 0});
      QStringList items;
      for (const auto& row : departments.rows()) items << row.at(0).toString() + "\t" + row.at(1).toString();
      // The window lives on the stack, which works because exec returns only after it is closed.
      // It must not get the delete-on-close attribute, or it would be destroyed twice.
      frmPlaceholder window("frmAssessmentClinical", "Assessment Entry For Clinical Department", this);
      window.setProperty("lvwDepartments", items);
      setWindowText(window, "lblDeptCode", context_.StationCode);
      copyHeaderTo(window);
      ui::ModalRunner::exec(window);
      return;
    }
    default:
      // 8 (cytology and surgical pathology) has no action.
      return;
  }
}

void frmFinal::PostDRCharges() {
  // The flag lives in the shared context, and statementOfAccount may have left it false for a user
  // without the print right. It is set before the gates, so it stays true even when the charge
  // window is refused.
  context_.ViewerPrintEnabled = true;
  if (IsAccountClosed(context_, this)) return;
  if (IsDepartmentCleared(context_, txtId->text(), "DR")) {
    notify(clearedMessage("DR", false), ui::Icon::Information, this);
    return;
  }
  if (IsCashBasisDR(context_, txtId->text())) {
    notify("The patient's account has been placed under cash basis for ( DR Charges ) by the Billing Officer. "
           "Please advice the patient/watcher to see the Billing staff immediately for further instructions",
           ui::Icon::Warning, this);
    return;
  }
  // Applies to numbers ending in "B" whose classification is "A". For 1234B with class A the
  // posting is refused unless the parameter allows it; 1234B with another class, or a plain 1234,
  // passes on to the charge window.
  if (txtId->text().endsWith('B') && GetOPDClassification(context_, txtId->text()) == "A" &&
      !context_.Parameters.AllowPostChargeCashBasisPx()) {
    notify("The patient's OPD registration is tag as OPD Cash. Please use the Cash Assessment Entry Option to enter "
           "charges.",
           ui::Icon::Warning, this);
    return;
  }
  openChargeWindow("frmCharge", "POST CHARGES");
}

void frmFinal::OpenCashAssessment() {
  context_.ViewerPrintEnabled = true;
  const bool visit = txtId->text().endsWith('B');
  const bool forAll = context_.Parameters.EnableCashAssessmentForAll();
  // The counterpart of the checks in PostDRCharges: a number without the final "B" needs cash
  // basis, one with it needs classification "A". EnableCashAssessmentForAll lifts both conditions.
  if (!visit && !IsCashBasisDR(context_, txtId->text()) && !forAll) {
    notify("The patient's account has not been placed under cash basis \r\n for ( DR Charges ). Please use the Post "
           "Charges Option to enter charges.",
           ui::Icon::Warning, this);
    return;
  }
  if (visit && GetOPDClassification(context_, txtId->text()) != "A" && !forAll) {
    notify("The patient's OPD registration is tag as OPD Charge. \r\n Please use the Post Charges Option to enter "
           "charges.",
           ui::Icon::Warning, this);
    return;
  }
  openChargeWindow("frmCashAssessment", "Cash Assessment Entry");
}

// An open window of that name is reused where possible. If it is for the same patient it just
// comes forward with its contents untouched; if it is for another patient it is refilled, unless
// it holds keyed lines. With no open window a new one is made.
void frmFinal::openChargeWindow(const QString& windowName, const QString& caption) {
  QWidget* open = findOpenWindow(context_, windowName);
  if (open) {
    // The number is looked for in the box first and then in the property, matching the two ways
    // setWindowText may have stored it.
    const QString openId = open->findChild<QLineEdit*>("txtId") ? open->findChild<QLineEdit*>("txtId")->text()
                                                                 : open->property("txtId").toString();
    if (openId.trimmed() == txtId->text().trimmed()) {
      bringForward(*open);
      return;
    }
    // Lines keyed for one patient must never end up under another's header.
    if (open->property("KeyedLines").toInt() > 0) {
      const QString patient = open->findChild<QLineEdit*>("txtPatient")
                                  ? open->findChild<QLineEdit*>("txtPatient")->text()
                                  : open->property("txtPatient").toString();
      notify("The " + caption + " window is still open for " + patient.trimmed() + " (" + openId.trimmed() +
                 ") with entries not yet saved.\r\n\r\nSave or close that window before opening it for this "
                 "patient.",
             ui::Icon::Information, this);
      bringForward(*open);
      return;
    }
  }

  // Read before any window is created or cleared, so an exception from this call leaves no empty
  // new window and no half-changed old one.
  const db::Recordset codes = context_.connection().call("STATION..sp_DR_ChargingCodes");
  QWidget* window = open;
  if (!window) {
    if (context_.MdiArea) {
      window = frmPlaceholder::ShowChild(*context_.MdiArea, windowName, caption);
    } else {
      // This window has no parent to own it, so it deletes itself on closing. No pointer to it is
      // kept; the next call finds it again by its name.
      auto* standIn = new frmPlaceholder(windowName, caption);
      standIn->setAttribute(Qt::WA_DeleteOnClose);
      standIn->show();
      window = standIn;
    }
  }
  // The list starts afresh: the departments of the last opening are not kept.
  if (auto* list = window->findChild<QTreeWidget*>("lvwDepartments")) {
    list->clear();
    for (const auto& row : codes.rows())
      new QTreeWidgetItem(list, {row.at(0).toString(), row.at(1).toString()});
  } else {
    QStringList items;
    for (const auto& row : codes.rows()) items << row.at(0).toString() + "\t" + row.at(1).toString();
    window->setProperty("lvwDepartments", items);
  }
  setWindowText(*window, "lblDeptCode", context_.StationCode);
  window->setWindowTitle(caption);
  if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget())) sub->setWindowTitle(caption);
  copyHeaderTo(*window);
  bringForward(*window);
}

void frmFinal::copyHeaderTo(QWidget& window) const {
  // Every name in kHeaderBoxes must be the object name of a line edit in the chart, because the
  // result of findChild is used directly. Add the box before adding its name to the list.
  for (const char* name : kHeaderBoxes) setWindowText(window, name, findChild<QLineEdit*>(name)->text());
}

void frmFinal::RequestPharmacy() {
  components::PatientSearch& search = *context_.PatientSearch;
  // Only "I" selects the admission component; any other patient type is handled as an outpatient.
  // The same choice decides below which billing date and which charging rule apply.
  const bool inPatient = context_.CurrentPatientType == "I";
  // The refresh must come first, since the billing date and OkeyPH tested below are read from
  // these components.
  if (inPatient)
    search.Admission.Refresh();
  else
    search.PatientClass.clsOutPatient.Refresh();

  if (IsDepartmentCleared(context_, txtId->text(), "PH")) {
    notify(clearedMessage("Pharmacy", true), ui::Icon::Information, this);
    return;
  }
  const components::OptionalDate& billed =
      inPatient ? search.Admission.BillingDate : search.PatientClass.clsOutPatient.BillingDate;
  // A billing date that is present means the account is closed, whatever the date is.
  if (billed) {
    notify("The patient's account has already been closed . If you have charges to make, notify the Billing staff "
           "immediately for further instructions.",
           ui::Icon::Warning, this);
    return;
  }
  // For an inpatient OkeyPH decides, and a missing value counts as no. For others, any
  // classification but "A" may charge, and "A" only when DRAllowRequestPersonalPx is on. The whole
  // "or" expression belongs to the outpatient branch.
  const bool mayCharge = inPatient ? search.Admission.OkeyPH.value_or(false)
                                   : GetOPDClassification(context_, txtId->text()) != "A" ||
                                         context_.Parameters.DRAllowRequestPersonalPx();
  if (!mayCharge) {
    notify("The patient's account has been placed under cash basis for ( Pharmacy Charges ) by the Billing Officer. "
           "Please advise the patient/watcher to see the Billing staff immediately for further instructions.",
           ui::Icon::Warning, this);
    return;
  }
  frmPlaceholder::ShowModal("frmPHEntry", "Pharmacy Request Entry", this);
  Get_CanPenProc();
}

void frmFinal::CSR() {
  if (IsAccountClosed(context_, this)) return;
  if (IsDepartmentCleared(context_, txtId->text(), "CS")) {
    notify(clearedMessage("Central Supply", true), ui::Icon::Information, this);
    return;
  }
  // The same rule as in RequestPharmacy, but with OkeyCS for inpatients: an unset value refuses
  // the request.
  const bool mayCharge = context_.CurrentPatientType == "I"
                             ? context_.PatientSearch->Admission.OkeyCS.value_or(false)
                             : GetOPDClassification(context_, txtId->text()) != "A" ||
                                   context_.Parameters.DRAllowRequestPersonalPx();
  if (!mayCharge) {
    notify("The patient's account has been placed under cash basis for ( Central Supply Charges ) by the Billing "
           "Officer. Please advice the patient/watcher to see the Billing staff immediately for further instructions",
           ui::Icon::Warning, this);
    return;
  }
  frmPlaceholder::ShowModal("frmCSREntry", "Central Supply Request Entry", this);
  Get_CanPenProc();
}

// ---- hot keys

void frmFinal::Form_KeyDown(int& KeyCode, int /*Shift*/) {
  const int key = KeyCode;
  // Cleared before the work starts, so the caller gets 0 back whether the key was handled, unknown
  // or ended in an error.
  KeyCode = 0;
  // This runs inside a Qt event filter, and exceptions must not travel through Qt's event loop, so
  // each failure ends as a message here. That includes the missing diagnosis search, which is
  // thrown just to reach this handler.
  try {
    switch (key) {
      // F5 only starts the timer; the reload happens in the timer's handler after this key event
      // has returned.
      case kKeyF5: Timer1.start(); break;
      case kKeyF6: RequestPharmacy(); break;
      case kKeyF7: CSR(); break;
      case kKeyF10:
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
  // Right "19" opens the statement, while right "17" decides only whether the viewer may print it.
  // A user with 19 alone can view but not print.
  if (!HasUserRight(context_, "19")) {
    notify("Sorry, you don't have access right to View Statement Of Account!", ui::Icon::Information, this);
    return;
  }
  context_.ViewerPrintEnabled = HasUserRight(context_, "17");

  // The master record is read for the chart patient: the component may hold
  // another patient picked elsewhere since the chart loaded.
  components::PatientRecord& master = context_.PatientSearch->PatientMaster;
  // This loads into the record shared through the context, so other users of PatientMaster find
  // the chart patient there afterwards.
  master.LoadPatient(txtPno->text());
  const QString accountNumber = master.Account.AccountNumber.trimmed();
  // An account number equal to the patient's own number means the patient pays personally. With
  // 5001 in both, the name is "PERSONAL"; with account 88 it is the company of the account.
  const QString accountName =
      txtPno->text().trimmed() == accountNumber ? QStringLiteral("PERSONAL") : master.Account.Company.trimmed();
  // The statement is stamped with the server's clock at printing.
  GetServerDate(context_);
  // The values carry no names, so their order must match the report's parameters; insert or move
  // one only together with the report. The admission and discharge boxes each appear twice, first
  // as a date and later as a time, and a patient without a discharge date passes empty strings
  // there.
  const QVariantList parameters{txtId->text(),
                                context_.Hospital.Address1,
                                txtPatient->text(),
                                master.Address.CompleteAddress.trimmed(),
                                accountNumber,
                                accountName,
                                txtPno->text(),
                                formatBox(*txtDateAdmitted, "MM/dd/yyyy"),
                                formatBox(*txtDateDischarged, "MM/dd/yyyy"),
                                txtRoom->text(),
                                context_.CurrentRoomRate,
                                formatBox(*txtDateAdmitted, "hh:mm:ss AP"),
                                formatBox(*txtDateDischarged, "hh:mm:ss AP"),
                                context_.ServerDate.toString("MM/dd/yyyy"),
                                context_.ServerDate.toString("hh:mm:ss AP"),
                                context_.CurrentUser->EmployeeName(),
                                txtDoctor2->text()};
  // The main report is opened first, then its two subreports, which take only the patient's txtId,
  // and the viewer is shown last, when all three have their parameters.
  OpenReport(context_, ReportPath("StatementOfAccountPatientsLedgerByDepartment.RPT"), parameters);
  OpenSubreport(context_, "HospitalBill", {txtId->text()});
  OpenSubreport(context_, "MedicalFee", {txtId->text()});
  ShowReport(context_, false, "Statement Of Accounts", false, false);
}
