// Saves that add a row or change the one a key holds, on a folder an earlier
// station wrote with keys stored twice, told apart only by a mark that shows
// nothing, and on a fresh folder: a key stored once is saved, a new one is
// added, and a key two rows share is refused in words with nothing written.
#include "DischargeNotice.h"
#include "EarlierWeights.h"
#include "PackageModel.h"
#include "PatientStatus.h"
#include "TestRegistry.h"
#include "TestStation.h"
#include "UserRights.h"
#include "db/DbError.h"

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

}  // namespace twinsaves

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
        QTest::addRow("%s, %s, key stored once", name, qPrintable(folder)) << save << earlier << "K-1" << true;
        QTest::addRow("%s, %s, new key", name, qPrintable(folder)) << save << earlier << "K-3" << true;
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
