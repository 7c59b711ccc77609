#include "NursingActivities.h"

#include "db/Connection.h"
#include "db/DateText.h"
#include "db/DbError.h"

#include <QStringList>

namespace components {

namespace {

QString quantityText(const db::Field& field) {
  return field.isNull() ? QString() : QString::number(field.toDouble(), 'g', 15);
}

}  // namespace

db::Recordset NurseRequest::GetRequests(db::Connection& connection, const QString& IDNum, const QString& Kind) {
  QString which;
  if (Kind == "1")
    which = "RecordStatus = 'X'";
  else if (Kind == "2")
    which = "ISNULL(RecordStatus, '') = ''";
  else if (Kind == "3")
    which = "ResultDate IS NOT NULL AND ISNULL(RecordStatus, '') <> 'R'";
  else
    throw db::DbError("Unknown request kind '" + Kind + "'.");
  const db::Recordset found = connection.open(
      "SELECT RequestNum, Description, ItemID, Quantity, RevenueID, RequestDate, RequestBy, ProcessDate, ProcessBy, "
      "ResultDate, ResultBy, Remarks FROM STATION..tbNurseCommunicationFile WHERE IDNum = ? AND " +
          which + " ORDER BY RequestDate DESC, RequestNum DESC",
      {IDNum.trimmed()});

  QStringList columns{"ITEM DESCRIPTION",  "QTY",          "DEPT",
                      "Request Date/Time", "Code",         "REQUESTED BY",
                      "PROCESS DATE/TIME", "PROCESSED BY", "RESULT DATE/TIME",
                      "RESULT BY",         "Remarks"};
  const bool pending = Kind == "2";
  if (pending) columns << "REQUEST NO.";
  enum {
    RequestNum,
    Description,
    ItemID,
    Quantity,
    RevenueID,
    RequestDate,
    RequestBy,
    ProcessDate,
    ProcessBy,
    ResultDate,
    ResultBy,
    Remarks
  };
  std::vector<std::vector<QVariant>> rows;
  rows.reserve(std::size_t(found.recordCount()));
  for (db::Recordset r = found; !r.eof(); r.moveNext()) {
    const QString description = r.field(Description).toString().trimmed();
    std::vector<QVariant> row{description.isEmpty() ? r.field(ItemID).toString().trimmed() : description,
                              quantityText(r.field(Quantity)),
                              r.field(RevenueID).toString(),
                              db::toListText(r.field(RequestDate).value()),
                              r.field(ItemID).toString(),
                              r.field(RequestBy).toString(),
                              db::toListText(r.field(ProcessDate).value()),
                              r.field(ProcessBy).toString(),
                              db::toListText(r.field(ResultDate).value()),
                              r.field(ResultBy).toString(),
                              r.field(Remarks).toString()};
    if (pending) row.push_back(r.field(RequestNum).toString());
    rows.push_back(std::move(row));
  }
  return db::Recordset(columns, std::move(rows));
}

}  // namespace components
