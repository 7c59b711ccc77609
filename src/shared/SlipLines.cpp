#include "SlipLines.h"

#include "db/Connection.h"

#include <QHash>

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

// Lines alike under one key, oldest first, and how many of them are taken already.
struct Alike {
  std::vector<std::size_t> rows;
  std::size_t taken = 0;

  std::optional<std::size_t> next() {
    if (taken == rows.size()) return std::nullopt;
    return rows[taken++];
  }
};

// The issues of a card as its lines are read, oldest first, and what finds the
// ones a take-back acts on in time linear in the card: for each location and for
// any, the issues not yet found empty, latest last (an issue only ever loses
// what is left of it), and the issues an exact reversal may still mark.
class IssuesRead {
 public:
  void issue(const CardLine& line) {
    const std::size_t at = issues_.size();
    issues_.push_back({line.location, line.package, line.dosage, line.quantity, line.amount, line.unitPrice, false,
                       line.quantity, line.amount, Money(), Money()});
    atLocation_[serverKey(line.location)].push_back(at);
    anywhere_.push_back(at);
    exact_[exactKey(line.location, line.package, line.quantity, line.amount)].rows.push_back(at);
  }

  // Marks the first issue the reversal reverses exactly (its location, package,
  // quantity and amount), not reversed yet; false when there is none.
  bool reverse(const CardLine& line) {
    const auto found = exact_.find(exactKey(line.location, line.package, -line.quantity, -line.amount));
    if (found == exact_.end()) return false;
    const std::optional<std::size_t> at = found->next();
    if (!at) return false;
    StockIssue& issue = issues_[*at];
    issue.reversed = true;
    issue.revokedQuantity += issue.leftQuantity;
    issue.leftQuantity = Money();
    issue.leftAmount = Money();
    return true;
  }

  // Takes that much from the issues at the location, latest first, and what they
  // do not have from any issue, latest first (a return only sent to the department
  // names no location; the department may take units back at another location
  // than the one that issued them): so units that came back are never out again.
  // Each part is a returned or a revoked one; the amount, when the line gives it,
  // is its own, else each part's share of what its issue has left charged.
  void take(const QString& location, Money quantity, std::optional<Money> amount, bool returned) {
    if (!location.isEmpty()) {
      const auto found = atLocation_.find(serverKey(location));
      if (found != atLocation_.end()) takeFrom(*found, quantity, amount, returned);
    }
    takeFrom(anywhere_, quantity, amount, returned);
  }

  std::vector<StockIssue> issues() && { return std::move(issues_); }

 private:
  // Takes from the open issues, latest first, what they have of that quantity,
  // and leaves in it what they do not have.
  void takeFrom(std::vector<std::size_t>& open, Money& quantity, std::optional<Money>& amount, bool returned) {
    while (!open.empty() && quantity > Money()) {
      StockIssue& issue = issues_[open.back()];
      if (issue.leftQuantity <= Money()) {
        open.pop_back();
        continue;
      }
      const Money part = std::min(quantity, issue.leftQuantity);
      Money credit = ShareOfCharge(issue.leftQuantity, issue.leftAmount, part);
      if (amount && part == quantity) credit = *amount;
      issue.leftQuantity = issue.leftQuantity - part;
      issue.leftAmount = issue.leftAmount - credit;
      (returned ? issue.returnedQuantity : issue.revokedQuantity) += part;
      quantity = quantity - part;
      if (amount) *amount = *amount - credit;
    }
  }

  static QString exactKey(const QString& location, const QString& package, Money quantity, Money amount) {
    return serverKey(location) + u'\x1f' + serverKey(package) + u'\x1f' + QString::number(quantity.units()) + u'\x1f' +
           QString::number(amount.units());
  }

  std::vector<StockIssue> issues_;
  QHash<QString, std::vector<std::size_t>> atLocation_;
  std::vector<std::size_t> anywhere_;
  QHash<QString, Alike> exact_;
};

// The issues among the lines, oldest first, each reversal marking the first
// issue it reverses exactly, and every other take-back taken as a new one would
// be: the latest issue first at its location.
IssuesRead issuesAmong(const std::vector<CardLine>& lines) {
  IssuesRead read;
  for (const CardLine& line : lines) {
    if (line.issue) {
      read.issue(line);
      continue;
    }
    if (line.quantity >= Money()) continue;
    if (line.reversal && read.reverse(line)) continue;
    read.take(line.location.trimmed(), -line.quantity, -line.amount, !line.reversal);
  }
  return read;
}

