/*
 * Wraps the stored procedures behind a stay's discharge notice. Loading turns the first row into a
 * DischargeNotice, from which ActionsFor decides what may still be done; sending, revoking and
 * clearing pass their values straight to the database.
 */
#include "DischargeNotice.h"

#include "db/Connection.h"
#include "db/Recordset.h"

namespace discharge {

OrderActions ActionsFor(const std::optional<DischargeNotice>& notice) {
  if (!notice) return {.send = true, .revoke = false};
  const QString status = notice->status();
  // A Null status is loaded as one blank and trimmed to an empty string, which is neither letter,
  // so both actions stay open.
  const bool open = status != "P" && status != "R";
  return {.send = open, .revoke = open};
}

std::optional<DischargeNotice> LoadDischargeNotice(db::Connection& connection, const QString& IDNum) {
  const db::Recordset rs = connection.call("STATION..Nurse_CheckDcrNotice", {IDNum.trimmed()});
  if (rs.eof()) return std::nullopt;
  DischargeNotice notice;
  notice.RecordStatus = rs.field("RecordStatus").isNull() ? QStringLiteral(" ") : rs.text("RecordStatus");
  notice.Noticedate = rs.field("Noticedate").toDateTime();
  notice.OrderedDate = rs.field("OrderedDate").toDateTime();
  notice.BillUpTo = rs.field("BillUpTo").toDateTime();
  // Left unset for Null, so that callers can tell a stay without operation from one with a date.
  if (!rs.field("OperationDate").isNull()) notice.OperationDate = rs.field("OperationDate").toDateTime();
  notice.Procedures = rs.text("Procedures");
  notice.FinalDiagnosis = rs.text("FinalDiagnosis");
  notice.MedicalFees = rs.text("MedicalFees");
  notice.Remarks = rs.text("Remarks");
  return notice;
}

void SendDischargeNotice(db::Connection& connection, const DischargeOrder& order, const QString& signedBy) {
  // The values carry no names, so their order must match the procedure's parameters.
  connection.call("STATION..Nurse_SendDcrNotice",
                  {order.IDNum, signedBy, order.NoticeTime, order.Ordered, order.BillUpTo, order.Operation,
                   order.FinalDiagnosis, order.Procedure, order.MedicalFees, order.Remarks, QStringLiteral("F"),
                   order.PatientName.trimmed(), order.PatientType});
}

void RevokeDischargeOrder(db::Connection& connection, const QString& IDNum, const Signature& signer) {
  connection.call("Billing..sp_Billing_RevokeHBPS", {IDNum.trimmed(), signer.userId, signer.reason});
}

db::Recordset LoadNoticeList(db::Connection& connection) {
  return connection.call("STATION..spDR_LoadDischargeNotice");
}

db::Recordset LoadNoticeDetail(db::Connection& connection, const QString& IDNum) {
  return connection.call("STATION..spDR_LoadDischargeNoticePatient", {IDNum});
}

void ClearPatientForDischarge(db::Connection& connection, const QString& IDNum, const QString& userCode,
                              const QString& remarks) {
  QString stored = remarks;
  // Works on a copy, so the caller's text keeps its apostrophes: "can't" is sent as "can`t".
  stored.replace('\'', '`');
  connection.call("STATION..spDR_ClearPatientForDischarge", {IDNum, userCode, stored});
}

}  // namespace discharge
