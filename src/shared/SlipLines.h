#pragma once
// Which posted line a take-back acts on (a return, a revoke, the posted list).
// A line is named as its slip names it: the slip, the stay, the department (for
// a stock line, the kind of the location it was issued from), the item, and the
// line's own quantity, amount and package. Two lines of one item on one slip,
// in one department or in two, are never taken for each other.
#include "db/Money.h"

#include <QString>
#include <optional>
#include <vector>

namespace db {
class Connection;
class Recordset;
}  // namespace db

// The department a stock-card line bills under, "CS" from a central-supply
// location, else "PH": T-SQL over the LocationID of the stock card named `alias`.
QString StockDepartmentSql(const QString& alias);

// A posted line as its slip names it.
struct SlipLine {
  QString idNum;
  QString slip;
  QString dept;
  QString item;
  db::Money quantity;
  db::Money amount;
  QString package;
  QString location;  // where the list paired it; blank: not known
  // The location is that of the line's own stock-card line (the list paired the
  // line with its bill line), not only the first of its item on the slip.
  bool ownLocation = false;
};

// One issue of a slip's item on the stock card, whether a reversal of exactly
// that issue (its location, package, quantity and amount) followed, and what is
// still out of it once its reversal and the returns taken from it are counted.
struct StockIssue {
  QString location;
  QString package;
  QString dosage;
  db::Money quantity;
  db::Money amount;
  db::Money unitPrice;
  bool reversed = false;
  db::Money leftQuantity;
  db::Money leftAmount;
  db::Money revokedQuantity;
  db::Money returnedQuantity;
};

// The issues of the item on the slip from the department's locations, oldest
// first; none when the department issued nothing of it there. A take-back takes
// from them in one order, the latest issue first (what comes back unused is what
// was issued last: the older units were used first), within the location its
// stock-card line names; a return only sent to the department has no location
// and takes from any. So each return is credited at the price of the issue it
// takes back, never at an average of the department's issues.
std::vector<StockIssue> StockIssuesOf(db::Connection& connection, const QString& idNum, const QString& slip,
                                      const QString& dept, const QString& item);

// The share of what is left charged that taking back that much of what is left
// credits: to four places, half away from zero; all that is left credits all that
// is left charged.
db::Money ShareOfCharge(db::Money leftQuantity, db::Money leftAmount, db::Money taken);

// One part of a take-back: how much it takes from one issue, and its credit.
struct TakenPart {
  StockIssue issue;
  db::Money quantity;
  db::Money amount;
};
// The parts a take-back of that quantity takes from the issues, latest first,
// each at its own issue's price; none when they have less than that still out.
std::vector<TakenPart> TakeBack(const std::vector<StockIssue>& issues, db::Money quantity);

// Whether anything of the item on the slip came back from the department on a
// credit memo (written to the stock card or still waiting at the department).
bool AnyReturned(const std::vector<StockIssue>& issues);

// Holds the item's lines of the slip to the end of the transaction, the stock
// card first and then the bill (a visit's when `visit`): every take-back locks in
// this one order, so two stations on one slip and item wait for each other and
// never deadlock.
void LockSlipItem(db::Connection& connection, const QString& idNum, const QString& slip, const QString& item,
                  bool visit);

// The line's own issue: of its department's issues of the item on the slip, the
// first with the line's quantity, amount and package not reversed yet (reversed
// when every such issue was), one at the line's own location before any other;
// when the location is the line's own, an issue elsewhere is never its own while
// one at the location has its figures, reversed or not. A line whose figures no issue has
// (written by an older program) takes the department's first issue. None when the department issued nothing of the item
// on the slip: the line was charged, not issued.
std::optional<StockIssue> OwnStockIssue(db::Connection& connection, const SlipLine& line);
// The same among the department's issues already read.
std::optional<StockIssue> OwnStockIssue(const std::vector<StockIssue>& issues, const SlipLine& line);

// The posted list as the hospital's STATION..List_All_DRCharges gives it (its
// first seven fields the line: department, item, description, quantity,
// amount, slip and date, newest first; the ninth to eleventh its location,
// package and dosage) with each line's own lines behind it, read from the
// station's lines of the stay on the bills and the stay's stock card. The n-th
// listed line alike in those seven fields, oldest first, is the n-th such bill
// line (by date, then BillID); its location, package and dosage become those of
// its own stock-card line: the n-th line of its slip, item and department (the
// kind of its location) with its quantity and amount, else the department's
// first; none when the department issued nothing of the item on the slip. The
// package is the bill line's own, else that stock-card line's; the dosage the
// issue's. Last come the bill line's key, its bill ("0" the daily bill, "1" the
// visits') and BillID, blank for a line no bill line stands behind. Time
// linear in the stay's lines, however often an item repeats on a slip.
db::Recordset ListedWithOwnLines(db::Connection& connection, const QString& idNum, const QString& station,
                                 const db::Recordset& posted);
