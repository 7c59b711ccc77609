#include "SlipLines.h"

#include "db/Connection.h"

using db::Money;

namespace {

// A code as the server compares it: any case, trailing blanks ignored.
QString serverKey(const QString& text) {
  qsizetype end = text.size();
  while (end > 0 && text.at(end - 1) == u' ') --end;
  return text.left(end).toUpper();
}

bool sameCode(const QString& a, const QString& b) { return serverKey(a) == serverKey(b); }

// One stock-card line as the take-backs read it.
struct CardLine {
  QString location;
  QString package;
  QString dosage;
  Money quantity;
  Money amount;
  Money unitPrice;
  bool issue = false;     // an issue, not a return: positive, without a credit memo
  bool reversal = false;  // a revoke's reversal: negative, without a credit memo
};

const QString kCardColumns = QStringLiteral(
    "s.LocationID, Isnull(s.PackageID, '') As PackageID, Isnull(s.Remarks, '') As Remarks, s.Quantity, s.Amount, "
    "s.SellingPrice, Case When Isnull(s.CreditMemoNum, '') = '' and Isnull(s.TransType, '') <> 'R' Then 1 Else 0 "
    "End As Own");

// The line of a row read with kCardColumns from column `from`.
CardLine cardLineAt(const db::Recordset& r, int row, int from) {
  CardLine line{r.textAt(row, from),
                r.textAt(row, from + 1),
                r.textAt(row, from + 2),
                Money::fromVariant(r.valueAt(row, from + 3)),
                Money::fromVariant(r.valueAt(row, from + 4)),
                Money::fromVariant(r.valueAt(row, from + 5))};
  const bool own = r.valueAt(row, from + 6).toInt() == 1;
  line.issue = own && line.quantity > Money();
  line.reversal = own && line.quantity < Money();
  return line;
}

// The issues among the lines, oldest first, each reversal marking the first
// issue it reverses exactly.
std::vector<StockIssue> issuesAmong(const std::vector<CardLine>& lines) {
  std::vector<StockIssue> issues;
  for (const CardLine& line : lines) {
    if (line.issue) {
      issues.push_back({line.location, line.package, line.dosage, line.quantity, line.amount, line.unitPrice});
      continue;
    }
    if (!line.reversal) continue;
    for (StockIssue& issue : issues)
      if (!issue.reversed && sameCode(issue.location, line.location) && sameCode(issue.package, line.package) &&
          issue.quantity == -line.quantity && issue.amount == -line.amount) {
        issue.reversed = true;
        break;
      }
  }
  return issues;
}

}  // namespace

QString StockDepartmentSql(const QString& alias) {
  return "Case When (Select l.InventoryType From INVENTORY..tbInvLocation l Where l.LocationID = " + alias +
         ".LocationID) = 'C' Then 'CS' Else 'PH' End";
}

std::vector<StockIssue> StockIssuesOf(db::Connection& connection, const QString& idNum, const QString& slip,
                                      const QString& dept, const QString& item) {
  const db::Recordset r = connection.open(
      "Select " + kCardColumns +
          " From INVENTORY..tbInvStockcard s Where s.RefNum = ? and s.ItemID = ? and s.IDNum = ? and ? = " +
          StockDepartmentSql("s") + " Order By s.SequenceNumber",
      {slip.trimmed(), item.trimmed(), idNum.trimmed(), serverKey(dept.trimmed())});
  std::vector<CardLine> lines;
  for (int row = 0; row < r.recordCount(); ++row) lines.push_back(cardLineAt(r, row, 0));
  return issuesAmong(lines);
}

std::optional<StockIssue> OwnStockIssue(db::Connection& connection, const SlipLine& line) {
  const std::vector<StockIssue> issues = StockIssuesOf(connection, line.idNum, line.slip, line.dept, line.item);
  if (issues.empty()) return std::nullopt;
  const auto pick = [&](bool samePackage) -> std::optional<StockIssue> {
    std::optional<StockIssue> reversed;
    for (const StockIssue& issue : issues) {
      if (issue.quantity != line.quantity || issue.amount != line.amount) continue;
      if (samePackage && !sameCode(issue.package, line.package)) continue;
      if (!issue.reversed) return issue;
      if (!reversed) reversed = issue;
    }
    return reversed;
  };
  if (auto own = pick(true)) return own;
  if (auto own = pick(false)) return own;
  return issues.front();
}
