/*
 * Answers a request window's questions about an exam or item with a single database statement per
 * check, and shows the message box itself where the user has to be told or asked. The functions
 * share no state and keep nothing between calls, so an answer holds only for the moment it was
 * read. Two helpers carry the common work: one asks whether to repeat something posted today, the
 * other looks up a quantity limit in a given exam table. Results come back as plain values in
 * which a missing row has its own meaning, usually "no objection" or an empty answer.
 */
#include "ExamRequestChecks.h"

#include "ChartPatient.h"
#include "CommonServices.h"
#include "UserSession.h"
#include "db/Connection.h"
#include "db/DateText.h"
#include "ui/MsgBox.h"

#include <algorithm>

namespace {

// Serves exams and charge items alike: the procedure is the same and only the wording differs. The
// date is appended straight after the question, so the text passed in has to end with its own
// space.
bool askRepeatIfPostedToday(UserSession& session, const QString& IDNum, const QString& code, const QString& DeptCode,
                            const QString& question) {
  const db::Recordset r = session.connection().call("STATION..Nurse_CheckExam_Posted",
                                                    {IDNum.trimmed(), code.trimmed(), DeptCode.trimmed()});
  if (r.eof()) return false;
  // Yes charges or requests it again: No is the default, so Enter, Space or
  // keys typed ahead never repeat it; Yes takes its letter or a click.
  return ui::MsgBox::show(question + db::toListText(r.value("ProcessDate")) + "! Do you wish to REPEAT it ?",
                          ui::Buttons::YesNo, ui::Icon::Critical, "Message ", nullptr,
                          ui::Answer::No) == ui::Answer::No;
}

// The table and key column are joined into the SQL because a placeholder can stand only for a
// value; pass fixed names, as the three callers below do. The exam ID is bound. A procedure with
// an open quantity and MaxQty 5 gives 5, and with a Null MaxQty 1; the same MaxQty 5 without the
// open quantity gives 1.
double maxQuantity(UserSession& session, const QString& table, const QString& keyColumn, const QString& examID) {
  const db::Recordset r = session.connection().open(
      "Select Case "
      "           When IsNull(Isprocedure,0) = 1 and IsNull(Openquantity,0) = 1 then isnull(MaxQty,1) "
      "           Else 1 "
      "       End As MaxQty "
      "From " +
          table + " Where " + keyColumn + " = ?;",
      {examID.trimmed()});
  if (r.eof()) return 1;
  return r.field("MaxQty").toDouble();
}

}  // namespace

// Unlike the posted-today checks this one only informs: a pending request offers no way to go on,
// so the message has just an OK button.
bool CheckExamStatus(UserSession& session, const QString& IDNum, const QString& ExamID, const QString& DeptCode) {
  const db::Recordset r = session.connection().call("STATION..Nurse_CheckExamStatus",
                                                    {IDNum.trimmed(), ExamID.trimmed(), DeptCode.trimmed()});
  if (r.eof()) return false;
  ui::MsgBox::show(
      "The same exam had been requested at..." + db::toListText(r.value("Requestdate")) + "   and it is Pending...",
      ui::Buttons::Ok, ui::Icon::None, "Message ");
  return true;
}

bool CheckExamPostedToday(UserSession& session, const QString& IDNum, const QString& ExamID, const QString& DeptCode) {
  return askRepeatIfPostedToday(session, IDNum, ExamID, DeptCode, "This Request has been PROCCESSED TODAY AT ");
}

bool CheckItemPostedToday(UserSession& session, const QString& IDNum, const QString& ItemID, const QString& DeptCode) {
  return askRepeatIfPostedToday(session, IDNum, ItemID, DeptCode, "This Item has been POSTED TODAY AT ");
}

LabExamSpecimen GetLabExamSpecimen(UserSession& session, const QString& LabExamID) {
  db::Recordset r = session.connection().call("STATION..sp_Nurse_GetLabExam_Specimen", {LabExamID.trimmed()});
  const int count = r.recordCount();
  // Description and code stay empty so that the first of several specimens is not taken for the
  // user's choice; LabSampleChoice::chosen() stays False on such a result until one is picked.
  if (count > 1) return {QString(), QString(), true};
  // Both texts are non-empty on purpose of the test in LabSampleChoice::chosen(), which accepts an
  // exam without a specimen as settled.
  if (count == 0) return {QStringLiteral("None"), QStringLiteral("0"), false};
  return {r.text("Description"), r.text("Code"), false};
}

