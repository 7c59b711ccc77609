// The embedded procedures compare texts as the server does: any case, trailing
// blanks ignored, also where the text is trimmed, defaulted or bound, and
// where neither side of the compare is a column.
#include "BareDatabase.h"
#include "StockCardValues.h"
#include "TestDatabase.h"
#include "TestRegistry.h"
#include "db/DateText.h"
#include "db/DbError.h"

#include <QTest>

namespace {

// The five placeholders are filled by position from notice(), so the column list here and the
// value order there must change together.
const QString kNotice =
    "INSERT INTO STATION..TBNURSEDISCHARGENOTICE (IDNum, StationID, RecordStatus, Noticedate, Remarks, RevokedBy) "
    "VALUES ('2612001', ?, ?, ?, ?, ?)";

// A notice of admission 2612001: station, status, sent at, remarks.
QStringList notice(const QString& station, const QString& status, const QString& sent, const QString& remarks) {
  // The statement comes first because insert() runs a row's first entry and binds the rest.
  // RevokedBy is filled for every notice, revoked or not; of the expected answers, only the
  // refusal of a second revoke shows it.
  return {kNotice, station, status, sent, remarks, "Dela Cruz"};
}

// Nurse_SendDcrNotice's thirteen values, the operation's procedure as given.
db::Params finalNotice(const QString& procedure) {
  // The values are passed by position, so adding or dropping one shifts those after it. Only the
  // eighth, the procedure, varies between cases.
  return {"2612001",
          "0042",
          "12/12/2026 09:00:00",
          "12/12/2026 08:00:00",
          "12/12/2026 08:00:00",
          "12/11/2026 14:00:00",
          "G.U.P. delivered",
          procedure,
          "",
          "",
          "F",
          "Reyes, Ana",
          "I"};
}

}  // namespace

// Each case starts from a database of its own, stores its rows through insert(), then calls a
// procedure or a translated statement and compares what comes back as text. The _data slots hold
// the cases, and QtTest runs the slot of the same name once for each. Expected values such as a
// request number of 1 count on no earlier case having left rows behind.
class ProcedureTextCompareTest : public QObject {
  Q_OBJECT
  std::unique_ptr<testsupport::TestDatabase> db_;

  // Valid only between init() and cleanup(), as db_ is empty outside a running case.
  db::Connection& connection() { return db_->connection(); }

  // Fixture rows: each entry a statement followed by its values.
  void insert(const QList<QStringList>& rows) {
    // Rows go in as listed, which the answers read back in NoticeID or TransNum order count on.
    for (const QStringList& row : rows) {
      db::Params values;
      // Starts at 1, past the statement. The word NULL stands for a Null value, so a fixture
      // cannot store that word itself as a bound text; everything else is bound as text, numbers
      // and dates included.
      for (qsizetype k = 1; k < row.size(); ++k) values << (row[k] == "NULL" ? QVariant() : QVariant(row[k]));
      db_->run(row.first(), values);
    }
  }

 private slots:
  // QtTest calls this before every data row, not just once for each test function.
  void init() { db_ = std::make_unique<testsupport::TestDatabase>(); }
  // Runs after a failed check too, so a failing case leaves nothing for the next one.
  void cleanup() { db_.reset(); }

