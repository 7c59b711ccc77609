/*
 * Renders a small charted report from rows made in the test and checks the polylines and text that
 * come out. The rendering tests share one path: the definition is written to a temporary file and
 * opened, given its rows directly, and laid out, after which the first page's lines and the whole
 * text are read. The last test stays with the parser and checks that wrong chart settings are
 * refused with a telling message.
 */
#include "TestDatabase.h"
#include "TestRegistry.h"
#include "reports/RenderedReport.h"
#include "reports/Report.h"
#include "reports/ReportDefinition.h"
#include "reports/ReportError.h"
#include "reports/ReportRenderer.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// WHERE 0 = 1 lets the query return no rows, so whatever is charted must come from the rows that
// render() hands over.
const char* const kChartReport = R"([parameters]
IDNum = text

[query]
SELECT Test, ResultDate, Value FROM LABORATORY..tbLabResultLine WHERE 0 = 1

[chart]
x = ResultDate
y = Value
series = Test
height = 200
)";

// The chart's lines on the first page: the frame first, then one per series.
QList<QList<QPointF>> linesOf(const reports::RenderedReport& rendered) {
  QList<QList<QPointF>> lines;
  // Items that carry no line are passed over, so texts do not count. Just the first page is read,
  // and there must be one.
  for (const reports::PageItem& item : rendered.pages.at(0).items)
    if (!item.line.isEmpty()) lines << item.line;
  return lines;
}

// The hour is fixed, so two series with a value on the same day have it at the same moment.
QDateTime at(int day) { return QDateTime(QDate(2026, 12, day), QTime(8, 0)); }

}  // namespace

class ReportChartTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;

  std::shared_ptr<const reports::RenderedReport> render(testsupport::TestDatabase& db,
                                                        const std::vector<std::vector<QVariant>>& rows) {
    const QString path = dir_.filePath("Chart.rpt");
    QFile file(path);
    // QVERIFY cannot be used here: on failure it returns without a value, and this helper must
    // return a report.
    if (!file.open(QIODevice::WriteOnly) || file.write(kChartReport) < 0) qFatal("cannot write the report");
    file.close();
    auto report = reports::Report::open(path);
    report->setParameterValues({"2612003"});
    // The column names stand in the order of the values in each row, and are the names the chart's
    // x, y and series settings refer to.
    report->giveRows(QString(), reports::QueryRows{{"Test", "ResultDate", "Value"}, rows});
    return reports::renderReport(*report, db.connection(), testsupport::kTestNow);
  }

 private slots:
  void eachSeriesIsALineThroughItsValuesByDate() {
    testsupport::TestDatabase db;
    // Out of date order, one value that is no number, and a series of one value.
    const auto rendered = render(db, {{"HEMOGLOBIN", at(3), "118"},
                                      {"HEMOGLOBIN", at(1), " 112"},
                                      {"HEMOGLOBIN", at(2), "HEMOLYSED"},
                                      {"PLATELETS", at(1), "250"}});
    const QList<QList<QPointF>> lines = linesOf(*rendered);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0).size(), 3);  // the frame
    const QList<QPointF>& hemoglobin = lines.at(1);
    // Three rows give two points: HEMOLYSED is left out, while " 112" counts despite its leading
    // space.
    QCOMPARE(hemoglobin.size(), 2);
    QVERIFY(hemoglobin.at(0).x() < hemoglobin.at(1).x());
    // The higher value stands higher on the page.
    QVERIFY(hemoglobin.at(1).y() < hemoglobin.at(0).y());
    const QList<QPointF>& platelets = lines.at(2);
    // Both series begin on day 1, so sharing an x there shows that they are drawn against one time
    // axis.
    QCOMPARE(platelets.first().x(), hemoglobin.first().x());
    // 250 stands above 118, which holds across series only if they share one value scale. Page y
    // grows downwards, so higher means smaller.
    QVERIFY(platelets.first().y() < hemoglobin.at(1).y());
    const QString text = rendered->text();
    for (const char* shown : {"HEMOGLOBIN", "PLATELETS", "250", "112"}) QVERIFY2(text.contains(shown), shown);
    QVERIFY(!text.contains("HEMOLYSED"));
  }

  void aChartWithoutValuesSaysSo() {
    testsupport::TestDatabase db;
    const auto rendered = render(db, {{"ORGANISM", at(1), "NO GROWTH"}});
    // Just the frame is left, as the single row holds no number.
    QCOMPARE(linesOf(*rendered).size(), 1);
    QVERIFY(rendered->text().contains("No values to chart."));
  }

  void aChartNeedsItsTwoFields_data() {
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("error");
    QTest::newRow("no y") << "x = ResultDate"
                          << "a [chart] needs x = <field> and y = <field>";
    QTest::newRow("unknown setting") << "x = A\ny = B\ncolour = red"
                                     << "unknown chart setting colour";
    QTest::newRow("bad height") << "x = A\ny = B\nheight = -5"
                                << "height must be a positive number";
  }
  void aChartNeedsItsTwoFields() {
    QFETCH(QString, settings);
    QFETCH(QString, error);
    try {
      // The query gives fields A and B, so in the rows that use them the remaining setting is what
      // gets refused.
      reports::ReportDefinition::parse("[query]\nSELECT 1 AS A, 2 AS B\n[chart]\n" + settings + "\n", "Bad.rpt");
      QFAIL("the report was accepted");
    } catch (const reports::ReportError& e) {
      QVERIFY2(QString::fromUtf8(e.what()).contains(error), e.what());
    }
  }
};
STATION_TEST(ReportChartTest);
#include "ReportChartTest.moc"
