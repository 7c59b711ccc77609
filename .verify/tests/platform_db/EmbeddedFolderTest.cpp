// Where the embedded database lives: it is made only where nothing is, and a
// folder with files of its own is never touched.
#include "Immutable.h"
#include "TestRegistry.h"
#include "UnwritableFolder.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/EmbeddedDatabase.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

enum class Layout { Absent, Empty, OtherFilesOnly, StationMissing, PatientDataMissing, UnderAFile };

// Every file under a folder with a digest of its bytes.
QStringList snapshot(const QString& folder) {
  QStringList files;
  QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    files << QDir(folder).relativeFilePath(path) + " " +
                 QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex();
  }
  files.sort();
  return files;
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

}  // namespace

Q_DECLARE_METATYPE(Layout)

class EmbeddedFolderTest : public QObject {
  Q_OBJECT
  QTemporaryDir templates_;
  QString complete_;  // a database with its rows, copied into the cases that need one
  std::unique_ptr<QTemporaryDir> dir_;

  void copyDatabase(const QString& to, const QString& except) {
    QDir().mkpath(to);
    for (const QString& name : db::databaseNames())
      if (name != except) QVERIFY(QFile::copy(complete_ + "/" + name + ".sqlite", to + "/" + name + ".sqlite"));
  }

  std::unique_ptr<db::Connection> open(const QString& folder) {
    return std::make_unique<db::Connection>(std::make_unique<db::EmbeddedDriver>(folder));
  }

  QString creationError(const QString& folder) {
    try {
      db::createEmbeddedDatabase(folder, true);
    } catch (const db::DbError& e) {
      return e.description();
    }
    return {};
  }

  QString openingError(const QString& folder) {
    try {
      open(folder);
    } catch (const db::DbError& e) {
      return e.description();
    }
    return {};
  }

 private slots:
  void initTestCase() {
    complete_ = templates_.path() + "/demo";
    QVERIFY(db::createEmbeddedDatabase(complete_, true));
  }
  void init() { dir_ = std::make_unique<QTemporaryDir>(); }
  void cleanup() { dir_.reset(); }

  void theDemoIsMadeOnlyWhereNothingIs_data() {
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<bool>("created");
    QTest::addColumn<QString>("message");  // %1 the folder
    QTest::newRow("absent: demo created") << Layout::Absent << true << "";
    QTest::newRow("empty: demo created") << Layout::Empty << true << "";
    QTest::newRow("other files only: untouched")
        << Layout::OtherFilesOnly << false
        << "The database folder %1 lacks STATION.sqlite, PATIENT_DATA.sqlite, BUILD_FILE.sqlite, INVENTORY.sqlite, "
           "BILLING.sqlite, RADIOLOGY.sqlite, LABORATORY.sqlite, SCHEDULE.sqlite, MEDICARE.sqlite, PASSWORD.sqlite.";
    QTest::newRow("STATION missing, the nine others there: untouched")
        << Layout::StationMissing << false << "The database folder %1 lacks STATION.sqlite.";
    QTest::newRow("PATIENT_DATA missing: no file made")
        << Layout::PatientDataMissing << false << "The database folder %1 lacks PATIENT_DATA.sqlite.";
  }
  void theDemoIsMadeOnlyWhereNothingIs() {
    QFETCH(Layout, layout);
    QFETCH(bool, created);
    QFETCH(QString, message);
    const QString folder = dir_->path() + "/embedded";
    if (layout != Layout::Absent) QDir().mkpath(folder);
    if (layout == Layout::OtherFilesOnly) {
      writeFile(folder + "/notes.txt", "ward census, do not delete\n");
      QDir().mkpath(folder + "/old");
      writeFile(folder + "/old/STATION.bak", "rows of last year");
    }
    if (layout == Layout::StationMissing) copyDatabase(folder, "STATION");
    if (layout == Layout::PatientDataMissing) copyDatabase(folder, "PATIENT_DATA");
    const QStringList before = snapshot(folder);

    QCOMPARE(db::createEmbeddedDatabase(folder, true), created);
    if (created) {
      const auto connection = open(folder);
      QCOMPARE(connection->open("SELECT EmployeeID FROM PASSWORD..tbPasswordMain WHERE EmployeeID = ?", {"DR01"})
                   .recordCount(),
               1);
    } else {
      QCOMPARE(openingError(folder), message.arg(folder));
      QCOMPARE(snapshot(folder), before);
    }
    // Nothing of the building is left beside the folder.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"embedded"});
  }

