// Saves that add a row or change the one a key holds, on a folder an earlier
// station wrote with keys stored twice, told apart only by a mark that shows
// nothing, and on a fresh folder: a key stored once is saved, a new one is
// added, and a key two rows share is refused in words with nothing written.
#include "ChartPatient.h"
#include "DischargeNotice.h"
#include "EarlierWeights.h"
#include "PackageModel.h"
#include "PatientStatus.h"
#include "TestRegistry.h"
#include "TestStation.h"
#include "UserRights.h"
#include "components/PatientSearch.h"
#include "db/DbError.h"
#include "db/EmbeddedDatabase.h"
#include "db/SharedKeys.h"

#include <QTest>

namespace twinsaves {

using testsupport::fileOf;

const QString kMark(QChar(0x200B));

enum class Save { Diet, Allergy, Profile, Clearance, Rights, PackageItem, History };

// One road's table, the column its key ends in (the others are the fixture's
// own), and a value the save writes.
struct Road {
  QString table;
  QString key;
  QString written;
};

Road roadOf(Save save) {
  switch (save) {
    case Save::Diet: return {"PATIENT_DATA..tbPatient2", "IDNum", "DietRemarks"};
    case Save::Allergy: return {"PATIENT_DATA..tbMasterAllergies", "Hospnum", "Others"};
    case Save::Profile: return {"STATION..tbNurseProfile", "IDNum", "BriefHistory"};
    case Save::Clearance: return {"PATIENT_DATA..tbPatientClearance", "IDNum", "Remarks"};
    case Save::Rights: return {"STATION..tbNurseUserRights", "EmployeeID", "EmployeeRights"};
    case Save::PackageItem: return {"BUILD_FILE..tbCoPackageItems", "ItemID", "Description"};
    case Save::History: return {"PATIENT_DATA..tbPatientHistory", "IDNum", "FinalDiagnosis"};
  }
  return {};
}

// The rows a table holds before a save, one for each key, in the file named
// by `file` ("" inside the file itself).
QStringList rowsOf(Save save, const QStringList& keys, const QString& file) {
  QStringList rows;
  for (const QString& key : keys) {
    const QString k = "'" + key + "'";
    switch (save) {
      case Save::Diet:
        rows << "INSERT INTO " + file + "tbPatient2 (IDNum, OkeyDR, DietID, DietRemarks) VALUES (" + k +
                    ", 1, 'SOF', 'before')";
        break;
      case Save::Allergy:
        rows << "INSERT INTO " + file + "tbMasterAllergies (Hospnum, AllergyID1, Others) VALUES (" + k +
                    ", '01', 'before')";
        break;
      case Save::Profile:
        rows << "INSERT INTO " + file + "tbNurseProfile (Hospnum, IDNum, BriefHistory) VALUES ('HN-1', " + k +
                    ", 'before')";
        break;
      case Save::Clearance:
        rows << "INSERT INTO " + file + "tbPatientClearance (IDNum, DeptCode, Remarks) VALUES (" + k +
                    ", 'DR', 'before')";
        break;
      case Save::Rights:
        rows << "INSERT INTO " + file + "tbNurseUserRights (EmployeeID, EmployeeRights) VALUES (" + k + ", '|22|29')";
        break;
      case Save::PackageItem:
        rows << "INSERT INTO " + file +
                    "tbCoPackageItems (PackageID, RevenueID, ItemID, Description, Quantity, Amount, "
                    "RecordStatus) VALUES ('PK-1', 'MS', " +
                    k + ", 'before', 2, 100, 'A')";
        break;
      case Save::History:
        rows << "INSERT INTO " + file + "tbPatientHistory (IDNum, FinalDiagnosis) VALUES (" + k + ", 'before')";
        break;
    }
  }
  return rows;
}

QString fileNameOf(const QString& table) { return table.section('.', 0, 0); }

// Writes the station makes by a key with a plain statement, each to a table
// an earlier folder may hold twins in.
enum class Write { MarkupValue, OtherInfo, Discharge, DeleteByKey };

struct Written {
  QString table;
  QString key;
  QString column;  // the one the write changes
  QString row;     // a row's other columns and values, before its key
};

Written writtenBy(Write write) {
  switch (write) {
    case Write::MarkupValue:
      return {"STATION..tbDRMarkUp", "MarkupID", "Description",
              "(MarkUp, Description, Status, Operation, MarkupID) VALUES ('1.10', 'before', 'A', '*', "};
    case Write::OtherInfo:
      return {"PATIENT_DATA..tbPatient2", "IDNum", "TransplantID",
              "(OkeyDR, TransplantID, IDNum) VALUES (1, 'before', "};
    case Write::Discharge:
      return {"PATIENT_DATA..tbPatient", "IDNum", "DischargedBy",
              "(HospNum, AdmDate, RoomID, DischargedBy, IDNum) VALUES ('77000002', '2026-12-10 08:00:00', 'LR-1', "
              "'before', "};
    case Write::DeleteByKey:
      return {"PATIENT_DATA..tbMasterAllergies", "Hospnum", "Others", "(Others, Hospnum) VALUES ('before', "};
  }
  return {};
}

}  // namespace twinsaves