  // Stored values in lower case and with trailing blanks meet each procedure's
  // quoted texts and bound values as on the server. The answer is the field of
  // the procedure's rows named, else the rows of the query afterwards, else the
  // procedure's refusal.
  void storedTextComparesAsOnTheServer_data() {
    // The names and types given here must match the QFETCH lines of the test slot, which look the
    // columns up by name while the cases run.
    QTest::addColumn<QList<QStringList>>("fixture");
    QTest::addColumn<QString>("procedure");
    QTest::addColumn<db::Params>("arguments");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("answer");

    const QString transcription =
        "INSERT INTO STATION..tbNurseTranscription (IDNum, ItemID, AssessNum, Status) VALUES ('2612001', '10011', ?, "
        "?)";
    // In the answers a bar parts the fields and a semicolon the rows; Null reads as NULL and an
    // empty text as nothing.
    const QString transcriptionStatus = "SELECT AssessNum, Status FROM STATION..tbNurseTranscription ORDER BY TransNum";
    // The bound AS1045 must find the stored as1045. Only the status changes; the number is read
    // back as it was stored.
    QTest::newRow("transcription revoked under an AS number kept in lower case")
        << QList<QStringList>{{transcription, "as1045", "NULL"}} << "STATION..sp_Nurse_RevokeTranscriptionNotes"
        << db::Params{"2612001", "10011", "AS1045"} << "" << transcriptionStatus << "as1045|REVOKED";
    // Here the stored number has the blanks and the bound one the lower case. The status of one
    // blank must count as not set, or the line would not be revoked.
    QTest::newRow("transcription revoked under an AS number with trailing blanks and a blank status")
        << QList<QStringList>{{transcription, "AS1045  ", " "}} << "STATION..sp_Nurse_RevokeTranscriptionNotes"
        << db::Params{"2612001", "10011", "as1045"} << "" << transcriptionStatus << "AS1045  |REVOKED";
    // The opposite outcome: the line is found, but its status must be recognised despite its case.
    // An exact compare would miss it and write REVOKED over it.
    QTest::newRow("transcription the pharmacy processed in lower case keeps its status")
        << QList<QStringList>{{transcription, "AS1045", "processed"}} << "STATION..sp_Nurse_RevokeTranscriptionNotes"
        << db::Params{"2612001", "10011", "AS1045"} << "" << transcriptionStatus << "AS1045|processed";

    // ClearedBy shows which notice was cleared, as it is Null on those left alone.
    const QString cleared = "SELECT Remarks, ClearedBy FROM STATION..TBNURSEDISCHARGENOTICE ORDER BY NoticeID";
    // Neither a field nor a query is named, so the expected answer is the text of the error the
    // procedure raises.
    QTest::newRow("clearing refuses a notice revoked as 'r '")
        << QList<QStringList>{notice("dr", "r ", "12/11/2026 08:00:00", "Revoked order")}
        << "STATION..spDR_ClearPatientForDischarge" << db::Params{"2612001", "0042", "Cleared"} << ""
        << ""
        << "No discharge notice of 2612001 waits for clearing.";
    // The 09:00 notice is newer but revoked, so the one of 08:00 must be cleared: 0042 stands on
    // the first row and Null on the second.
    QTest::newRow("clearing takes the newest notice not revoked")
        << QList<QStringList>{notice("DR", "f", "12/11/2026 08:00:00", "Sent"),
                              notice("DR", "R", "12/11/2026 09:00:00", "Revoked order")}
        << "STATION..spDR_ClearPatientForDischarge" << db::Params{"2612001", "0042", "Cleared"} << "" << cleared
        << "Sent|0042;Revoked order|NULL";

    QTest::newRow("final notice refused once Billing printed it as 'p '")
        << QList<QStringList>{notice("DR", "p ", "12/11/2026 08:00:00", "Printed")} << "STATION..Nurse_SendDcrNotice"
        << finalNotice("") << ""
        << ""
        << "The discharge order of 2612001 can no longer be changed: Billing has printed its processing sheet "
           "(status P).";
    // The revoked notice must stay as it was and a second row follow it. The procedure given as
    // one blank has to count as none, which leaves both OperationDate and Procedures Null.
    QTest::newRow("final notice after one revoked as 'r' is a new notice, a blank procedure no operation")
        << QList<QStringList>{notice("DR", "r", "12/11/2026 08:00:00", "Revoked order")}
        << "STATION..Nurse_SendDcrNotice" << finalNotice(" ") << ""
        << "SELECT RecordStatus, Remarks, OperationDate, Procedures FROM STATION..TBNURSEDISCHARGENOTICE "
           "ORDER BY NoticeID"
        << "r|Revoked order|NULL|NULL;F||NULL|NULL";

    // The times tell the notices apart: 10:00, 09:00 and 08:00 come back newest first, and the
    // newest of all, 11:00, is missing because its 'r ' counts as revoked.
    QTest::newRow("notice list keeps the sent, printed and forwarded in any case")
        << QList<QStringList>{notice("DR", "f", "12/11/2026 08:00:00", "Sent"),
                              notice("DR", "p ", "12/11/2026 09:00:00", "Printed"),
                              notice("dr", "y", "12/11/2026 10:00:00", "Forwarded"),
                              notice("DR", "r ", "12/11/2026 11:00:00", "Revoked order")}
        << "STATION..spDR_LoadDischargeNotice" << db::Params{} << "Noticedate"
        << ""
        << "2026-12-11T10:00:00.000;2026-12-11T09:00:00.000;2026-12-11T08:00:00.000";
    QTest::newRow("clearing shows the newest notice not revoked as 'r '")
        << QList<QStringList>{notice("DR", "F", "12/11/2026 08:00:00", "Sent"),
                              notice("DR", "r ", "12/11/2026 09:00:00", "Revoked order")}
        << "STATION..spDR_LoadDischargeNoticePatient" << db::Params{"2612001"} << "Remarks"
        << ""
        << "Sent";

    QTest::newRow("order revoke refused once Billing printed it as 'p'")
        << QList<QStringList>{notice("DR", "p", "12/11/2026 08:00:00", "Printed")} << "BILLING..sp_Billing_RevokeHBPS"
        << db::Params{"2612001", "0042", "Wrong patient"} << ""
        << ""
        << "The discharge order of 2612001 cannot be revoked: Billing has printed its processing sheet (status P).";
    // The message names the RevokedBy of the fixture and gives the status as R, although 'r ' is
    // stored.
    QTest::newRow("order revoke refused when revoked already as 'r '")
        << QList<QStringList>{notice("DR", "r ", "12/11/2026 08:00:00", "Revoked order")}
        << "BILLING..sp_Billing_RevokeHBPS" << db::Params{"2612001", "0042", "Wrong patient"} << ""
        << ""
        << "The discharge order of 2612001 has already been revoked by Dela Cruz (status R).";

    const QString posted =
        "INSERT INTO BILLING..tbBillDailyBill (IDNum, HospNum, TransDate, RevenueID, ItemID, RefNum, StationID, "
        "Status) VALUES ('2612001', '0041247', ?, 'DR', ?, 'C1046D', 'DR', ?)";
    const QString procedureItem =
        "INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherSectionID, OtherRevenueID, SectionID, IsDelivery) "
        "VALUES ('DR', ?, ?, 1)";
    // D002 has the right section but a revoked line; D003 is not revoked but belongs to section
    // SUP. Only D001 passes both tests, and only if 'prc ' is taken as PRC.
    QTest::newRow("posted procedures: revoked as 'r' left out, section 'prc ' kept")
        << QList<QStringList>{{procedureItem, "D001", "prc "},
                              {procedureItem, "D002", "PRC"},
                              {procedureItem, "D003", "SUP"},
                              {posted, "12/11/2026 08:00:00", "D001", "A"},
                              {posted, "12/11/2026 09:00:00", "D002", "r"},
                              {posted, "12/11/2026 10:00:00", "D003", "NULL"}}
        << "STATION..sp_Get_Patient_PostedProcedure" << db::Params{"0041247", "DR", "0"} << "Proc. ID"
        << ""
        << "D001";

    QTest::newRow("an exam request with a blank status is pending")
        << QList<QStringList>{{"INSERT INTO STATION..tbNurseCommunicationFile (IDNum, ItemID, RevenueID, RequestDate, "
                               "RecordStatus) VALUES ('2612001', '1201', 'LB', '12/11/2026 08:00:00', ?)",
                               " "}}
        << "STATION..Nurse_CheckExamStatus" << db::Params{"2612001", "1201", "LB"} << "RequestNum"
        << ""
        << "1";

    QTest::newRow("the patient fund's lines leave out one revoked as 'r'")
        << QList<QStringList>{{posted, "12/11/2026 08:00:00", "D001", "r"},
                              {posted, "12/11/2026 09:00:00", "D002", "a "}}
        << "BILLING..sp_billing_search_for_patient_transactions_Kidney" << db::Params{"2612001", ""} << "ItemID"
        << ""
        << "D002";

    const QString room = "INSERT INTO SCHEDULE..tbORRoom (RoomID, RoomName, Status, SortOrder) VALUES (?, ?, ?, ?)";
    // 'y ' and Null both count as in use, so only the room marked 'n' drops out.
    QTest::newRow("operating rooms in use as 'y ' or unset")
        << QList<QStringList>{{room, "OR1", "OR 1", "y ", "1"},
                              {room, "OR2", "OR 2", "n", "2"},
                              {room, "OR3", "OR 3", "NULL", "3"}}
        << "SCHEDULE..sp_List_ORRooms" << db::Params{} << "Room Name"
        << ""
        << "OR 1;OR 3";

    const QString stay =
        "INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum, AdmDate, DischargeDate) VALUES (?, ?, "
        "'12/01/2026 08:00:00', ?)";
    const QString member = "INSERT INTO PATIENT_DATA..tbMaster2 (HospNum, Philhealth, PHICNumber) VALUES (?, ?, ?)";
    // No row comes back, so the joined answer is empty. The member number is filled in to show
    // that it does not make up for a blank flag.
    QTest::newRow("a PhilHealth flag of blanks is no membership")
        << QList<QStringList>{{stay, "2612001", "0041247", "NULL"}, {member, "0041247", "  ", "19-0500"}}
        << "STATION..CheckIfValidPHICPatient" << db::Params{"2612001"} << "IDNum"
        << ""
        << "";
    QTest::newRow("a PhilHealth flag of '0 ' is no membership")
        << QList<QStringList>{{stay, "2612001", "0041247", "NULL"}, {member, "0041247", "0 ", "19-0500"}}
        << "STATION..CheckIfValidPHICPatient" << db::Params{"2612001"} << "IDNum"
        << ""
        << "";

    // Both counts are read in one row, so a line billed to the wrong table, or to both, fails.
    QTest::newRow("a stock issue to a visit typed 'o' is billed to the visit")
        << QList<QStringList>{} << "INVENTORY..Inv_AppendStockCard" << stockCardValues("2", "151", "o") << ""
        << "SELECT (SELECT COUNT(*) FROM BILLING..tbBillDailyBill), (SELECT COUNT(*) FROM BILLING..tbBillOPDailyOut)"
        << "0|1";

    // The kind is given in lower case, and the blank name must not narrow the search, or Reyes
    // would not be found.
    QTest::newRow("receivables of kind 'a' with a blank name")
        << QList<QStringList>{{stay, "2612001", "0041247", "12/10/2026 10:00:00"},
                              {"INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName) VALUES (?, ?, ?)",
                               "0041247", "Reyes", "Ana"}}
        << "STATION..sp_Get_Recievable_DRPatient" << db::Params{"a", " ", "", ""} << "Admission #"
        << ""
        << "2612001";

    const QString assessment =
        "INSERT INTO STATION..tbNurseClinicalAssessment (IDNum, AssessNum, ItemID, AssessDate, Status) "
        "VALUES ('CASH', ?, '1201', ?, ?)";
    // A0040 is given and old, so it drops out. A0041 is as old but has no status, and A0042 is
    // given but recent, so both stay, the newest first.
    QTest::newRow("walk-in assessments asked as 'cash ' list the open and recent only")
        << QList<QStringList>{{assessment, "A0040", "10/01/2026 08:00:00", "Given"},
                              {assessment, "A0041", "10/02/2026 08:00:00", "NULL"},
                              {assessment, "A0042", "12/11/2026 08:00:00", "Given"}}
        << "STATION..sp_DR_AssessmentStatus" << db::Params{"cash "} << "Assessment No."
        << ""
        << "A0042;A0041";
    // Both lines carry the same assessment and item number, so a revoked line that slipped through
    // would show as 1201 twice.
    QTest::newRow("an assessment's print leaves out lines revoked in lower case")
        << QList<QStringList>{{assessment, "A0042", "12/11/2026 08:00:00", "revoked "},
                              {assessment, "A0042", "12/11/2026 08:05:00", "NULL"}}
        << "STATION..sp_DR_PrintAssessment" << db::Params{"a0042"} << "ItemID"
        << ""
        << "1201";
  }
  void storedTextComparesAsOnTheServer() {
    QFETCH(QList<QStringList>, fixture);
    QFETCH(QString, procedure);
    QFETCH(db::Params, arguments);
    QFETCH(QString, field);
    QFETCH(QString, query);
    QFETCH(QString, answer);
    insert(fixture);
    QString answered;
    // The call and the query after it are both inside, so an error from either becomes the answer
    // and is compared like any other.
    try {
      const db::Recordset rows = connection().call(procedure, arguments);
      QStringList values;
      // Walks a copy, because moveNext changes the place and rows is const.
      if (!field.isEmpty())
        for (db::Recordset r = rows; !r.eof(); r.moveNext()) values << r.field(field).toString();
      // The query is opened only after the call has returned, so it reads what the procedure
      // changed.
      answered = field.isEmpty() ? rowsText(connection().open(query)) : values.join(';');
    } catch (const db::DbError& e) {
      answered = e.description();
    }
    QCOMPARE(answered, answer);
  }

