/*
 * Turns counter values into charge-slip and assessment numbers and finds the next one not yet
 * used. A format function first picks the counter column and the number's parts from the station's
 * parameters; drawFormatted wraps them with a "used" test into a NumberSeries, and
 * firstUnusedNumber walks the counter until a number passes. Drawing needs an open transaction of
 * the caller's, peeking only reads, and SetNextChargeSlip runs a transaction of its own to move
 * the counter past used numbers.
 */
#include "ChargeSlip.h"

#include "RateLookups.h"
#include "StationContext.h"
#include "SystemParameters.h"
#include "db/Connection.h"
#include "db/DbError.h"

namespace {

// Used numbers are rare; this many in a row means the counter needs setting.
constexpr int kMaxTries = 1000;

}  // namespace

// Fills a picture in which 0 and # are digit positions and other characters are copied. An
// unfilled 0 prints a zero and an unfilled # prints nothing: 42 under "00-00" gives "00-42", and
// 42 under "###" gives "42". The sign is set aside and put in front at the end.
QString ApplySlipMask(qlonglong counter, const QString& mask) {
  const QString digits = QString::number(counter < 0 ? -counter : counter);
  if (mask.isEmpty()) return QString::number(counter);
  int positions = 0;
  for (QChar c : mask)
    if (c == u'0' || c == u'#') ++positions;
  // Digits right-aligned under the picture's positions.
  QString out;
  // Negative while the picture has more positions than digits: 42 under "0000" starts at -2, so
  // two zeros come before the 4. When positive, the surplus digits go in front uncut: 12345 under
  // "000" starts at 2 and still gives "12345".
  int next = digits.size() - positions;  // index in digits of the first position
  if (next > 0) out += digits.left(next);
  for (QChar c : mask) {
    if (c != u'0' && c != u'#') {
      out += c;
      continue;
    }
    if (next >= 0)
      out += digits.at(next);
    else if (c == u'0')
      out += u'0';
    ++next;
  }
  return counter < 0 ? "-" + out : out;
}

// Without a mask the plain series applies and the split is not considered. With the split on,
// stays ending in B and all others count in separate columns, but only for callers that ask for
// SlipFormats::All.
SlipFormat ChargeSlipFormat(StationContext& context, const QString& IDNum, SlipFormats formats) {
  const QString mask = context.Parameters.NewCSlipFormat();
  if (mask.isEmpty()) return {"Chargeslip", "C", QString(), "D"};
  if (formats == SlipFormats::All && context.Parameters.FifteenCSlipFormat()) {
    const QString split = context.Parameters.BirCSlipFormat();
    if (IDNum.trimmed().endsWith(u'B')) return {"OChargeSlip", "DR1", split, QString()};
    return {"IChargeSlip", "DR2", split, QString()};
  }
  return {"Chargeslip", "C", mask, "D"};
}

namespace {

// The first blank-free, unused number of the series from the counter values
// `nextCounter` gives, one after another.
QString firstUnusedNumber(const NumberSeries& series, const std::function<qlonglong()>& nextCounter) {
  for (int tries = 0; tries < kMaxTries; ++tries) {
    const QString number = series.number(nextCounter());
    // A blank number costs a try as a used one does, so the loop ends even when the format yields
    // nothing but blanks.
    if (number.trimmed().isEmpty() || series.isUsed(number)) continue;
    return number;
  }
  throw db::DbError("No unused " + series.name + " number was found after " + QString::number(kMaxTries) +
                    " tries. Please set the next " + series.name + " number.");
}

}  // namespace

QString DrawUnusedNumber(db::Connection& connection, const NumberSeries& series) {
  if (!connection.inTransaction())
    throw db::DbError("A " + series.name + " number is drawn inside the save's transaction.");
  // Every try draws from the counter again, so used numbers are passed over for good once the
  // caller commits.
  return firstUnusedNumber(series, [&] { return connection.drawCounter(series.table, series.column); });
}

QString PeekUnusedNumber(db::Connection& connection, const NumberSeries& series) {
  // Read, not drawn: a window that only shows the number never waits for a turn to write.
  const db::Recordset counter =
      connection.open("Select Isnull(" + series.column + ", 0) As Counter From " + series.table);
  if (counter.eof()) throw db::DbError("The counter table " + series.table + " has no row.");
  qlonglong next = counter.field("Counter").value().toLongLong();
  // Starts at the stored value and counts up in memory only. The number shown is not reserved;
  // another station may draw it first.
  return firstUnusedNumber(series, [&next] { return next++; });
}

