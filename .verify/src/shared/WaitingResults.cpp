#include "WaitingResults.h"

#include "db/Connection.h"

#include <QSet>
#include <array>

namespace {

// Where the request number stands, as the window reads it: the fifth field of a
// list, the first of the poll's answer.
constexpr int kListRequestNum = 4;
constexpr int kPollRequestNum = 0;

constexpr std::array<ResultList, 4> kLists{ResultList::Laboratory, ResultList::Xray, ResultList::CT,
                                           ResultList::Ultrasound};

// A request number as the claim's int column holds it: "006203 " is 6203.
QString requestKey(const QString& requestNum) {
  bool whole = false;
  const qlonglong number = requestNum.trimmed().toLongLong(&whole);
  return whole ? QString::number(number) : requestNum.trimmed();
}

QString claimKey(const QString& department, const QString& requestNum) {
  return department.trimmed().toUpper() + '|' + requestKey(requestNum);
}

// The results a print holds now, by department and request number, and the
// request numbers alone.
struct HeldClaims {
  QSet<QString> results;
  QSet<QString> requests;
};

HeldClaims heldClaims(db::Connection& connection) {
  HeldClaims held;
  for (db::Recordset r = connection.open("SELECT RequestNum, Department FROM STATION..tbResultPrintClaim "
                                         "WHERE ClaimedAt > DATEADD(minute, -10, GETUTCDATE())");
       !r.eof(); r.moveNext()) {
    held.results.insert(claimKey(r.text("Department"), r.text("RequestNum")));
    held.requests.insert(requestKey(r.text("RequestNum")));
  }
  return held;
}

db::Recordset listedByTheHospital(db::Connection& connection, const QString& station, ResultList list) {
  if (list == ResultList::Laboratory) return connection.call("STATION..sp_Nurse_Get_LabAutoPrint", {station});
  return connection.call("STATION..sp_Nurse_Get_RadiologyAutoPrint", {station, int(list)});
}

}  // namespace

QString resultDepartment(ResultList list) {
  switch (list) {
    case ResultList::Laboratory: return QStringLiteral("LB");
    case ResultList::Xray: return QStringLiteral("XR");
    case ResultList::CT: return QStringLiteral("CT");
    case ResultList::Ultrasound: return QStringLiteral("US");
  }
  return QString();
}

db::Recordset waitingResults(db::Connection& connection, const QString& station, ResultList list) {
  // Read after the list: a result claimed meanwhile is left out all the same.
  const db::Recordset listed = listedByTheHospital(connection, station, list);
  if (listed.isEmpty()) return listed;
  const HeldClaims held = heldClaims(connection);
  if (held.results.isEmpty()) return listed;
  const QString department = resultDepartment(list);
  db::Recordset::Builder kept(listed.columnNames());
  for (int row = 0; row < listed.recordCount(); ++row) {
    if (held.results.contains(claimKey(department, listed.textAt(row, kListRequestNum)))) continue;
    for (int col = 0; col < listed.fieldCount(); ++col) kept.addCopyOf(listed, row, col);
  }
  return kept.finish();
}

bool anyResultWaiting(db::Connection& connection, const QString& station) {
  const db::Recordset first = connection.call("Station..sp_Nurse_Get_ResultsAutoPrint", {station});
  if (first.eof()) return false;
  if (!heldClaims(connection).requests.contains(requestKey(first.textAt(0, kPollRequestNum)))) return true;
  // The one result the hospital's answer names is held by a print; another may still wait.
  for (const ResultList list : kLists)
    if (!waitingResults(connection, station, list).isEmpty()) return true;
  return false;
}
