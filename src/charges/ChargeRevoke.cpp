#include "ChargeRevoke.h"

#include "ChargeLookup.h"
#include "ChargePosting.h"
#include "ChargeRows.h"
#include "CommonServices.h"
#include "HospitalSettings.h"
#include "PatientStatus.h"
#include "RateLookups.h"
#include "SlipLines.h"
#include "StationContext.h"
#include "SystemParameters.h"
#include "UserRights.h"
#include "db/Connection.h"
#include "db/DateText.h"
#include "db/Money.h"
#include "ui/FlexGrid.h"
#include "ui/MsgBox.h"

#include <algorithm>
#include <stdexcept>

namespace charges {

using db::Money;

namespace {

const QString kPackageSite = QStringLiteral("ZORPA");

// What the line still charges: none when nothing was posted under its slip.
std::optional<Money> remainingAmount(StationContext& context, const RevokeStay& stay, const PostedLine& line) {
  const db::Recordset r =
      context.connection().call("STATION..sp_VerifyDR_Charges", {stay.idNum, line.item, line.slip, line.dept});
  if (r.eof()) return std::nullopt;
  return Money::fromVariant(r.field("Amount").value());
}

// Nothing left to revoke: the line charges nothing, or every line under its slip
// was revoked meanwhile (a reversal would then write nothing).
bool alreadyZero(StationContext& context, const RevokeStay& stay, const PostedLine& line) {
  const auto amount = remainingAmount(context, stay, line);
  return !amount || *amount <= Money();
}

const QString kSupplies = QStringLiteral("CS");

// As the server compares department codes.
QString departmentOf(const PostedLine& line) { return line.dept.trimmed().toUpper(); }

// The line as its slip names it.
SlipLine slipLineOf(const RevokeStay& stay, const PostedLine& line) {
  return {stay.idNum,
          line.slip,
          departmentOf(line),
          line.item,
          Money::leading(line.quantity),
          Money::leading(line.amount),
          line.package,
          line.location,
          !line.billId.trimmed().isEmpty()};
}

// The line with the stock-card facts of its own issue: its location, package
// and dosage. Of two lines of one item on a slip, in one department or in two,
// the list may give either the other's; a line with no issue in its own
// department ('CS' central supply, else 'PH') is a charged line.
struct OwnLine {
  PostedLine line;
  std::optional<StockIssue> issue;  // none: a charged line
  bool anyReturned = false;         // part of the item on the slip came back on a credit memo
  bool takeBack = false;            // a reversal's own negative line, at its own location