using twinsaves::Write;
Q_DECLARE_METATYPE(twinsaves::Write)

using twinsaves::Save;
Q_DECLARE_METATYPE(twinsaves::Save)

class EarlierFolderTwinsSaveTest : public QObject, public testsupport::StationFixture {
  Q_OBJECT

  // The folder as the row asks: a fresh one holding "K-1" and "K-2", or one an
  // earlier station wrote, holding "K-1", and "K-2" beside "K-<mark>2".
  void openFolder(Save save, bool earlier) {
    const QString file = twinsaves::fileNameOf(roadOf(save).table);
    if (earlier) {
      const testsupport::LeftFolders left([&](const QString& folder) {
        testsupport::writeUnderEarlierWeights(
            twinsaves::fileOf(folder, file),
            twinsaves::rowsOf(save, {"K-1", "K-2", "K-" + twinsaves::kMark + "2"}, ""));
      });
      setUpStation(true);
    } else {
      setUpStation(true);
      for (const QString& row : twinsaves::rowsOf(save, {"K-1", "K-2"}, file + ".")) db_->driver().runNative(row, {});
    }
    QCOMPARE(ctx_->CurrentUser->logIn("DR01", "NURSE1"), std::nullopt);
    // A stay cleared is one whose notice waits.
    for (const QString& key : QStringList{"K-1", "K-2", "K-3"})
      run("INSERT INTO STATION..TBNURSEDISCHARGENOTICE (IDNum, StationID, Noticedate) VALUES (?, 'DR', GETDATE())",
          {key});
  }

  // Through the caller each save has, with the caller's arguments.
  void saveBy(Save save, const QString& key, const QString& text) {
    db::Connection& connection = ctx_->connection();
    switch (save) {
      case Save::Diet:
        connection.call("STATION..Nurse_AppendDiet",
                        {key, "HN-1", "REG", "12/12/2026 09:30:00", text, "Santos, Maria", "", QString()});
        break;
      case Save::Allergy: connection.call("STATION..Nurse_Save_Allergy", {key, "02", "", "", "", "", text}); break;
      case Save::Profile: {
        db::Params profile{"HN-1", key, text};
        for (int i = 4; i <= 23; ++i) profile << QString();
        profile << "12/12/2026 09:30:00"
                << "DR01" << QString() << QString();
        connection.call("STATION..Nurse_Save_Profile", profile);
        break;
      }
      case Save::Clearance: discharge::ClearPatientForDischarge(connection, key, "DR01", text); break;
      case Save::Rights:
        connection.call("STATION..spNurse_SaveUserRights", {key, text, ctx_->CurrentUser->EmployeeCode()});
        break;
      case Save::PackageItem:
        charges::SavePackageItems(*ctx_, "PK-1", "NORMAL DELIVERY",
                                  {charges::PackageItemRow{"MS", key, text, "3", "", ""}});
        break;
      case Save::History: break;
    }
  }