  // The files are opened by URI: characters with a meaning there stay part of the name.
  void aFolderNameWithUriCharactersOpens() {
    const QString folder = dir_->path() + "/Sta. Ana 100% #2?x=1";
    QVERIFY(db::createEmbeddedDatabase(folder, false));
    open(folder)->execute("INSERT INTO PASSWORD..tbPasswordMain (EmployeeID) VALUES (?)", {"DR90"});
    QCOMPARE(open(folder)->open("SELECT EmployeeID FROM PASSWORD..tbPasswordMain").text("EmployeeID"), QString("DR90"));
    QCOMPARE(QDir(dir_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 1);
  }

  void aBuildingFolderIsRemovedOnlyWhenTheStationMadeIt() {
    const QString folder = dir_->path() + "/embedded";
    const QString building = folder + ".creating";
    QDir().mkpath(building);
    writeFile(building + "/mine.txt", "somebody's own");
    const QStringList before = snapshot(building);
    QVERIFY_THROWS_EXCEPTION(db::DbError, db::createEmbeddedDatabase(folder, true));
    QCOMPARE(snapshot(building), before);
    QVERIFY(!QFileInfo::exists(folder));

    // What an interrupted start leaves carries the marker and goes.
    QFile::remove(building + "/mine.txt");
    writeFile(building + "/.station-building", "");
    writeFile(building + "/STATION.sqlite", "half written");
    QVERIFY(db::createEmbeddedDatabase(folder, false));
    QVERIFY(!QFileInfo::exists(building));
    QVERIFY(open(folder)->open("SELECT * FROM PASSWORD..tbPasswordMain").eof());
  }

  // A damaged file is named, so that it can be restored from its backup.
  void aDamagedFileIsNamed_data() {
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<QString>("named");
    QTest::newRow("header") << qint64(0) << "file is not a database";
    QTest::newRow("table list") << qint64(100) << "database disk image is malformed";
  }
  void aDamagedFileIsNamed() {
    QFETCH(qint64, offset);
    QFETCH(QString, named);
    const QString folder = dir_->path() + "/embedded";
    copyDatabase(folder, {});
    QFile file(folder + "/BILLING.sqlite");
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.seek(offset));
    file.write(QByteArray(64, '\x5a'));
    file.close();
    const QString error = openingError(folder);
    QVERIFY2(error.contains(QDir::toNativeSeparators(folder + "/BILLING.sqlite")) && error.contains(named),
             qPrintable(error));
  }

  // A commit killed half-way can leave a master journal that no file's journal
  // names any more: the only station on the folder removes it at start.
  void aLeftoverMasterJournalIsRemoved() {
    const QString folder = dir_->path() + "/embedded";
    copyDatabase(folder, {});
    const QString leftover = folder + "/_catalog.sqlite-mj1A2B3C94F";
    writeFile(leftover, (folder + "/STATION.sqlite-journal").toUtf8() + '\0' +
                            (folder + "/BILLING.sqlite-journal").toUtf8() + '\0');
    open(folder);
    QVERIFY(!QFileInfo::exists(leftover));
  }

  // A master journal is kept while another station has the folder open: its
  // commit may be under way.
  void aMasterJournalIsKeptWhileAnotherStationIsOpen() {
    const QString folder = dir_->path() + "/embedded";
    copyDatabase(folder, {});
    auto first = open(folder);
    const QString live = folder + "/_catalog.sqlite-mj5D6E7F91C";
    writeFile(live, (folder + "/STATION.sqlite-journal").toUtf8() + '\0');
    auto second = open(folder);
    QVERIFY(QFileInfo::exists(live));
    second.reset();
    first.reset();
    open(folder);
    QVERIFY(!QFileInfo::exists(live));
  }