  // A date bound made from a bound day or the clock is sought in the date's index,
  // both bounds of a day: neither a modifier nor a text inside a date's call
  // takes the collation, which SQLite would carry to the date.
  void aDateBoundIsSoughtInItsIndex_data() {
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("declared");
    QTest::addColumn<QString>("plan");
    // This is SQLite's own wording, which prints >= as >. Both bounds must appear: one that took a
    // collation could no longer narrow the index search.
    const QString day = "SEARCH s USING INDEX ixORSchedule_StartTime (StartTime>? AND StartTime<?)";
    QTest::newRow("a day's operations, from a day bound")
        << "SELECT s.Description FROM SCHEDULE.tbORSchedule AS s "
           "WHERE s.StartTime >= date(?1) AND s.StartTime < date(?1, '+1 day')"
        << "datetime" << day;
    QTest::newRow("a day's operations, from a day keyed as text")
        << "SELECT s.Description FROM SCHEDULE.tbORSchedule AS s "
           "WHERE s.StartTime >= datetime(trim(?1)) AND s.StartTime < datetime(trim(?1), '+1 day')"
        << "varchar(20)" << day;
    // Takes no parameter and has one bound, so only the lower one is expected in the plan.
    QTest::newRow("the stays discharged since yesterday")
        << "SELECT p.IDNum FROM PATIENT_DATA.tbPatient AS p WHERE p.DischargeDate >= date(getdate(), '-1 day')"
        << ""
        << "SEARCH p USING INDEX ixPatient_Discharged (DischargeDate>?)";
  }
  void aDateBoundIsSoughtInItsIndex() {
    QFETCH(QString, statement);
    QFETCH(QString, declared);
    QFETCH(QString, plan);
    std::vector<db::tsql::ServerType> parameters;
    // The result is used unchecked, so a case must declare a type name that fromName knows.
    if (!declared.isEmpty()) parameters.push_back(*db::tsql::ServerType::fromName(declared));
    const QString sql = db_->driver().translator().procedureStatement(statement, parameters).sql;
    QStringList steps;
    // The statement is translated already, so it goes straight to the engine. No values are bound,
    // as the plan is made without running the query.
    for (db::Recordset r = db_->driver().runNative("EXPLAIN QUERY PLAN " + sql, {}); !r.eof(); r.moveNext())
      steps << r.field("detail").toString();
    // The whole plan is compared, so an added step such as a sort fails as well.
    QCOMPARE(steps.join("; "), plan);
  }

