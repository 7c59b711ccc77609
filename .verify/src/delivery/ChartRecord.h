#pragma once
// The stored operation chart: the 47 values of its save, the read-back of a new
// chart's number, the one-column updates, the read of a stored chart and the codes
// the chart keeps for its category and counts.
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <array>
#include <optional>

#include "db/Connection.h"
#include "db/Recordset.h"

namespace chart {

// The values of the save, numbered as the save procedure takes them.
enum Value {
  HospNum = 1,
  IDNum,
  SavedAt,
  UserID,
  Surgeon,
  FirstAssistant,
  SecondAssistant,
  ScrubNurse1,
  ScrubNurse2,
  CirculatingNurse1,
  CirculatingNurse2,
  Anesthesiologist,
  AnesthesiaType,
  OperationDate,
  CuttingTime,
  ClosingTime,
  ProcedureID,
  Category,
  SpongeCount,
  PreOperativeDiagnosis,
  PostOperativeDiagnosis,
  PreOperativeCondition,
  PostOperativeCondition,
  Medicines,
  Drains,
  PathologicalFindings,
  OperationTechniques,
  PatientType,
  StationCode,
  RefNum,
  OperatingNum,
  TimeOpened,
  AnesthesiaTime,
  AROD,
  Remarks,
  PhicCode,
  PatientIn,
  PatientOut,
  ORRoom,
  OperativeFindings,
  FirstAssistingAnesthesiologist,
  SecondAssistingAnesthesiologist,
  Nurse,
  OtherCirculatingNurses,
  OtherScrubNurses,
  RVSPoints,
  OtherSurgeons,
  PostedItem  // the posted item the chart was opened from
};
constexpr int kValueCount = 48;

// The column under which the stored chart reads each value back; empty where the
// load does not read it.
extern const std::array<const char*, kValueCount> kValueColumns;

// The save's values. Dates and times are date-times: a date at midnight, a time of
// day on 1900-01-01; texts go as they stand except the narratives and remarks, whose
// apostrophes become backquotes when they are set.
class SaveValues {
 public:
  SaveValues();
  void set(Value number, const QVariant& value);
  const QVariant& at(Value number) const { return values_[number - 1]; }
  db::Params params() const;

 private:
  std::array<QVariant, kValueCount> values_;
};

// The columns written one by one after the save; no other column is ever named.
enum class Column { ProphyLaxis, OperationDateEnd, SpecificDesc, Instrument, Sutures, AnesthesiaEndTime };

QString Backquoted(const QString& text);
// "1" Medium, "2" Minor, "3" Major, "4" Open Heart; "" for any other text or code.
QString CategoryCode(const QString& text);
QString CategoryText(const QString& code);
// A date as stored (midnight) and a time of day as stored (on 1900-01-01).
QDateTime StoredDate(const QDate& date);
QDateTime StoredTime(const QTime& time);

// Runs the save: a new chart when the operating number is 0, else that chart of the
// stay. Throws when the chart is gone, belongs to another stay, or, for a new one,
// when the posted operation has a chart already; nothing is written then.
void SaveDRChart(db::Connection& connection, const SaveValues& values);
// The chart of a posted operation, found by its stay, charge slip and posted item
// whatever procedure it records as performed; "0" when it has none.
QString PostedLineChart(db::Connection& connection, const QString& idNum, const QString& refNum,
                        const QString& postedItem);
// Writes one column of the stay's chart, inside the caller's save.
void UpdateChartColumn(db::Connection& connection, const QString& recordNum, const QString& idNum, Column column,
                       const QVariant& value);
// Removes the chart of that number.
void DeleteDRChart(db::Connection& connection, const QString& recordNum);

// The operation's times as its pickers hold them.
struct OperationTimes {
  QDate operationDate;
  QDate dateOut;
  QTime timeIn, anesthesia, cutting, closing, timeOut;
};
// The refusal of the first time out of order, compared to the minute; none when
// they pass. When the patient leaves on a later day than the operation date, one
// of time in, anesthesia, cutting and closing may be earlier in the day than the
// one before: the operation passed midnight there, and it and the later ones are
// on the day out.
std::optional<QString> TimesRefusal(const OperationTimes& times);

// The stored chart of the stay and number with its team's names; no row for "0".
db::Recordset LoadDRChart(db::Connection& connection, const QString& hospNum, const QString& idNum,
                          const QString& recordNum);

}  // namespace chart