  // A master journal that a file's journal still names is needed to settle
  // that journal, and stays.
  void aMasterJournalAJournalNamesIsKept() {
    const QString folder = dir_->path() + "/embedded";
    copyDatabase(folder, {});
    const QString master = folder + "/_catalog.sqlite-mj0C0FFE9E1";
    writeFile(master, (folder + "/BILLING.sqlite-journal").toUtf8() + '\0');
    // A journal that is not hot (its header cleared) but names the master at its end,
    // as the journal of an attached file records it.
    QByteArray journal(512, '\0');
    const QByteArray name = QFileInfo(master).absoluteFilePath().toUtf8();
    auto be32 = [](quint32 v) {
      const char bytes[] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
      return QByteArray(bytes, 4);
    };
    quint32 sum = 0;
    for (char c : name) sum += static_cast<unsigned char>(c);
    journal += be32(0x40000000 / 4096 + 1) + name + be32(quint32(name.size())) + be32(sum) +
               QByteArray::fromHex("d9d505f920a163d7");
    writeFile(folder + "/BILLING.sqlite-journal", journal);
    open(folder);
    QVERIFY(QFileInfo::exists(master));
  }

  void aFolderThatCannotBeWrittenIsNamed_data() {
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("under a plain file") << false;
    QTest::newRow("read-only folder") << true;
  }
  void aFolderThatCannotBeWrittenIsNamed() {
    QFETCH(bool, readOnly);
    const testsupport::UnwritableFolder unwritable(dir_->path(), readOnly,
                                                   [this](const QString& folder) { copyDatabase(folder, {}); });
    if (unwritable.ignoresReadOnly()) QSKIP("this user writes into read-only folders");
    const QString folder = unwritable.path();
    const QString message = "the data folder cannot be written: " + unwritable.refusingFolder();
    if (readOnly) {
      QCOMPARE(creationError(folder), QString());
      QCOMPARE(openingError(folder), message);
    } else {
      QCOMPARE(creationError(folder), message);
    }
  }

  // A folder that stops taking new files while the station is open: every
  // save names it as start-up does, nothing of it is kept, and saving works
  // again once the folder does.
  void aFolderMadeUnwritableWhileOpenIsNamed() {
    const QString folder = dir_->path() + "/db";
    copyDatabase(folder, {});
    const auto connection = open(folder);
    const auto save = [&](const QString& remarks) {
      connection->beginTrans();
      connection->execute(
          "INSERT INTO STATION..tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) "
          "VALUES ('2612001', '2026-12-15 00:00', ?, 'DR01', 'WARD-PC', 'DR')",
          {remarks});
      connection->commitTrans();
    };
    const auto saved = [&] {
      return connection->open("SELECT count(*) AS n FROM STATION..tbStationLogs WHERE Idnum = '2612001'")
          .field("n")
          .toInt();
    };
    const int before = saved();
    testsupport::Immutable unwritable(folder);
    if (!unwritable.set()) QSKIP("this file system or account cannot make a folder unwritable");
    for (const QString& remarks : {QString("Dela Pe\u00f1a, first try "), QString("O'Brien, second try")}) {
      try {
        save(remarks);
        QFAIL("a save went through in a folder that takes no new files");
      } catch (const db::DbError& e) {
        QCOMPARE(e.description(), "the data folder cannot be written: " + folder);
      }
      if (connection->inTransaction()) connection->rollbackTrans();
      QCOMPARE(saved(), before);
    }
    unwritable.lift();
    save("Dela Pe\u00f1a, after the folder was mended ");
    QCOMPARE(saved(), before + 1);
  }
};
STATION_TEST(EmbeddedFolderTest);
#include "EmbeddedFolderTest.moc"
