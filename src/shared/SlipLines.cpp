#include "SlipLines.h"

#include "db/Connection.h"

#include <algorithm>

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

// Takes that much from the issues at the location (from any when it is blank),
// latest first, as a returned or a revoked part; the amount, when the line gives
// it, is its own, else each part's share of what its issue has left charged.
void takeFrom(std::vector<StockIssue>& issues, const QString& location, Money quantity, std::optional<Money> amount,
              bool returned) {
  for (auto issue = issues.rbegin(); issue != issues.rend() && quantity > Money(); ++issue) {
    if (!location.isEmpty() && !sameCode(issue->location, location)) continue;
    if (issue->leftQuantity <= Money()) continue;
    const Money part = std::min(quantity, issue->leftQuantity);
    Money credit = ShareOfCharge(issue->leftQuantity, issue->leftAmount, part);
    if (amount && part == quantity) credit = *amount;
    issue->leftQuantity = issue->leftQuantity - part;
    issue->leftAmount = issue->leftAmount - credit;
    (returned ? issue->returnedQuantity : issue->revokedQuantity) += part;
    quantity = quantity - part;
    if (amount) *amount = *amount - credit;
  }
}

// The issues among the lines, oldest first, each reversal marking the first
// issue it reverses exactly, and every other take-back taken as a new one would
// be: the latest issue first at its location.
std::vector<StockIssue> issuesAmong(const std::vector<CardLine>& lines) {
  std::vector<StockIssue> issues;
  for (const CardLine& line : lines) {
    if (line.issue) {
      issues.push_back({line.location, line.package, line.dosage, line.quantity, line.amount, line.unitPrice, false,
                        line.quantity, line.amount, Money(), Money()});
      continue;
    }
    if (line.quantity >= Money()) continue;
    if (line.reversal) {
      const auto exact = std::find_if(issues.begin(), issues.end(), [&](const StockIssue& issue) {
        return !issue.reversed && sameCode(issue.location, line.location) && sameCode(issue.package, line.package) &&
               issue.quantity == -line.quantity && issue.amount == -line.amount;
      });
      if (exact != issues.end()) {
        exact->reversed = true;
        exact->revokedQuantity += exact->leftQuantity;
        exact->leftQuantity = Money();
        exact->leftAmount = Money();
        continue;
      }
    }
    takeFrom(issues, line.location.trimmed(), -line.quantity, -line.amount, !line.reversal);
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
  // A return counts under the slip it takes back: its ChargeSlip when the
  // department wrote it under the memo's own number.
  const db::Recordset r = connection.open(
      "Select " + kCardColumns +
          " From INVENTORY..tbInvStockcard s Where s.IDNum = ? and s.ItemID = ? and Case When Isnull(s.CreditMemoNum, "
          "'') <> '' and Isnull(s.ChargeSlip, '') <> '' Then s.ChargeSlip Else s.RefNum End = ? and ? = " +
          StockDepartmentSql("s") + " Order By s.SequenceNumber",
      {idNum.trimmed(), item.trimmed(), slip.trimmed(), serverKey(dept.trimmed())});
  std::vector<CardLine> lines;
  for (int row = 0; row < r.recordCount(); ++row) lines.push_back(cardLineAt(r, row, 0));
  std::vector<StockIssue> issues = issuesAmong(lines);
  // Returns sent to the department that it has not taken back on the stock card yet.
  const db::Recordset waiting = connection.open(
      "Select c.QtyReturned, c.Amount From STATION..tbNurseCMCommunication c Where c.IDNum = ? and c.RevenueID = ? "
      "and c.ItemID = ? and c.ChargeSlip = ? and Not Exists (Select 1 From INVENTORY..tbInvStockcard r Where "
      "r.IDNum = c.IDNum and r.ItemID = c.ItemID and r.CreditMemoNum = c.CreditMemoNum and Case When "
      "Isnull(r.ChargeSlip, '') <> '' Then r.ChargeSlip Else r.RefNum End = c.ChargeSlip)",
      {idNum.trimmed(), serverKey(dept.trimmed()) == "CS" ? "CC" : "PC", item.trimmed(), slip.trimmed()});
  for (int row = 0; row < waiting.recordCount(); ++row)
    takeFrom(issues, QString(), Money::fromVariant(waiting.valueAt(row, 0)),
             Money::fromVariant(waiting.valueAt(row, 1)), true);
  return issues;
}

Money ShareOfCharge(Money leftQuantity, Money leftAmount, Money taken) {
  if (leftQuantity <= Money()) return Money();
  if (taken == leftQuantity) return leftAmount;
  // One rounding of the exact product and quotient: amount x taken / left.
  __int128 numerator = static_cast<__int128>(leftAmount.units()) * taken.units();
  const __int128 denominator = leftQuantity.units();
  const bool negative = numerator < 0;
  if (negative) numerator = -numerator;
  const __int128 units = (2 * numerator + denominator) / (2 * denominator);
  return Money::fromUnits(static_cast<qint64>(negative ? -units : units));
}

std::vector<TakenPart> TakeBack(const std::vector<StockIssue>& issues, Money quantity) {
  std::vector<TakenPart> parts;
  for (auto issue = issues.rbegin(); issue != issues.rend() && quantity > Money(); ++issue) {
    if (issue->leftQuantity <= Money()) continue;
    const Money part = std::min(quantity, issue->leftQuantity);
    parts.push_back({*issue, part, ShareOfCharge(issue->leftQuantity, issue->leftAmount, part)});
    quantity = quantity - part;
  }
  if (quantity > Money()) return {};
  return parts;
}

bool AnyReturned(const std::vector<StockIssue>& issues) {
  return std::any_of(issues.cbegin(), issues.cend(),
                     [](const StockIssue& issue) { return issue.returnedQuantity > Money(); });
}

void LockSlipItem(db::Connection& connection, const QString& idNum, const QString& slip, const QString& item,
                  bool visit) {
  connection.open(
      "Select SequenceNumber From INVENTORY..tbInvStockcard With (UpdLock, HoldLock) Where IDNum = ? and ItemID = ? "
      "and RefNum = ?",
      {idNum.trimmed(), item.trimmed(), slip.trimmed()});
  const QString bill = visit ? "BILLING..tbBillOPDailyOut" : "BILLING..tbBillDailyBill";
  connection.open(
      "Select BillID From " + bill + " With (UpdLock, HoldLock) Where IDNum = ? and RefNum = ? and ItemID = ?",
      {idNum.trimmed(), slip.trimmed(), item.trimmed()});
}

std::optional<StockIssue> OwnStockIssue(db::Connection& connection, const SlipLine& line) {
  return OwnStockIssue(StockIssuesOf(connection, line.idNum, line.slip, line.dept, line.item), line);
}

std::optional<StockIssue> OwnStockIssue(const std::vector<StockIssue>& issues, const SlipLine& line) {
  if (issues.empty()) return std::nullopt;
  // Of equal issues, one not reversed first, then one at the listed location.
  const auto rank = [&](const StockIssue& issue) {
    const bool elsewhere = !line.location.trimmed().isEmpty() && !sameCode(issue.location, line.location.trimmed());
    return (issue.reversed ? 2 : 0) + (elsewhere ? 1 : 0);
  };
  const auto pick = [&](bool samePackage) -> std::optional<StockIssue> {
    std::optional<StockIssue> best;
    for (const StockIssue& issue : issues) {
      if (issue.quantity != line.quantity || issue.amount != line.amount) continue;
      if (samePackage && !sameCode(issue.package, line.package)) continue;
      if (!best || rank(issue) < rank(*best)) best = issue;
      if (rank(*best) == 0) break;
    }
    return best;
  };
  if (auto own = pick(true)) return own;
  if (auto own = pick(false)) return own;
  return issues.front();
}
