// The T-SQL script for the hospital's server: it creates every object the station
// needs there beyond the hospital's own databases, each of its statements reads on
// the station's T-SQL layer, and its procedures answer as the embedded ones do.
#include "../shell/ChartFixture.h"
#include "TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <functional>

namespace {

QString resourceText(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QString();
  return QString::fromUtf8(file.readAll());
}

QString serverScript() { return resourceText(":/db/server/STATION.sql"); }

// The batch of the script that creates the object, as sqlcmd sends it (the text
// between lines "GO"); empty when none does.
QString batchCreating(const QString& kind, const QString& name) {
  const QRegularExpression creates(
      QStringLiteral("^\\s*(IF OBJECT_ID\\(N'dbo\\.%2', N'U'\\) IS NULL\\s*)?CREATE %1 dbo\\.%2\\b")
          .arg(kind, QRegularExpression::escape(name)),
      QRegularExpression::MultilineOption);
  const QStringList batches =
      serverScript().split(QRegularExpression("^GO\\s*$", QRegularExpression::MultilineOption), Qt::SkipEmptyParts);
  for (const QString& batch : batches)
    if (creates.match(batch).hasMatch()) return batch;
  return QString();
}

// A procedure of the script: its parameters in order (without '@') and the
// statements of its body.
struct ServerProcedure {
  QStringList parameters;
  QStringList statements;
};

ServerProcedure serverProcedure(const QString& name) {
  const QString batch = batchCreating("OR ALTER PROCEDURE", name);
  ServerProcedure procedure;
  const qsizetype as = batch.indexOf(QRegularExpression("^AS\\s*$", QRegularExpression::MultilineOption));
  const qsizetype begin = batch.indexOf("SET NOCOUNT ON;");
  const qsizetype end = batch.lastIndexOf(QRegularExpression("^END\\s*$", QRegularExpression::MultilineOption));
  if (as < 0 || begin < as || end < begin) return procedure;
  const qsizetype header = batch.indexOf("CREATE OR ALTER PROCEDURE");
  for (const QRegularExpressionMatch& m : QRegularExpression("@(\\w+)").globalMatch(batch.mid(header, as - header)))
    procedure.parameters << m.captured(1);
  const QString body = batch.mid(begin + 15, end - begin - 15);
  for (const QString& statement : body.split(';', Qt::SkipEmptyParts))
    if (!statement.trimmed().isEmpty()) procedure.statements << statement.trimmed();
  return procedure;
}

// Runs a procedure of the script on the embedded database, statement by statement
// through the station's T-SQL layer, each @parameter bound to its argument: the
// rows of the last statement.
db::Recordset runAsOnServer(db::Connection& connection, const QString& name, const db::Params& args) {
  const ServerProcedure procedure = serverProcedure(name);
  if (procedure.statements.isEmpty())
    throw std::runtime_error(("no procedure " + name + " in the script").toStdString());
  db::Recordset rows;
  for (const QString& statement : procedure.statements) {
    QString sql;
    db::Params params;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& m : QRegularExpression("@(\\w+)").globalMatch(statement)) {
      sql += statement.mid(from, m.capturedStart() - from) + "?";
      params << args.value(procedure.parameters.indexOf(m.captured(1)));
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

db::Recordset runEmbedded(db::Connection& connection, const QString& name, const db::Params& args) {
  return connection.call("STATION.." + name, args);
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
    const db::Recordset rows = run(f.connection(), step.procedure, step.args);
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

}  // namespace

class ServerScriptTest : public QObject {
  Q_OBJECT

 private slots:
  // Each object the station added beyond the hospital's databases: the claims of
  // verified-result prints, the procedures on them, and the result lists that
  // leave a claimed result out.
  void theScriptCreatesEachObjectTheStationAdded_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::newRow("claims") << "TABLE"
                            << "tbResultPrintClaim";
    for (const char* procedure :
         {"sp_Nurse_ClaimResultPrint", "sp_Nurse_RenewResultPrint", "sp_Nurse_ReleaseResultPrint",
          "sp_Nurse_Get_LabAutoPrint", "sp_Nurse_Get_RadiologyAutoPrint", "sp_Nurse_Get_ResultsAutoPrint"})
      QTest::newRow(procedure) << "OR ALTER PROCEDURE" << procedure;
  }
  void theScriptCreatesEachObjectTheStationAdded() {
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QVERIFY2(!batchCreating(kind, name).isEmpty(), qPrintable(name));
    if (kind == "TABLE") {
      ChartFixture f(true);
      const QString batch = batchCreating(kind, name);
      QStringList columns;
      for (const QRegularExpressionMatch& m :
           QRegularExpression("^\\s+(\\w+)\\s+(int|varchar|datetime)", QRegularExpression::MultilineOption)
               .globalMatch(batch))
        columns << m.captured(1);
      QCOMPARE(columns, f.connection().open("SELECT * FROM STATION.." + name).columnNames());
    } else {
      QVERIFY(QFile::exists(":/db/procedures/STATION/" + name + ".sql"));
      QVERIFY(!serverProcedure(name).statements.isEmpty());
    }
  }

  // Nothing the station runs on the claims is left out of the script.
  void everyProcedureOnTheClaimsIsInTheScript() {
    QStringList missing;
    for (const QString& file : QDir(":/db/procedures/STATION").entryList({"*.sql"})) {
      const QString name = file.chopped(4);
      if (resourceText(":/db/procedures/STATION/" + file).contains("tbResultPrintClaim") &&
          batchCreating("OR ALTER PROCEDURE", name).isEmpty())
        missing << name;
    }
    QCOMPARE(missing, QStringList());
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
    const db::Recordset embedded = runEmbedded(f.connection(), procedure, args);
    const db::Recordset onServer = runAsOnServer(f.connection(), procedure, args);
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
};

STATION_TEST(ServerScriptTest);
#include "ServerScriptTest.moc"
