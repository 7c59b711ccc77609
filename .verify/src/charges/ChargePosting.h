#pragma once
// Posting the complete rows of a charge grid under one charge-slip number: the
// core every charging window shares, with a small policy for what differs.
// All checks run before the first write; the writes run in one transaction,
// so a failure leaves the database and the counters as they were.
#include "ChargeSlip.h"
#include "db/Money.h"
#include "db/Recordset.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

struct StationContext;
namespace db {
class Connection;
}

namespace charges {

// One entry-grid row as the posting reads it: its cells by column.
struct ChargeRow {
  QStringList cells;
  bool complete = false;  // the grid's row-complete test
  bool keyed = false;     // something stands after the row number
  QString cell(int col) const { return cells.value(col); }
};

// The window's own patient and header, as its boxes and the chart hand them over.
struct PostingHeader {
  QString hospNum;
  QString idNum;
  QString room;
  QString stationCode;  // lblDeptCode
  QString patientType;  // "I" or "O", from the admission number
  // The requesting doctor the charge lines carry.
  QString doctorCode;
  QString doctorName;
};

// What differs between the windows that post.
struct PostingPolicy {
  SlipFormats formats = SlipFormats::All;
  // Inventory rows of a package get no print line; the slip is refilled from the posting.
  bool onlyPackageLinesPrinted = false;
  // Doctor rows leave a meal line in the station log.
  bool doctorMealLog = false;
  // Price edits approved by a supervisor are recorded.
  bool supervisorAudit = false;
  // The server date is read again before each posted row, else once by the caller.
  bool serverDatePerRow = false;
  // Each posted row marks the stay's late charges as taken up (LateCharges = 0).
  bool clearsLateCharges = false;
};

struct PostingResult {
  QString slipNumber;
  // The slip's print lines as the transaction left them, then its charged lines
  // without stock (every line saved under the number): ItemID, Description,
  // Quantity, Amount, RevenueID.
  db::Recordset printLines;
};

// The first reason to post nothing, with the message the window shows; none when the rows may be posted.
struct PostingRefusal {
  QString text;
  bool error = false;  // an error icon, else a warning
};
std::optional<PostingRefusal> CheckChargeRows(StationContext& context, const std::vector<ChargeRow>& rows);

// Posts every complete row under one number drawn inside the transaction,
// signed by the user ID given; each row's own approver is audited. Reads
// ServerDate. Throws on any failure, after the rollback.
PostingResult PostChargeRows(StationContext& context, const PostingHeader& header, const PostingPolicy& policy,
                             const std::vector<ChargeRow>& rows, const QString& signedBy);

// True for an oxygen row charged from pressure readings: department "OX" and a
// reading mark above 0.
bool IsOxygenReadingRow(const ChargeRow& row);
// The oxygen record of such a row under the slip, which also makes its
// readings the tank's newest.
void SaveOxygenMonitoringLine(db::Connection& connection, const QString& idNum, const QString& slip,
                              const ChargeRow& row, const QString& signedBy);

// One stock-card line through the drug component, with the same line on the
// stay's daily bill; a reversal carries negative quantity and amount.
struct StockCardEntry {
  QString hospNum;
  QString idNum;
  QString item;
  QString slip;
  db::Money quantity;
  db::Money amount;
  QString dosage;
  QString location;
  QString room;
  QString patientType;
  QString kind;        // "D" for a reversal, "C" for a return; none for an issue
  QString userId;      // who signed the issue or its reversal
  QString creditMemo;  // a return's credit-memo number; none otherwise
};
// Answers the revenue code the line went under: "CS" for a central-supply location, else "PH".
QString AppendStockCardEntry(StationContext& context, const StockCardEntry& entry);
// The newest stock-card line of the stay, item, slip and location without a
// package takes the package.
void TagStockCardPackage(db::Connection& connection, const QString& idNum, const QString& item, const QString& slip,
                         const QString& location, const QString& package);

// Refills the print work table with a posted slip's stock lines and reads them
// with the slip's other charged lines, in one short transaction.
db::Recordset ReprintChargeSlipLines(StationContext& context, const QString& slipNumber);

}  // namespace charges