  bool reversed() const { return !takeBack && issue && issue->reversed; }
};
OwnLine withOwnStockCard(db::Connection& connection, const RevokeStay& stay, PostedLine line) {
  const SlipLine named = slipLineOf(stay, line);
  const std::vector<StockIssue> issues = StockIssuesOf(connection, named.idNum, named.slip, named.dept, named.item);
  const std::optional<StockIssue> issue = OwnStockIssue(issues, named);
  // A negative line is no issue: it keeps the location the list read from its
  // own stock-card line, so its revoke gives the units back where they were taken.
  const bool takeBack = issue && named.quantity < Money() && !line.location.trimmed().isEmpty();
  if (!takeBack) {
    line.location = issue ? issue->location : QString();
    line.dosage = issue ? issue->dosage : QString();
    if (issue) line.package = issue->package;
  }
  return {line, issue, AnyReturned(issues), takeBack};
}

// The bill table of a listed line's key.
QString billTableOf(const PostedLine& line) {
  return line.bill.trimmed() == "1" ? QStringLiteral("BILLING..tbBillOPDailyOut")
                                    : QStringLiteral("BILLING..tbBillDailyBill");
}

// Whether the listed bill line was taken back already: revoked by the station
// (kept in tbNurseRevokedBillLine), marked revoked on the bill, or no longer the
// stay's line of that slip and item. A line listed without its key is judged by
// what is left of its item on the slip alone.
bool listedLineRevoked(db::Connection& connection, const RevokeStay& stay, const PostedLine& line) {
  if (line.billId.trimmed().isEmpty()) return false;
  const db::Recordset r = connection.open(
      "Select Count(*) From " + billTableOf(line) +
          " b Where b.BillID = ? and b.IDNum = ? and b.RefNum = ? and b.ItemID = ? and Isnull(b.Status, '') <> 'R' "
          "and Not Exists (Select 1 From STATION..tbNurseRevokedBillLine k Where k.Bill = ? and k.BillID = b.BillID)",
      {line.billId.trimmed().toLongLong(), stay.idNum.trimmed(), line.slip.trimmed(), line.item.trimmed(),
       line.bill.trimmed() == "1" ? 1 : 0});
  return r.valueAt(0, 0).toInt() == 0;
}

// Keeps that the listed bill line was revoked, so neither this station nor
// another takes it back twice, nor its identical neighbour for it.
void keepRevoked(db::Connection& connection, const RevokeStay& stay, const PostedLine& line) {
  if (line.billId.trimmed().isEmpty()) return;
  connection.call("STATION..sp_DR_KeepRevokedBillLine",
                  {line.bill.trimmed() == "1" ? 1 : 0, line.billId.trimmed().toLongLong(), stay.idNum.trimmed()});
}

const QString kFullyReturned =
    QStringLiteral("Can't cancel this charge. Its whole quantity was already returned on a credit memo.");

// Why a stock line has nothing left to revoke: what of its own issue came back
// on credit memos, and what an earlier revoke of part of it already reversed.
QString nothingLeftText(const OwnLine& own) {
  const Money revoked = own.issue ? own.issue->revokedQuantity : Money();
  if (revoked <= Money()) return kFullyReturned;
  const Money returned = own.issue->returnedQuantity;
  return "Can't cancel this charge. Nothing of it is left to revoke: " + revoked.text() + " was already revoked" +
         (returned > Money() ? " and " + returned.text() + " was returned on a credit memo." : QStringLiteral("."));
}

// Once part of the item on the slip came back on a credit memo, the rest goes
// back the same way: a revoke would take a line at its own price while the
// returns took units at the prices of the issues they came from. Returns take
// the latest issue first, so a wrong line comes back only with the whole item,
// and what was used is charged again.
QString returnInsteadText(const OwnLine& own) {
  const bool supplies = departmentOf(own.line) == kSupplies;
  const QString item = own.line.description.trimmed();
  return "Can't cancel this charge. Part of " + item + " on charge slip " + own.line.slip.trimmed() +
         " was already returned on a credit memo, so this line can no longer be taken back alone. To take it back, "
         "return all that is left of " +
         item + " on that slip in " + (supplies ? "Post Returned Supplies" : "Post Returned Medicines") +
         ", then charge again what was used.";
}

// What a revoke of a stock line gives back: its own issue's quantity and amount,
// no more than is still out of that issue. None when a return stands in the way,
// also of a take-back's own negative line (a return's line would be charged
// again while its memo still credits it).
struct StillCharged {
  Money quantity;
  Money amount;
  std::optional<ReversalResult> refused;
};
StillCharged stillCharged(const OwnLine& own) {
  const PostedLine& line = own.line;
  const StillCharged listed{Money::leading(line.quantity), Money::leading(line.amount), std::nullopt};
  if (!line.isInventory() || !own.issue) return listed;
  const StockIssue& issue = *own.issue;
  if (own.anyReturned)
    return {Money(), Money(),
            listed.quantity > Money() && issue.leftQuantity <= Money() ? ReversalResult::FullyReturned
                                                                       : ReversalResult::PartlyReturned};
  if (listed.quantity <= Money()) return listed;
  if (issue.leftQuantity <= Money()) return {Money(), Money(), ReversalResult::AlreadyZero};
  if (issue.leftQuantity < listed.quantity) return {issue.leftQuantity, issue.leftAmount, std::nullopt};
  return listed;
}

// The message of a refused revoke.
QString refusalText(ReversalResult result, const OwnLine& own, const RevokePolicy& policy) {
  switch (result) {
    case ReversalResult::AlreadyRevoked: return policy.alreadyRevoked;
    case ReversalResult::FullyReturned: return nothingLeftText(own);
    case ReversalResult::PartlyReturned: return returnInsteadText(own);
    case ReversalResult::AlreadyZero:
    case ReversalResult::Reversed: break;
  }
  return policy.alreadyZero;
}

}  // namespace

PostedLine PostedLineAt(const ui::FlexGrid& list, int row) {
  const auto cell = [&](int col) { return ListedCellText(list, row, col); };
  PostedLine line;
  line.dept = cell(1);
  line.item = cell(2);
  line.description = cell(3);
  line.quantity = cell(4);
  line.amount = cell(5);
  line.slip = cell(6);
  line.posted = cell(7);
  line.location = cell(9);
  line.package = cell(10);
  line.dosage = cell(11);
  // The key follows the hospital's columns, the dosage the last the revoke reads.
  const int key = list.cols() - kPostedKeyColumns;
  if (key > 11) {
    line.bill = cell(key);
    line.billId = cell(key + 1);
  }
  return line;
}

RevokeStay RevokeStayOf(const QString& hospNum, const QString& idNum, const QString& room) {
  const QString type = ChargeLookup::PatientTypeOf(idNum);
  return {hospNum, idNum, room, type, type == "O" ? QStringLiteral("OPD/ER") : room};
}

RevokePolicy PostChargesRevokePolicy(const ChartPatient& patient) {
  RevokePolicy policy;
  policy.gatedPatient = &patient;
  policy.packageRightAtSite = true;
  policy.alreadyZero = "Can't cancel this charge. The Total Amount is already Zero!";
  policy.alreadyRevoked = "Can't cancel this charge. This line was already revoked.";
  policy.question = [](const PostedLine& line) { return "Are you sure you want to revoke " + line.description + "?"; };
  policy.retry = [](const PostedLine& line) {
    return ValidationWording{"Selected charge was not revoked. ",
                             "Are you sure you want to revoke " + line.description + "?", ui::Icon::Information,
                             "Confirmation"};
  };
  policy.noRight = "Sorry, you don't have access right to revoke charges.";
  return policy;
}

RevokePolicy ReceivableRevokePolicy() {
  RevokePolicy policy;
  policy.alreadyZero = "Can't cancel these Charges. The Total Amount is already zero!";
  policy.alreadyRevoked = "Can't cancel these Charges. This line was already revoked!";
  policy.question = [](const PostedLine&) { return QStringLiteral("Are you sure you want to revoke this charge?"); };
  policy.retry = [](const PostedLine&) {
    return ValidationWording{"Selected charge(s) will not be cancelled! ",
                             "Are you sure you want to cancel this Charge(s)?", ui::Icon::Information, "Confirmation"};
  };
  policy.noRight = "Sorry, you don't have access right to Cancel Charge(s)!";
  policy.supervisorRetry =
      ValidationWording{"Selected charge(s) will not be cancelled! ", "Are you sure you want to Cancel this Charge(s)?",
                        ui::Icon::Information, "Confirmation"};
  policy.chargingDate = [](const PostedLine& line) { return db::parseDateText(line.posted.trimmed()); };
  return policy;
}

ReversalResult ReversePostedLine(StationContext& context, const RevokeStay& stay, const PostedLine& listed,
                                 const QDateTime& chargingDate, const CancellationSigners& signers) {
  db::Connection& connection = context.connection();
  db::Transaction transaction(connection);
  LockSlipItem(connection, stay.idNum, listed.slip, listed.item, stay.patientType == "O");
  if (listedLineRevoked(connection, stay, listed)) return ReversalResult::AlreadyRevoked;
  const OwnLine own = withOwnStockCard(connection, stay, listed);
  const PostedLine& line = own.line;
  if (own.reversed() || alreadyZero(context, stay, line)) return ReversalResult::AlreadyZero;
  const StillCharged charged = stillCharged(own);
  if (charged.refused) return *charged.refused;
  const Money quantity = -charged.quantity;
  const Money amount = -charged.amount;
  if (line.isInventory()) {
    const QString revenue =
        AppendStockCardEntry(context, {stay.hospNum, stay.idNum, line.item, line.slip, quantity, amount, line.dosage,
                                       line.location, stay.room, stay.patientType, "D", signers.userId, QString()});
    connection.call("Station..sp_Nurse_Append_tbBillAdjustInfo",
                    {stay.idNum.trimmed(), revenue, line.item.trimmed(), amount.param(), signers.supervisorId.trimmed(),
                     quantity.param(), line.slip, signers.remarks.trimmed(), signers.reason.trimmed()});
    if (line.isPackage())
      TagStockCardPackage(connection, stay.idNum, line.item, line.slip, line.location, line.package);
  } else {
    connection.call("STATION..Nurse_UpdateCharging",
                    {stay.hospNum, stay.idNum, line.item, charged.amount.param(), charged.quantity.param(),
                     db::toUsDateTimeText(chargingDate), line.dept, signers.userId, stay.patientType, "C",
                     stay.roomValue, line.slip, GetARCode(context, line.dept, "DR", "2"),
                     signers.supervisorId.trimmed(), signers.remarks.trimmed(), signers.reason.trimmed()});
  }
  keepRevoked(connection, stay, line);
  transaction.commit();
  return ReversalResult::Reversed;
}

namespace {

// A line that took a charge back (a reversal, listed negative) is charged
// again by its revoke: the question says so before the plain one.
QString revokeQuestion(const RevokePolicy& policy, const PostedLine& line) {
  if (Money::leading(line.amount) >= Money() && Money::leading(line.quantity) >= Money()) return policy.question(line);
  return "This line took back a charge: revoking it charges the patient again.\r\n\r\n" + policy.question(line);
}

}  // namespace

bool RevokePostedLine(StationContext& context, const RevokeStay& stay, const PostedLine& listed,
                      const RevokePolicy& policy, QWidget* parent) {
  if (listed.empty()) return false;
  const OwnLine own = withOwnStockCard(context.connection(), stay, listed);
  const PostedLine& line = own.line;
  const auto notify = [parent](const QString& text, ui::Icon icon = ui::Icon::Information) {
    ui::MsgBox::show(text, ui::Buttons::Ok, icon, "Notification", parent);
    return false;
  };
  const bool packageSite = context.Hospital.ClientName == kPackageSite;
  if (policy.gatedPatient) {
    if (IsAccountClosed(context, *policy.gatedPatient, parent)) return false;
    if (IsDepartmentCleared(context, stay.idNum, "DR"))
      return notify(
          "Patient is already cleared by (DR Department). If you have charges to make, notify the Billing staff "
          "immediately for further instructions.");
    if (context.Parameters.NoPackageItemExclude() && line.isPackage())
      return notify("Sorry, you are not allowed to revoke package items.");
    if (packageSite && Money::leading(line.amount).isZero() && line.isPackage())
      return notify("Sorry, this package is already revoked.");
  }
  if (policy.gatesPassed) policy.gatesPassed();
  // Read first: a line whose date cannot be read is refused before any question.
  std::optional<QDateTime> posted;
  if (policy.chargingDate) {
    posted = policy.chargingDate(line);
    if (!posted || !posted->isValid())
      throw std::runtime_error("The posting date of the line cannot be read: " + line.posted.toStdString());
  }
  if (listedLineRevoked(context.connection(), stay, listed)) return notify(policy.alreadyRevoked, ui::Icon::Critical);
  if (own.reversed() || alreadyZero(context, stay, line)) return notify(policy.alreadyZero, ui::Icon::Critical);
  if (const StillCharged charged = stillCharged(own); charged.refused)
    return notify(refusalText(*charged.refused, own, policy), ui::Icon::Critical);
  if (ui::MsgBox::show(revokeQuestion(policy, line), ui::Buttons::YesNo, ui::Icon::Question, QString(), parent,
                       ui::Answer::No) != ui::Answer::Yes)
    return false;
  const std::optional<Signature> signature = ValidationLoop(context, policy.retry(line), parent, 1);
  if (!signature) return false;
  if (!HasUserRight(context, UserRight::RevokeCharges, signature->userId)) return notify(policy.noRight);
  if (policy.packageRightAtSite && packageSite && !HasUserRight(context, UserRight::RevokePackages))
    return notify("Sorry, you are not allowed to revoke packages.");
  std::optional<SupervisorApproval> approval;
  if (context.Hospital.IsAllowSupervisorCodeForCancellationOfCharges) {
    approval = policy.supervisorRetry ? SupervisorValidationLoop(context, *policy.supervisorRetry, parent)
                                      : SupervisorValidationLoop(context, ValidationAction::RevokeCharges, parent);
    if (!approval) return false;
  }
  GetServerDate(context);
  const QDateTime date = posted.value_or(context.ServerDate);
  const ReversalResult result = ReversePostedLine(context, stay, line, date, SignersOf(*signature, approval));
  if (result == ReversalResult::Reversed) return true;
  // Read again: another station may have taken the line back meanwhile.
  return notify(refusalText(result, withOwnStockCard(context.connection(), stay, line), policy), ui::Icon::Critical);
}

}  // namespace charges
