#include "SlipLines.h"

#include "db/Connection.h"

#include <QHash>
#include <QSet>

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

db::Recordset ListedWithOwnStock(db::Connection& connection, const QString& idNum, const db::Recordset& posted) {
  // The stay's stock-card lines, oldest first, by slip, item and department.
  const db::Recordset card =
      connection.open("Select s.RefNum, s.ItemID, " + StockDepartmentSql("s") + " As Dept, " + kCardColumns +
                          " From INVENTORY..tbInvStockcard s Where s.IDNum = ? Order By s.SequenceNumber",
                      {idNum.trimmed()});
  constexpr int kCard = 3;
  const auto keyOf = [](const QString& slip, const QString& item, const QString& dept) {
    return serverKey(slip) + u'\x1f' + serverKey(item) + u'\x1f' + serverKey(dept.trimmed());
  };
  QHash<QString, std::vector<int>> behind;
  for (int row = 0; row < card.recordCount(); ++row)
    behind[keyOf(card.textAt(row, 0), card.textAt(row, 1), card.textAt(row, 2))].push_back(row);
  // The packages the bill itself gives lines: the list's package is the bill's,
  // else that of any stock-card line of the slip and item.
  const db::Recordset billed = connection.open(
      "Select RefNum, ItemID, RevenueID, PackageID From BILLING..tbBillDailyBill Where IDNum = ? and "
      "Isnull(PackageID, '') <> '' Union All Select RefNum, ItemID, RevenueID, PackageID From "
      "BILLING..tbBillOPDailyOut Where IDNum = ? and Isnull(PackageID, '') <> ''",
      {idNum.trimmed(), idNum.trimmed()});
  QSet<QString> billPackages;
  for (int row = 0; row < billed.recordCount(); ++row)
    billPackages.insert(keyOf(billed.textAt(row, 0), billed.textAt(row, 1), billed.textAt(row, 2)) + u'\x1f' +
                        serverKey(billed.textAt(row, 3)));

  const int dept = posted.indexOf("Dept");
  const int item = posted.indexOf("ItemID");
  const int quantity = posted.indexOf("Qty");
  const int amount = posted.indexOf("Amount");
  const int slip = posted.indexOf("ChargeSlip");
  const int package = posted.indexOf("PackageID");
  const int lines = posted.recordCount();
  // Each line's own card line and its issue's, -1 for none; paired oldest first.
  std::vector<int> own(static_cast<std::size_t>(lines), -1);
  std::vector<int> issue(static_cast<std::size_t>(lines), -1);
  std::vector<bool> taken(static_cast<std::size_t>(card.recordCount()));
  const auto isIssue = [&](int row) {
    return card.valueAt(row, kCard + 6).toInt() == 1 && Money::fromVariant(card.valueAt(row, kCard + 3)) > Money();
  };
  std::vector<bool> ownPackage(static_cast<std::size_t>(lines));
  for (int line = lines; line-- > 0;) {
    const QString key = keyOf(posted.textAt(line, slip), posted.textAt(line, item), posted.textAt(line, dept));
    const QString listedPackage = posted.textAt(line, package);
    ownPackage[static_cast<std::size_t>(line)] =
        !listedPackage.trimmed().isEmpty() && billPackages.contains(key + u'\x1f' + serverKey(listedPackage));
    const auto found = behind.constFind(key);
    if (found == behind.constEnd()) continue;
    const Money q = Money::fromVariant(posted.valueAt(line, quantity));
    const Money a = Money::fromVariant(posted.valueAt(line, amount));
    int& mine = own[static_cast<std::size_t>(line)];
    for (const int row : *found)
      if (!taken[static_cast<std::size_t>(row)] && Money::fromVariant(card.valueAt(row, kCard + 3)) == q &&
          Money::fromVariant(card.valueAt(row, kCard + 4)) == a) {
        taken[static_cast<std::size_t>(row)] = true;
        mine = row;
        break;
      }
    if (mine < 0) mine = found->front();
    int& itsIssue = issue[static_cast<std::size_t>(line)];
    if (isIssue(mine)) itsIssue = mine;
    for (auto row = found->cbegin(); itsIssue < 0 && row != found->cend(); ++row)
      if (isIssue(*row)) itsIssue = *row;
  }

  db::Recordset::Builder built({"LocationID", "PackageID", "DosageID"});
  built.reserve(static_cast<std::size_t>(lines));
  for (std::size_t line = 0; line < own.size(); ++line) {
    if (own[line] < 0)
      built.addString(QString());
    else
      built.addTextOf(card, own[line], kCard);
    if (ownPackage[line])
      built.addTextOf(posted, static_cast<int>(line), package);
    else if (own[line] < 0)
      built.addString(QString());
    else
      built.addTextOf(card, own[line], kCard + 1);
    if (issue[line] < 0)
      built.addString(QString());
    else
      built.addTextOf(card, issue[line], kCard + 2);
  }
  const db::Recordset values = built.finish();
  db::Recordset listed = posted;
  for (int from = 0; from < values.fieldCount(); ++from)
    listed = db::withField(listed, listed.indexOf(values.columnNames().at(from)), values, from);
  return listed;
}
