#pragma once
// Which posted line a take-back acts on (a return, a revoke).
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
};

// One issue of a slip's item on the stock card, and whether a reversal of
// exactly that issue (its location, package, quantity and amount) followed.
struct StockIssue {
  QString location;
  QString package;
  QString dosage;
  db::Money quantity;
  db::Money amount;
  db::Money unitPrice;
  bool reversed = false;
};

// The issues of the item on the slip from the department's locations, oldest
// first; none when the department issued nothing of it there.
std::vector<StockIssue> StockIssuesOf(db::Connection& connection, const QString& idNum, const QString& slip,
                                      const QString& dept, const QString& item);

// The line's own issue: of its department's issues of the item on the slip, the
// first with the line's quantity, amount and package not reversed yet (reversed
// when every such issue was). A line whose figures no issue has (written by an
// older program) takes the department's first issue. None when the department
// issued nothing of the item on the slip: the line was charged, not issued.
std::optional<StockIssue> OwnStockIssue(db::Connection& connection, const SlipLine& line);
