#pragma once
// Returning issued medicines and supplies: the lines of one credit memo, its
// number, and the post that writes them in one transaction.
#include "ChargeSlip.h"
#include "Signatures.h"
#include "SlipLines.h"
#include "db/Money.h"

#include <QString>
#include <optional>
#include <stdexcept>
#include <vector>

struct StationContext;
struct UserSession;
namespace db {
class Connection;
}

namespace returns {

// What the window's caller chose: medicines from the pharmacy or supplies from
// central supply.
struct ReturnMode {
  bool supplies = false;

  QString word() const { return supplies ? QStringLiteral("Supplies") : QStringLiteral("Medicines"); }
  QString department() const { return supplies ? QStringLiteral("21") : QStringLiteral("20"); }
  // The department its issues bill under, by their locations' kind.
  QString billedDepartment() const { return supplies ? QStringLiteral("CS") : QStringLiteral("PH"); }
  QString revenue() const { return supplies ? QStringLiteral("CC") : QStringLiteral("PC"); }
  QString pickerTitle() const { return "List of Issued " + word(); }
};

// "CM" and the counter in seven digits.
QString CreditMemoNumber(qlonglong counter);
// The credit-memo series: its counter, and a number taken when a stock-card
// line carries it.
NumberSeries CreditMemoSeries(UserSession& session);
// The number the next return will take: the series' next unused number, drawn
// and given back. Throws DbError as the draw does.
QString NextCreditMemo(UserSession& session);

// The unit amount the stay was charged for the item on the slip by the mode's
// department: that of the issue a return takes first; 0 when none is still out.
db::Money ActualAmount(db::Connection& connection, const ReturnMode& mode, const QString& idNum, const QString& slip,
                       const QString& item);

// What a return of that much of the item on the slip takes, issue by issue, the
// latest issue first and each part credited at its own issue's price; none when
// the mode's department has less than that still out.
std::vector<TakenPart> ReturnParts(db::Connection& connection, const ReturnMode& mode, const QString& idNum,
                                   const QString& slip, const QString& item, db::Money returned);
// The credit of the parts: what their issues charged for them.
db::Money CreditOf(const std::vector<TakenPart>& parts);

// One returned line; the post works out its credit.
struct ReturnLine {
  QString slip;
  QString item;
  QString description;
  db::Money issued;  // what the slip still had issued when it was picked
  db::Money returned;
};

// The stay and the signers a post writes under.
struct ReturnStay {
  QString hospNum;
  QString idNum;
  QString room;
  QString doctor;
  QString patientType;  // "I" or "O"
};
struct ReturnSigners {
  Signature signature;
  std::optional<SupervisorApproval> approval;
  // What the memo records as its remarks: "Allowed" when a supervisor
  // approved, else the reason the user gave.
  QString remarks() const;
  // Who the slip names as encoder.
  QString encoderName() const;
};

// A line the post refuses before it writes anything; the text is the nurse's message.
class ReturnRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A line returning more than its slip still has issued; nothing was written.
class ReturnExceedsIssue : public ReturnRefused {
 public:
  ReturnExceedsIssue() : ReturnRefused("Quantity returned is greater than quantity issued.") {}
};

// Writes the lines as one credit memo inside the caller's transaction and
// answers its number: the number drawn past those already used, the memo's
// print lines, and per line, once it is checked against what its slip still
// has issued (the lines before it in this memo and the returns still waiting
// at the department counted) and credited by the issues it takes back
// (ReturnParts), the stock card (a line per part at its issue's location, each
// with its line on the stay's bill), the log book, the line to
// the department, the billing note and the memo's print lines (a line per part,
// naming the location its units go back to); then the memo's remarks. With direct
// returns off only the lines to the department are written. A quantity its
// columns cannot keep (past the cent, or too large) refuses the post before the
// number is drawn. Reads ServerDate. Throws on any failure; the caller rolls back.
QString PostReturnLines(StationContext& context, const ReturnMode& mode, const ReturnStay& stay,
                        const std::vector<ReturnLine>& lines, const ReturnSigners& signers);

// Who the first line of a memo names: the user who issued its item and the
// one who posted the return.
struct CreditMemoPeople {
  QString dispenser;
  QString encoder;
};
// The memo's print lines for the user, rebuilt from its lines on the stock
// card: each item found in the department, described by name and
// description and the location it went back to, its quantity and amount as
// positive figures. None when the
// memo has no line: nothing was erased.
std::optional<CreditMemoPeople> RebuildCreditMemoPrint(StationContext& context, const ReturnMode& mode,
                                                       const QString& userId, const QString& idNum,
                                                       const QString& creditMemo);

// The remarks a memo's billing note carries; "" when it has none.
QString CreditMemoRemarks(db::Connection& connection, const QString& creditMemo);

// The totals of a posted-items list: every amount by its kind.
struct PostedTotals {
  db::Money posted;
  db::Money returned;
  db::Money adjusted;
  db::Money total() const { return posted - adjusted - returned; }
};
// Adds one listed line: "ISSUED" in any case is posted, "ADJUSTED" adjusted,
// any other kind returned; the amount is read without its thousands commas by
// its leading number.
void AddPostedLine(PostedTotals& totals, const QString& kind, const QString& amount);

}  // namespace returns