// The fields of the hospital's posted list a line is known by, and where it
// gives the location, package and dosage.
constexpr int kListedDept = 0;
constexpr int kListedItem = 1;
constexpr int kListedDescription = 2;
constexpr int kListedQuantity = 3;
constexpr int kListedAmount = 4;
constexpr int kListedSlip = 5;
constexpr int kListedDate = 6;
constexpr int kListedLocation = 8;
constexpr int kListedStockFields = 3;  // location, package, dosage

QString keyOf(std::initializer_list<QString> parts) {
  QString key;
  for (const QString& part : parts) key += part + u'\x1f';
  return key;
}

QString figuresOf(const db::Recordset& r, int row, int quantity, int amount) {
  return QString::number(Money::fromVariant(r.valueAt(row, quantity)).units()) + u'\x1f' +
         QString::number(Money::fromVariant(r.valueAt(row, amount)).units());
}

// A bill's department as a stock department, "CS" or "PH"; empty for any other.
QString stockDepartmentOf(const QString& revenue) {
  const QString dept = revenue.trimmed().toUpper();
  return dept == "CS" || dept == "PH" ? dept : QString();
}

// The station's lines of the stay on both bills, newest first, as the list is.
enum BillField {
  kBill,
  kBillId,
  kBillDept,
  kBillItem,
  kBillDescription,
  kBillQuantity,
  kBillAmount,
  kBillSlip,
  kBillDate,
  kBillPackage
};
db::Recordset billLinesOf(db::Connection& connection, const QString& idNum, const QString& station) {
  const QString columns = QStringLiteral(
      "BillID, RevenueID, ItemID, Description, Quantity, Amount, RefNum, TransDate, Isnull(PackageID, '') As "
      "PackageID");
  const QString where = QStringLiteral(" Where IDNum = ? and StationID = ? and Isnull(Status, '') <> 'R'");
  return connection.open("Select 0 As Bill, " + columns + " From BILLING..tbBillDailyBill" + where +
                             " Union All Select 1 As Bill, " + columns + " From BILLING..tbBillOPDailyOut" + where +
                             " Order By TransDate Desc, BillID Desc",
                         {idNum, station, idNum, station});
}

// Whether the listed line holds its seven fields as the bill line stores them.
bool listedAsBilled(const db::Recordset& posted, int line, const db::Recordset& bills, int bill) {
  static constexpr std::pair<int, int> kFields[] = {{kListedSlip, kBillSlip},
                                                    {kListedItem, kBillItem},
                                                    {kListedDate, kBillDate},
                                                    {kListedQuantity, kBillQuantity},
                                                    {kListedAmount, kBillAmount},
                                                    {kListedDept, kBillDept},
                                                    {kListedDescription, kBillDescription}};
  QString listedMade;
  QString billedMade;
  for (const auto& [listed, billed] : kFields) {
    // Most fields come as the bill stores them: compared as stored, nothing made.
    if (posted.storedAlikeAt(line, listed, bills, bill, billed)) continue;
    // Else figures as amounts, as the pairing keys them, and two stored dates as
    // stored: no text made, a date's text costs most.
    if (listed == kListedQuantity || listed == kListedAmount) {
      if (Money::fromVariant(posted.valueAt(line, listed)) != Money::fromVariant(bills.valueAt(bill, billed)))
        return false;
      continue;
    }
    if (listed == kListedDate) {
      const auto listedDate = posted.storedDayAndTimeAt(line, listed);
      const auto billedDate = bills.storedDayAndTimeAt(bill, billed);
      if (listedDate && billedDate) {
        if (*listedDate != *billedDate) return false;
        continue;
      }
    }
    if (posted.textViewAt(line, listed, listedMade) != bills.textViewAt(bill, billed, billedMade)) return false;
  }
  return true;
}

