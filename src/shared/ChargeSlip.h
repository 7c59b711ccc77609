#pragma once
// Charge-slip numbers: drawn from the station's one-row counter table in the
// format the system parameters select, skipping numbers billing or the stock
// card already hold. Used by every save that posts under a slip number.
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <vector>

#include "db/Money.h"

struct StationContext;
namespace db {
class Connection;
}

// Which of the number formats a saver knows.
enum class SlipFormats {
  All,             // plain, masked, and the out-/in-patient split
  ChargeSlipOnly,  // plain and masked: the split is not consulted
};

// The counter taken as a number through a numeric picture: "0" a digit that
// shows a leading zero, "#" a digit that shows nothing then, anything else
// copied. The digits beyond the picture's go before it. An empty mask gives
// the bare number.
QString ApplySlipMask(qlonglong counter, const QString& mask);

// The number a counter value gives, and the counter column it comes from.
struct SlipFormat {
  QString column;  // Chargeslip, OChargeSlip or IChargeSlip
  QString prefix;
  QString mask;
  QString suffix;
  QString number(qlonglong counter) const { return prefix + ApplySlipMask(counter, mask) + suffix; }
};
SlipFormat ChargeSlipFormat(StationContext& context, const QString& IDNum, SlipFormats formats);

// One numbered series: a counter column, how a counter value reads as a
// number, and which numbers are already taken. Charge slips, assessment
// numbers and credit memos are each one of these.
struct NumberSeries {
  QString table;   // the one-row counter table
  QString column;  // its counter column
  std::function<QString(qlonglong)> number;
  std::function<bool(const QString&)> isUsed;
  QString name;  // for the messages, e.g. "charge-slip"
};

// Draws the series' next unused number inside the caller's transaction (the
// locked increment, so a rollback gives the number back), skipping blank and
// used numbers. Throws DbError outside a transaction, when the counter table
// has no row, or when no free number turns up within a bounded number of tries.
QString DrawUnusedNumber(db::Connection& connection, const NumberSeries& series);

// The number DrawUnusedNumber would draw now, read from the counter without
// taking a turn to write, so that a window can show the number its save will
// take however long another station's save holds the database. Throws DbError
// as the draw does.
QString PeekUnusedNumber(db::Connection& connection, const NumberSeries& series);

// Draws the next unused number inside the caller's transaction: the locked
// increment of the counter, the used-number check, then the print work table
// (when named) emptied. A rollback of the caller's
// transaction gives the numbers back. Throws DbError when the counter table
// has no row or no free number turns up within a bounded number of tries.
QString DrawChargeSlipNumber(StationContext& context, const QString& IDNum, SlipFormats formats,
                             const QString& printTable);

// The three assessment windows number their saves each their own way.
enum class AssessmentNumbers {
  Cash,      // DR and AssessNum, or the out-/in-patient split
  WalkIn,    // C, Chargeslip, D
  Clinical,  // DR and AssessNum, plain or masked
};
SlipFormat AssessmentNumberFormat(StationContext& context, AssessmentNumbers numbers, const QString& IDNum);

// Draws the next unused assessment number inside the caller's transaction and
// empties the assessment print table; a number on a bill, a stock card or
// earlier assessment lines is skipped. Throws DbError as DrawChargeSlipNumber.
QString DrawAssessmentNumber(StationContext& context, AssessmentNumbers numbers, const QString& IDNum);

// The references a draw from the Chargeslip counter may build for a counter
// value: the plain one, and the masked one when a mask is set.
QStringList ChargeslipReferences(StationContext& context, qlonglong counter);

// Sets the Chargeslip counter to the first value from `from` up whose
// references are all unused, in one transaction, and answers it. Throws
// DbError when the counter table has no row or no free value turns up within
// a bounded number of tries.
qlonglong SetNextChargeSlip(StationContext& context, qlonglong from);

// A slip prints its lines' total, so a save whose amounts add up past what a
// money value holds is refused before it writes (saving), or a line keyed for
// one is: the words naming the slip ("charge slip", "credit memo"), none when
// the total fits.
std::optional<QString> SlipTotalRefusal(const std::vector<db::Money>& amounts, const QString& slipName,
                                        bool saving = true);
