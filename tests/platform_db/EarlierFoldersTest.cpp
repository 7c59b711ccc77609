// A folder an earlier version of the station made is opened by the road a
// log-in takes: it gains what the current schema added, whole, keeps its rows,
// and the next opening knows it current by its marks alone; a folder that
// cannot be brought up to date is refused in words and left as it was.
#include "EarlierFolder.h"
#include "OtherStationHold.h"
#include "TestDatabase.h"
#include "TestRegistry.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <thread>

namespace {

QString fileOf(const QString& folder, const QString& name) { return folder + "/" + name + ".sqlite"; }

// The file's change counter: it moves with every transaction that writes it.
QByteArray changeCounter(const QString& file) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.read(28).mid(24);
}

QStringList texts(db::EmbeddedDriver& driver, const QString& sql, const db::Params& params = {}) {
  QStringList values;
  const db::Recordset r = driver.runNative(sql, params);
  for (int row = 0; row < r.recordCount(); ++row) {
    QStringList fields;
    for (int c = 0; c < r.fieldCount(); ++c) fields << r.textAt(row, c);
    values << fields.join('|');
  }
  return values;
}

// Every table with its columns in order, and every index with its key columns
// in order, of one database: what a fresh folder of this version holds.
QStringList tablesOf(db::EmbeddedDriver& driver, const QString& name) {
  return texts(driver, "SELECT name FROM " + name +
                           ".sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' ORDER BY lower(name)");
}

QStringList schemaOf(db::EmbeddedDriver& driver, const QString& name, const QStringList& tables) {
  QStringList shape;
  const QString schema = "'" + name + "'";
  for (const QString& table : tables) {
    shape << "table " + table.toLower() + ": " +
                 texts(driver,
                       "SELECT lower(name), upper(type), \"notnull\", dflt_value, pk FROM pragma_table_xinfo(?, ?)",
                       {table, name})
                     .join(", ");
    for (const QString& index :
         texts(driver, "SELECT name, \"unique\" FROM pragma_index_list(?, ?) ORDER BY lower(name)", {table, name}))
      shape << "index " + index.toLower() + " on " + table.toLower() + ": " +
                   texts(driver,
                         "SELECT lower(name), coll, \"desc\" FROM pragma_index_xinfo(?, " + schema +
                             ") WHERE key = 1 ORDER BY seqno",
                         {index.section('|', 0, 0)})
                       .join(", ");
  }
  return shape;
}

QString find(const QStringList& names, const QString& name) {
  for (const QString& n : names)
    if (n.compare(name, Qt::CaseInsensitive) == 0) return n;
  return {};
}

// A folder of the current version with its demo rows, then left as the earlier
// version of `commit` would have left it.
QString earlierFolder(const QTemporaryDir& dir, const QString& commit) {
  const QString folder = dir.filePath("db");
  if (!db::createEmbeddedDatabase(folder, true)) return {};
  testsupport::leaveAsEarlierVersion(folder, commit);
  return folder;
}

// What logging in to the folder refuses; empty when it connects.
QString logInRefusal(const QString& folder) {
  components::CurrentUser user(components::ConnectionSettings::embedded(folder));
  try {
    user.openConnection();
  } catch (const db::DbError& e) {
    return e.description();
  }
  return {};
}

int count(db::EmbeddedDriver& driver, const QString& sql) { return driver.runNative(sql, {}).valueAt(0, 0).toInt(); }

