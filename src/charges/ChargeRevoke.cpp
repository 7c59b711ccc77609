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
#include "components/IssuedMedicines.h"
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
  return {
      stay.idNum,  line.slip, departmentOf(line), line.item, Money::leading(line.quantity), Money::leading(line.amount),
      line.package};
}

// The line with the stock-card facts of its own issue: its location, package
// and dosage. Of two lines of one item on a slip, in one department or in two,
// the list may give either the other's; a line with no issue in its own
// department ('CS' central supply, else 'PH') is a charged line.
struct OwnLine {
  PostedLine line;
  bool reversed = false;  // its own issue was reversed already
};
OwnLine withOwnStockCard(db::Connection& connection, const RevokeStay& stay, PostedLine line) {
  const std::optional<StockIssue> issue = OwnStockIssue(connection, slipLineOf(stay, line));
  line.location = issue ? issue->location : QString();
  line.dosage = issue ? issue->dosage : QString();
  if (issue) line.package = issue->package;
  return {line, issue && issue->reversed};
}

const QString kFullyReturned =
    QStringLiteral("Can't cancel this charge. Its whole quantity was already returned on a credit memo.");

// Why a stock line has nothing left to revoke: its returns on credit memos,
// and what an earlier revoke of part of it already reversed.
QString nothingLeftText(db::Connection& connection, const RevokeStay& stay, const PostedLine& line) {
  const db::Recordset card = connection.open(
      "Select Isnull(Sum(Case When Quantity > 0 Then Quantity Else 0 End), 0) As Issued, "
      "Isnull(-Sum(Case When Quantity < 0 Then Quantity Else 0 End), 0) As Reversed "
      "From INVENTORY..tbInvStockcard s Where RefNum = ? and ItemID = ? and IDNum = ? and "
      "Isnull(CreditMemoNum, '') = '' and ? = " +
          StockDepartmentSql(QStringLiteral("s")),
      {line.slip, line.item, stay.idNum, departmentOf(line)});
  const Money revoked = Money::fromVariant(card.field("Reversed").value());
  if (revoked <= Money()) return kFullyReturned;
  // The rest of the issue went back on credit memos, taken back or still waiting at the department.
  const Money returned = Money::fromVariant(card.field("Issued").value()) - revoked;
  return "Can't cancel this charge. Nothing of it is left to revoke: " + revoked.text() + " was already revoked" +
         (returned > Money() ? " and " + returned.text() + " was returned on a credit memo." : QStringLiteral("."));
}

// What a revoke of a stock line gives back: its own quantity and amount, no more
// than its department still has issued of the item on the slip (returns count
// there, and are not a line's own); taking all that is left, it takes all that
// is still charged, so nothing stays charged with nothing issued.
struct StillCharged {
  Money quantity;
  Money amount;
  bool hasReturns = false;
  bool returned() const { return hasReturns && quantity <= Money(); }
};
StillCharged stillCharged(db::Connection& connection, const RevokeStay& stay, const PostedLine& line) {
  const StillCharged listed{Money::leading(line.quantity), Money::leading(line.amount)};
  if (!line.isInventory() || listed.quantity <= Money()) return listed;
  StillCharged left;
  for (const components::IssuedLine& issue :
       components::StillIssued(connection, stay.idNum, departmentOf(line) != kSupplies, line.item, line.slip)) {
    left.quantity += issue.issued;
    left.amount += issue.charged;
  }
  if (listed.quantity < left.quantity) return {listed.quantity, std::min(listed.amount, left.amount)};
  left.hasReturns = left.quantity != listed.quantity || left.amount != listed.amount;
  return left;
}

// Holds the line's bill rows to the end of the transaction: a second revoke of
// the same line waits, then finds it reversed.
void lockLine(db::Connection& connection, const RevokeStay& stay, const PostedLine& line) {
  const QString bill = stay.patientType == "O" ? "BILLING..tbBillOPDailyOut" : "BILLING..tbBillDailyBill";
  connection.open(
      "Select BillID From " + bill + " With (UpdLock, HoldLock) Where IDNum = ? and RefNum = ? and ItemID = ?",
      {stay.idNum, line.slip, line.item});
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
  lockLine(connection, stay, listed);
  const OwnLine own = withOwnStockCard(connection, stay, listed);
  const PostedLine& line = own.line;
  if (own.reversed || alreadyZero(context, stay, line)) return ReversalResult::AlreadyZero;
  // A partly returned line gives back only what is still charged.
  const StillCharged charged = stillCharged(connection, stay, line);
  if (charged.returned()) return ReversalResult::FullyReturned;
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
  transaction.commit();
  return ReversalResult::Reversed;
}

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
  if (own.reversed || alreadyZero(context, stay, line)) return notify(policy.alreadyZero, ui::Icon::Critical);
  if (stillCharged(context.connection(), stay, line).returned())
    return notify(nothingLeftText(context.connection(), stay, line), ui::Icon::Critical);
  if (ui::MsgBox::show(policy.question(line), ui::Buttons::YesNo, ui::Icon::Question, QString(), parent,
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
  switch (ReversePostedLine(context, stay, line, date, SignersOf(*signature, approval))) {
    case ReversalResult::AlreadyZero: return notify(policy.alreadyZero, ui::Icon::Critical);
    case ReversalResult::FullyReturned:
      return notify(nothingLeftText(context.connection(), stay, line), ui::Icon::Critical);
    case ReversalResult::Reversed: break;
  }
  return true;
}

}  // namespace charges
