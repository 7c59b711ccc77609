#pragma once
// Taking back one line of a posted-charges list: the gates and dialogs, then
// the reversal in one transaction. Every window that lists posted charges
// revokes through this core; a small policy holds what differs.
#include "ValidationLoop.h"
#include "frmSupervisorAccessCode.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

class QWidget;
struct ChartPatient;
struct StationContext;

namespace ui {
class FlexGrid;
}

namespace charges {

// One line of a posted-charges list as the revoke reads it.
struct PostedLine {
  QString dept;
  QString item;
  QString description;
  QString quantity;
  QString amount;
  QString slip;
  QString location;  // blank: a charged line, not a stock issue
  QString package;
  QString dosage;
  QString posted;  // the line's date and time as listed
  // The line's own key on the bill: which bill ("0" the daily bill, "1" the
  // visits') and its BillID, the list's last two columns; blank where the list
  // gives none.
  QString bill;
  QString billId;

  bool empty() const { return item.trimmed().isEmpty() || slip.trimmed().isEmpty(); }
  bool isInventory() const { return !location.trimmed().isEmpty(); }
  bool isPackage() const { return !package.trimmed().isEmpty(); }
};

// The posted list's last columns, after the hospital's: the line's key.
constexpr int kPostedKeyColumns = 2;

// The list's row; columns past the list's last read as blank.
PostedLine PostedLineAt(const ui::FlexGrid& list, int row);

// The window's own stay: its header boxes, and the type and room value its
// admission number gives (a visit, ending in "B", is "O" and "OPD/ER").
struct RevokeStay {
  QString hospNum;
  QString idNum;
  QString room;
  QString patientType;
  QString roomValue;
};
RevokeStay RevokeStayOf(const QString& hospNum, const QString& idNum, const QString& room);

// What differs between the windows that revoke.
struct RevokePolicy {
  // The post-charges window's gates (closed account, cleared department,
  // package lines) run for this patient; none: no gates.
  const ChartPatient* gatedPatient = nullptr;
  // Right 38 of the logged-in user at the one site that has it.
  bool packageRightAtSite = false;
  QString alreadyZero;
  QString alreadyRevoked;  // the listed line itself was revoked
  std::function<QString(const PostedLine&)> question;
  std::function<ValidationWording(const PostedLine&)> retry;
  QString noRight;
  // The retry question of the supervisor loop; the revoke's own when unset.
  std::optional<ValidationWording> supervisorRetry;
  // The date the charging reversal carries; the server time when unset. A
  // date that cannot be read refuses the line before anything is written.
  std::function<std::optional<QDateTime>(const PostedLine&)> chargingDate;
  // Called once the gates passed, before the database is asked.
  std::function<void()> gatesPassed;
};

// The post-charges window's policy.
RevokePolicy PostChargesRevokePolicy(const ChartPatient& patient);
// The late-charge window's: no gates, its own texts, the line's posting date.
RevokePolicy ReceivableRevokePolicy();

// A revoke's end: reversed, or refused because the line charges nothing any
// more, the listed bill line itself was revoked already, all of it came back on
// credit memos, or part of its item on the slip did (the rest is then returned,
// not revoked).
enum class ReversalResult { Reversed, AlreadyZero, AlreadyRevoked, FullyReturned, PartlyReturned };

// The writes of a revoke, once: locks the line, refuses a listed bill line the
// station revoked already or that is no longer a posted line of the stay (a
// reversal names no line, so the station keeps which line each revoke took
// back), finds its own issue again (its
// location, package and dosage; another line of its item on the slip is never
// taken for it), verifies it again and writes its reversal, all in one
// transaction. A stock line gives back its own quantity and amount, at most what
// is still out of its own issue; a line whose issue was reversed already, or
// whose item on the slip came back in part on a credit memo, not at all. The
// item's lines are locked as a return locks them: the stock card first, then the
// bill. Reads ServerDate.
// Throws after the rollback on any failure.
ReversalResult ReversePostedLine(StationContext& context, const RevokeStay& stay, const PostedLine& line,
                                 const QDateTime& chargingDate, const CancellationSigners& signers);

// The whole revoke of one line with its messages and dialogs. True when the
// line was reversed: the caller reloads its list. Database failures reach the
// caller, with nothing written.
bool RevokePostedLine(StationContext& context, const RevokeStay& stay, const PostedLine& line,
                      const RevokePolicy& policy, QWidget* parent);

}  // namespace charges