// A disk with room for no file of `kind` (a journal, or a database file)
// longer than `bytes` past what it held when opened, for every connection the
// process opens while it is in scope: a write past it fails as on a full disk.
// A journal holds what a transaction changes, so a small save still fits where
// a file's rebuilt indexes do not; a database file full at its size meets the
// disk at the commit, when its pages are written.
class DiskFullPast {
 public:
  DiskFullPast(int kind, sqlite3_int64 bytes) : real_(sqlite3_vfs_find(nullptr)), vfs_(*real_) {
    fullKind() = kind;
    room() = bytes;
    vfs_.zName = "disk-full";
    vfs_.szOsFile = int(sizeof(Held)) + real_->szOsFile;
    vfs_.pAppData = real_;
    vfs_.xOpen = &open;
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~DiskFullPast() {
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(real_, 1);
  }
  DiskFullPast(const DiskFullPast&) = delete;
  DiskFullPast& operator=(const DiskFullPast&) = delete;

 private:
  // The handle SQLite is given, with the room its file has.
  struct Held {
    sqlite3_file base;
    sqlite3_int64 room;
  };
  static sqlite3_int64& room() {
    static sqlite3_int64 bytes = 0;
    return bytes;
  }
  static int& fullKind() {
    static int kind = 0;
    return kind;
  }
  // The file's own handle lies just after the one SQLite is given.
  static sqlite3_file* own(sqlite3_file* file) { return &(reinterpret_cast<Held*>(file) + 1)->base; }
  static int open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* real = static_cast<sqlite3_vfs*>(vfs->pAppData);
    if (!(flags & fullKind())) return real->xOpen(real, name, file, flags, outFlags);
    const int done = real->xOpen(real, name, own(file), flags, outFlags);
    sqlite3_int64 size = 0;
    if (done == SQLITE_OK) own(file)->pMethods->xFileSize(own(file), &size);
    reinterpret_cast<Held*>(file)->room = size + room();
    file->pMethods = done == SQLITE_OK ? &methods() : nullptr;
    return done;
  }
  static const sqlite3_io_methods& methods() {
    static const sqlite3_io_methods methods = {
        1,
        [](sqlite3_file* f) { return own(f)->pMethods->xClose(own(f)); },
        [](sqlite3_file* f, void* to, int n, sqlite3_int64 at) { return own(f)->pMethods->xRead(own(f), to, n, at); },
        [](sqlite3_file* f, const void* from, int n, sqlite3_int64 at) {
          return at + n > reinterpret_cast<Held*>(f)->room ? SQLITE_FULL
                                                           : own(f)->pMethods->xWrite(own(f), from, n, at);
        },
        [](sqlite3_file* f, sqlite3_int64 size) { return own(f)->pMethods->xTruncate(own(f), size); },
        [](sqlite3_file* f, int flags) { return own(f)->pMethods->xSync(own(f), flags); },
        [](sqlite3_file* f, sqlite3_int64* size) { return own(f)->pMethods->xFileSize(own(f), size); },
        [](sqlite3_file* f, int lock) { return own(f)->pMethods->xLock(own(f), lock); },
        [](sqlite3_file* f, int lock) { return own(f)->pMethods->xUnlock(own(f), lock); },
        [](sqlite3_file* f, int* held) { return own(f)->pMethods->xCheckReservedLock(own(f), held); },
        [](sqlite3_file* f, int op, void* arg) { return own(f)->pMethods->xFileControl(own(f), op, arg); },
        [](sqlite3_file* f) { return own(f)->pMethods->xSectorSize(own(f)); },
        [](sqlite3_file* f) { return own(f)->pMethods->xDeviceCharacteristics(own(f)); },
        // Neither file maps memory here: the folder keeps its journals on disk.
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
    };
    return methods;
  }
  sqlite3_vfs* real_;
  sqlite3_vfs vfs_;
};

// Logging in to the earlier folder is refused in words naming `because`, and
// no file of it changes; QVERIFY-style.
void refusedAndLeftAsItWas(const QString& folder, const QString& because) {
  QHash<QString, QByteArray> counted;
  for (const QString& name : db::databaseNames()) counted[name] = changeCounter(fileOf(folder, name));

  const QString refusal = logInRefusal(folder);
  QVERIFY2(refusal.startsWith("The database in " + folder +
                              " was made by an earlier version of the station and cannot be brought up to date: "),
           qPrintable(refusal));
  QVERIFY2(refusal.contains(because), qPrintable(refusal));
  QVERIFY2(refusal.endsWith("Nothing in it was changed. Please tell your IT department, and keep the folder as it is."),
           qPrintable(refusal));
  for (const QString& name : db::databaseNames()) QCOMPARE(changeCounter(fileOf(folder, name)), counted[name]);
}

}  // namespace

class EarlierFoldersTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { db::setUpgradeNotice({}); }

  // Three versions: the one before the revoked lines' table and its index; one
  // with columns since dropped and added, and indexes since reordered; and one
  // of the first, without most of today's tables.
  void anEarlierFolderGainsTheCurrentSchemaWhole_data() {
    QTest::addColumn<QString>("commit");
    QTest::newRow("before the revoked lines (2be188c)") << "2be188c";
    QTest::newRow("columns since dropped (2d3c8a7)") << "2d3c8a7";
    QTest::newRow("among the first (e24a9db)") << "e24a9db";
  }
  void anEarlierFolderGainsTheCurrentSchemaWhole() {
    QFETCH(QString, commit);
    testsupport::TestDatabase fresh(true);
    QHash<QString, QStringList> earlierTables;
    QHash<QString, qlonglong> earlierRows;
    std::unique_ptr<testsupport::TestDatabase> opened;
    {
      testsupport::LeftFolders left([&](const QString& folder) {
        testsupport::leaveAsEarlierVersion(folder, commit);
        // What the earlier version's files held, read before the opening.
        for (const QString& name : db::databaseNames()) {
          sqlite3* db = nullptr;
          sqlite3_open(fileOf(folder, name).toUtf8().constData(), &db);
          sqlite3_create_collation(db, "TSQL", SQLITE_UTF8, nullptr, testsupport::compareByEarlierWeights);
          earlierTables[name] = testsupport::earlier::column(
              db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'");
          for (const QString& table : earlierTables[name])
            earlierRows[name + "." + table] =
                testsupport::earlier::column(db, "SELECT COUNT(*) FROM \"" + table + "\"").value(0).toLongLong();
          sqlite3_close(db);
        }
      });
      opened = std::make_unique<testsupport::TestDatabase>(true);
    }
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(earlierTables["STATION"].size() < tablesOf(fresh.driver(), "STATION").size());
    db::EmbeddedDriver& driver = opened->driver();
    for (const QString& name : db::databaseNames()) {
      // Every table of the current schema, and those it no longer has besides.
      const QStringList current = tablesOf(fresh.driver(), name);
      QStringList kept = tablesOf(driver, name);
      for (const QString& table : current) QVERIFY2(kept.removeOne(table), qPrintable(name + ".." + table));
      for (const QString& table : kept) QVERIFY2(!find(earlierTables[name], table).isEmpty(), qPrintable(table));
      QCOMPARE(schemaOf(driver, name, current), schemaOf(fresh.driver(), name, current));
      QCOMPARE(texts(driver, "PRAGMA " + name + ".integrity_check"), QStringList{"ok"});
      QCOMPARE(count(driver, "PRAGMA " + name + ".application_id"), db::schemaMark(name));
      QVERIFY(count(driver, "PRAGMA " + name + ".user_version") > 0);
      // Every row the earlier file held is still there.
      for (const QString& table : earlierTables[name])
        QCOMPARE(count(driver, "SELECT COUNT(*) FROM " + name + ".\"" + table + "\""),
                 int(earlierRows[name + "." + table]));
    }
    // A revoked line is recorded, and read back through its index.
    opened->run(
        "INSERT INTO STATION..tbNurseRevokedBillLine (Bill, BillID, IDNum, RevokedAt) "
        "VALUES (0, 7, '2612003', GETDATE())");
    QCOMPARE(count(driver, "SELECT COUNT(*) FROM STATION.tbNurseRevokedBillLine WHERE IDNum = '2612003'"), 1);

    // Known current by its marks: the next opening writes nothing.
    QHash<QString, QByteArray> counted;
    for (const QString& name : db::databaseNames()) counted[name] = changeCounter(fileOf(opened->folder(), name));
    bool told = false;
    db::setUpgradeNotice([&told](bool) { told = true; });
    db::EmbeddedDriver again(opened->folder());
    for (const QString& name : db::databaseNames())
      QCOMPARE(changeCounter(fileOf(opened->folder(), name)), counted[name]);
    QVERIFY(!told);
  }

  // A column an earlier version kept under another name is carried to the one
  // that took its place: the old mark-ups keep the names they are offered by.
  void aRenamedColumnKeepsItsValues() {
    std::unique_ptr<testsupport::TestDatabase> opened;
    {
      testsupport::LeftFolders left([](const QString& folder) {
        testsupport::leaveAsEarlierVersion(folder, "2d3c8a7");
        if (QTest::currentTestFailed()) return;
        sqlite3* db = nullptr;
        sqlite3_open(fileOf(folder, "STATION").toUtf8().constData(), &db);
        sqlite3_create_collation(db, "TSQL", SQLITE_UTF8, nullptr, testsupport::compareByEarlierWeights);
        const bool done = testsupport::earlier::run(
            db,
            "DELETE FROM tbMarkUp; INSERT INTO tbMarkUp (MarkupID, MarkUp, Description, Status, Operation) VALUES "
            "('M1', '1.25', 'After office hours  ', 'A', ''), ('M2', '1.5', 'DOCTOR''S DÍA FERIADO', 'A', ''), "
            "('M3', '1.1', NULL, 'I', NULL)");
        sqlite3_close(db);
        QVERIFY(done);
      });
      opened = std::make_unique<testsupport::TestDatabase>(true);
    }
    QVERIFY(!QTest::currentTestFailed());
    QStringList offered;
    for (db::Recordset r = opened->connection().open(
             "Select MarkupName As [Mark-Up Type], MarkUp From STATION..tbMarkUp Order By MarkUp");
         !r.eof(); r.moveNext())
      offered << (r.field("Mark-Up Type").isNull() ? "<Null>" : r.text("Mark-Up Type")) + "|" + r.text("MarkUp");
    QCOMPARE(offered, (QStringList{"<Null>|1.1", "After office hours  |1.25", "DOCTOR'S DÍA FERIADO|1.5"}));
  }

  // A table made anew by the upgrade whose stored keys the current weights make
  // one (stays told apart only by a mark that shows nothing) keeps every row,
  // the twins apart as an opening keeps them, and the folder opens.
  void aTableMadeAnewKeepsItsTwinsApart() {
    QTemporaryDir dir;
    const QString folder = earlierFolder(dir, "e24a9db");
    QVERIFY(!folder.isEmpty() && !QTest::currentTestFailed());
    const QString marked = "6600" + QString(QChar(0x200B)) + "0105";
    sqlite3* db = nullptr;
    sqlite3_open(fileOf(folder, "PATIENT_DATA").toUtf8().constData(), &db);
    sqlite3_create_collation(db, "TSQL", SQLITE_UTF8, nullptr, testsupport::compareByEarlierWeights);
    QVERIFY(testsupport::earlier::run(db, "INSERT INTO tbPatient (IDNum, HospNum) VALUES ('66000105', '77000001'), ('" +
                                              marked + "', '77000002'), ('O''NEIL 7 ', '77000003')"));
    sqlite3_close(db);

    QCOMPARE(logInRefusal(folder), QString());
    db::EmbeddedDriver driver(folder);
    QCOMPARE(texts(driver,
                   "SELECT IDNum, HospNum FROM PATIENT_DATA.tbPatient WHERE HospNum IN ('77000001', "
                   "'77000002', '77000003') ORDER BY HospNum"),
             (QStringList{"66000105|77000001", marked + "|77000002", "O'NEIL 7 |77000003"}));
    QCOMPARE(count(driver, "SELECT COUNT(*) FROM PATIENT_DATA.sqlite_master WHERE name = 'uxtbPatient_IDNum_Twins'"),
             1);
    QCOMPARE(texts(driver, "PRAGMA PATIENT_DATA.integrity_check"), QStringList{"ok"});
    QVERIFY2(driver.openingNotice().contains("PATIENT_DATA..tbPatient: \"66000105\" and \"6600<U+200B>0105\""),
             qPrintable(driver.openingNotice()));
    // Each stay is found by its own key, and a new stay of the shared key is refused.
    QCOMPARE(texts(driver, "SELECT HospNum FROM PATIENT_DATA.tbPatient WHERE IDNum = 'O''NEIL 7'"),
             QStringList{"77000003"});
    QVERIFY_THROWS_EXCEPTION(
        db::DbError,
        driver.runNative("INSERT INTO PATIENT_DATA.tbPatient (IDNum, HospNum) VALUES ('66000105', 'X')", {}));
  }

  // Rows of a table made anew whose keys are one even where the marks that
  // show nothing count (an earlier table without the key the current schema
  // gives it) are no twins: the folder is refused in words, and no file changes.
  void keysNoWeightsToldApartRefuseTheFolder_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("named");  // the first two rows holding one key, as the refusal names them
    const QString mark(QChar(0x200B));
    QTest::newRow("case and trailing blanks") << QStringList{"DUP1", "dup1 "} << "\"DUP1\" and \"dup1 \"";
    QTest::newRow("one key twice") << QStringList{"DUP1", "DUP1"} << "\"DUP1\" and \"DUP1\"";
    QTest::newRow("case past ASCII") << QStringList{"ÑANDÚ 1", "ñandú 1  "} << "\"ÑANDÚ 1\" and \"ñandú 1  \"";
    QTest::newRow("twins beside a key stored again")
        << QStringList{"D" + mark + "UP1", "DUP1", "Dup1"} << "\"DUP1\" and \"Dup1\"";
    // Letters the earlier weights folded to one, though their small letters differ.
    QTest::newRow("micro sign beside the Greek letter")
        << QStringList{"AMP 5\u00B5G", "amp 5\u03BCg"} << "\"AMP 5\u00B5G\" and \"amp 5\u03BCg\"";
    QTest::newRow("final sigma") << QStringList{"\u039F\u0394\u039F\u03A3 1", "\u03BF\u03B4\u03BF\u03C2 1"}
                                 << "\"\u039F\u0394\u039F\u03A3 1\" and \"\u03BF\u03B4\u03BF\u03C2 1\"";
  }
  void keysNoWeightsToldApartRefuseTheFolder() {
    QFETCH(QStringList, keys);
    QFETCH(QString, named);
    QTemporaryDir dir;
    const QString folder = earlierFolder(dir, "e24a9db");
    QVERIFY(!folder.isEmpty() && !QTest::currentTestFailed());
    sqlite3* db = nullptr;
    sqlite3_open(fileOf(folder, "BUILD_FILE").toUtf8().constData(), &db);
    sqlite3_create_collation(db, "TSQL", SQLITE_UTF8, nullptr, testsupport::compareByEarlierWeights);
    QStringList rows;
    for (const QString& key : keys) rows << "('" + key + "', 'O''BRIEN DÍA ')";
    const bool made = testsupport::earlier::run(
        db,
        "CREATE TABLE held AS SELECT * FROM tbCoDiet; DROP TABLE tbCoDiet; CREATE TABLE tbCoDiet (DietID TEXT "
        "COLLATE TSQL NOT NULL, Diet TEXT COLLATE TSQL, Status TEXT COLLATE TSQL); INSERT INTO tbCoDiet SELECT * "
        "FROM held; DROP TABLE held; INSERT INTO tbCoDiet (DietID, Diet) VALUES " +
            rows.join(", "));
    sqlite3_close(db);
    QVERIFY(made);
    refusedAndLeftAsItWas(folder, "UNIQUE constraint failed: tbCoDiet.DietID (BUILD_FILE..tbCoDiet: " + named + ")");
  }

  // A file whose rows cannot take the current schema (a column it now needs
  // filled is missing) refuses the folder in words, and no file of it changes:
  // not the other file that lacked only an index either.
  void aFolderThatCannotBeBroughtUpToDateIsRefusedAndLeftAsItWas() {
    QTemporaryDir dir;
    const QString folder = earlierFolder(dir, "2be188c");
    QVERIFY(!folder.isEmpty() && !QTest::currentTestFailed());
    sqlite3* db = nullptr;
    sqlite3_open(fileOf(folder, "STATION").toUtf8().constData(), &db);
    // A claim as a version might have kept it, without the key it is now made with.
    QVERIFY(testsupport::earlier::run(db, "DROP TABLE tbResultPrintClaim"));
    QVERIFY(testsupport::earlier::run(db,
                                      "CREATE TABLE tbResultPrintClaim (RequestNum INTEGER NOT NULL, Department "
                                      "TEXT, ClaimedAt DATETIME, PRIMARY KEY (RequestNum, Department))"));
    QVERIFY(testsupport::earlier::run(db, "INSERT INTO tbResultPrintClaim VALUES (12, 'LB', '2026-12-12 09:00:00')"));
    sqlite3_close(db);
    sqlite3_open(fileOf(folder, "BILLING").toUtf8().constData(), &db);
    QVERIFY(testsupport::earlier::run(db, "DROP INDEX ixBillDailyBill_IDNum; PRAGMA application_id = 0"));
    sqlite3_close(db);
    refusedAndLeftAsItWas(folder, "NOT NULL constraint failed: tbResultPrintClaim.ClaimKey");
  }

  // An opening whose index rebuild fails (here the disk fills with its journal,
  // after the schema's own save fitted) refuses the folder in the words of a
  // failed upgrade, never in SQLite's alone, and leaves every file whole: the
  // next opening, with room again, rebuilds it with every line kept.
  void aRebuildThatFailsIsRefusedInWordsAndLeftWhole() {
    QTemporaryDir dir;
    const QString folder = earlierFolder(dir, "2be188c");
    QVERIFY(!folder.isEmpty() && !QTest::currentTestFailed());
    sqlite3* db = nullptr;
    sqlite3_open(fileOf(folder, "BILLING").toUtf8().constData(), &db);
    sqlite3_create_collation(db, "TSQL", SQLITE_UTF8, nullptr, testsupport::compareByEarlierWeights);
    QVERIFY(testsupport::earlier::run(
        db,
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
        "INSERT INTO tbBillDailyBill (IDNum, HospNum, TransDate, ItemID, Description, Quantity, Amount, RefNum, "
        "Status) SELECT printf('26%06d ', i), printf('0%06d', i % 997), '2026-03-08 01:30:00', 'CS00310', "
        "'Gasa estéril 4x4 de O''Brien', 1, 45, printf('C%07dD', i), 'A' FROM n; "
        "REINDEX TSQL; PRAGMA user_version = 0"));
    const QStringList lines = testsupport::earlier::column(db, "SELECT COUNT(*) FROM tbBillDailyBill");
    sqlite3_close(db);

    QString refusal;
    {
      DiskFullPast full(SQLITE_OPEN_MAIN_JOURNAL, 256 * 1024);
      refusal = logInRefusal(folder);
    }
    QVERIFY2(refusal.startsWith("The database in " + folder +
                                " was made by an earlier version of the station and cannot be brought up to date: "
                                "database or disk is full"),
             qPrintable(refusal));
    QVERIFY2(
        refusal.endsWith("No record in it was changed. Please tell your IT department, and keep the folder as it is."),
        qPrintable(refusal));
    QVERIFY(QDir(folder).entryList({"*-journal", "*-mj*"}, QDir::Files).isEmpty());

    components::CurrentUser user(components::ConnectionSettings::embedded(folder));
    user.openConnection();
    auto& driver = dynamic_cast<db::EmbeddedDriver&>(user.sqlconnection().driver());
    for (const QString& name : db::databaseNames()) {
      QCOMPARE(texts(driver, "PRAGMA " + name + ".integrity_check"), QStringList{"ok"});
      QCOMPARE(count(driver, "PRAGMA " + name + ".user_version"), 1);
    }
    QCOMPARE(QString::number(count(driver, "SELECT COUNT(*) FROM BILLING.tbBillDailyBill")), lines.value(0));
    QCOMPARE(count(driver, "SELECT COUNT(*) FROM BILLING.tbBillDailyBill WHERE IDNum = '26012345'"), 1);
  }

  // A rebuild whose commit fails (the disk fills as the rebuilt indexes are
  // written to the file itself, SQLite rolling the rebuild back) is refused in
  // the words of that failure, and no file changes: the next opening, with
  // room again, rebuilds it.
  void aRebuildWhoseCommitFailsIsRefusedInItsOwnWords() {
    QTemporaryDir dir;
    const QString folder = dir.filePath("db");
    QVERIFY(db::createEmbeddedDatabase(folder, true));
    // Stays stored with twins, whose table the rebuild copies into one made
    // without its key: the file must grow.
    const QString marked = "26" + QString(QChar(0x200B)) + "000001";
    sqlite3* db = nullptr;
    sqlite3_open(fileOf(folder, "PATIENT_DATA").toUtf8().constData(), &db);
    sqlite3_create_collation(db, "TSQL", SQLITE_UTF8, nullptr, testsupport::compareByEarlierWeights);
    QVERIFY(testsupport::earlier::run(
        db,
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
        "INSERT INTO tbPatient (IDNum, HospNum) SELECT printf('26%06d ', i), printf('O''NEIL %06d', i) FROM n; "
        "INSERT INTO tbPatient (IDNum, HospNum) VALUES ('" +
            marked + "', '77000002'); REINDEX TSQL; PRAGMA user_version = 0"));
    sqlite3_close(db);
    QHash<QString, QByteArray> counted;
    for (const QString& name : db::databaseNames()) counted[name] = changeCounter(fileOf(folder, name));

    QString refusal;
    {
      DiskFullPast full(SQLITE_OPEN_MAIN_DB, 0);
      refusal = logInRefusal(folder);
    }
    QVERIFY2(refusal.startsWith("The database in " + folder +
                                " was made by an earlier version of the station and cannot be brought up to date: "
                                "database or disk is full"),
             qPrintable(refusal));
    for (const QString& name : db::databaseNames()) QCOMPARE(changeCounter(fileOf(folder, name)), counted[name]);

    QCOMPARE(logInRefusal(folder), QString());
    db::EmbeddedDriver driver(folder);
    QCOMPARE(texts(driver, "PRAGMA PATIENT_DATA.integrity_check"), QStringList{"ok"});
    QCOMPARE(count(driver, "SELECT COUNT(*) FROM PATIENT_DATA.tbPatient WHERE IDNum = '26012345'"), 1);
    QVERIFY2(driver.openingNotice().contains("\"26000001 \" and \"26<U+200B>000001\""),
             qPrintable(driver.openingNotice()));
  }

  // A file marked by a version this one does not know, holding a column its
  // schema lacks, is a newer version's: the folder is refused in words and no
  // file of it changes, the column's values kept.
  void aFolderOfANewerVersionIsRefusedAndLeftAsItWas() {
    QTemporaryDir dir;
    const QString folder = dir.filePath("db");
    QVERIFY(db::createEmbeddedDatabase(folder, true));
    sqlite3* db = nullptr;
    sqlite3_open(fileOf(folder, "BILLING").toUtf8().constData(), &db);
    QVERIFY(testsupport::earlier::run(db,
                                      "ALTER TABLE tbBillDailyBill ADD COLUMN Voucher TEXT; "
                                      "UPDATE tbBillDailyBill SET Voucher = 'V-' || BillID; "
                                      "PRAGMA application_id = 7"));
    const QStringList vouchers =
        testsupport::earlier::column(db, "SELECT Voucher FROM tbBillDailyBill ORDER BY BillID");
    sqlite3_close(db);
    QVERIFY(!vouchers.isEmpty());
    QHash<QString, QByteArray> counted;
    for (const QString& name : db::databaseNames()) counted[name] = changeCounter(fileOf(folder, name));

    const QString refusal = logInRefusal(folder);
    QCOMPARE(refusal, "The database in " + folder +
                          " holds what this version of the station does not know (BILLING..tbBillDailyBill.voucher): "
                          "a newer version made or changed it. Nothing in it was changed. Please start the newer "
                          "version of the station, or tell your IT department.");
    for (const QString& name : db::databaseNames()) QCOMPARE(changeCounter(fileOf(folder, name)), counted[name]);
    sqlite3_open(fileOf(folder, "BILLING").toUtf8().constData(), &db);
    QCOMPARE(testsupport::earlier::column(db, "SELECT Voucher FROM tbBillDailyBill ORDER BY BillID"), vouchers);
    sqlite3_close(db);
  }

  // Another station mid-save: the opening waits for it, then brings the folder
  // up to date in a save of its own.
  void theUpgradeWaitsForAnotherStationsSave() {
    QTemporaryDir dir;
    const QString folder = earlierFolder(dir, "2be188c");
    QVERIFY(!folder.isEmpty() && !QTest::currentTestFailed());
    testsupport::OtherStationHold other(fileOf(folder, "STATION"), "BEGIN IMMEDIATE");
    QVERIFY(other.held());
    std::thread letGo([&other] {
      QThread::msleep(1500);
      other.letGo();
    });
    QElapsedTimer waited;
    waited.start();
    components::CurrentUser user(components::ConnectionSettings::embedded(folder));
    user.openConnection();
    letGo.join();
    QVERIFY(waited.elapsed() >= 1400);
    QCOMPARE(user.sqlconnection().open("SELECT COUNT(*) AS n FROM STATION..tbNurseRevokedBillLine").field("n").toInt(),
             0);
  }
};
STATION_TEST(EarlierFoldersTest);
#include "EarlierFoldersTest.moc"
