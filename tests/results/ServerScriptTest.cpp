// The T-SQL script for the hospital's server: it creates every object the station
// uses by name that the hospital's databases do not hold, each of its statements
// reads on the station's T-SQL layer, and its procedures answer as the embedded
// ones do.
#include "../platform_db/StockCardValues.h"
#include "../shell/ChartFixture.h"
#include "TestRegistry.h"
#include "db/DbError.h"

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

// A table or procedure the script creates: its database, name and the batch that
// creates it, as sqlcmd sends it (the text between lines "GO").
struct ScriptObject {
  QString database;
  QString name;
  QString kind;  // "TABLE" or "PROCEDURE"
  QString batch;
};

QMap<QString, ScriptObject> objectsTheScriptCreates() {
  static const QRegularExpression use("^\\s*USE\\s+(\\w+)\\s*;?\\s*$", QRegularExpression::MultilineOption);
  static const QRegularExpression creates(
      "^\\s*(?:IF OBJECT_ID\\(N'dbo\\.(\\w+)', N'U'\\) IS NULL\\s*CREATE TABLE dbo\\.\\1\\b|"
      "CREATE OR ALTER PROCEDURE dbo\\.(\\w+)\\b)",
      QRegularExpression::MultilineOption);
  QMap<QString, ScriptObject> objects;
  QString database;
  for (const QString& batch :
       serverScript().split(QRegularExpression("^GO\\s*$", QRegularExpression::MultilineOption), Qt::SkipEmptyParts)) {
    if (const QRegularExpressionMatch m = use.match(withoutComments(batch, "--")); m.hasMatch())
      database = m.captured(1).toUpper();
    const QRegularExpressionMatch m = creates.match(batch);
    if (!m.hasMatch()) continue;
    const bool table = !m.captured(1).isEmpty();
    const QString name = table ? m.captured(1) : m.captured(2);
    objects.insert(key(database, name), {database, name, table ? "TABLE" : "PROCEDURE", batch});
  }
  return objects;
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
  const qsizetype header = batch.indexOf("CREATE OR ALTER PROCEDURE");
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
      QStringList columns;
      for (const QRegularExpressionMatch& m :
           QRegularExpression("^[ \\t]+(?!CONSTRAINT\\b)(\\w+)[ \\t]+\\w+", QRegularExpression::MultilineOption)
               .globalMatch(object.batch))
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

  // The lists read on the station's T-SQL layer and give the embedded lists' rows,
  // a result claimed 5 minutes ago left out and one claimed 11 minutes ago listed.
  void theListsAnswerAsTheEmbeddedOnes_data() {
    QTest::addColumn<QString>("procedure");
    QTest::addColumn<QVariantList>("args");
    QTest::addColumn<bool>("ordered");
    QTest::newRow("laboratory") << "sp_Nurse_Get_LabAutoPrint" << QVariantList{"DR"} << true;
    QTest::newRow("X-ray") << "sp_Nurse_Get_RadiologyAutoPrint" << QVariantList{"DR", 1} << true;
    QTest::newRow("CT") << "sp_Nurse_Get_RadiologyAutoPrint" << QVariantList{"DR", 2} << true;
    QTest::newRow("ultrasound") << "sp_Nurse_Get_RadiologyAutoPrint" << QVariantList{"DR", 3} << true;
    QTest::newRow("one waiting") << "sp_Nurse_Get_ResultsAutoPrint" << QVariantList{"DR"} << false;
  }
  void theListsAnswerAsTheEmbeddedOnes() {
    QFETCH(QString, procedure);
    QFETCH(QVariantList, args);
    QFETCH(bool, ordered);
    ChartFixture f(true);
    const QDateTime utc = testsupport::kTestNow.toUTC();
    const auto claim = [&f, &utc](int requestNum, const char* department, int minutesAgo) {
      f.run(
          "INSERT INTO STATION..tbResultPrintClaim (RequestNum, Department, ClaimKey, HostName, ClaimedAt) "
          "VALUES (?, ?, 'another station', 'WS-DR-02', ?)",
          {requestNum, department, utc.addSecs(-60 * minutesAgo)});
    };
    claim(6203, "LB", 5);
    claim(6204, "LB", 11);
    claim(6001, "XR", 5);
    claim(6002, "XR", 11);
    const db::Recordset embedded = runEmbedded(f.connection(), "STATION.." + procedure, args);
    const db::Recordset onServer = runAsOnServer(f.connection(), "STATION.." + procedure, args);
    QVERIFY(embedded.recordCount() > 0);
    if (ordered)
      QCOMPARE(texts(onServer), texts(embedded));
    else
      QCOMPARE(onServer.recordCount(), embedded.recordCount());
    const QString request = procedure.contains("Results") ? "RequestNum" : "Request No.";
    for (int row = 0; row < onServer.recordCount(); ++row) {
      const QString listed = onServer.valueAt(row, onServer.columnNames().indexOf(request)).toString();
      QVERIFY2(listed != "6203" && listed != "6001", qPrintable(listed));
    }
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
};

STATION_TEST(ServerScriptTest);
#include "ServerScriptTest.moc"
