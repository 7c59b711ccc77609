/*
 * Turns the complete rows of a charge grid into database records under one slip number and reads
 * back the lines to print. A caller is expected to run CheckChargeRows first, since PostChargeRows
 * does not call it. Inside the posting loop a row with a stock location goes through
 * AppendStockCardEntry, and a row without one goes to the nurse charging procedure; package tags,
 * print lines, the meal log, oxygen readings and price approvals follow for the same row. Posting
 * and reprinting both end in slipLines, called before the commit.
 */
#include "ChargePosting.h"

#include "ChargeLookup.h"
#include "CommonServices.h"
#include "RateLookups.h"
#include "StationContext.h"
#include "components/DrugLookup.h"
#include "db/Connection.h"
#include "db/DateText.h"
#include "db/Money.h"

namespace charges {

using db::Money;

namespace {

// Handed to the slip-number draw. kSlipLines spells the same table name out in its text, so the
// two must change together.
const QString kPrintTable = QStringLiteral("STATION..tbDRChargePrint");

// Reads the leading number of a cell as a database parameter, so a text such as "1/3" goes in as
// 1.
QVariant number(const QString& text) { return Money::leading(text.trimmed()).param(); }

// This test picks the posting path of a row. A row with too few cells gives an empty location and
// so counts as a plain charge.
bool isInventoryRow(const ChargeRow& row) { return !row.cell(ColLocation).trimmed().isEmpty(); }

void appendCharge(StationContext& context, const PostingHeader& header, const ChargeRow& row, const QString& slip,
                  const QString& signedBy) {
  // The arguments are positional, so their order must stay that of the procedure. The date is
  // whatever ServerDate the context holds at this moment.
  context.connection().call(
      "STATION..Nurse_AppendCharging",
      {header.hospNum, header.idNum, row.cell(ColCode), row.cell(ColAmount), row.cell(ColQuantity),
       db::toUsDateTimeText(context.ServerDate), row.cell(ColDept), "X", signedBy, row.cell(ColDescription),
       header.patientType, "D", header.room, header.stationCode, header.doctorCode, slip.trimmed(),
       row.cell(ColARCode).trimmed(), header.doctorName, row.cell(ColPackage).trimmed()});
}

// The slip as printed: the print table's stock lines, then the lines its bill
// charged without a stock-card line behind them (services, doctors, oxygen,
// packages), revoked ones left out as the print table leaves them out, so the
// slip totals what it charged. A bill line is a stock line only when a stock-card
// line has its slip, admission, item and department (the revenue its location
// bills under): a doctor's ID or a service code may equal an item code. The
// print table may hold such a line as well, as the reprint procedure fills it by
// slip, admission and item alone; it prints once, among the charged lines.
// The report files hold the same query.
const QString kSlipLines = QStringLiteral(
    "With b As (Select BillID, 0 As Visit, IDNum, ItemID, Description, Quantity, Amount, RevenueID, RefNum "
    "From BILLING..tbBillDailyBill Where RefNum = ? and Isnull(Status, '') <> 'R' Union All "
    "Select BillID, 1, IDNum, ItemID, Description, Quantity, Amount, RevenueID, RefNum "
    "From BILLING..tbBillOPDailyOut Where RefNum = ? and Isnull(Status, '') <> 'R'), "
    "c As (Select * From b Where Not Exists (Select 1 From INVENTORY..tbInvStockcard s "
    "Where s.RefNum = b.RefNum and s.ItemID = b.ItemID and s.IDNum = b.IDNum and b.RevenueID = "
    "Case When (Select l.InventoryType From INVENTORY..tbInvLocation l Where l.LocationID = s.LocationID) = 'C' "
    "Then 'CS' Else 'PH' End)) "
    "Select ItemID, Description, Quantity, Amount, RevenueID From ("
    "Select 0 As Part, 0 As Visit, p.LineID As Seq, p.ItemID, p.Description, p.Quantity, p.Amount, p.RevenueID "
    "From STATION..tbDRChargePrint p "
    "Where Not Exists (Select 1 From c Where c.ItemID = p.ItemID and c.RevenueID = p.RevenueID) Union All "
    "Select 1, c.Visit, c.BillID, c.ItemID, c.Description, c.Quantity, c.Amount, c.RevenueID From c) l "
    "Order By Part, Visit, Seq");

db::Recordset slipLines(db::Connection& connection, const QString& slip) {
  // The slip is bound twice, once for each half of the union: the daily bill and the out-patient
  // bill.
  return connection.open(kSlipLines, {slip.trimmed(), slip.trimmed()});
}

void clearLateCharges(db::Connection& connection, const PostingHeader& header) {
  // Anything other than exactly "O" goes to the admission table.
  const QString table = header.patientType == "O" ? "Patient_Data..tbOutPatient" : "Patient_Data..tbPatient";
  connection.execute("Update " + table + " Set LateCharges = 0 Where IDNum = ?", {header.idNum.trimmed()});
}

}  // namespace

bool IsOxygenReadingRow(const ChargeRow& row) {
  // The department is tested because the same column holds a supervisor's ID on other rows. A mark
  // of "1" passes; "0", set for a tank that was not read, does not.
  return row.cell(ColDept).trimmed() == "OX" && Money::leading(row.cell(ColPSIMark).trimmed()) > Money();
}

// An empty tank goes as Null.
void SaveOxygenMonitoringLine(db::Connection& connection, const QString& idNum, const QString& slip,
                              const ChargeRow& row, const QString& signedBy) {
  const QString tank = row.cell(ColTank).trimmed();
  connection.call("STATION..sp_Save_Oxygen_Monitoring",
                  {idNum.trimmed(), slip, row.cell(ColCode).trimmed(), number(row.cell(ColPSIInitial)),
                   number(row.cell(ColPSILast)), row.cell(ColQuantity).trimmed(), row.cell(ColAmount).trimmed(),
                   tank.isEmpty() ? QVariant() : QVariant(tank), signedBy, "DR"});
}

QString AppendStockCardEntry(StationContext& context, const StockCardEntry& entry) {
  const QString revenue = GetInventoryType(context, entry.location) == "C" ? "CS" : "PH";
  const bool isReturn = !entry.creditMemo.isEmpty();
  // Slots not assigned below stay invalid variants. A return needs 28 because it fills slot 27; an
  // issue or a reversal ends at slot 25.
  QVariantList v(isReturn ? 28 : 26);
  v[0] = entry.hospNum;
  v[1] = entry.idNum;
  v[2] = entry.item;
  v[3] = db::toUsDateTimeText(context.ServerDate);
  v[4] = entry.slip;
  v[5] = entry.quantity.param();
  v[6] = 0;
  v[7] = entry.amount.param();
  v[8] = entry.userId;
  v[9] = entry.dosage;
  v[10] = QString();
  v[11] = entry.location;
  v[12] = QString();
  v[13] = entry.room;
  v[14] = 1;
  v[15] = revenue;
  v[16] = revenue;
  // An issue has no kind, so its slot stays unset rather than holding an empty text.
  if (!entry.kind.isEmpty()) v[18] = entry.kind;
  v[21] = entry.patientType;
  v[25] = 0;
  if (isReturn) {
    v[23] = 2;
    v[24] = entry.creditMemo;
    v[27] = entry.userId;
  }
  context.DrugLookup->Drug.AppendStockCard(v);
  return revenue;
}

void TagStockCardPackage(db::Connection& connection, const QString& idNum, const QString& item, const QString& slip,
                         const QString& location, const QString& package) {
  // The newest at the line's location: the slip may hold the same code, untagged,
  // in the other department, or issued before.
  const db::Recordset r = connection.open(
      "Select Top 1 SequenceNumber From INVENTORY..tbInvStockcard Where IDNum = ? and ItemId = ? and RefNum = ? "
      "and LocationID = ? and Isnull(PackageID,'') = '' Order By SequenceNumber Desc",
      {idNum.trimmed(), item.trimmed(), slip.trimmed(), location.trimmed()});
  // No matching line, or a Null number, gives 0, and the package is then left unrecorded without
  // an error.
  const qlonglong sequence = r.eof() ? 0 : r.field("SequenceNumber").value().toLongLong();
  if (sequence == 0) return;
  // Updating by sequence number confines the tag to the one line found, even when the slip holds
  // the item several times.
  connection.execute("Update INVENTORY..tbInvStockcard Set PackageID = ? Where SequenceNumber = ?",
                     {package.trimmed(), sequence});
}

std::optional<PostingRefusal> CheckChargeRows(StationContext& context, const std::vector<ChargeRow>& rows) {
  for (const ChargeRow& row : rows) {
    // Rows not yet complete are tested too, and one missing dosage refuses the whole grid. The
    // revenue group is looked up last, just for rows with a department and no dosage.
    if (row.cell(ColDosage).isEmpty() && !row.cell(ColDept).isEmpty() && IsRevenueGroupP(context, row.cell(ColDept)))
      return PostingRefusal{"DOSAGE ID for " + row.cell(ColDescription).trimmed() +
                                " is empty. The system can't process the specified item.",
                            true};
  }
  // One complete row is enough to post; the incomplete ones are skipped later.
  for (const ChargeRow& row : rows)
    if (row.complete) return std::nullopt;
  return PostingRefusal{"Can't save a blank data! Please enter charges first.", false};
}

PostingResult PostChargeRows(StationContext& context, const PostingHeader& header, const PostingPolicy& policy,
                             const std::vector<ChargeRow>& rows, const QString& signedBy) {
  db::Connection& connection = context.connection();
  PostingResult result;
  db::Transaction transaction(connection);
  // A reference into the result, so the number drawn in the loop is also the one the caller
  // receives.
  QString& slip = result.slipNumber;
  // Each row is copied because the meal step below may fill in a cell; the caller's rows stay
  // unchanged.
  for (ChargeRow row : rows) {
    if (!row.complete) continue;
    // Must come before the writes, which stamp the row with ServerDate.
    if (policy.serverDatePerRow) GetServerDate(context);
    // An empty slip means none is drawn yet: the first complete row draws the number and later
    // rows reuse it.
    if (slip.isEmpty()) slip = DrawChargeSlipNumber(context, header.idNum, policy.formats, kPrintTable);
    const QString dept = row.cell(ColDept);
    if (isInventoryRow(row)) {
      // The empty kind and credit memo make this entry an issue.
      AppendStockCardEntry(
          context,
          {header.hospNum, header.idNum, row.cell(ColCode), slip, Money::leading(row.cell(ColQuantity).trimmed()),
           Money::leading(row.cell(ColAmount).trimmed()), row.cell(ColDosage), row.cell(ColLocation), header.room,
           header.patientType, QString(), signedBy, QString()});
      const bool package = !row.cell(ColPackage).trimmed().isEmpty();
      // Has to follow the append, because it searches for the newest untagged stock-card line, the
      // one just written.
      if (package)
        TagStockCardPackage(connection, header.idNum, row.cell(ColCode), slip, row.cell(ColLocation),
                            row.cell(ColPackage));
      if (!package || !policy.onlyPackageLinesPrinted)
        connection.call("STATION..sp_DR_SaveChargePrint", {row.cell(ColCode), row.cell(ColAmount),
                                                           row.cell(ColQuantity), dept, row.cell(ColDescription)});
    } else {
      appendCharge(context, header, row, slip, signedBy);
      if (policy.doctorMealLog && dept == "DR") {
        // An empty meal amount is logged as 0.
        if (row.cell(ColMarkUp).isEmpty()) row.cells[ColMarkUp] = "0";
        AppendStationLog(context, header.idNum,
                         "DOCTOR MEAL:" + slip + ":" + row.cell(ColCode) + ":" +
                             Money::leading(row.cell(ColMarkUp)).text() + ":" + row.cell(ColMealRemarks),
                         signedBy, "DR");
      }
    }
    if (policy.clearsLateCharges) clearLateCharges(connection, header);
    const QString mark = row.cell(ColPSIMark).trimmed();
    const bool oxygen = dept.trimmed() == "OX";
    if (IsOxygenReadingRow(row)) SaveOxygenMonitoringLine(connection, header.idNum, slip, row, signedBy);
    // Column 11 holds the approver of a price edit; on oxygen rows it is the reading mark.
    if (policy.supervisorAudit && !oxygen && !mark.isEmpty())
      connection.call("STATION..sp_Save_Supervisor_Transaction",
                      {header.idNum, dept, row.cell(ColCode), mark, slip, "Editing of Unit Price",
                       number(row.cell(ColORSection)), number(row.cell(ColUnitPrice)), signedBy});
  }
  // With no complete row no number was drawn and nothing was written, so the transaction is left
  // uncommitted and the result is empty.
  if (slip.isEmpty()) return result;
  // Must run before slipLines, which reads the print table this procedure fills.
  if (policy.onlyPackageLinesPrinted) connection.call("STATION..sp_DR_ReprintChargeSlip", {slip.trimmed()});
  // The query reads the print table without a slip filter, so it belongs inside the transaction;
  // after the commit another posting's lines could stand there. If the read fails, the charges are
  // not committed either.
  result.printLines = slipLines(connection, slip);
  transaction.commit();
  return result;
}

db::Recordset ReprintChargeSlipLines(StationContext& context, const QString& slipNumber) {
  // Keeps the refill and the read together, for the same reason as in PostChargeRows.
  db::Transaction transaction(context.connection());
  context.connection().call("STATION..sp_DR_ReprintChargeSlip", {slipNumber});
  const db::Recordset lines = slipLines(context.connection(), slipNumber);
  transaction.commit();
  return lines;
}

}  // namespace charges
