// The delivery lists print the stored delivery records of the period by their mode.
#include "ReportOpening.h"
#include "TestDatabase.h"
#include "TestRegistry.h"
#include "reports/RenderedReport.h"
#include "reports/Report.h"
#include "reports/ReportRenderer.h"

#include <QTest>

// Renders the reports against the demo database and searches their text for patient numbers, so
// the tests do not depend on the layout.
class DeliveryListReportTest : public QObject {
  Q_OBJECT

  static QString rendered(const QString& file, const QVariantList& parameters, db::Connection& connection) {
    // The parameters are positional, so their order must match the report's own. The rendering
    // time is a fixed test value, which keeps the output independent of the clock.
    const auto report = reports::Report::open(ReportPath(file));
    report->setParameterValues(parameters);
    report->setHospitalTexts("BAGONG UMAGA MEDICAL CENTER", "27 Kalayaan Road");
    const auto pages = reports::renderReport(*report, connection, testsupport::kTestNow);
    QStringList texts;
    for (const reports::Page& page : pages->pages)
      for (const reports::PageItem& item : page.items) texts << item.text;
    // Joins the text of every item on all pages, so a search finds a value wherever it is printed.
    return texts.join('\n');
  }

 private slots:
  void eachListShowsTheRecordsOfItsMode_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QVariantList>("parameters");
    QTest::addColumn<QString>("listed");
    QTest::addColumn<QString>("left");
    const QDate from(2026, 12, 1), to(2026, 12, 12);
    QTest::newRow("caesarean") << "Delivery_List.RPT" << QVariantList{from, to} << "2612003"
                               << "2612005";
    // Uses the same dates as the row above with the two patients swapped, so each list must show
    // its own record and leave out the other's.
    QTest::newRow("normal") << "NormalDelivery_List.RPT" << QVariantList{from, to, 2} << "2612005"
                            << "2612003";
    // Starting the period on 10 December leaves out the caesarean that the first row finds from 1
    // December.
    QTest::newRow("before the period") << "Delivery_List.RPT" << QVariantList{QDate(2026, 12, 10), QDate(2026, 12, 12)}
                                       << "0 deliver"
                                       << "2612003";
  }
  void eachListShowsTheRecordsOfItsMode() {
    QFETCH(QString, file);
    QFETCH(QVariantList, parameters);
    QFETCH(QString, listed);
    QFETCH(QString, left);
    testsupport::TestDatabase db(true);
    const QString text = rendered(file, parameters, db.connection());
    // On failure the whole rendered text is printed, which shows what the report held instead.
    QVERIFY2(text.contains(listed), qPrintable(text));
    QVERIFY(!text.contains(left));
  }

  void aPostedDeliveryWithoutARecordIsNotListed() {
    testsupport::TestDatabase db(true);
    const QString text =
        rendered("NormalDelivery_List.RPT", {QDate(2026, 12, 1), QDate(2026, 12, 12), 2}, db.connection());
    // This stay has a posted delivery but no stored record, so the posting alone must not bring it
    // into the list or its total.
    QVERIFY(!text.contains("2612007"));
    QVERIFY(text.contains("1 deliver(ies)"));
    QVERIFY(text.contains("FERRER"));
  }
};

STATION_TEST(DeliveryListReportTest);
#include "DeliveryListReportTest.moc"
