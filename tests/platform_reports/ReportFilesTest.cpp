#include "TestDatabase.h"
#include "TestRegistry.h"
#include "reports/Report.h"
#include "reports/ReportRenderer.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>

// Every report file the station ships reads, and runs its queries on the demo
// database, also when the caller gives it no values.
class ReportFilesTest : public QObject {
  Q_OBJECT

 private slots:
  void everyShippedReportRenders_data() {
    QTest::addColumn<QString>("path");
    const QDir folder(QCoreApplication::applicationDirPath() + "/Reports");
    const QStringList files = folder.entryList(QDir::Files);
    QVERIFY2(files.contains("NurseLogs.RPT"), qPrintable(folder.path()));
    for (const QString& name : files) QTest::newRow(qPrintable(name)) << folder.filePath(name);
  }
  void everyShippedReportRenders() {
    QFETCH(QString, path);
    testsupport::TestDatabase db(true);
    try {
      const auto report = reports::Report::open(path);
      report->setParameterValues({});
      for (const reports::ReportPart& sub : report->definition()->subreports) report->setSubreportValues(sub.name, {});
      reports::renderReport(*report, db.connection(), testsupport::kTestNow);
    } catch (const std::exception& e) {
      QFAIL(e.what());
    }
  }
};

STATION_TEST(ReportFilesTest);
#include "ReportFilesTest.moc"