  // A query of its own inside a date's call compares its texts as the server does.
  void aQueryInsideADateComparesTextsAsTheServer() {
    // Stored with mixed case and a trailing blank. The rtrim below removes the blank, but only the
    // server's way of comparing makes the letters equal.
    db_->run(
        "INSERT INTO SCHEDULE..tbORSchedule (RoomID, StartTime, Length, Description) "
        "VALUES ('OR-1', '12/11/2026 08:00:00', 90, 'Cesarean Section ')");
    // The compare stands inside date(), whose own texts go without the collation, yet it must
    // still get it. Otherwise no row would match, max would give Null and the day would be empty.
    const QString sql = db_->driver()
                            .translator()
                            .procedureStatement(
                                "SELECT date((SELECT max(s.StartTime) FROM SCHEDULE.tbORSchedule AS s "
                                "WHERE rtrim(s.Description) = 'CESAREAN SECTION')) AS Day",
                                {})
                            .sql;
    QCOMPARE(db_->driver().runNative(sql, {}).field("Day").toString(), QString("2026-12-11"));
  }

  // The first day of a stay's results is a date at midnight, as the server's is.
  void labResultSpanStartsAtMidnight() {
    const QString result =
        "INSERT INTO LABORATORY..tbLabResult (IDNum, LabExamID, ResultDate) VALUES ('2612001', 482, ?)";
    db_->run(result, {"12/09/2026 14:20:00"});
    db_->run(result, {"12/11/2026 07:05:00"});
    const db::Recordset span = connection().call("STATION..sp_Nurse_GetPatient_LabResult_MaxCol", {"2612001"});
    // Results on December 9 and 11 make three days when both ends are counted.
    QCOMPARE(span.field("maxcol").toInt(), 3);
    // The type is checked apart from the value, since toDateTime below could also turn a text into
    // the same date.
    QCOMPARE(span.field("StartDate").value().metaType().id(), QMetaType::QDateTime);
    // The first result was at 14:20; the span must start at 00:00 of that day.
    QCOMPARE(span.field("StartDate").toDateTime(), db::wallClock(QDate(2026, 12, 9)));
  }
};
STATION_TEST(ProcedureTextCompareTest);
#include "ProcedureTextCompareTest.moc"
