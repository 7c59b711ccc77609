// Sending the order list: the Save button's refusals and room check, and the send
// with its laboratory request form in one transaction; the form shows once committed.
#include "RequestTab.h"

#include "ChartHost.h"
#include "CommonServices.h"
#include "ExamRequestChecks.h"
#include "HospitalSettings.h"
#include "LabRequestForm.h"
#include "PatientStatus.h"
#include "ReportOpening.h"
#include "StationContext.h"
#include "SystemParameters.h"
#include "ValidationLoop.h"
#include "db/Connection.h"
#include "db/DateText.h"
#include "frmExamPicker.h"
#include "frmRequestingDoctor.h"
#include "ui/FlexGrid.h"
#include "ui/MsgBox.h"

#include <QPushButton>
#include <QSet>

namespace requests {

namespace {

// Order list columns the send reads.
enum OrderCol {
  // These numbers must match the column order in which RequestTab::writeOrderRow fills a row;
  // column 0 holds no order data. A column moved there has to move here too, or the send passes
  // the wrong cell.
  kDept = 1,
  kCode = 2,
  kDescription = 3,
  kQty = 4,
  kAmount = 5,
  kSection = 6,
  kStat = 7,
  kRemarks = 8,
  kSpecimen = 12,
  kAMPickup = 15,
  kPortable = 16,
  kReason = 17
};

// The departments the send may charge directly, in charging order after the laboratory.
struct DirectCharging {
  const char* dept;
  // A pointer to the setting rather than its value, so the send reads whatever the hospital
  // settings hold at that moment.
  bool HospitalSettings::*setting;
  const char* procedure;
};
// The send walks this table from top to bottom, so the order of the entries is the order of the
// charging calls.
constexpr DirectCharging kDirectCharging[] = {
    {"XR", &HospitalSettings::IsXRDirectCharging, "STATION..sp_Nurse_Save_XRCharging"},
    {"US", &HospitalSettings::IsUSDirectCharging, "STATION..sp_Nurse_Save_USCharging"},
    {"CT", &HospitalSettings::IsCTDirectCharging, "STATION..sp_Nurse_Save_CTCharging"},
    {"HS", &HospitalSettings::IsHSDirectCharging, "STATION..sp_Nurse_Save_HSCharging"},
};

void notify(const QString& text, ui::Icon icon, QWidget* parent, const QString& title = "Notification") {
  ui::MsgBox::show(text, ui::Buttons::Ok, icon, title, parent);
}

// Trimmed because the cells are compared with bare codes such as "LB" and looked up in the set of
// departments.
QString cell(const ui::FlexGrid& orders, int row, int col) { return orders.textMatrix(row, col).trimmed(); }

}  // namespace

void RequestTab::cmdSave_Click() { saveOrders(); }

bool RequestTab::sendUnsentOrders() { return saveOrders(); }

// Answers true only when sendOrders returned true. The flag is assigned after that call returns,
// so an exception on the way leaves it false for the caller that asks whether the orders went out.
bool RequestTab::saveOrders() {
  // Save stays usable whatever ends the click.
  struct EnableSave {
    QPushButton* button;
    ~EnableSave() { button->setEnabled(true); }
  };
  bool sent = false;
  RunGuarded(page_, [&] {
    // Declared before the send so its destructor runs after it, on a refusal and on an exception
    // alike, and undoes the disabling done in sendOrders.
    EnableSave enable{cmdSave};
    sent = sendOrders();
  });
  return sent;
}

// The refusals come first and write no orders, and the signature and the doctor are asked for only
// once they have passed, so the user never signs for a send that would then be turned down. True
// means the orders were committed and the tab was set up afresh.
bool RequestTab::sendOrders() {
  const ChartPatient& patient = chart_.patient();
  if (IsAccountClosed(context_, patient, page_)) return false;
  // The setting is tested first, so the notice is looked up only where it matters.
  if (context_.Hospital.NoRequestingAfterFinalNotice && HasActiveDischargeNotice(context_, patient.IDNum)) {
    notify("Final discharge order was already sent for " + patient.PatientName + ".\r\n\r\n" +
               "You have to revoke the discharge order to send additional requests.",
           ui::Icon::Critical, page_);
    return false;
  }
  // An empty order list still has one blank data row, so the department cell of row 1 tells
  // whether there is anything to send; the row count would not.
  if (mshflexOrders->textMatrix(1, kDept).isEmpty()) {
    notify("No data to save.", ui::Icon::Information, page_);
    return false;
  }
  if (context_.Hospital.ClientName == "TUVO") {
    // No history row refuses like an empty diagnosis.
    const db::Recordset history = context_.connection().open(
        "Select isnull(ADMDiagnosis,'') as ADMDiagnosis From Patient_data..tbPatientHistory  Where Idnum = ?",
        {patient.IDNum});
    if (history.eof() || history.text("ADMDiagnosis").isEmpty()) {
      notify("Please provide admitting diagnosis before sending any requests.", ui::Icon::Critical, page_,
             "Information");
      return false;
    }
  }
  // The check reports through PatientRoomChanged. After a transfer the tab is set up again, which
  // empties the order list, so the orders have to be chosen anew for the patient's present room.
  CheckPatientRoom();
  if (PatientRoomChanged) {
    setUpAgain();
    return false;
  }
  const std::optional<Signature> signer = ValidationLoop(context_, ValidationAction::SendExamRequests, page_);
  // Left without a signature, the send stops here with the order list as it was.
  if (!signer) return false;
  // Off while the doctor is asked for and the orders are written, so a second click cannot start
  // another send.
  cmdSave->setEnabled(false);
  // Closed without a doctor, the send goes on with none.
  const RequestingDoctor doctor = frmRequestingDoctor::Ask(context_, chart_.patient().AttendingDoctor1Code, page_);
  // No supervisor approval goes along on this path, so sendOrderRow records no billing adjustment.
  // A failed save returns here before the set-up, which keeps the orders in the list for another
  // try.
  if (!SaveAndSendOrders({*signer, doctor, std::nullopt})) return false;
  // Sent: whatever the reload meets, the list is set up afresh so nothing goes twice.
  RunGuarded(page_, [this] { chart_.reloadStatusLists(); });
  setUpAgain();
  return true;
}

void RequestTab::CheckPatientRoom() {
  PatientRoomChanged = false;
  const ChartPatient& patient = chart_.patient();
  const db::Recordset moved =
      context_.connection().call("STATION..Nurse_CheckPatientRoom", {patient.IDNum, patient.HospNum, patient.Room});
  // No row means the patient is still in the room the chart shows.
  if (moved.eof()) return;
  ui::MsgBox::show("Patient is transfered to room " + moved.text("RoomID") + "  -" + moved.text("StationID"),
                   ui::Buttons::Ok, ui::Icon::None, QString(), page_);
  PatientRoomChanged = true;
}

// The set-up from its first step: the station report list, then the tab.
void RequestTab::setUpAgain() {
  // Pickers are unloaded before Form_Initialize because its emptyLists step creates a new window
  // for each one that is gone.
  chart_.reloadStationReports();
  unloadPickers();
  Form_Initialize();
}

void RequestTab::unloadPickers() {
  // frmHeart is not among these names and keeps its window; emptyLists clears its lines instead.
  // Deleting a picker nulls its QPointer, which is how pickerWindow knows to build it again.
  const QStringList unloaded{"frmPTFile", "frmCTfile", "frmRTfile", "frmAudio", "frmNuclear"};
  for (QPointer<frmExamPicker>& picker : pickers_)
    if (picker && unloaded.contains(picker->objectName())) delete picker.data();
}

// Everything up to the form's lines runs inside RunSave, so a failure in any row or charging call
// makes the whole send fail. The report is opened only afterwards, from what the save left in the
// form variable.
bool RequestTab::SaveAndSendOrders(const OrderSender& sender) {
  db::Connection& connection = context_.connection();
  const QString IDNum = chart_.patient().IDNum.trimmed();
  const QString& user = sender.signer.userId;
  // Both numbers belong to one send. Without this, a send with no laboratory charging would still
  // carry the numbers of the one before.
  LastRequestNum.clear();
  LastReferenceNum.clear();
  std::optional<LabFormLines> form;
  const bool sent = RunSave(connection, page_, [&] {
    bool laboratory = false;
    // Must precede the rows: the rows, the ward print and the form's lines all stamp themselves
    // with context_.ServerDate, which then stays the same through the send.
    GetServerDate(context_);
    // This user's rows in both tables go before any order is sent, so what an earlier send left
    // there cannot be taken up with this one.
    connection.execute("DELETE STATION..tbNurse_StatRequest Where UserID = ?", {user});
    connection.execute("DELETE STATION..tbNurse_DepartmentCharging Where UserID = ?", {user});
    QSet<QString> departments;
    for (int row = 1; row < mshflexOrders->rows(); ++row) {
      sendOrderRow(row, laboratory, sender);
      // A set, so a department is charged once however many rows it has: two XR rows and one US
      // row, with only the X-ray setting on, make a single sp_Nurse_Save_XRCharging call.
      departments << cell(*mshflexOrders, row, kDept);
    }
    if (context_.Hospital.IsLBDirectCharging && laboratory) chargeLaboratory(user);
    for (const DirectCharging& charging : kDirectCharging)
      if (context_.Hospital.*charging.setting && departments.contains(charging.dept))
        connection.call(charging.procedure, {IDNum, user.trimmed()});
    // Has to follow chargeLaboratory, which finds the reference number that the form's requests
    // are looked up by. With direct laboratory charging off, that number is still empty here.
    if (laboratory) form = FillStatLabRequestForm(sender);
  });
  if (!sent) return false;
  // Outside the save, so a report that fails to open cannot undo orders already committed.
  if (form) PrintStatLabRequestForm(form->Stat, form->SectionID, sender);
  return true;
}

// Sends one row: the log book entry for every department, the STAT entry for laboratory rows, then
// the billing adjustment when a supervisor approved one. It sets laboratory to true but never back
// to false, so one laboratory row anywhere in the list is enough for the caller.
void RequestTab::sendOrderRow(int row, bool& laboratory, const OrderSender& sender) {
  db::Connection& connection = context_.connection();
  const ChartPatient& patient = chart_.patient();
  const ui::FlexGrid& orders = *mshflexOrders;
  const QString dept = cell(orders, row, kDept);
  const QString code = cell(orders, row, kCode);
  const QString stat = cell(orders, row, kStat);
  const QString portable = cell(orders, row, kPortable);
  const QString when = db::toUsDateTimeText(context_.ServerDate);
  // The arguments are positional. Transplant and dialysis come from the patient's status at the
  // time of sending, not from the copies the row took when it was ordered. An empty portable cell,
  // as laboratory rows have, goes as 0.
  connection.call("STATION..Nurse_AppendNurseLogBook", {patient.HospNum,
                                                        patient.IDNum,
                                                        patient.isVisit() ? "O" : "I",
                                                        code,
                                                        cell(orders, row, kAmount),
                                                        cell(orders, row, kQty),
                                                        " ",
                                                        cell(orders, row, kSection),
                                                        when,
                                                        dept,
                                                        sender.doctor.code,
                                                        " ",
                                                        sender.signer.userId,
                                                        cell(orders, row, kRemarks),
                                                        cell(orders, row, kDescription),
                                                        context_.StationCode,
                                                        stat,
                                                        "0",
                                                        cell(orders, row, kSpecimen),
                                                        patient.Status.TransplantID.trimmed(),
                                                        patient.Status.DialysisID.trimmed(),
                                                        cell(orders, row, kAMPickup).toInt(),
                                                        sender.doctor.name,
                                                        portable.isEmpty() ? 0 : portable.toInt(),
                                                        cell(orders, row, kReason)});
  if (dept == "LB") {
    connection.call("STATION..sp_Nurse_SaveStatRequest",
                    {code, cell(orders, row, kSpecimen), cell(orders, row, kSection), sender.signer.userId, stat,
                     context_.StationCode, when});
    laboratory = true;
  }

  // Asked after the log book call, so that the request just entered for this row can be the one
  // found.
  const QString RequestNumber = NewestPendingRequest(context_, patient.IDNum, dept, code);

  const std::optional<SupervisorApproval>& approval = sender.statApproval;
  // Without an approval that names a supervisor, the row ends here and no adjustment is written.
  if (!approval || approval->supervisorId.trimmed().isEmpty()) return;
  const db::Money amount = db::Money::leading(cell(orders, row, kAmount));
  connection.call(
      "Station..sp_Nurse_Append_tbBillAdjustInfo",
      {patient.IDNum.trimmed(), dept, code, amount.param(), approval->supervisorId.trimmed(), 1, RequestNumber,
       approval->remarks.trimmed() + " Note: By pass Cash Basis Condition For STAT Request."});
}

// The steps depend on each other: the request number is read first, then the charging runs, and
// only then can the reference number be asked for with that request number.
void RequestTab::chargeLaboratory(const QString& user) {
  db::Connection& connection = context_.connection();
  const QString& IDNum = chart_.patient().IDNum;
  {
    const db::Recordset sent =
        connection.call("STATION..sp_Nurse_Get_RequestNum_ReferenceNum", {IDNum, user, QString(), QString()});
    // No row leaves the request number empty, as SaveAndSendOrders cleared it, and the second
    // lookup then goes out with an empty one.
    if (!sent.eof()) LastRequestNum = sent.text("RequestNum");
  }
  connection.call("STATION..spNurse_PrintToWard", {db::toUsDateTimeText(context_.ServerDate), context_.StationCode});
  connection.call("LABORATORY..Lab_NurseCharging2", {IDNum.trimmed()});
  LastReferenceNum.clear();
  const db::Recordset reference =
      connection.call("STATION..sp_Nurse_Get_RequestNum_ReferenceNum", {IDNum, user, LastRequestNum, "X"});
  if (!reference.eof()) LastReferenceNum = reference.text("ReferenceNum");
}

// ---- the laboratory request form

std::optional<RequestTab::LabFormLines> RequestTab::FillStatLabRequestForm(const OrderSender& sender) {
  StationContext& c = context_;
  db::Connection& connection = c.connection();
  const ChartPatient& patient = chart_.patient();
  const QString& user = sender.signer.userId;
  const db::Recordset requests = connection.call("STATION..sp_Nurse__GetLabStatRequest_RequestNumber",
                                                 {patient.IDNum.trimmed(), user.trimmed(), LastReferenceNum.trimmed()});
  // No requests means no form; the send itself still goes through, and the caller skips the
  // printing.
  if (requests.eof()) return std::nullopt;
  // Clears what the form's table holds for this user before the new lines are saved, so the lines
  // of an earlier form do not appear on this one.
  connection.call("LABORATORY..Lab_CleanUp_tbLabRequestForm", {user});
  const QString when = db::toUsDateTimeText(c.ServerDate);
  QString Stat;
  QString SectionID;
  // Each request is saved with its own values, but Stat and SectionID are overwritten on every
  // turn, so the form is headed with those of the last request.
  for (db::Recordset r = requests; !r.eof(); r.moveNext()) {
    Stat = r.text("Stat");
    SectionID = r.text("SectionID");
    const QString RequestNum = r.text("RequestNum");
    connection.call("LABORATORY..Lab_SaveRequestForm",
                    {"NS", r.text("ExamID"), r.text("SpecimenID"), user, SectionID, user, Stat,
                     patient.AccountNumber.trimmed(), RequestNum, sender.doctor.code, when, user});
    // The print group joins patient, user and send time. The time is taken once before the loop,
    // so all requests of this send share one group and can be reprinted together.
    if (c.Parameters.ShowReprintLab())
      connection.execute(
          "UPDATE STATION..TBNURSECOMMUNICATIONFILE SET PRINTGROUP = ? WHERE REQUESTNUM = ? AND REVENUEID = 'LB'",
          {patient.IDNum + user + when, RequestNum});
  }
  return LabFormLines{Stat, SectionID};
}

// Guarded on its own because the orders are committed by now: a failure here must not reach the
// caller as a failed send.
void RequestTab::PrintStatLabRequestForm(const QString& Stat, const QString& SectionID, const OrderSender& sender) {
  RunGuarded(page_, [&] {
    const QVariantList values = labRequestFormValues(
        context_, chart_.patient(), {LastReferenceNum, Stat, sender.doctor.name, sender.signer.userId, SectionID});
    OpenReport(context_, ReportPath("LabRequestForm.RPT"), values);
    ShowReport(context_, "LABORATORY REQUEST FORM");
  });
}

}  // namespace requests