  // A folder an earlier station wrote holding "K-1", and "K-2" beside
  // "K-<mark>2", in the write's table, opened by a log-in.
  void openTwinsOf(Write write) {
    const twinsaves::Written written = twinsaves::writtenBy(write);
    const testsupport::LeftFolders left([&](const QString& folder) {
      QStringList rows;
      for (const QString& key : QStringList{"K-1", "K-2", "K-" + twinsaves::kMark + "2"})
        rows << "INSERT INTO " + written.table.section('.', 2) + " " + written.row + "'" + key + "')";
      testsupport::writeUnderEarlierWeights(twinsaves::fileOf(folder, twinsaves::fileNameOf(written.table)), rows);
    });
    setUpStation(true);
    QCOMPARE(ctx_->CurrentUser->logIn("DR01", "NURSE1"), std::nullopt);
  }

  // Through the station's own statement for each write.
  void writeBy(Write write, const QString& key) {
    db::Connection& connection = ctx_->connection();
    switch (write) {
      case Write::MarkupValue:
        connection.call("Station..SaveDRMarkupValues", {key, "1.25", "O'Neil  Ñandú", "A", "*"});
        break;
      case Write::OtherInfo: connection.call("STATION..sp_Nurse_Update_OtherInfo", {key, "1", "0", "I"}); break;
      case Write::Discharge: {
        const std::unique_ptr<components::PatientSearch> reader = MakePatientReader(*ctx_);
        QVERIFY(reader->Admission.DischargePatient(key, "12/12/2026 09:30:00", "1", "1", "DR01", "", ""));
        break;
      }
      case Write::DeleteByKey:
        connection.execute("DELETE FROM PATIENT_DATA..tbMasterAllergies WHERE Hospnum = ?", {key});
        break;
    }
  }

  QStringList storedRows(Write write) {
    const twinsaves::Written written = twinsaves::writtenBy(write);
    const db::Recordset rows = ctx_->connection().open("SELECT " + written.key + ", " + written.column + " FROM " +
                                                       written.table + " WHERE " + written.key + " LIKE 'K-%'");
    QStringList stored;
    for (int row = 0; row < rows.recordCount(); ++row)
      stored << db::spelledKey(rows.textAt(row, 0)) + " = " + rows.textAt(row, 1);
    stored.sort();
    return stored;
  }

  // Every row of the table whose key starts as the fixture's keys do, as stored.
  QStringList storedRows(Save save) {
    const twinsaves::Road road = twinsaves::roadOf(save);
    const db::Recordset rows = ctx_->connection().open("SELECT " + road.key + ", " + road.written + " FROM " +
                                                       road.table + " WHERE " + road.key + " LIKE 'K-%'");
    QStringList stored;
    for (int row = 0; row < rows.recordCount(); ++row) stored << rows.textAt(row, 0) + " = " + rows.textAt(row, 1);
    stored.sort();
    return stored;
  }

 private slots:
  void cleanup() { tearDownStation(); }

