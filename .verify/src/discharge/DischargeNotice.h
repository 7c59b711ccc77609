#pragma once
// The discharge notice of a stay: the order the station sends to Billing, its
// revocation, and the delivery room's clearing of it. Every call runs on the
// caller's connection; failures reach the caller.
#include "Signatures.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace discharge {

// The stay's newest notice as the order window reads it back.
struct DischargeNotice {
  // As stored; a Null status reads as one blank.
  QString RecordStatus;
  QDateTime Noticedate;
  QDateTime OrderedDate;
  QDateTime BillUpTo;
  // None: a discharge without operation.
  std::optional<QDateTime> OperationDate;
  QString Procedures;
  QString FinalDiagnosis;
  QString MedicalFees;
  QString Remarks;

  QString status() const { return RecordStatus.trimmed(); }
};

// Which of the order window's actions the stay's notice leaves open.
struct OrderActions {
  bool send = true;
  bool revoke = false;
};
// F, Y, S and any other letter allow both; P (printed by Billing) and R
// (revoked) neither; no notice allows only the send.
OrderActions ActionsFor(const std::optional<DischargeNotice>& notice);

// The stay's notice; none when no order was ever sent.
std::optional<DischargeNotice> LoadDischargeNotice(db::Connection& connection, const QString& IDNum);

// What the order window sends as the final notice.
struct DischargeOrder {
  QString IDNum;  // as the chart holds it
  QDateTime NoticeTime;
  QDateTime Ordered;
  QDateTime BillUpTo;
  // Sent on every save; the database keeps it only with a procedure.
  QDateTime Operation;
  QString FinalDiagnosis;
  QString Procedure;  // empty without operation
  QString MedicalFees;
  QString Remarks;
  QString PatientName;
  QString PatientType;  // "I" or "O"
};

// Sends the final notice ("F") signed by signedBy. Refused by the database,
// nothing changed, when Billing has printed the stay's processing sheet.
void SendDischargeNotice(db::Connection& connection, const DischargeOrder& order, const QString& signedBy);

// Revokes the stay's order with the signer's reason. Refused, nothing changed,
// for a printed or revoked notice or none.
void RevokeDischargeOrder(db::Connection& connection, const QString& IDNum, const Signature& signer);

// The notice list: PatientName, RoomID, IDNum, DischargeNurse, Noticedate, ClearDate.
db::Recordset LoadNoticeList(db::Connection& connection);
// The notice of one stay as the clearing shows it; no row without a notice to show.
db::Recordset LoadNoticeDetail(db::Connection& connection, const QString& IDNum);
// The delivery room clears the stay for discharge; apostrophes of the remarks
// are stored as backquotes. Refused when no notice of the stay waits for clearing.
void ClearPatientForDischarge(db::Connection& connection, const QString& IDNum, const QString& userCode,
                              const QString& remarks);

}  // namespace discharge
