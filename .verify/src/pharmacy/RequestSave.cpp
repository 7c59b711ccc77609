/*
 * Saves a request in two stages: save asks and checks everything first, then send writes inside
 * one transaction. The gate, the line checks, the doctor prompt and the signature run in that
 * order, and a refused check or missing signature ends the save with nothing written. In the
 * transaction appendLine stores a line and reads back its request number, and sentLines turns
 * those numbers into the rows for the printed form. The pharmacy menu also runs RequestGatePasses
 * before it opens an entry window.
 */
#include "RequestSave.h"

#include "CommonServices.h"
#include "ExamRequestChecks.h"
#include "HospitalSettings.h"
#include "MedicineLookup.h"
#include "PatientStatus.h"
#include "ReportOpening.h"
#include "Signatures.h"
#include "StationContext.h"
#include "db/Connection.h"
#include "db/DateText.h"
#include "frmRequestingDoctor.h"

#include <optional>
#include <stdexcept>

namespace pharmacy {

namespace {

void notifyRefusal(const QString& text, ui::Icon icon, QWidget* parent) {
  ui::MsgBox::show(text, ui::Buttons::Ok, icon, "Notification", parent);
}

}  // namespace

// The patient is copied, but the context and the rules are held by reference, so both must outlive
// this object.
RequestSave::RequestSave(StationContext& context, const ChartPatient& patient, const RequestRules& rules,
                         QWidget* parent)
    : context_(context), patient_(patient), rules_(rules), parent_(parent) {}

void RequestSave::notify(const QString& text, ui::Icon icon) const { notifyRefusal(text, icon, parent_); }

// Fields are tested as they stand, without trimming. send leaves out a line for which this is
// false and shows no message for it; the frequency counts only where the rules require one.
bool RequestSave::complete(const RequestLine& line) const {
  return !line.amount.isEmpty() && !line.quantity.isEmpty() && !line.code.isEmpty() &&
         (!rules_.frequencyRequired || !line.frequency.isEmpty());
}

bool RequestGatePasses(StationContext& context, const ChartPatient& patient, const RequestRules& rules,
                       QWidget* parent) {
  // The first refusal ends the gate, so one message at most is shown by this function's own
  // branches.
  if (IsAccountClosed(context, patient, parent)) return false;
  if (IsDepartmentCleared(context, patient.IDNum, rules.revenue)) {
    notifyRefusal("Patient is already cleared by (" + rules.departmentName +
                      " Department). If you have requests to make, notify the Billing staff immediately for further "
                      "instructions.",
                  ui::Icon::Information, parent);
    return false;
  }
  // The setting is tested first, so the discharge notice is not looked up where requests stay
  // allowed after it.
  if (context.Hospital.NoRequestingAfterFinalNotice && HasActiveDischargeNotice(context, patient.IDNum)) {
    notifyRefusal("Final discharge order was already sent for " + patient.PatientName +
                      ".\r\n\r\nYou have to revoke the discharge order to send additional requests.",
                  ui::Icon::Critical, parent);
    return false;
  }
  return true;
}

bool RequestSave::linesPass(const QList<RequestLine>& lines, const std::function<void(int line)>& refused) {
  // The first line stands for the whole list: with its description empty the save is refused even
  // if later lines are filled. No line is reported to refused here.
  if (lines.isEmpty() || lines.first().description.isEmpty()) {
    notify(rules_.noLinesMessage, ui::Icon::Information);
    return false;
  }
  for (int i = 0; i < lines.size(); ++i) {
    const RequestLine& line = lines[i];
    const QString description = line.description.trimmed();
    // Blank rows are skipped but still counted, so refused gets the position in the list: with row
    // 0 good, row 1 blank and row 2 lacking a quantity, it is told 2.
    if (description.isEmpty()) continue;
    bool pass = true;
    // One chain gives one message per line, the dosage before the quantity, and AcceptsQuantity is
    // reached only with a quantity that is not empty.
    if (rules_.frequencyRequired && line.frequency.trimmed().isEmpty()) {
      notify("Please provide dosage for " + line.description + ".", ui::Icon::Information);
      pass = false;
    } else if (line.quantity.isEmpty()) {
      notify("Please enter quantity to request for " + line.description + ".", ui::Icon::Information);
      pass = false;
    } else {
      // The Quantity column's rules hold for a frequency the dosage wrote there too.
      pass = AcceptsQuantity(line.quantity, parent_);
    }
    if (!pass) {
      refused(i);
      return false;
    }
  }
  return true;
}

bool RequestSave::save(const QList<RequestLine>& lines, const std::function<void(int line)>& refused) {
  // The gate comes first, so a patient who may not request is refused before any line is checked.
  if (!RequestGatePasses(context_, patient_, rules_, parent_) || !linesPass(lines, refused)) return false;
  // Closed without a doctor, the lines go with none.
  const RequestingDoctor doctor = frmRequestingDoctor::Ask(context_, patient_.AttendingDoctor1Code, parent_);
  // Both prompts are answered before send starts its transaction, so no transaction waits on the
  // user. Without a signature the chosen doctor is dropped too.
  const std::optional<Signature> signer = ValidationLoop(context_, rules_.wording, parent_);
  if (!signer) return false;
  return send(lines, *signer, doctor);
}

bool RequestSave::send(const QList<RequestLine>& lines, const Signature& signer, const RequestingDoctor& doctor) {
  db::Connection& connection = context_.connection();
  // Declared outside the transaction's work because the form is printed from it afterwards.
  db::Recordset sent;
  const bool saved = RunSave(
      connection, parent_,
      [&] {
        // The server date is refreshed once and made into one text before the loop, so the lines
        // share the same request date. The reprint window joins the lines of a transaction by that
        // date, so a time taken per line would split them.
        GetServerDate(context_);
        const QString when = db::toUsDateTimeText(context_.ServerDate);
        QStringList drawn;
        for (const RequestLine& line : lines)
          if (complete(line)) drawn << appendLine(line, when, signer.userId, doctor.code, doctor.name);
        // Still part of the guarded work: an exception from this query fails the save just as one
        // from appendLine does.
        sent = sentLines(drawn);
      },
      [this](const std::exception& e) {
        ui::MsgBox::show(rules_.failurePrefix + ErrorDescription(e), ui::Buttons::Ok, rules_.failureIcon,
                         rules_.failureTitle, parent_);
      });
  if (!saved) return false;
  // Reached only after a successful save. printForm handles its own exceptions, so a printer or
  // report problem does not turn the result into false.
  if (context_.Hospital.PrintPHCSRequest) printForm(signer, sent);
  return true;
}

// The lines of this save only: another save of the same stay by the same user
// within the same second carries the same request time.
db::Recordset RequestSave::sentLines(const QStringList& requestNumbers) {
  // One marker is made for each number, so three numbers give "?, ?, ?" and the values travel as
  // parameters.
  db::Params numbers;
  QStringList marks;
  for (const QString& number : requestNumbers) {
    numbers << number.toLongLong();
    marks << QStringLiteral("?");
  }
  // When no line was complete, IN (NULL) keeps the statement valid and matches no row; an empty IN
  // () would be a syntax error.
  if (marks.isEmpty()) marks << QStringLiteral("NULL");
  return context_.connection().open(
      "SELECT RequestNum, ItemID, Description, Dosage, Quantity, Amount, Stat, Remarks, DoctorName, RequestDate "
      "FROM STATION..tbNurseCommunicationFile WHERE RequestNum IN (" +
          marks.join(", ") + ") ORDER BY RequestNum",
      numbers);
}

QString RequestSave::appendLine(const RequestLine& line, const QString& when, const QString& user,
                                const QString& doctorCode, const QString& doctorName) {
  // The values are positional, so their order must follow the procedure's parameters. A visit is
  // sent as "O", any other stay as "I".
  context_.connection().call(
      "STATION..Nurse_AppendNurseLogBook",
      {patient_.HospNum, patient_.IDNum, patient_.isVisit() ? "O" : "I", line.code, line.amount, line.quantity,
       line.frequency, " ", when, rules_.revenue, doctorCode, " ", user, line.remarks, line.description,
       context_.StationCode, line.stat,
       // Supplies have no generic flag: "0".
       rules_.columns.generic < 0 ? QStringLiteral("0") : line.generic.trimmed(), "0", "0", "0", 0, doctorName});
  // The number is looked up as the newest pending request for this patient, revenue and item, so
  // this must directly follow the call: a later line with the same code would be the newer one.
  const QString number = NewestPendingRequest(context_, patient_.IDNum, rules_.revenue, line.code.trimmed());
  // Throwing makes the whole save fail, so a line that cannot be found again is not silently
  // missing from the form.
  if (number.isEmpty())
    throw std::runtime_error("The request line of " + line.code.trimmed().toStdString() + " was not stored.");
  return number;
}

void RequestSave::printForm(const Signature& signer, const db::Recordset& sent) {
  // The report is opened with its values first, then given the rows, then shown. The final false
  // and empty text are where the reprint window passes true and a request number.
  try {
    OpenReport(context_, ReportPath("PHCSRequest.RPT"),
               {"ORIGINAL COPY", patient_.PatientName, patient_.HospNum, patient_.Age + "/" + patient_.Sex, "",
                patient_.AccountName, patient_.Room, signer.userName, rules_.revenue, patient_.IDNum, signer.userId,
                false, ""});
    GiveReportRows(context_, QString(), sent);
    ShowReport(context_, rules_.formCaption, ReportOptions().asMedicationSheet());
  } catch (const std::exception& e) {
    // The request is committed: only the form is missing.
    ui::MsgBox::show(ErrorDescription(e) + "\r\n\r\nPlease notify your IT Department.", ui::Buttons::Ok,
                     ui::Icon::Information, "Warning", parent_);
  }
}

}  // namespace pharmacy