  void aSaveWritesItsOwnRowOrIsRefusedInWords_data() {
    QTest::addColumn<Save>("save");
    QTest::addColumn<bool>("earlier");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("saved");
    const std::pair<const char*, Save> saves[] = {
        {"diet", Save::Diet},          {"allergies", Save::Allergy},
        {"profile", Save::Profile},    {"discharge clearance", Save::Clearance},
        {"user rights", Save::Rights}, {"package item", Save::PackageItem}};
    for (const auto& [name, save] : saves) {
      for (const bool earlier : {true, false}) {
        const QString folder = earlier ? "earlier folder" : "fresh folder";
        // A package is saved whole, its items left out made no longer current,
        // both twins alike: while it holds twins none of it is written.
        const bool whole = !(earlier && save == Save::PackageItem);
        QTest::addRow("%s, %s, key stored once", name, qPrintable(folder)) << save << earlier << "K-1" << whole;
        QTest::addRow("%s, %s, new key", name, qPrintable(folder)) << save << earlier << "K-3" << whole;
        QTest::addRow("%s, %s, key K-2", name, qPrintable(folder)) << save << earlier << "k-2 " << !earlier;
      }
    }
  }
  void aSaveWritesItsOwnRowOrIsRefusedInWords() {
    QFETCH(Save, save);
    QFETCH(bool, earlier);
    QFETCH(QString, key);
    QFETCH(bool, saved);
    openFolder(save, earlier);
    if (QTest::currentTestFailed()) return;
    const QStringList before = storedRows(save);
    const QString text = "O'Neil  Ñandú";
    QString refusal;
    try {
      saveBy(save, key, text);
    } catch (const db::DbError& e) {
      refusal = e.description();
    }
    const QStringList after = storedRows(save);
    if (!saved) {
      for (const QString& told : QStringList{"matches more than one record", "K-2\"", "K-<U+200B>2\"", "IT department"})
        QVERIFY2(refusal.contains(told), qPrintable(refusal));
      QCOMPARE(after, before);
      QVERIFY(!ctx_->connection().inTransaction());
      return;
    }
    QCOMPARE(refusal, QString());
    // The clearance keeps an apostrophe as a backquote, as its caller stores it.
    const QString written = save == Save::Clearance ? QString(text).replace('\'', '`') : text;
    const QString stored = key.trimmed().toUpper();
    QStringList expected = before;
    expected.removeIf([&](const QString& row) { return row.startsWith(stored + " = "); });
    expected << stored + " = " + written;
    expected.sort();
    QCOMPARE(after, expected);
  }

  // A write by a key two stored rows share would reach both, whatever the
  // statement: it is refused in words naming both keys and neither row
  // changes. A key stored once is written as before, its row alone.
  void aWriteByASharedKeyReachesNeitherTwin_data() {
    QTest::addColumn<Write>("write");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("after");
    const std::pair<const char*, Write> writes[] = {{"mark-up value", Write::MarkupValue},
                                                    {"other information", Write::OtherInfo},
                                                    {"discharge", Write::Discharge},
                                                    {"delete by the key", Write::DeleteByKey}};
    const QString twins = "K-2 = before|K-<U+200B>2 = before";
    const std::map<Write, QString> once = {{Write::MarkupValue, "K-1 = O'Neil  Ñandú"},
                                           {Write::OtherInfo, "K-1 = 1"},
                                           {Write::Discharge, "K-1 = DR01"},
                                           {Write::DeleteByKey, QString()}};
    for (const auto& [name, write] : writes) {
      QStringList stored = (once.at(write) + "|" + twins).split('|', Qt::SkipEmptyParts);
      stored.sort();
      QTest::addRow("%s, key stored once", name) << write << "k-1 " << stored;
      QStringList kept = QString("K-1 = before|" + twins).split('|');
      kept.sort();
      QTest::addRow("%s, key two rows share", name) << write << "k-2 " << kept;
    }
  }
  void aWriteByASharedKeyReachesNeitherTwin() {
    QFETCH(Write, write);
    QFETCH(QString, key);
    QFETCH(QStringList, after);
    openTwinsOf(write);
    if (QTest::currentTestFailed()) return;
    const bool shared = key.startsWith("k-2");
    QString refusal;
    try {
      writeBy(write, key);
    } catch (const db::DbError& e) {
      refusal = e.description();
    }
    if (QTest::currentTestFailed()) return;
    QCOMPARE(storedRows(write), after);
    QVERIFY(!ctx_->connection().inTransaction());
    if (!shared) {
      QCOMPARE(refusal, QString());
      return;
    }
    for (const QString& told : QStringList{"matches more than one record", "K-2\"", "K-<U+200B>2\"", "IT department"})
      QVERIFY2(refusal.contains(told), qPrintable(refusal));
  }

