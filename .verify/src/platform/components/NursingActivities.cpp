/*
 * Answers the nursing lists of a stay or a patient from the station, radiology, laboratory,
 * stock-card and patient tables. A public method picks its query by the kind it is given, or by a
 * date for the list of stays, runs it on the connection handed in and reshapes the rows into a
 * Recordset with display headings and dates as list text. The radiology lists of NurseResults and
 * NurseConfinementResults share one table of names and one query. Fields are read by place, so the
 * enums, the SELECT lists and the headings have to change together. Nothing is kept between calls
 * but constant texts and tables.
 */
#include "NursingActivities.h"

#include "db/Connection.h"
#include "db/DateText.h"
#include "db/DbError.h"
#include "ui/RichText.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <optional>

namespace components {

namespace {

// Null gives an empty text, 2.0 gives "2" and 2.5 gives "2.5". The integer path stops below 1e15,
// where the general conversion with its 15 digits would turn to exponent form, and it leaves out
// negative zero, as an integer would lose the sign.
QString quantityText(const db::Field& field) {
  if (field.isNull()) return QString();
  const double quantity = field.toDouble();
  // A whole quantity reads the same as its integer, without the general conversion.
  if (quantity == std::trunc(quantity) && std::abs(quantity) < 1e15 && !(quantity == 0 && std::signbit(quantity)))
    return QString::number(static_cast<qlonglong>(quantity));
  return QString::number(quantity, 'g', 15);
}

// The minutes after a reading that its monitoring profile asks for the next one;
// none without a profile.
std::optional<int> minutesToNextReading(const QVariant& profile) {
  // The profile number is the index: 1 gives 480 minutes, 2 gives 60 and 5 gives 15. Place 0 only
  // fills the gap, as numbers below 1 leave before the lookup; a Null or unreadable profile counts
  // as 0 and so gives none.
  static const int kMinutes[] = {0, 8 * 60, 60, 2 * 60, 4 * 60, 15, 30};
  const qlonglong number = profile.isNull() ? 0 : profile.toLongLong();
  if (number < 1 || number > 6) return std::nullopt;
  return kMinutes[number];
}

// Kind "4": the stay's vital-signs readings in the order they were taken.
db::Recordset vitalSigns(db::Connection& connection, const QString& IDNum) {
  const db::Recordset found = connection.open(
      "SELECT TransDate, BloodPressure, Temperature, RespiratoryRate, PulseRate, OxygenSaturation, UserID, "
      "ReadingID, MonitoringProfile, Status, ProfileID FROM STATION..tbNurseVitalSigns WHERE IDNum = ? "
      "ORDER BY TransDate, ReadingID",
      {IDNum.trimmed()});
  // These follow the order of the SELECT list above, since the values are fetched by place.
  enum {
    TransDate,
    BloodPressure,
    Temperature,
    RespiratoryRate,
    PulseRate,
    Oxygen,
    UserID,
    ReadingID,
    Profile,
    Status,
    ProfileID
  };
  // Only the fields the list shows otherwise than read are built: a long stay
  // makes no row of values, and the rest are shown as read.
  db::Recordset::Builder made({"ItemID", "Remarks2", "ScheduleTime"});
  // Each reading must add exactly three values in the order of the builder's fields, one row for
  // each row found, or the columns would not line up when they are put back beside the others.
  made.reserve(std::size_t(found.recordCount()));
  for (int at = 0; at < found.recordCount(); ++at) {
    made.addTextOf(found, at, ReadingID);
    const QVariant profile = found.valueAt(at, ProfileID);
    // The profile's number is listed only when the reading has a monitoring profile; without one
    // it becomes Null, even if ProfileID holds a value.
    if (profile.isNull())
      made.addNull();
    else
      made.addTextOf(found, at, ProfileID);
    // A reading taken at 08:00 under profile 2 lists 09:00; a profile outside 1 to 6 lists an
    // empty text.
    if (const std::optional<int> minutes = minutesToNextReading(profile))
      made.addListTextLaterOf(found, at, TransDate, *minutes);
    else
      made.addString(QString());
  }
  // The first two built columns take the places of ReadingID and ProfileID. The third goes to
  // ProfileID + 1, which is 11, one past the last of the eleven fields read (0 to 10), so it
  // becomes the twelfth field and the twelve headings below fit.
  const db::Recordset built = made.finish();
  db::Recordset rows = db::withListDates(found);
  rows = db::withField(rows, ReadingID, built, 0);
  rows = db::withField(rows, ProfileID, built, 1);
  rows = db::withField(rows, ProfileID + 1, built, 2);
  return db::renamed(
      rows, {"DATE / TIME", "BLOOD PRESSURE", "Temperature", "RESPIRATORY RATE", "PULSE RATE", "Oxygen Saturation",
             "Encoder", "ItemID", "Protocol", "Remarks", "Remarks2", "ScheduleTime"});
}

}  // namespace

// Kind "4" has a query and fields of its own. The other kinds share one SELECT and differ only in
// the status condition, so a request can be in two lists: one with an empty status and a result
// date is both pending and resulted.
db::Recordset NurseRequest::GetRequests(db::Connection& connection, const QString& IDNum, const QString& Kind) {
  if (Kind == "4") return vitalSigns(connection, IDNum);
  // Each kind's statement and headings are made once: every chart load reads the lists.
  const auto statement = [](const char* which) {
    // The condition is joined in as text and comes only from the three literals below; the stay
    // number travels as a parameter.
    return "SELECT RequestNum, Description, ItemID, Quantity, RevenueID, RequestDate, RequestBy, ProcessDate, "
           "ProcessBy, ResultDate, ResultBy, Remarks FROM STATION..tbNurseCommunicationFile WHERE IDNum = ? AND " +
           QString::fromLatin1(which) + " ORDER BY RequestDate DESC, RequestNum DESC";
  };
  static const QString processedRequests = statement("RecordStatus = 'X'");
  static const QString pendingRequests = statement("ISNULL(RecordStatus, '') = ''");
  // ISNULL keeps requests whose status is Null: in SQL a comparison of Null with 'R' is not true,
  // and they would drop out of the list.
  static const QString resultedRequests = statement("ResultDate IS NOT NULL AND ISNULL(RecordStatus, '') <> 'R'");
  static const QStringList listedColumns{"ITEM DESCRIPTION",  "QTY",          "DEPT",
                                         "Request Date/Time", "Code",         "REQUESTED BY",
                                         "PROCESS DATE/TIME", "PROCESSED BY", "RESULT DATE/TIME",
                                         "RESULT BY",         "Remarks"};
  static const QStringList pendingColumns = listedColumns + QStringList{"REQUEST NO."};
  const bool pending = Kind == "2";
  const QString* which = Kind == "1"   ? &processedRequests
                         : pending     ? &pendingRequests
                         : Kind == "3" ? &resultedRequests
                                       : nullptr;
  // An unknown kind stops here, before the query pointer is used.
  if (!which) throw db::DbError("Unknown request kind '" + Kind + "'.");
  const db::Recordset found = connection.open(*which, {IDNum.trimmed()});
  const QStringList& columns = pending ? pendingColumns : listedColumns;
  // The order of the SELECT list, which differs from the order of the headings; the loop below
  // translates one into the other.
  enum {
    RequestNum,
    Description,
    ItemID,
    Quantity,
    RevenueID,
    RequestDate,
    RequestBy,
    ProcessDate,
    ProcessBy,
    ResultDate,
    ResultBy,
    Remarks
  };
  // Built a field at a time: a long stay's list makes no row of values first.
  db::Recordset::Builder rows(columns);
  rows.reserve(std::size_t(found.recordCount()));
  for (int at = 0; at < found.recordCount(); ++at) {
    const auto text = [&found, &rows, at](int field) { rows.addTextOf(found, at, field); };
    const auto listDate = [&found, &rows, at](int field) { rows.addString(found.listTextAt(at, field)); };
    // A description of blanks counts as none, so the item code stands in for it.
    QString description = found.textAt(at, Description).trimmed();
    rows.addString(description.isEmpty() ? found.textAt(at, ItemID).trimmed() : std::move(description));
    // quantityText takes a Field, so the bare value is wrapped in one without a name.
    rows.addString(quantityText(db::Field(QString(), found.valueAt(at, Quantity))));
    text(RevenueID);
    listDate(RequestDate);
    text(ItemID);
    text(RequestBy);
    listDate(ProcessDate);
    text(ProcessBy);
    listDate(ResultDate);
    text(ResultBy);
    text(Remarks);
    // Goes last and under the same condition that chose pendingColumns: the pending list has
    // twelve headings and the others eleven, and each row must fill them exactly.
    if (pending) text(RequestNum);
  }
  return rows.finish();
}

namespace {

// The result table of each radiology kind, with its exam catalogue; the
// confinement results number the same tables one higher.
struct RadiologyTable {
  const char* kind;
  const char* confinementKind;
  const char* results;
  const char* exams;
  const char* examId;
  const char* examName;
};

// One number means different tables to the two callers: "2" is ultrasound in GetResults but X-ray
// in GetConfinementResults, so each compares its own kind column.
const RadiologyTable kRadiologyTables[] = {
    {"1", "2", "RADIOLOGY..tbXRResult", "BUILD_FILE..tbCoXrayExam", "XrayExamID", "XrayExam"},
    {"2", "3", "RADIOLOGY..tbUlResult", "BUILD_FILE..tbCoUltraExam", "UltraExamID", "UltraExam"},
    {"3", "4", "RADIOLOGY..tbCTResult", "BUILD_FILE..tbCoCTExam", "CTExamID", "CTExam"},
};

// Places in the SELECT list of verifiedRadiology, which both radiology lists read by.
enum RadiologyField { RequestNum, ExamName, TransDate, ResultDate, LastName, FirstName, MiddleName, Interpretation };

// The stay's verified results of one table, in the order they were released.
db::Recordset verifiedRadiology(db::Connection& connection, const RadiologyTable& table, const QString& IDNum) {
  // The four names filled in come from the constant table, while the stay number is a parameter.
  // The left joins keep a verified result whose exam or reader is not on file, with Null for the
  // names. The stay number is not trimmed here: confinementRadiology trims it first, and
  // radiologyResults passes it as given.
  return connection.open(
      QStringLiteral("SELECT r.RequestNum, e.%1, r.TransDate, r.ResultDate, d.LastName, d.FirstName, d.MiddleName, "
                     "r.Interpretation FROM %2 AS r LEFT JOIN %3 AS e ON e.%4 = r.ExamID "
                     "LEFT JOIN RADIOLOGY..tbRadiologist AS d ON d.ReaderID = r.ReaderID "
                     "WHERE r.IDNum = ? AND r.Verified = 1 ORDER BY r.ResultDate, r.RequestNum")
          .arg(table.examName, table.results, table.exams, table.examId),
      {IDNum});
}

// A reading as lists show it: rich text made plain, any other copied as stored.
void addPlainInterpretation(db::Recordset::Builder& rows, const db::Recordset& found, int at) {
  // The stored value is copied straight only when it does not look like rich text and textViewAt
  // left this buffer empty. Otherwise the value is fetched and converted, with Null kept as Null
  // and not turned into an empty text.
  QString made;
  if (!ui::mayBeRichText(found.textViewAt(at, Interpretation, made)) && made.isEmpty())
    return rows.addCopyOf(found, at, Interpretation);
  const QVariant stored = found.valueAt(at, Interpretation);
  rows.add(stored.isNull() ? stored : QVariant(ui::plainText(stored.toString())));
}

db::Recordset radiologyResults(db::Connection& connection, const RadiologyTable& table, const QString& IDNum) {
  const db::Recordset found = verifiedRadiology(connection, table, IDNum);
  // Holds the converted readings as a single column, a row for each result found, so that it can
  // replace the stored Interpretation field by field.
  db::Recordset::Builder plain({"Interpretation"});
  plain.reserve(std::size_t(found.recordCount()));
  for (int at = 0; at < found.recordCount(); ++at) addPlainInterpretation(plain, found, at);
  // The other fields are shown as read, the dates as lists show them: none is copied.
  return db::renamed(db::withField(db::withListDates(found), Interpretation, plain.finish()),
                     {"TRANS. NO", "EXAM. NAME", "TRANS. DATE", "RESULT DATE", "DR. LASTNAME", "DR. FIRSTNAME",
                      "Dr. MiddleName", "Interpretation"});
}

// The headings are the column names and aliases of the SELECT itself, so renaming one here changes
// what readers of the list must ask for. A result without a matching exam or section is still
// listed.
db::Recordset laboratoryResults(db::Connection& connection, const QString& IDNum) {
  return db::withListDates(connection.open(
      "SELECT r.RequestNum, r.ResultDate AS Resultdate, r.LabExamID, e.LabExam, s.SectionName, "
      "r.ChargeSlip AS Reference "
      "FROM LABORATORY..tbLabResult AS r LEFT JOIN BUILD_FILE..tbCoLabExam AS e ON e.LabExamID = r.LabExamID "
      "LEFT JOIN LABORATORY..tbLabSection AS s ON s.SectionID = r.SectionID "
      "WHERE r.IDNum = ? ORDER BY r.ResultDate, r.RequestNum",
      {IDNum}));
}

}  // namespace

db::Recordset NurseResults::GetResults(db::Connection& connection, const QString& IDNum, const QString& Kind) {
  if (Kind == "4") return laboratoryResults(connection, IDNum);
  // Kinds "1" to "3" are matched against the first column of the table; running through it without
  // a match is the error below.
  for (const RadiologyTable& table : kRadiologyTables)
    if (Kind == table.kind) return radiologyResults(connection, table, IDNum);
  throw db::DbError("Unknown result kind '" + Kind + "'.");
}

namespace {

// Kind "1": the pharmacy's stock-card lines of the stay.
db::Recordset confinementMedicines(db::Connection& connection, const QString& IDNum) {
  // The inner join on the location limits the list to type 'P', while the left joins keep lines
  // without a master item or a dosage. The item master's description goes before the line's own.
  // Remarks is matched as a dosage code, so a remark that is no such code gives a Null dosage.
  const db::Recordset found = connection.open(
      "SELECT s.TransDate, ISNULL(m.Description, s.Description), d.Dosage, s.Quantity "
      "FROM INVENTORY..tbInvStockcard AS s JOIN INVENTORY..tbInvLocation AS l ON l.LocationID = s.LocationID "
      "LEFT JOIN INVENTORY..tbInvMaster AS m ON m.ItemID = s.ItemID "
      "LEFT JOIN BUILD_FILE..tbCoDosage AS d ON d.DosageID = s.Remarks "
      "WHERE s.IDNum = ? AND l.InventoryType = 'P' ORDER BY s.TransDate, s.SequenceNumber",
      {IDNum.trimmed()});
  db::Recordset::Builder rows({"transdate", "Drug Name", "Dosage", "Quantity"});
  for (int at = 0; at < found.recordCount(); ++at) {
    rows.add(found.listTextAt(at, 0));
    rows.addCopyOf(found, at, 1);
    rows.addCopyOf(found, at, 2);
    // The sign is kept, so a line of -2 is listed as "-2" beside the issue and not netted against
    // it.
    rows.add(quantityText(db::Field(QString(), found.valueAt(at, 3))));
  }
  return rows.finish();
}

// Takes three of the eight fields of the shared query, so examination and date here agree with
// those GetResults lists for the same result.
db::Recordset confinementRadiology(db::Connection& connection, const RadiologyTable& table, const QString& IDNum) {
  const db::Recordset found = verifiedRadiology(connection, table, IDNum.trimmed());
  db::Recordset::Builder rows({"Examination", "Exam. Date", "Interpretation"});
  for (int at = 0; at < found.recordCount(); ++at) {
    rows.addCopyOf(found, at, ExamName);
    rows.add(found.listTextAt(at, TransDate));
    addPlainInterpretation(rows, found, at);
  }
  return rows.finish();
}

}  // namespace

db::Recordset NurseConfinementResults::GetConfinementResults(db::Connection& connection, const QString& IDNum,
                                                             const QString& Kind) {
  if (Kind == "1") return confinementMedicines(connection, IDNum);
  for (const RadiologyTable& table : kRadiologyTables)
    if (Kind == table.confinementKind) return confinementRadiology(connection, table, IDNum);
  throw db::DbError("Unknown confinement result kind '" + Kind + "'.");
}

db::Recordset NurseConfinement::GetConfinementPeriod(db::Connection& connection, const QString& HospNum,
                                                     const QString& AdmissionDate) {
  // Read before any query runs, so a bad date fails at once. "03/05/2024" becomes 03/05/2024
  // 23:59:59 below, while "03/05/2024 10:00" stays and leaves out a stay begun at 10:01. A time
  // typed as midnight cannot be told from no time and takes in the whole day too.
  const std::optional<QDateTime> until = db::parseDateText(AdmissionDate.trimmed());
  if (!until) throw db::DbError("The admission date '" + AdmissionDate + "' cannot be read as a date.");
  // A date without its time takes in the whole day.
  const QDateTime last = until->time() == QTime(0, 0) ? until->addDays(1).addSecs(-1) : *until;
  // The admission is kept as a date for sorting, because the row holds only its text: as text,
  // 12/01/2023 would sort after 01/05/2024.
  struct Stay {
    QDateTime admitted;
    std::vector<QVariant> row;
  };
  std::vector<Stay> stays;
  // Read by place, the dates listed from their stored text.
  const auto read = [&](const QString& sql) {
    const db::Recordset r = connection.open(sql, {HospNum.trimmed(), last});
    const auto text = [&r](int at, int col) {
      const QVariant value = r.valueAt(at, col);
      return value.isNull() ? QString() : value.toString();
    };
    for (int at = 0; at < r.recordCount(); ++at)
      stays.push_back({db::Field(QString(), r.valueAt(at, 1)).toDateTime(),
                       {text(at, 0), r.listTextAt(at, 1), r.listTextAt(at, 2), text(at, 3)}});
  };
  // Both statements return four columns in the same order, as the reader above takes them by
  // place; the constant 'ER/OPD' fills the room's place for visits.
  read("SELECT IDNum, AdmDate, DischargeDate, RoomID FROM PATIENT_DATA..tbPatient WHERE HospNum = ? AND AdmDate <= ?");
  read(
      "SELECT IDNum, AdmDate, DischargeDate, 'ER/OPD' FROM PATIENT_DATA..tbOutPatient WHERE HospNum = ? AND "
      "AdmDate <= ?");
  // Newest first. The sort is stable, so an admission and a visit begun at the same moment stay in
  // the order read, the admission first.
  std::stable_sort(stays.begin(), stays.end(), [](const Stay& a, const Stay& b) { return a.admitted > b.admitted; });
  std::vector<std::vector<QVariant>> rows;
  rows.reserve(stays.size());
  // The rows are moved out, which leaves those in stays empty; only the admission dates could
  // still be read from it.
  for (Stay& stay : stays) rows.push_back(std::move(stay.row));
  return db::Recordset({"Admision No.", "Admision Date/Time", "Discharged Date/Time", "Room"}, std::move(rows));
}

}  // namespace components