// Each listed line's bill line (a row of `bills`), -1 for none: the n-th alike
// listed, oldest first, the n-th alike on the bills. The bills are read in the
// list's own order, so a list the procedure gives line for line as billed is
// paired in one look per line.
std::vector<int> billLineOfEach(const db::Recordset& posted, const db::Recordset& bills) {
  std::vector<int> inOrder(static_cast<std::size_t>(posted.recordCount()));
  bool asBilled = posted.recordCount() == bills.recordCount();
  for (int line = 0; asBilled && line < posted.recordCount(); ++line) {
    asBilled = listedAsBilled(posted, line, bills, line);
    inOrder[static_cast<std::size_t>(line)] = line;
  }
  if (asBilled) return inOrder;
  QHash<QString, Alike> alike;
  alike.reserve(bills.recordCount());
  for (int row = bills.recordCount(); row-- > 0;)
    alike[keyOf({serverKey(bills.textAt(row, kBillDept).trimmed()), serverKey(bills.textAt(row, kBillItem)),
                 serverKey(bills.textAt(row, kBillDescription)), figuresOf(bills, row, kBillQuantity, kBillAmount),
                 serverKey(bills.textAt(row, kBillSlip)), bills.textAt(row, kBillDate)})]
        .rows.push_back(static_cast<std::size_t>(row));
  std::vector<int> billLine(static_cast<std::size_t>(posted.recordCount()), -1);
  for (int line = posted.recordCount(); line-- > 0;) {
    const auto found = alike.find(keyOf(
        {serverKey(posted.textAt(line, kListedDept).trimmed()), serverKey(posted.textAt(line, kListedItem)),
         serverKey(posted.textAt(line, kListedDescription)), figuresOf(posted, line, kListedQuantity, kListedAmount),
         serverKey(posted.textAt(line, kListedSlip)), posted.textAt(line, kListedDate)}));
    if (found == alike.end()) continue;
    if (const auto bill = found->next()) billLine[static_cast<std::size_t>(line)] = static_cast<int>(*bill);
  }
  return billLine;
}

// The stay's stock card, oldest first: its slip, item and department, then kCardColumns.
constexpr int kCardFrom = 3;
db::Recordset stockCardOf(db::Connection& connection, const QString& idNum) {
  return connection.open("Select s.RefNum, s.ItemID, " + StockDepartmentSql("s") + " As Dept, " + kCardColumns +
                             " From INVENTORY..tbInvStockcard s Where s.IDNum = ? Order By s.SequenceNumber",
                         {idNum});
}

// The stock-card lines behind the bill lines of the stock departments.
struct OwnCardLine {
  int line = -1;   // the bill line's own stock-card line, -1 for none
  int issue = -1;  // the issue its dosage is read from
};
std::vector<OwnCardLine> cardLineOfEach(const db::Recordset& bills, const db::Recordset& card) {
  // The department's first line and first issue of an item on a slip.
  struct Firsts {
    int line = -1;
    int issue = -1;
  };
  QHash<QString, Alike> alike;
  QHash<QString, Firsts> firsts;
  std::vector<bool> issue(static_cast<std::size_t>(card.recordCount()));
  for (int row = 0; row < card.recordCount(); ++row) {
    const QString slipItem =
        keyOf({serverKey(card.textAt(row, 0)), serverKey(card.textAt(row, 1)), card.textAt(row, 2)});
    alike[slipItem + figuresOf(card, row, kCardFrom + 3, kCardFrom + 4)].rows.push_back(static_cast<std::size_t>(row));
    const bool isIssue =
        card.valueAt(row, kCardFrom + 6).toInt() == 1 && Money::fromVariant(card.valueAt(row, kCardFrom + 3)) > Money();
    issue[static_cast<std::size_t>(row)] = isIssue;
    Firsts& first = firsts[slipItem];
    if (first.line < 0) first.line = row;
    if (first.issue < 0 && isIssue) first.issue = row;
  }
  std::vector<OwnCardLine> own(static_cast<std::size_t>(bills.recordCount()));
  for (int row = bills.recordCount(); row-- > 0;) {
    const QString dept = stockDepartmentOf(bills.textAt(row, kBillDept));
    if (dept.isEmpty()) continue;
    const QString slipItem =
        keyOf({serverKey(bills.textAt(row, kBillSlip)), serverKey(bills.textAt(row, kBillItem)), dept});
    const auto first = firsts.constFind(slipItem);
    if (first == firsts.constEnd()) continue;
    const auto found = alike.find(slipItem + figuresOf(bills, row, kBillQuantity, kBillAmount));
    OwnCardLine& mine = own[static_cast<std::size_t>(row)];
    const auto alikeLine = found == alike.end() ? std::nullopt : found->next();
    mine.line = alikeLine ? static_cast<int>(*alikeLine) : first->line;
    mine.issue = issue[static_cast<std::size_t>(mine.line)] ? mine.line : first->issue;
  }
  return own;
}

}  // namespace