  // A pair is parted by giving one of them a key of its own; from then on
  // each is written by its key alone.
  void aTwinGivenAKeyOfItsOwnIsWrittenAlone() {
    openTwinsOf(Write::MarkupValue);
    if (QTest::currentTestFailed()) return;
    db::Connection& connection = ctx_->connection();
    // As an IT clerk would, by the mark itself.
    dynamic_cast<db::EmbeddedDriver&>(connection.driver())
        .runNative("UPDATE STATION.tbDRMarkUp SET MarkupID = 'K-4' WHERE instr(MarkupID, ?) > 0", {twinsaves::kMark});
    writeBy(Write::MarkupValue, "K-2");
    connection.execute("DELETE FROM STATION..tbDRMarkUp WHERE MarkupID = 'K-4'");
    QCOMPARE(storedRows(Write::MarkupValue), (QStringList{"K-1 = before", "K-2 = O'Neil  Ñandú"}));
  }

  // A folder whose twins the previous version kept, without what refuses a
  // write reaching both, gains it at the next opening.
  void aFolderTwinnedBeforeRefusesAWriteToBothTwins() {
    openTwinsOf(Write::MarkupValue);
    if (QTest::currentTestFailed()) return;
    {
      // As the previous version left the file: its twins kept, nothing refusing a write to both.
      sqlite3* earlier = nullptr;
      const QString file = twinsaves::fileOf(db_->folder(), "STATION");
      QCOMPARE(sqlite3_open_v2(file.toUtf8().constData(), &earlier, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
      const int dropped = sqlite3_exec(earlier,
                                       "DROP TRIGGER IF EXISTS trtbDRMarkUp_MarkupID_Twins_Change; "
                                       "DROP TRIGGER IF EXISTS trtbDRMarkUp_MarkupID_Twins_Delete",
                                       nullptr, nullptr, nullptr);
      sqlite3_close(earlier);
      QCOMPARE(dropped, SQLITE_OK);
    }
    // Another station opens the folder.
    db::Connection station(std::make_unique<db::EmbeddedDriver>(db_->folder()));
    QString refusal;
    try {
      station.call("Station..SaveDRMarkupValues", {"K-2", "1.25", "O'Neil", "A", "*"});
    } catch (const db::DbError& e) {
      refusal = e.description();
    }
    QVERIFY2(refusal.contains("matches more than one record"), qPrintable(refusal));
    QCOMPARE(storedRows(Write::MarkupValue), (QStringList{"K-1 = before", "K-2 = before", "K-<U+200B>2 = before"}));
  }

  // A check a save stands on, by a key two stored rows share, is refused in
  // words: no right of either employee is granted, no history row of either
  // stay is updated.
  void aCheckByASharedKeyIsRefusedInWords_data() {
    QTest::addColumn<Save>("save");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("shared");
    QTest::newRow("a right, ID stored once") << Save::Rights << "k-1 " << false;
    QTest::newRow("a right, ID two rows share") << Save::Rights << "K-2" << true;
    QTest::newRow("a history row, number stored once") << Save::History << "k-1 " << false;
    QTest::newRow("a history row, number two rows share") << Save::History << "K-2" << true;
  }
  void aCheckByASharedKeyIsRefusedInWords() {
    QFETCH(Save, save);
    QFETCH(QString, key);
    QFETCH(bool, shared);
    openFolder(save, true);
    if (QTest::currentTestFailed()) return;
    QString refusal;
    bool found = false;
    try {
      found = save == Save::Rights ? HasUserRight(*ctx_, UserRight::RevokeCharges, key) : HasHistoryRow(*ctx_, key);
    } catch (const db::DbError& e) {
      refusal = e.description();
    }
    QCOMPARE(found, !shared);
    if (shared)
      QVERIFY2(refusal.contains(" K-2 matches more than one record: \"K-2\" and \"K-<U+200B>2\""), qPrintable(refusal));
    else
      QCOMPARE(refusal, QString());
  }
};
STATION_TEST(EarlierFolderTwinsSaveTest);
#include "EarlierFolderTwinsSaveTest.moc"