namespace {

// One draw from the station's counter row in the given format, then the print
// work table (when named) emptied.
QString drawFormatted(StationContext& context, const SlipFormat& format,
                      const std::function<bool(const QString&)>& isUsed, const QString& name,
                      const QString& printTable) {
  // The series refers to the caller's format, so it must not outlive this call.
  const NumberSeries series{"STATION..tbDRChargeSlip", format.column,
                            [&format](qlonglong counter) { return format.number(counter); }, isUsed, name};
  const QString number = DrawUnusedNumber(context.connection(), series);
  // Runs after the draw and in the same transaction, so a failed draw leaves the print table as it
  // was.
  if (!printTable.isEmpty()) context.connection().execute("Delete " + printTable);
  return number;
}

}  // namespace

QString DrawChargeSlipNumber(StationContext& context, const QString& IDNum, SlipFormats formats,
                             const QString& printTable) {
  return drawFormatted(
      context, ChargeSlipFormat(context, IDNum, formats),
      [&context](const QString& number) { return IsRefNumUsed(context, number); }, "charge-slip", printTable);
}

SlipFormat AssessmentNumberFormat(StationContext& context, AssessmentNumbers numbers, const QString& IDNum) {
  // Walk-ins count in the charge-slip column, without the mask even when one is set.
  if (numbers == AssessmentNumbers::WalkIn) return {"Chargeslip", "C", QString(), "D"};
  const QString mask = context.Parameters.NewCSlipFormat();
  if (numbers == AssessmentNumbers::Cash && !mask.isEmpty() && context.Parameters.FifteenCSlipFormat()) {
    const QString split = context.Parameters.BirCSlipFormat();
    if (IDNum.trimmed().endsWith(u'B')) return {"OChargeSlip", "DR1", split, QString()};
    return {"IChargeSlip", "DR2", split, QString()};
  }
  return {"AssessNum", "DR", mask, QString()};
}

QString DrawAssessmentNumber(StationContext& context, AssessmentNumbers numbers, const QString& IDNum) {
  // An assessment number must be free both as a reference number and in the assessment table; the
  // second query runs only when the first test finds nothing.
  const auto isUsed = [&context](const QString& number) {
    return IsRefNumUsed(context, number) ||
           !context.connection()
                .open("Select LineID From STATION..tbNurseClinicalAssessment Where AssessNum = ?", {number})
                .eof();
  };
  return drawFormatted(context, AssessmentNumberFormat(context, numbers, IDNum), isUsed, "assessment",
                       "STATION..tbDRAssessPrint");
}

// The forms one counter value can take: 42 under "0000" gives "C42D" and "C0042D". Under "00" both
// are "C42D", and the duplicate is dropped.
QStringList ChargeslipReferences(StationContext& context, qlonglong counter) {
  QStringList references{"C" + QString::number(counter) + "D"};
  const QString mask = context.Parameters.NewCSlipFormat();
  if (!mask.isEmpty()) references << "C" + ApplySlipMask(counter, mask) + "D";
  references.removeDuplicates();
  return references;
}

qlonglong SetNextChargeSlip(StationContext& context, qlonglong from) {
  db::Connection& connection = context.connection();
  db::Transaction transaction(connection);
  // An Update on an empty table changes nothing and reports no failure, so the row is checked for
  // first.
  if (connection.open("Select Chargeslip From STATION..tbDRChargeSlip").eof())
    throw db::DbError("The charge-slip counter table STATION..tbDRChargeSlip has no row.");
  for (qlonglong number = from; number < from + kMaxTries; ++number) {
    bool used = false;
    // A value counts as used when either its plain or its masked form is taken.
    for (const QString& reference : ChargeslipReferences(context, number))
      used = used || IsRefNumUsed(context, reference);
    if (used) continue;
    connection.execute("Update STATION..tbDRChargeSlip Set ChargeSlip = ?", {number});
    transaction.commit();
    return number;
  }
  throw db::DbError("No unused charge-slip number was found after " + QString::number(kMaxTries) + " tries.");
}