db::Recordset ListedWithOwnLines(db::Connection& connection, const QString& idNum, const QString& station,
                                 const db::Recordset& posted) {
  const db::Recordset bills = billLinesOf(connection, idNum, station);
  const db::Recordset card = stockCardOf(connection, idNum);
  const std::vector<int> billLine = billLineOfEach(posted, bills);
  const std::vector<OwnCardLine> own = cardLineOfEach(bills, card);

  db::Recordset::Builder built({"LocationID", "PackageID", "DosageID", "Bill", "BillID"});
  built.reserve(billLine.size());
  const auto listedOrBlank = [&](int line, int field) {
    if (field < posted.fieldCount())
      built.addTextOf(posted, line, field);
    else
      built.addString(QString());
  };
  for (int line = 0; line < posted.recordCount(); ++line) {
    const int bill = billLine[static_cast<std::size_t>(line)];
    if (bill < 0) {
      // No bill line of the station's stands behind it: as the hospital lists it.
      for (int field = kListedLocation; field < kListedLocation + kListedStockFields; ++field)
        listedOrBlank(line, field);
      built.addString(QString());
      built.addString(QString());
      continue;
    }
    const OwnCardLine& mine = own[static_cast<std::size_t>(bill)];
    if (mine.line < 0)
      built.addString(QString());
    else
      built.addTextOf(card, mine.line, kCardFrom);
    if (!bills.textAt(bill, kBillPackage).trimmed().isEmpty())
      built.addTextOf(bills, bill, kBillPackage);
    else if (mine.line < 0)
      built.addString(QString());
    else
      built.addTextOf(card, mine.line, kCardFrom + 1);
    if (mine.issue < 0)
      built.addString(QString());
    else
      built.addTextOf(card, mine.issue, kCardFrom + 2);
    built.addTextOf(bills, bill, kBill);
    built.addTextOf(bills, bill, kBillId);
  }
  const db::Recordset values = built.finish();
  db::Recordset listed = posted;
  for (int from = 0; from < kListedStockFields; ++from)
    listed = db::withField(listed, kListedLocation + from, values, from);
  const int key = listed.fieldCount();
  listed = db::withField(listed, key, values, kListedStockFields);
  return db::withField(listed, key + 1, values, kListedStockFields + 1);
}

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
  IssuesRead issues = issuesAmong(lines);
  // Returns sent to the department that it has not taken back on the stock card yet.
  const db::Recordset waiting = connection.open(
      "Select c.QtyReturned, c.Amount From STATION..tbNurseCMCommunication c Where c.IDNum = ? and c.RevenueID = ? "
      "and c.ItemID = ? and c.ChargeSlip = ? and Not Exists (Select 1 From INVENTORY..tbInvStockcard r Where "
      "r.IDNum = c.IDNum and r.ItemID = c.ItemID and r.CreditMemoNum = c.CreditMemoNum and Case When "
      "Isnull(r.ChargeSlip, '') <> '' Then r.ChargeSlip Else r.RefNum End = c.ChargeSlip)",
      {idNum.trimmed(), serverKey(dept.trimmed()) == "CS" ? "CC" : "PC", item.trimmed(), slip.trimmed()});
  for (int row = 0; row < waiting.recordCount(); ++row)
    issues.take(QString(), Money::fromVariant(waiting.valueAt(row, 0)), Money::fromVariant(waiting.valueAt(row, 1)),
                true);
  return std::move(issues).issues();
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
  // Of equal issues, one not reversed first, then one at the listed location;
  // at the line's own location first when the list paired it, so a line whose
  // own issue was reversed never takes its twin's elsewhere.
  const auto rank = [&](const StockIssue& issue) {
    const bool elsewhere = !line.location.trimmed().isEmpty() && !sameCode(issue.location, line.location.trimmed());
    if (line.ownLocation) return (elsewhere ? 2 : 0) + (issue.reversed ? 1 : 0);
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
