// The T-SQL script for the hospital's server: it creates every object the station
// uses by name that the hospital's databases do not hold, each of its statements
// reads on the station's T-SQL layer, and its procedures answer as the embedded
// ones do.
#include "../platform_db/StockCardValues.h"
#include "../shell/ChartFixture.h"
#include "TestRegistry.h"
#include "WaitingResults.h"
#include "db/DbError.h"
#include "db/Money.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <functional>

namespace {

QString resourceText(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QString();
  return QString::fromUtf8(file.readAll());
}

QString serverScript() { return resourceText(":/db/server/STATION.sql"); }

// The checkout the test runs from: its sources, reports and database files.
QDir sourceRoot() {
  const QString list = QFINDTESTDATA("../../db/server/hospital-objects.txt");
  QDir root = QFileInfo(list).dir();
  root.cdUp();
  root.cdUp();
  return root;
}

// A name as the server compares it: any case.
QString key(const QString& database, const QString& name) { return (database + ".." + name).toUpper(); }

// Every DATABASE..name (or DATABASE.dbo.name) a text names, by its key.
QMap<QString, QString> namedObjects(const QString& text) {
  static const QRegularExpression qualified(
      "\\b(STATION|PATIENT_DATA|BUILD_FILE|INVENTORY|BILLING|RADIOLOGY|LABORATORY|SCHEDULE|MEDICARE|PASSWORD)"
      "(?:\\.\\.|\\.dbo\\.)([A-Za-z_][A-Za-z_0-9]*)",
      QRegularExpression::CaseInsensitiveOption);
  QMap<QString, QString> objects;
  for (const QRegularExpressionMatch& m : qualified.globalMatch(text))
    objects.insert(key(m.captured(1), m.captured(2)), m.captured(1).toUpper() + ".." + m.captured(2));
  return objects;
}

// The text with what follows a comment mark on each line left out.
QString withoutComments(const QString& text, const QString& mark) {
  QStringList lines = text.split('\n');
  for (QString& line : lines) line = line.section(mark, 0, 0);
  return lines.join('\n');
}

// Every object the station names: in its statements, its reports and the script.
QMap<QString, QString> objectsTheStationUses() {
  const QDir root = sourceRoot();
  QMap<QString, QString> used;
  for (QDirIterator it(root.filePath("src"), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
       it.hasNext();)
    used.insert(namedObjects(withoutComments(resourceText(it.next()), "//")));
  for (QDirIterator it(root.filePath("Reports"), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
    used.insert(namedObjects(resourceText(it.next())));
  used.insert(namedObjects(withoutComments(serverScript(), "--")));
  return used;
}

// The hospital's objects the station uses, as db/server/hospital-objects.txt lists them.
QMap<QString, QString> hospitalObjects() {
  QMap<QString, QString> listed;
  for (const QString& line : resourceText(sourceRoot().filePath("db/server/hospital-objects.txt")).split('\n')) {
    const QString entry = line.section('#', 0, 0).trimmed();
    if (!entry.isEmpty()) listed.insert(namedObjects(entry));
  }
  return listed;
}

// One batch of the script as sqlcmd sends it (the text between lines "GO"), with
// the database it runs in and its text without comments.
struct ScriptBatch {
  QString database;
  QString text;
  QString statements;
};

QList<ScriptBatch> scriptBatches() {
  static const QRegularExpression use("^\\s*USE\\s+(\\w+)\\s*;?\\s*$", QRegularExpression::MultilineOption);
  QList<ScriptBatch> batches;
  QString database;
  for (const QString& batch :
       serverScript().split(QRegularExpression("^GO\\s*$", QRegularExpression::MultilineOption), Qt::SkipEmptyParts)) {
    const QString statements = withoutComments(batch, "--");
    if (const QRegularExpressionMatch m = use.match(statements); m.hasMatch()) database = m.captured(1).toUpper();
    batches << ScriptBatch{database, batch, statements};
  }
  return batches;
}

// A table or procedure the script creates: its database, name and the batch that
// gives it its columns or its body.
struct ScriptObject {
  QString database;
  QString name;
  QString kind;  // "TABLE" or "PROCEDURE"
  QString batch;
};

// The script's tables, created where missing, and its procedures: each created as
// a stub where missing, its body then given by ALTER.
QMap<QString, ScriptObject> objectsTheScriptCreates() {
  static const QRegularExpression table("\\bCREATE\\s+TABLE\\s+dbo\\.(\\w+)");
  static const QRegularExpression body("^\\s*ALTER\\s+PROCEDURE\\s+dbo\\.(\\w+)", QRegularExpression::MultilineOption);
  QMap<QString, ScriptObject> objects;
  for (const ScriptBatch& batch : scriptBatches()) {
    if (const QRegularExpressionMatch m = table.match(batch.statements); m.hasMatch())
      objects.insert(key(batch.database, m.captured(1)), {batch.database, m.captured(1), "TABLE", batch.text});
    if (const QRegularExpressionMatch m = body.match(batch.statements); m.hasMatch())
      objects.insert(key(batch.database, m.captured(1)), {batch.database, m.captured(1), "PROCEDURE", batch.text});
  }
  return objects;
}

// A database object a statement of the script names to make, change, remove,
// mark, grant on or rename: what it does and the object's key.
struct ScriptTouch {
  QString action;
  QString object;
  // A drop the batch makes only of an object that carries the station's mark.
  bool ofMarkedOnly = false;
};

// Whether the batch drops the object only where it carries the station's mark.
bool dropsMarkedOnly(const QString& statements, const QString& name) {
  const QString object = QRegularExpression::escape(name);
  return QRegularExpression(
             "^IF OBJECT_ID\\(N'dbo\\." + object +
             "', N'\\w+'\\) IS NOT NULL\\s+AND EXISTS \\(SELECT 1 FROM sys\\.extended_properties AS p\\s+"
             "WHERE p\\.class = 1 AND p\\.major_id = OBJECT_ID\\(N'dbo\\." +
             object + "'\\) AND p\\.minor_id = 0\\s+AND p\\.name = N'DeliveryRoomStation'\\)\\s+DROP \\w+ dbo\\." +
             object + ";\\s*$")
      .match(statements.trimmed())
      .hasMatch();
}

QList<ScriptTouch> objectsTheScriptTouches() {
  static const QRegularExpression touches(
      "\\b(CREATE(?:\\s+OR\\s+ALTER)?|ALTER|DROP)\\s+(?:TABLE|PROC(?:EDURE)?|VIEW|FUNCTION|TRIGGER|SYNONYM|TYPE|"
      "SEQUENCE|(?:UNIQUE\\s+)?(?:(?:NON)?CLUSTERED\\s+)?INDEX\\s+\\w+\\s+ON)\\s+((?:\\[?\\w+\\]?\\.){0,2}\\[?\\w+\\]?)"
      "|"
      "\\b(GRANT|DENY|REVOKE)\\b[^;]*?\\bON\\s+(?:OBJECT::)?((?:\\[?\\w+\\]?\\.){0,2}\\[?\\w+\\]?)|"
      "\\b(sp_rename|sp_addextendedproperty|sp_updateextendedproperty|sp_dropextendedproperty)\\b[^;]*?"
      "N?'(?:PROCEDURE|TABLE|VIEW|FUNCTION)'\\s*,\\s*N?'(\\w+)'|"
      "\\bsp_rename\\s+N?'((?:\\w+\\.){0,2}\\w+)'",
      QRegularExpression::CaseInsensitiveOption);
  QList<ScriptTouch> found;
  for (const ScriptBatch& batch : scriptBatches())
    for (const QRegularExpressionMatch& m : touches.globalMatch(batch.statements)) {
      int at = 1;
      while (m.captured(at).isEmpty() && at < 7) at += 2;
      const QString action = at == 7 ? QStringLiteral("sp_rename") : m.captured(at).simplified().toUpper();
      QStringList parts = m.captured(at == 7 ? 7 : at + 1).remove('[').remove(']').split('.');
      const QString database = parts.size() == 3 ? parts.first().toUpper() : batch.database;
      found << ScriptTouch{action, key(database, parts.last()),
                           action == "DROP" && dropsMarkedOnly(batch.statements, parts.last())};
    }
  return found;
}

QStringList spelled(const QMap<QString, QString>& objects, const QSet<QString>& keys) {
  QStringList names;
  for (const QString& k : keys) names << objects.value(k);
  names.sort();
  return names;
}

// A procedure of the script: its parameters in order (without '@') with their
// types, and the statements of its body.
struct ServerProcedure {
  QStringList parameters;
  QStringList types;
  QStringList statements;
};

ServerProcedure serverProcedure(const QString& database, const QString& name) {
  const QString batch = objectsTheScriptCreates().value(key(database, name)).batch;
  ServerProcedure procedure;
  const qsizetype as = batch.indexOf(QRegularExpression("^AS\\s*$", QRegularExpression::MultilineOption));
  const qsizetype begin = batch.indexOf("SET NOCOUNT ON;");
  const qsizetype end = batch.lastIndexOf(QRegularExpression("^END\\s*$", QRegularExpression::MultilineOption));
  if (as < 0 || begin < as || end < begin) return procedure;
  const qsizetype header = batch.indexOf("ALTER PROCEDURE");
  for (const QRegularExpressionMatch& m :
       QRegularExpression("@(\\w+)\\s+(\\w+(?:\\([^)]*\\))?)").globalMatch(batch.mid(header, as - header))) {
    procedure.parameters << m.captured(1);
    procedure.types << m.captured(2);
  }
  const QString body = batch.mid(begin + 15, end - begin - 15);
  for (const QString& statement : body.split(';', Qt::SkipEmptyParts))
    if (!statement.trimmed().isEmpty()) procedure.statements << statement.trimmed();
  return procedure;
}

// A parameter in a statement, as the server has it: the argument converted to
// the parameter's type; a text stays as bound.
QString parameterText(const QString& type) {
  return type.startsWith("varchar") ? QStringLiteral("?") : "CAST(? AS " + type + ")";
}

// "IF condition THROW number, 'message', state" as the station's T-SQL layer reads
// it: the layer's raiserror when the condition holds.
QString asLayerReadsIt(const QString& statement) {
  static const QRegularExpression ifThrow("^IF\\s+(.+)\\s+THROW\\s+\\d+\\s*,\\s*N?('(?:[^']|'')*')\\s*,\\s*\\d+$",
                                          QRegularExpression::DotMatchesEverythingOption);
  const QRegularExpressionMatch m = ifThrow.match(statement);
  return m.hasMatch() ? "SELECT raiserror(" + m.captured(2) + ") WHERE " + m.captured(1) : statement;
}

// Runs a procedure of the script on the embedded database, statement by statement
// through the station's T-SQL layer, each @parameter bound to its argument: the
// rows of the last statement.
db::Recordset runAsOnServer(db::Connection& connection, const QString& qualified, const db::Params& args) {
  const QString database = qualified.section("..", 0, 0);
  const QString name = qualified.section("..", 1);
  const ServerProcedure procedure = serverProcedure(database, name);
  if (procedure.statements.isEmpty())
    throw std::runtime_error(("no procedure " + qualified + " in the script").toStdString());
  db::Recordset rows;
  for (const QString& written : procedure.statements) {
    const QString statement = asLayerReadsIt(written);
    QString sql;
    db::Params params;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& m : QRegularExpression("@(\\w+)").globalMatch(statement)) {
      const qsizetype position = procedure.parameters.indexOf(m.captured(1));
      sql += statement.mid(from, m.capturedStart() - from) + parameterText(procedure.types.value(position));
      params << args.value(position);
      from = m.capturedEnd();
    }
    sql += statement.mid(from);
    const bool reads = sql.startsWith("SELECT") || sql.startsWith("WITH");
    rows = reads ? connection.open(sql, params) : connection.execute(sql, params);
  }
  return rows;
}

QList<QStringList> texts(const db::Recordset& rows) {
  QList<QStringList> all{rows.columnNames()};
  for (int row = 0; row < rows.recordCount(); ++row) {
    QStringList line;
    for (int col = 0; col < rows.fieldCount(); ++col) line << rows.valueAt(row, col).toString();
    all << line;
  }
  return all;
}

using Run = std::function<db::Recordset(db::Connection&, const QString&, const db::Params&)>;

db::Recordset runEmbedded(db::Connection& connection, const QString& qualified, const db::Params& args) {
  return connection.call(qualified, args);
}

// One step of a run of claims: minutes the clock moves first, the procedure, its arguments.
struct ClaimStep {
  int minutesLater;
  const char* procedure;
  db::Params args;
};

// The answers a run of claims gives, then the claims left.
QStringList claimAnswers(const Run& run) {
  QDateTime now = testsupport::kTestNow;
  ChartFixture f(true);
  f.db.driver().setClock([&now] { return now; });
  f.run("UPDATE RADIOLOGY..tbXRResult SET Verified = 0 WHERE RequestNum = 6001");
  const ClaimStep steps[] = {
      {0, "sp_Nurse_ClaimResultPrint", {"6203", "LB", "key-1"}},
      {0, "sp_Nurse_ClaimResultPrint", {"6203", "LB", "key-2"}},
      {0, "sp_Nurse_RenewResultPrint", {"6203", "LB", "key-2"}},
      {8, "sp_Nurse_RenewResultPrint", {"6203", "LB", "key-1"}},
      {8, "sp_Nurse_ClaimResultPrint", {"6203", "LB", "key-2"}},
      {0, "sp_Nurse_ReleaseResultPrint", {"6203", "LB", "key-2"}},
      {0, "sp_Nurse_ClaimResultPrint", {"6001", "XR", "key-3"}},
      {0, "sp_Nurse_ClaimResultPrint", {"6002", "XR", "key-4"}},
      {11, "sp_Nurse_ClaimResultPrint", {"6002", "XR", "key-5"}},
      {0, "sp_Nurse_RenewResultPrint", {"6002", "XR", "key-4"}},
      {0, "sp_Nurse_ReleaseResultPrint", {"6203", "LB", "key-1"}},
      {0, "sp_Nurse_ClaimResultPrint", {"6203", "LB", "key-2"}},
      {0, "sp_Nurse_ClaimResultPrint", {"99999", "LB", "key-6"}},
  };
  QStringList answers;
  for (const ClaimStep& step : steps) {
    now = now.addSecs(step.minutesLater * 60);
    const db::Recordset rows = run(f.connection(), QStringLiteral("STATION..") + step.procedure, step.args);
    if (rows.fieldCount() > 0) answers << rows.valueAt(0, 0).toString();
  }
  for (db::Recordset r =
           f.connection().open("SELECT RequestNum, Department, ClaimKey, ClaimedAt FROM STATION..tbResultPrintClaim "
                               "ORDER BY RequestNum");
       !r.eof(); r.moveNext())
    answers << QStringList{r.text("RequestNum"), r.text("Department"), r.text("ClaimKey"),
                           r.field("ClaimedAt").toDateTime().toString("yyyy-MM-dd HH:mm")}
                   .join('|');
  return answers;
}

// The answers of a run of stock-card lines (an issue, one to a visit, a return, a
// return of all that is left, one more), then the stock card's and the daily
// bills' lines.
QStringList stockCardAnswers(const Run& run) {
  ChartFixture f(true);
  db::Params visit = stockCardValues("2", "29", "O");
  visit[0] = "0041213";
  visit[1] = "2612101B";
  visit[4] = "C1047D";
  visit[13] = "";
  db::Params returned = stockCardValues("-1", "-66.67");
  returned[24] = "CM0000001";
  db::Params rest = stockCardValues("-2", "-133.33");
  rest[24] = "CM0000002";
  db::Params tooMany = stockCardValues("-1", "-66.67");
  tooMany[24] = " CM0000003 ";
  QStringList answers;
  for (const db::Params& values : {stockCardValues("3", "200"), visit, returned, rest, tooMany}) {
    try {
      run(f.connection(), "INVENTORY..Inv_AppendStockCard", values);
      answers << "written";
    } catch (const db::DbError& e) {
      answers << e.description();
    }
  }
  const auto lines = [&f, &answers](const QString& sql) {
    for (db::Recordset r = f.connection().open(sql); !r.eof(); r.moveNext()) {
      QStringList line;
      for (int col = 0; col < r.fieldCount(); ++col) line << r.field(col).toString();
      answers << line.join('|');
    }
  };
  lines(
      "SELECT TransDate, LocationID, ItemID, Description, TransType, Quantity, SellingPrice, Amount, IDNum, HospNum, "
      "RefNum, ChargeSlip, PackageID, CreditMemoNum, Remarks, UserID, StationID FROM INVENTORY..tbInvStockcard "
      "WHERE RefNum IN ('C1046D', 'C1047D') ORDER BY SequenceNumber");
  for (const char* bill : {"BILLING..tbBillDailyBill", "BILLING..tbBillOPDailyOut"})
    lines(QStringLiteral("SELECT IDNum, HospNum, TransDate, RevenueID, ItemID, Description, Quantity, Amount, RefNum, "
                         "UserID, StationID, Status, RoomID, PatientType FROM %1 "
                         "WHERE RefNum IN ('C1046D', 'C1047D') ORDER BY BillID")
              .arg(bill));
  return answers;
}

}  // namespace

class ServerScriptTest : public QObject {
  Q_OBJECT

 private slots:
  // Every object the station names is either the hospital's, as the list of the
  // hospital's objects has it, or created by the script; none is both, and the
  // list holds nothing the station no longer names.
  void everyObjectTheStationUsesIsTheHospitalsOrTheScripts() {
    const QMap<QString, QString> used = objectsTheStationUses();
    const QMap<QString, QString> hospital = hospitalObjects();
    const QMap<QString, ScriptObject> created = objectsTheScriptCreates();
    QVERIFY(used.contains(key("PATIENT_DATA", "tbPatient")));
    QVERIFY(hospital.contains(key("STATION", "tbStationLogs")));
    const QSet<QString> usedKeys(used.keyBegin(), used.keyEnd());
    const QSet<QString> hospitalKeys(hospital.keyBegin(), hospital.keyEnd());
    const QSet<QString> createdKeys(created.keyBegin(), created.keyEnd());
    QCOMPARE(spelled(used, usedKeys - hospitalKeys - createdKeys).join(", "), QString());
    QCOMPARE(spelled(hospital, hospitalKeys & createdKeys).join(", "), QString());
    QCOMPARE(spelled(hospital, hospitalKeys - usedKeys).join(", "), QString());
  }

  // Each object the station names beyond the hospital's: the script creates it as
  // the embedded database has it, a table with its columns, a procedure with as
  // many parameters as the station passes.
  void theScriptCreatesEachObjectTheStationAdded_data() {
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("name");
    const QMap<QString, QString> hospital = hospitalObjects();
    const QMap<QString, QString> used = objectsTheStationUses();
    for (auto it = used.cbegin(); it != used.cend(); ++it)
      if (!hospital.contains(it.key()))
        QTest::newRow(qPrintable(it.value())) << it.value().section("..", 0, 0) << it.value().section("..", 1);
  }
  void theScriptCreatesEachObjectTheStationAdded() {
    QFETCH(QString, database);
    QFETCH(QString, name);
    const ScriptObject object = objectsTheScriptCreates().value(key(database, name));
    QVERIFY2(!object.batch.isEmpty(), qPrintable(name));
    if (object.kind == "TABLE") {
      ChartFixture f(true);
      const qsizetype from = object.batch.indexOf('(', object.batch.indexOf("CREATE TABLE"));
      const QString definition =
          object.batch.mid(from + 1, object.batch.indexOf(QRegularExpression("\\n\\s*\\);"), from) - from - 1);
      QStringList columns;
      for (const QRegularExpressionMatch& m :
           QRegularExpression("^[ \\t]+(?!CONSTRAINT\\b)(\\w+)[ \\t]+\\w+", QRegularExpression::MultilineOption)
               .globalMatch(definition))
        columns << m.captured(1);
      QCOMPARE(columns, f.connection().open("SELECT * FROM " + database + ".." + name).columnNames());
    } else {
      const QString embedded = resourceText(":/db/procedures/" + database + "/" + name + ".sql");
      QVERIFY2(!embedded.isEmpty(), qPrintable(name));
      int passed = 0;
      for (const QRegularExpressionMatch& m : QRegularExpression("\\?(\\d+)").globalMatch(embedded))
        passed = std::max(passed, m.captured(1).toInt());
      const ServerProcedure procedure = serverProcedure(database, name);
      QVERIFY(!procedure.statements.isEmpty());
      QCOMPARE(procedure.parameters.size(), passed);
    }
  }

  // A procedure of the embedded database that works on a table the script
  // creates does what the hospital's procedure of its name cannot: the script
  // creates it too.
  void everyProcedureOnTheScriptsTablesIsInTheScript() {
    QStringList tables;
    const QMap<QString, ScriptObject> created = objectsTheScriptCreates();
    for (const ScriptObject& object : created)
      if (object.kind == "TABLE") tables << object.name;
    QVERIFY(!tables.isEmpty());
    const QRegularExpression onTables("\\b(" + tables.join('|') + ")\\b", QRegularExpression::CaseInsensitiveOption);
    QStringList missing;
    for (const QString& database : QDir(":/db/procedures").entryList(QDir::Dirs))
      for (const QString& file : QDir(":/db/procedures/" + database).entryList({"*.sql"})) {
        const QString name = file.chopped(4);
        if (onTables.match(resourceText(":/db/procedures/" + database + "/" + file)).hasMatch() &&
            !created.contains(key(database, name)))
          missing << database + ".." + name;
      }
    QCOMPARE(missing.join(", "), QString());
  }

  // No statement of the script makes, changes, removes, marks, grants on or
  // renames an object it does not create itself, and none of the hospital's;
  // what an earlier version made and the station no longer uses it drops only
  // where it carries the station's mark.
  void theScriptChangesNoneOfTheHospitalsObjects() {
    const QMap<QString, QString> hospital = hospitalObjects();
    for (const char* list :
         {"sp_Nurse_Get_LabAutoPrint", "sp_Nurse_Get_RadiologyAutoPrint", "sp_Nurse_Get_ResultsAutoPrint"})
      QVERIFY2(hospital.contains(key("STATION", list)), list);
    const QMap<QString, ScriptObject> created = objectsTheScriptCreates();
    QStringList hospitals;
    QStringList notItsOwn;
    QSet<QString> touched;
    for (const ScriptTouch& touch : objectsTheScriptTouches()) {
      touched << touch.object;
      if (hospital.contains(touch.object)) hospitals << touch.action + " " + hospital.value(touch.object);
      if (!created.contains(touch.object) && !touch.ofMarkedOnly) notItsOwn << touch.action + " " + touch.object;
    }
    QCOMPARE(hospitals.join(", "), QString());
    QCOMPARE(notItsOwn.join(", "), QString());
    // The statements that make the script's own objects were read.
    QVERIFY(created.contains(key("STATION", "tbResultPrintClaim")));
    QVERIFY(created.contains(key("INVENTORY", "Inv_AppendStockCard")));
    for (const ScriptObject& object : created)
      QVERIFY2(touched.contains(key(object.database, object.name)), qPrintable(object.name));
  }

  // The script runs on SQL Server 2012 and later: a procedure is made as a stub
  // where it is missing, marked as the station's, then given its body by ALTER; a
  // table is made and marked where it is missing. Before anything is made, one
  // batch stops the script when a name it uses is taken by an object without the
  // mark, and it names every object the script makes; the last batch ends the
  // stop, so the session of a stopped run executes again.
  void theScriptRunsOnServersFrom2012() {
    QVERIFY(!serverScript().contains(
        QRegularExpression("CREATE\\s+OR\\s+ALTER", QRegularExpression::CaseInsensitiveOption)));
    const QList<ScriptBatch> batches = scriptBatches();
    const auto firstBatch = [&batches](const QString& pattern) {
      const QRegularExpression found(pattern, QRegularExpression::MultilineOption);
      for (int at = 0; at < batches.size(); ++at)
        if (found.match(batches[at].statements).hasMatch()) return at;
      return -1;
    };
    const int guard = firstBatch("^\\s*RAISERROR\\(.*, 16, 1(?:, @\\w+)?\\);\\s+SET NOEXEC ON;");
    QVERIFY(guard >= 0);
    // A stopped run leaves its session executing: the last batch turns it back on.
    QStringList run;
    for (const ScriptBatch& batch : batches)
      if (!batch.statements.simplified().isEmpty()) run << batch.statements.simplified();
    QCOMPARE(run.last(), QString("SET NOEXEC OFF;"));
    QCOMPARE(firstBatch("\\b(CREATE|ALTER|GRANT)\\b") > guard, true);
    for (const ScriptObject& object : objectsTheScriptCreates()) {
      const QString name = QRegularExpression::escape(object.name);
      const QString type = object.kind == "TABLE" ? "U" : "P";
      const QString made = object.kind == "TABLE" ? "CREATE TABLE dbo\\." + name + " \\("
                                                  : "EXEC \\(N'CREATE PROCEDURE dbo\\." + name + " AS RETURN 0;'\\);";
      const int creates =
          firstBatch("^IF OBJECT_ID\\(N'dbo\\." + name + "', N'" + type + "'\\) IS NULL\\s+BEGIN\\s+" + made +
                     "[^\\n]*\\n(?:.*\\n)*?\\s*EXEC "
                     "sys\\.sp_addextendedproperty N'DeliveryRoomStation', N'[^']*', N'SCHEMA', "
                     "N'dbo',\\s+N'" +
                     object.kind + "', N'" + name + "';\\s+END\\s*$");
      QVERIFY2(creates > guard, qPrintable(object.name));
      QCOMPARE(batches[creates].database, object.database);
      if (object.kind == "PROCEDURE") {
        const int body = firstBatch("^\\s*ALTER\\s+PROCEDURE\\s+dbo\\." + name + "\\b");
        QVERIFY2(body > creates, qPrintable(object.name));
        QCOMPARE(batches[body].database, object.database);
      }
      const QRegularExpression checked(
          object.database + "\\.sys\\.objects AS o\\s+WHERE o\\.schema_id = 1\\s+AND o\\.name (?:= |IN \\([^)]*)N'" +
          name + "'");
      QVERIFY2(checked.match(batches[guard].statements).hasMatch(), qPrintable(object.name));
    }
  }

  // The role the README names may execute every procedure of the script and read
  // its table, which the stations read beside the hospital's lists; the script
  // grants nothing else and makes the role, where missing, in each database it
  // grants in.
  void theRoleMayUseTheStationsObjectsOnly() {
    const QString role = "DeliveryRoomStation";
    QStringList expected;
    for (const ScriptObject& object : objectsTheScriptCreates())
      expected << (object.kind == "TABLE" ? "SELECT" : "EXECUTE") + QStringLiteral(" ON ") + object.database + ".." +
                      object.name + " TO " + role;
    expected.sort();
    static const QRegularExpression grant(
        "\\bGRANT\\s+(.+?)\\s+ON\\s+(?:OBJECT::)?(?:dbo\\.)?(\\w+)\\s+TO\\s+(\\w+)\\s*;");
    static const QRegularExpression makesRole("^IF DATABASE_PRINCIPAL_ID\\(N'(\\w+)'\\) IS NULL\\s+CREATE ROLE (\\w+);",
                                              QRegularExpression::MultilineOption);
    QStringList granted;
    QSet<QString> rolesMade;
    for (const ScriptBatch& batch : scriptBatches()) {
      if (const QRegularExpressionMatch m = makesRole.match(batch.statements);
          m.hasMatch() && m.captured(1) == m.captured(2))
        rolesMade << batch.database + ":" + m.captured(1);
      for (const QRegularExpressionMatch& m : grant.globalMatch(batch.statements)) {
        granted << m.captured(1).simplified().toUpper() + " ON " + batch.database + ".." + m.captured(2) + " TO " +
                       m.captured(3);
        QVERIFY2(rolesMade.contains(batch.database + ":" + m.captured(3)), qPrintable(granted.last()));
      }
    }
    granted.sort();
    QCOMPARE(granted, expected);
    const QString readme = resourceText(sourceRoot().filePath("README.md"));
    QVERIFY(readme.contains(role));
    QVERIFY(readme.contains(QRegularExpression("sqlcmd -b [^\\n]*-i db/server/STATION\\.sql")));
  }

  // The hospital's lists, as given, know nothing of the claims. The station leaves
  // out a result another station's claim holds, whichever procedure made the claim:
  // the embedded one, or the script's read on the station's T-SQL layer; a claim on
  // the same number in another department hides nothing, and once the claim is 10
  // minutes old the result is listed again.
  void aResultAnotherStationClaimedIsNotListed_data() {
    QTest::addColumn<int>("list");
    QTest::addColumn<QString>("requestNum");
    QTest::addColumn<QString>("otherDepartment");
    QTest::addColumn<bool>("byTheScript");
    const struct {
      const char* name;
      ResultList list;
      const char* requestNum;
      const char* otherDepartment;
    } lists[] = {{"laboratory", ResultList::Laboratory, "6203", "XR"},
                 {"X-ray", ResultList::Xray, "6001", "LB"},
                 {"CT", ResultList::CT, "6021", "US"},
                 {"ultrasound", ResultList::Ultrasound, "6011", "CT"}};
    for (const auto& l : lists)
      for (const bool byTheScript : {false, true})
        QTest::addRow("%s, claimed by the %s procedure", l.name, byTheScript ? "script's" : "embedded")
            << int(l.list) << QString(l.requestNum) << QString(l.otherDepartment) << byTheScript;
  }
  void aResultAnotherStationClaimedIsNotListed() {
    QFETCH(int, list);
    QFETCH(QString, requestNum);
    QFETCH(QString, otherDepartment);
    QFETCH(bool, byTheScript);
    QDateTime now = testsupport::kTestNow;
    ChartFixture f(true);
    f.db.driver().setClock([&now] { return now; });
    const auto hospitals = [&f, list] {
      return texts(list == int(ResultList::Laboratory)
                       ? f.connection().call("STATION..sp_Nurse_Get_LabAutoPrint", {"DR"})
                       : f.connection().call("STATION..sp_Nurse_Get_RadiologyAutoPrint", {"DR", list}));
    };
    const auto waiting = [&f, list] { return texts(waitingResults(f.connection(), "DR", ResultList(list))); };
    const QList<QStringList> given = hospitals();
    QList<QStringList> leftOut = given;
    leftOut.removeIf([&requestNum](const QStringList& row) { return row.value(4) == requestNum; });
    QCOMPARE(leftOut.size(), given.size() - 1);
    QVERIFY(leftOut.size() > 1);
    f.run(
        "INSERT INTO STATION..tbResultPrintClaim (RequestNum, Department, ClaimKey, HostName, ClaimedAt) "
        "VALUES (?, ?, 'claim of WS-DR-03', 'WS-DR-03', ?)",
        {requestNum, otherDepartment, now.toUTC()});
    QCOMPARE(waiting(), given);
    const Run claim = byTheScript ? Run(runAsOnServer) : Run(runEmbedded);
    QCOMPARE(claim(f.connection(), "STATION..sp_Nurse_ClaimResultPrint",
                   {requestNum, resultDepartment(ResultList(list)), "claim of WS-DR-02"})
                 .valueAt(0, 0)
                 .toString(),
             QString("CLAIMED"));
    QCOMPARE(hospitals(), given);
    QCOMPARE(waiting(), leftOut);
    now = now.addSecs(9 * 60 + 59);
    QCOMPARE(waiting(), leftOut);
    now = now.addSecs(2);
    QCOMPARE(waiting(), given);
  }

  // The results poll answers whether a result waits that no claim holds: the
  // hospital's poll names one waiting result, and where a claim holds that one the
  // station looks through the lists for another.
  void thePollLeavesOutWhatAClaimHolds_data() {
    QTest::addColumn<QStringList>("unprinted");
    QTest::addColumn<QString>("claimed");  // request number and department
    QTest::addColumn<int>("secondsLater");
    QTest::addColumn<bool>("waits");
    const QString lab = "UPDATE LABORATORY..tbLabResult SET Printed = 0 WHERE RequestNum = ";
    const QString xray = "UPDATE RADIOLOGY..tbXRResult SET Printed = 0 WHERE RequestNum = ";
    const struct {
      const char* name;
      QStringList unprinted;
      const char* claimed;
      int secondsLater;
      bool waits;
    } rows[] = {
        {"the one laboratory result, claimed", {lab + "6205"}, "6205 LB", 0, false},
        {"the one X-ray, claimed 9 minutes ago", {xray + "6002"}, "6002 XR", 9 * 60, false},
        {"the one laboratory result, its claim lapsed", {lab + "6205"}, "6205 LB", 10 * 60 + 1, true},
        {"a laboratory result claimed, an X-ray waiting", {lab + "6205", xray + "6002"}, "6205 LB", 0, true},
        {"an X-ray claimed, a laboratory result waiting", {lab + "6205", xray + "6002"}, "6002 XR", 0, true},
    };
    for (const auto& row : rows)
      for (const bool byTheScript : {false, true})
        QTest::addRow("%s by the %s procedure", row.name, byTheScript ? "script's" : "embedded")
            << row.unprinted << QString(row.claimed) + (byTheScript ? " script" : "") << row.secondsLater << row.waits;
  }
  void thePollLeavesOutWhatAClaimHolds() {
    QFETCH(QStringList, unprinted);
    QFETCH(QString, claimed);
    QFETCH(int, secondsLater);
    QFETCH(bool, waits);
    QDateTime now = testsupport::kTestNow;
    ChartFixture f(true);
    f.db.driver().setClock([&now] { return now; });
    f.run("UPDATE LABORATORY..tbLabResult SET Printed = 1");
    for (const char* table : {"tbXRResult", "tbCTResult", "tbUlResult"})
      f.run(QStringLiteral("UPDATE RADIOLOGY..%1 SET Printed = 1").arg(table));
    QVERIFY(!anyResultWaiting(f.connection(), "DR"));
    for (const QString& sql : unprinted) f.run(sql);
    QVERIFY(anyResultWaiting(f.connection(), "DR"));
    const QStringList claim = claimed.split(' ');
    const Run run = claim.size() > 2 ? Run(runAsOnServer) : Run(runEmbedded);
    QCOMPARE(run(f.connection(), "STATION..sp_Nurse_ClaimResultPrint", {claim[0], claim[1], "claim of WS-DR-02"})
                 .valueAt(0, 0)
                 .toString(),
             QString("CLAIMED"));
    now = now.addSecs(secondsLater);
    QCOMPARE(anyResultWaiting(f.connection(), "DR"), waits);
  }

  // The same run of claims, renewals and releases gives the same answers and
  // leaves the same claims, from the script's procedures as from the embedded ones.
  void theClaimsAnswerAsTheEmbeddedOnes() {
    const QStringList expected{
        "CLAIMED",
        "PRINTING",
        "0",
        "1",
        "PRINTING",
        "UNVERIFIED",
        "CLAIMED",
        "CLAIMED",
        "0",
        "CLAIMED",
        "PRINTED",
        "6002|XR|key-5|" + testsupport::kTestNow.addSecs(27 * 60).toUTC().toString("yyyy-MM-dd HH:mm"),
        "6203|LB|key-2|" + testsupport::kTestNow.addSecs(27 * 60).toUTC().toString("yyyy-MM-dd HH:mm")};
    QCOMPARE(claimAnswers(runEmbedded), expected);
    QCOMPARE(claimAnswers(runAsOnServer), expected);
  }

  // Issues, a return and a return of more than is left write the same lines, and
  // refuse the same one, from the script's procedure as from the embedded one.
  void theStockCardAnswersAsTheEmbeddedOne() {
    const QString at = "2026-12-12T09:30:00.000|";
    const QString item = "|10011|MEFENAMIC ACID 500 MG CAPSULE|";
    const QStringList expected{
        "written",
        "written",
        "written",
        "written",
        "Quantity returned is greater than quantity issued.",
        at + "PH" + item + "I|3|66.6667|200|2612001|0041247|C1046D|C1046D|||BID|DR02|DR",
        at + "PH" + item + "I|2|14.5|29|2612101B|0041213|C1047D|C1047D|||BID|DR02|DR",
        at + "PH" + item + "R|-1|66.67|-66.67|2612001|0041247|C1046D|C1046D||CM0000001|BID|DR02|DR",
        at + "PH" + item + "R|-2|66.665|-133.33|2612001|0041247|C1046D|C1046D||CM0000002|BID|DR02|DR",
        "2612001|0041247|" + at + "PH" + item + "3|200|C1046D|DR02|DR|A|LR-1|I",
        "2612001|0041247|" + at + "PH" + item + "-1|-66.67|C1046D|DR02|DR|A|LR-1|I",
        "2612001|0041247|" + at + "PH" + item + "-2|-133.33|C1046D|DR02|DR|A|LR-1|I",
        "2612101B|0041213|" + at + "PH" + item + "2|29|C1047D|DR02|DR|A||O"};
    QCOMPARE(stockCardAnswers(runEmbedded), expected);
    QCOMPARE(stockCardAnswers(runAsOnServer), expected);
  }

  // Both forms' guard count a return the department wrote under its memo's own
  // number under the slip it took back, as the station's reckoning does: of 3
  // issued, 2 came back so, and a return of 2 more is refused, of the 1 left taken.
  void theGuardCountsReturnsUnderTheirMemosNumber_data() {
    QTest::addColumn<bool>("byTheScript");
    QTest::newRow("embedded") << false;
    QTest::newRow("the script's") << true;
  }
  void theGuardCountsReturnsUnderTheirMemosNumber() {
    QFETCH(bool, byTheScript);
    const Run run = byTheScript ? Run(runAsOnServer) : Run(runEmbedded);
    ChartFixture f(true);
    run(f.connection(), "INVENTORY..Inv_AppendStockCard", stockCardValues("3", "200"));
    f.connection().execute(
        "INSERT INTO INVENTORY..tbInvStockcard (TransDate, LocationID, ItemID, TransType, Quantity, Amount, IDNum, "
        "HospNum, RefNum, ChargeSlip, CreditMemoNum, UserID, StationID) VALUES ('2026-12-12 10:00:00', 'ph ', "
        "'10011', 'R', -2, -133.33, '2612001', '0041247', 'CM0000009', 'c1046d ', 'CM0000009', 'PH01', 'PH')");
    db::Params tooMany = stockCardValues("-2", "-133.34");
    tooMany[24] = "CM0000010";
    try {
      run(f.connection(), "INVENTORY..Inv_AppendStockCard", tooMany);
      QFAIL("a return of more than is left was written");
    } catch (const db::DbError& e) {
      QCOMPARE(e.description(), QString("Quantity returned is greater than quantity issued."));
    }
    db::Params rest = stockCardValues("-1", "-66.67");
    rest[24] = "CM0000011";
    run(f.connection(), "INVENTORY..Inv_AppendStockCard", rest);
    const db::Recordset left = f.connection().open(
        "SELECT COUNT(*), SUM(Quantity), SUM(Amount) FROM INVENTORY..tbInvStockcard WHERE IDNum = '2612001' AND "
        "ItemID = '10011'");
    QCOMPARE(left.valueAt(0, 0).toInt(), 3);
    QCOMPARE(db::Money::fromVariant(left.valueAt(0, 1)), db::Money());
    QCOMPARE(db::Money::fromVariant(left.valueAt(0, 2)), db::Money());
  }
};

STATION_TEST(ServerScriptTest);
#include "ServerScriptTest.moc"