// The fields are filled in the order stat, routineEnabled, statEnabled. A "Y" or "N" flag fixes
// the choice by disabling the other one; any other flag leaves both enabled and lets the clock
// decide only which is chosen first. The time is compared as hh:mm:ss text, whose order is the
// order of time: 17:00:00 still gives Routine on a weekday, 17:00:01 gives Stat. Day 7 is Saturday
// when the server's DATEFIRST setting starts the week on Sunday.
std::optional<StatOption> GetStatOption(UserSession& session, const QString& LabExamID) {
  const db::Recordset r = session.connection().open(
      "Select isnull(stat,'') as Stat, datepart(dw,GETDATE()) as DayofWeek, "
      "Case When Convert(varchar(8),GETDATE(),108) > '17:00:00' Then 'T' Else 'F' End as AFter5 "
      "from BUILD_FILE..tbcoLabExam where LabexamID = ?",
      {LabExamID});
  if (r.eof()) return std::nullopt;
  const QString flag = r.text("Stat");
  if (flag == "Y") return StatOption{true, false, true};
  if (flag == "N") return StatOption{false, true, false};
  return StatOption{r.field("DayofWeek").toInt() == 7 || r.text("AFter5") == "T", true, true};
}

void SaveTransplantDialysisInfo(UserSession& session, const QString& IDNum, const TransplantDialysis& status) {
  session.connection().call("STATION..sp_Nurse_Update_OtherInfo",
                            {IDNum, status.TransplantID, status.DialysisID, QStringLiteral("I")});
}

bool CheckRequestLocked(UserSession& session, const QString& RequestKey) {
  const db::Recordset r = session.connection().call("STATION..sp_Nurse_Check_Request", {RequestKey.trimmed()});
  if (r.eof()) return false;
  QString message;
  const QString status = r.text("RecordStatus");
  // The station is tested before the status, so a request from elsewhere gets the station message
  // even if it is already revoked or processed. Both codes are trimmed so that padding does not
  // make one station look like two.
  if (r.text("StationID").trimmed() != session.StationCode.trimmed()) {
    message = "You can't revoked item(s)/exam(s) requested from station: " + r.text("StationID");
  } else if (status == "R") {
    message = "Item(s)/exam(s) requested has been revoked By: " + r.text("RevokeBy") + " at " +
              db::toListText(r.value("RevokeDate"));
  } else if (status == "X") {
    message = "Item(s)/exam(s) requested has been processed By: " + r.text("ProcessBy") + " at " +
              db::toListText(r.value("ProcessDate"));
  } else {
    // A status other than "R" or "X" does not lock the request, and no message appears.
    return false;
  }
  ui::MsgBox::show(message, ui::Buttons::Ok, ui::Icon::Information, "Notification");
  return true;
}

QString NewestPendingRequest(UserSession& session, const QString& IDNum, const QString& DeptCode,
                             const QString& ItemID) {
  const db::Recordset lines = session.connection().open(
      "Select Isnull(Requestnum,'') Requestnum From STATION..tbNurseCommunicationFile Where IDNum = ? and RevenueID "
      "= ? and ItemID = ? and Isnull(RecordStatus,'') = ''",
      {IDNum.trimmed(), DeptCode, ItemID});
  // The numbers are compared as integers because text order would put "999" above "1000". A blank
  // number counts as 0, and with no lines the start value -1 remains; neither is above 0, so both
  // give "".
  qlonglong highest = -1;
  for (db::Recordset r = lines; !r.eof(); r.moveNext())
    highest = std::max(highest, r.field("Requestnum").value().toLongLong());
  return highest > 0 ? QString::number(highest) : QString();
}

double GetLabExamMaxQty(UserSession& session, const QString& LabExamID) {
  return maxQuantity(session, "BUILD_FILE..tbCoLabExam", "LabexamID", LabExamID);
}

double GetXrayExamMaxQty(UserSession& session, const QString& XrayExamID) {
  return maxQuantity(session, "BUILD_FILE..tbCoXrayExam", "XrayexamID", XrayExamID);
}

double GetUltraExamMaxQty(UserSession& session, const QString& UltraExamID) {
  return maxQuantity(session, "BUILD_FILE..tbCoultraExam", "UltraexamID", UltraExamID);
}

// An empty result covers two cases the caller cannot tell apart: the exam is not on file, or it
// has no section.
QString GetLabSectionID(UserSession& session, const QString& LabExamID) {
  const db::Recordset r = session.connection().open(
      "Select isnull(LabSectionID,'') LabSectionID from Build_File..tbcoLabExam where LabExamID = ?", {LabExamID});
  if (r.eof()) return QString();
  return r.text("LabSectionID").trimmed();
}

bool IsInternationalPatient(UserSession& session, const QString& IDNum) {
  try {
    const db::Recordset r = session.connection().call("STATION..CheckIfInternational", {IDNum});
    return !r.eof() && r.text("isInternational") == "Y";
  } catch (const std::exception& e) {
    // The error stops here, so a failed lookup returns the same False as an ordinary patient, and
    // the message is the caller's user's only sign of the difference.
    ShowUnexpectedError(ErrorDescription(e));
    return false;
  }
}
