/*
 * Renders report files from the Reports folder beside the test program and checks what lands on
 * the pages: the text, its place, its size and its sheet. Typically a test opens a report, sets
 * its parameter values by position, may hand it rows to print instead of those its query would
 * read, and then renders it with the connection of its own TestDatabase. Values and rows have to
 * be set before renderReport, which returns pages of placed text items. Qt Test runs a slot once
 * for each row of the _data slot that bears its name. The static helpers hold the steps that
 * several tests share.
 */
#include "TestDatabase.h"
#include "TestRegistry.h"
#include "db/Money.h"
#include "reports/RenderedReport.h"
#include "reports/Report.h"
#include "reports/ReportRenderer.h"
#include "reports/TextMetrics.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QRegularExpression>
#include <QTest>

// Every report file the station ships reads, and runs its queries on the demo
// database, also when the caller gives it no values.
class ReportFilesTest : public QObject {
  Q_OBJECT

  const QVariantList kChargeValues{"C1046D",
                                   "D'ANGELO, MARÍA",
                                   "0041201",
                                   "29 / F",
                                   "PHIC",
                                   "PERSONAL",
                                   "LR-1",
                                   "2612001",
                                   "12/12/2026 12:00:00 AM",
                                   "12/12/2026 12:00:00 AM",
                                   "SANTOS, ANA",
                                   "EMPLOYED-PRIVATE",
                                   "MACARAEG, TERESA",
                                   "(DR01) MACARAEG, TERESA",
                                   "MACARAEG, TERESA",
                                   "REPRINTED COPY"};
  // Rows given with these names must hold their values in the same order. renderSlip tells this
  // layout from the credit memo's by its length of five.
  const QStringList kChargeFields{"ItemID", "Description", "Quantity", "Amount", "RevenueID"};

  // The shipped report laid out with the values and, for its query, the lines.
  static std::shared_ptr<const reports::RenderedReport> renderWithLines(
      const QString& file, const QVariantList& values, const QStringList& fields,
      const std::vector<std::vector<QVariant>>& lines) {
    // The database ends with this function, while the rendered report lives on in the returned
    // pointer, so callers may read its pages without a connection.
    testsupport::TestDatabase db(true);
    const auto report = reports::Report::open(QCoreApplication::applicationDirPath() + "/Reports/" + file);
    report->setHospitalTexts("BAGONG UMAGA MEDICAL CENTER", "12 Rizal Avenue, Malolos");
    report->setParameterValues(values);
    // The rows must be in place before rendering. The name passed here has to be one of a query
    // the report has: giveRows throws for an unknown one, as the last test checks.
    report->giveRows(QString(), {fields, lines});
    return reports::renderReport(*report, db.connection(), testsupport::kTestNow);
  }

  // A slip of `count` lines of 25, the first with `firstDept` as its department when given.
  static std::shared_ptr<const reports::RenderedReport> renderSlip(const QString& file, const QVariantList& values,
                                                                   const QStringList& fields, int count,
                                                                   const QString& firstDept) {
    std::vector<std::vector<QVariant>> lines;
    for (int i = 1; i <= count; ++i) {
      const QString description = QString("LINE %1 STERILE GLOVES").arg(i, 2, 10, QChar('0'));
      const QString dept = i == 1 && !firstDept.isEmpty() ? firstDept : QString("CS");
      // A row needs as many values as there are field names. With five fields the department comes
      // last; with the credit memo's four there is no place for it, the row starts with a slip
      // number instead, and `firstDept` has no effect.
      lines.push_back(fields.size() == 5 ? std::vector<QVariant>{"CS00310", description, 1, 25, dept}
                                         : std::vector<QVariant>{"C1046D", description, 1, 25});
    }
    return renderWithLines(file, values, fields, lines);
  }

  // The laboratory request form with `phone` as the hospital's phone line.
  static std::shared_ptr<const reports::RenderedReport> renderLabForm(const QString& phone) {
    testsupport::TestDatabase db(true);
    const auto report = reports::Report::open(QCoreApplication::applicationDirPath() + "/Reports/LabRequestForm.RPT");
    report->setHospitalTexts("BAGONG UMAGA MEDICAL CENTER", "12 Rizal Avenue, Malolos");
    // Values go by position: the address first, the phone second. The loop below fills the list up
    // to 19 entries with null strings, so a change to the form's parameters has to be followed
    // here.
    QVariantList values{"12 Rizal Avenue, Malolos", phone};
    while (values.size() < 19) values << QString();
    report->setParameterValues(values);
    return reports::renderReport(*report, db.connection(), testsupport::kTestNow);
  }

  // Measures the text in the layout font at the item's own size and style, then divides by kFine
  // to get back to the units of item.rect. Tests compare the two to see that a text fits its cell
  // without relying on the renderer's own word for it.
  static double widthAt(const reports::PageItem& item) {
    const QFontMetricsF metrics(reports::layoutFont("DejaVu Sans", item.size, item.bold, item.italic, false));
    return metrics.horizontalAdvance(item.text) / reports::kFine;
  }

  // With SLIP_PICTURES naming a folder, the first sheets as PNG files there, to be looked at.
  static void savePictures(const reports::RenderedReport& rendered, const QString& name, int sheets) {
    // An unset variable and an empty one both end here, so an ordinary run writes no files.
    const QString folder = qEnvironmentVariable("SLIP_PICTURES");
    if (folder.isEmpty()) return;
    // The tag of the current data row becomes part of the file name. Each run of other characters
    // turns into one dash: "charge slip, blank paper" gives "charge-slip-blank-paper". Without
    // this, rows of one test would overwrite each other's pictures.
    const QString row = QString(QTest::currentDataTag()).replace(QRegularExpression("[^A-Za-z0-9]+"), "-");
    // Asking for more sheets than were printed is fine, since the loop also stops at the page
    // count. Pages count from 0 and file names from 1. The first arg call fills %1 to %3 in one
    // pass, which leaves %4 for the sheet number.
    for (int page = 0; page < sheets && page < rendered.pageCount(); ++page)
      rendered.pageImage(page, 2).save(QString("%1/%2-%3-sheet%4.png").arg(folder, name, row).arg(page + 1));
  }

 private slots:
  void everyShippedReportRenders_data() {
    QTest::addColumn<QString>("path");
    const QDir folder(QCoreApplication::applicationDirPath() + "/Reports");
    // The rows come from the folder itself, so a newly added report is tested without a change
    // here. The other side of this is that each file in the folder has to be a report that opens.
    const QStringList files = folder.entryList(QDir::Files);
    // Guards against a missing or empty folder, which would otherwise give no rows and leave
    // nothing tested. One known file stands for the whole set.
    QVERIFY2(files.contains("NurseLogs.RPT"), qPrintable(folder.path()));
    for (const QString& name : files) QTest::newRow(qPrintable(name)) << folder.filePath(name);
  }
  void everyShippedReportRenders() {
    QFETCH(QString, path);
    testsupport::TestDatabase db(true);
    // Passing means that nothing throws; the rendered pages are dropped. Catching the exception
    // here makes it a failure of this one row, with its message, and the remaining reports still
    // get their turn.
    try {
      const auto report = reports::Report::open(path);
      // Empty lists are set for the report and for each of its subreports, which is the case of a
      // caller that gives no values at all.
      report->setParameterValues({});
      for (const reports::ReportPart& sub : report->definition()->subreports) report->setSubreportValues(sub.name, {});
      reports::renderReport(*report, db.connection(), testsupport::kTestNow);
    } catch (const std::exception& e) {
      QFAIL(e.what());
    }
  }

  void censusSummaryPrintsCountsWithoutDetailHeadings_data() {
    QTest::addColumn<QString>("kind");
    // `detailed` is the expected outcome, not an input: the test compares it with whether each
    // detail text was found, so one body serves both kinds.
    QTest::addColumn<bool>("detailed");
    QTest::newRow("detailed") << "D" << true;
    QTest::newRow("summary") << "S" << false;
  }
  void censusSummaryPrintsCountsWithoutDetailHeadings() {
    QFETCH(QString, kind);
    QFETCH(bool, detailed);
    testsupport::TestDatabase db(true);
    const auto report = reports::Report::open(QCoreApplication::applicationDirPath() + "/Reports/MonthlyCensus.RPT");
    // The third value, `kind`, is the only one that differs between the two rows, so a difference
    // in the printed text comes from it.
    report->setParameterValues(
        {"Malolos", "BAGONG UMAGA MEDICAL CENTER", kind, "A", QDate(2026, 12, 1), QDate(2026, 12, 31)});
    const QString text = reports::renderReport(*report, db.connection(), testsupport::kTestNow)->text();
    // This text belongs to both kinds. It shows that the summary really printed something, since
    // an empty page would pass the three checks below for "S".
    QVERIFY2(text.contains("Still admitted: "), qPrintable(text));
    // Comparing with `detailed` tests both ways: the headings and the entry 2612007 must be there
    // for "D" and must be absent for "S".
    QCOMPARE(text.contains("Adm. No."), detailed);
    QCOMPARE(text.contains("Discharged"), detailed);
    QCOMPARE(text.contains("2612007"), detailed);
  }

  // The operation chart prints as it is stored, its team by name; another stay's
  // number prints no chart.
  void theOperationChartPrintsTheStoredChart() {
    testsupport::TestDatabase db(true);
    const auto report =
        reports::Report::open(QCoreApplication::applicationDirPath() + "/Reports/OperationProcedure.RPT");
    report->setParameterValues({"2612003", 4});
    const QString text = reports::renderReport(*report, db.connection(), testsupport::kTestNow)->text();
    for (const QString& shown :
         QStringList{"LOW SEGMENT CAESAREAN SECTION", "BAUTISTA, EMMANUEL", "FERRER, LOURDES", "ESGUERRA, RAMON",
                     "SPINAL ANESTHESIA", "OR 3 - OLD WING", "Medium", "59510", "05:52 PM", "06:31 PM",
                     "DR. PEÑA (FELLOW)", "PATIENT`S VITAL SIGNS", "BABY BOY OUT AT 17:58", "Operating No.: 4"})
      QVERIFY2(text.contains(shown), qPrintable(shown + " missing in:\n" + text));
    // The same report object is rendered a second time with new values. Only the stay changes
    // while the 4 stays, so a query that looked at the operating number alone would still find the
    // chart and fail the test.
    report->setParameterValues({"2612009", 4});
    // FERRER was found in the first rendering, so its absence here means that the chart was not
    // printed, rather than that the name was never on it.
    QVERIFY(!reports::renderReport(*report, db.connection(), testsupport::kTestNow)->text().contains("FERRER"));
  }

  // The slip prints the lines its caller read, not what the shared print table
  // holds by then, and totals them exactly.
  void chargeSlipsPrintTheGivenLines_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("preprinted form") << "Charge_Slip_New.RPT";
    QTest::newRow("blank paper") << "Charge_Slip_BlankForm.RPT";
  }
  void chargeSlipsPrintTheGivenLines() {
    QFETCH(QString, file);
    testsupport::TestDatabase db(true);
    // Puts a foreign line into the shared table before rendering. If the report read the table
    // instead of the rows it is given, this line would show up and the check for ANOTHER STATION
    // would fail. The doubled quote is SQL's way to write one quote inside a string.
    db.run(
        "INSERT INTO STATION..tbDRChargePrint (ItemID, Amount, Quantity, RevenueID, Description) "
        "VALUES ('PH00488', 990, 1, 'PH', 'ANOTHER STATION''S LINE')");
    const auto report = reports::Report::open(QCoreApplication::applicationDirPath() + "/Reports/" + file);
    report->setHospitalTexts("BAGONG UMAGA MEDICAL CENTER", "12 Rizal Avenue, Malolos");
    report->setParameterValues({"C1046D", "DELA CRUZ, MARÍA", "0041201", "29 / F", "PHIC", "PERSONAL", "LR-1",
                                "2612001", "12/12/2026 12:00:00 AM", "12/12/2026 12:00:00 AM", "SANTOS, ANA",
                                "EMPLOYED-PRIVATE", "MACARAEG, TERESA", "(DR01) MACARAEG, TERESA", "MACARAEG, TERESA",
                                "ORIGINAL COPY"});
    std::vector<std::vector<QVariant>> lines;
    // Ten lines of 0.1 and one of 360 must total 361.00. The amount is already that of the whole
    // line: were it multiplied by the quantity of 2, the total would be 721.00.
    for (int i = 0; i < 10; ++i) lines.push_back({"CS00310", "STERILE GLOVES SIZE 7", 1, 0.1, "CS"});
    lines.push_back({"PH00125", "CEFAZOLIN 1 G VIAL", 2, 360, "PH"});
    report->giveRows(QString(), {{"ItemID", "Description", "Quantity", "Amount", "RevenueID"}, lines});
    const QString text = reports::renderReport(*report, db.connection(), testsupport::kTestNow)->text();
    for (const QString& shown :
         QStringList{"C1046D", "DELA CRUZ, MARÍA", "CEFAZOLIN 1 G VIAL", "361.00", "ORIGINAL COPY"})
      QVERIFY2(text.contains(shown), qPrintable(shown + " missing in:\n" + text));
    QVERIFY(!text.contains("ANOTHER STATION"));
    // Ten equal lines must print ten times; lines with the same item and amount are not merged
    // into one.
    QCOMPARE(text.count("STERILE GLOVES SIZE 7"), 10);
  }

  // Every slip prints its amounts as the bill holds them: the printed lines
  // add up to the printed total (three 33.3333 lines are 99.9999, not 100.00).
  void chargeSlipLinesAddUpToTheirTotal_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QVariantList>("amounts");
    QTest::addColumn<QStringList>("printed");
    QTest::addColumn<QString>("total");
    const QStringList files{"Charge_Slip_New.RPT", "Charge_Slip_BlankForm.RPT"};
    for (const QString& file : files) {
      // Cutting each line to two decimals would print 33.33 three times, which adds up to 99.99,
      // while the total would round to 100.00. Four decimals on both keep them equal.
      QTest::addRow("%s: thirds", qPrintable(file)) << file << QVariantList{33.3333, 33.3333, 33.3333}
                                                    << QStringList{"33.3333", "33.3333", "33.3333"} << "99.9999";
      // Shows the printed form of amounts: at least two decimals, more where the value has them,
      // and commas between thousands. 137.5 prints as 137.50, 0.125 stays as it is, and with
      // 4,000.00 they make 4,137.625.
      QTest::addRow("%s: money values", qPrintable(file))
          << file
          << QVariantList{db::Money::leading("137.5").param(), db::Money::leading("0.125").param(),
                          db::Money::whole(4000).param()}
          << QStringList{"137.50", "0.125", "4,000.00"} << "4,137.625";
      // As binary floating-point numbers 0.1 and 0.2 add up to slightly more than 0.3, so the
      // total must not show digits from that error.
      QTest::addRow("%s: tenths", qPrintable(file))
          << file << QVariantList{0.1, 0.2} << QStringList{"0.10", "0.20"} << "0.30";
    }
  }
  void chargeSlipLinesAddUpToTheirTotal() {
    QFETCH(QString, file);
    QFETCH(QVariantList, amounts);
    QFETCH(QStringList, printed);
    QFETCH(QString, total);
    testsupport::TestDatabase db(true);
    const auto report = reports::Report::open(QCoreApplication::applicationDirPath() + "/Reports/" + file);
    report->setHospitalTexts("BAGONG UMAGA MEDICAL CENTER", "12 Rizal Avenue, Malolos");
    report->setParameterValues({"C1046D", "O'BRIEN, MARÍA", "0041201", "29 / F", "PHIC", "PERSONAL", "LR-1", "2612001",
                                "12/12/2026 12:00:00 AM", "12/12/2026 12:00:00 AM", "SANTOS, ANA", "EMPLOYED-PRIVATE",
                                "MACARAEG, TERESA", "(DR01) MACARAEG, TERESA", "MACARAEG, TERESA", "ORIGINAL COPY"});
    std::vector<std::vector<QVariant>> lines;
    for (const QVariant& amount : amounts) lines.push_back({"DR00310", "NON-STRESS TEST", 1, amount, "DR"});
    report->giveRows(QString(), {{"ItemID", "Description", "Quantity", "Amount", "RevenueID"}, lines});
    // Splitting at white space lets amounts be compared as whole words. A search in the full text
    // would also accept "0.30" inside a longer number such as "0.3000".
    const QStringList words = reports::renderReport(*report, db.connection(), testsupport::kTestNow)
                                  ->text()
                                  .split(QRegularExpression("\\s+"));
    db::Money sum;
    for (const QString& amount : printed) {
      QVERIFY2(words.contains(amount), qPrintable(amount + " missing in:\n" + words.join(' ')));
      // The sum is built from the printed texts, not from the amounts given, since it is the paper
      // that has to add up. The commas come out first so that "4,000.00" is read as 4000.
      sum += db::Money::leading(QString(amount).remove(u','));
    }
    QVERIFY2(words.contains(total), qPrintable(total + " missing in:\n" + words.join(' ')));
    // What the lines print adds up to what the total prints.
    QCOMPARE(sum, db::Money::leading(QString(total).remove(u',')));
  }

  // A slip of more lines than one half-letter sheet holds goes on to the next
  // sheet with its heading (on the preprinted form, the values in the form's
  // heading boxes): every sheet carries the slip's number and patient, and no
  // line is printed in the heading's place. Every line prints once.
  void everySheetOfALongSlipCarriesItsHeading_data() {
    // These rows also feed the test after this one, through its _data slot. That test leaves
    // `number` unread but depends on the length and order of `values`, so a change here touches
    // both.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("number");
    const QVariantList charge{"C1046D",
                              "D'ANGELO, MARÍA",
                              "0041201",
                              "29 / F",
                              "PHIC",
                              "PERSONAL",
                              "LR-1",
                              "2612001",
                              "12/12/2026 12:00:00 AM",
                              "12/12/2026 12:00:00 AM",
                              "SANTOS, ANA",
                              "EMPLOYED-PRIVATE",
                              "MACARAEG, TERESA",
                              "(DR01) MACARAEG, TERESA",
                              "MACARAEG, TERESA",
                              "ORIGINAL COPY"};
    const QStringList chargeFields{"ItemID", "Description", "Quantity", "Amount", "RevenueID"};
    QTest::newRow("charge slip, preprinted form") << "Charge_Slip_New.RPT" << charge << chargeFields << "C1046D";
    QTest::newRow("charge slip, blank paper") << "Charge_Slip_BlankForm.RPT" << charge << chargeFields << "C1046D";
    // The assessment slip takes the charge slip's values with its own number in front and one more
    // at the end, 17 in all. The copy mark therefore stays at index 15, where the next test
    // replaces it.
    QVariantList assessment = charge;
    assessment[0] = "AS1042";
    assessment << "";
    QTest::newRow("assessment slip, blank paper")
        << "Assessment_Slip_BlankForm.rpt" << assessment << chargeFields << "AS1042";
    QTest::newRow("walk-in assessment slip")
        << "Assessment_Slip.RPT"
        << QVariantList{"AS1042", "12/12/2026", "D'ANGELO, MARÍA", "CASH", "CASH", "", "12:00 AM", "", "DR"}
        << chargeFields << "AS1042";
    // The slip's number is the eighth value here, and the rows have four fields. Their first field
    // holds a charge slip number, C1046D, which is not the number looked for in the heading.
    QTest::newRow("credit memo slip") << "CMSlip.rpt"
                                      << QVariantList{"D'ANGELO, MARÍA",
                                                      "2612001",
                                                      "LR-1",
                                                      "0041201",
                                                      "MACARAEG, TERESA",
                                                      "MACARAEG, TERESA",
                                                      "DR01",
                                                      "CM000123",
                                                      "BAGONG UMAGA MEDICAL CENTER",
                                                      "12 Rizal Avenue, Malolos",
                                                      "WRONG ITEM"}
                                      << QStringList{"ChargeSlip", "Description", "Quantity", "Amount"} << "CM000123";
  }
  void everySheetOfALongSlipCarriesItsHeading() {
    QFETCH(QString, file);
    QFETCH(QVariantList, values);
    QFETCH(QStringList, fields);
    QFETCH(QString, number);
    testsupport::TestDatabase db(true);
    const auto report = reports::Report::open(QCoreApplication::applicationDirPath() + "/Reports/" + file);
    report->setHospitalTexts("BAGONG UMAGA MEDICAL CENTER", "12 Rizal Avenue, Malolos");
    report->setParameterValues(values);
    std::vector<std::vector<QVariant>> lines;
    // Thirty lines are meant to overflow one sheet; the page count check after rendering makes
    // sure that they do, as the comparison between sheets would mean nothing with a single one.
    for (int i = 1; i <= 30; ++i) {
      const QString description = QString("LINE %1 STERILE GLOVES").arg(i, 2, 10, QChar('0'));
      lines.push_back(fields.size() == 5 ? std::vector<QVariant>{"CS00310", description, 1, 25, "CS"}
                                         : std::vector<QVariant>{"C1046D", description, 1, 25});
    }
    report->giveRows(QString(), {fields, lines});
    const auto rendered = reports::renderReport(*report, db.connection(), testsupport::kTestNow);
    QVERIFY2(rendered->pageCount() >= 2, qPrintable(rendered->text()));

    const auto isLine = [](const reports::PageItem& item) { return item.text.startsWith("LINE "); };
    // Gives the place of the first item that contains the text, or a null rectangle when there is
    // none. As the first sheet's places are checked not to be null, a later sheet that lacks the
    // text fails the comparison too.
    const auto where = [](const reports::Page& page, const QString& text) {
      for (const reports::PageItem& item : page.items)
        if (item.text.contains(text)) return item.rect;
      return QRectF();
    };
    // The heading is what the first sheet prints above its first line.
    const reports::Page& first = rendered->pages.front();
    // Starts beyond any coordinate on a sheet, so the first line found replaces it and the
    // smallest top wins.
    double firstLine = 1e9;
    for (const reports::PageItem& item : first.items)
      if (isLine(item)) firstLine = std::min(firstLine, item.rect.top());
    // The lowest edge among the items that start above the first line. It is taken from the first
    // sheet and then serves as the limit for them all, so a continued sheet may not begin its
    // lines any higher.
    double headingBottom = 0;
    for (const reports::PageItem& item : first.items)
      if (item.rect.top() < firstLine) headingBottom = std::max(headingBottom, item.rect.bottom());
    const QRectF numberAt = where(first, number);
    const QRectF patientAt = where(first, "D'ANGELO, MARÍA");
    QVERIFY(!numberAt.isNull());
    QVERIFY(!patientAt.isNull());

    QStringList printed;
    for (int page = 0; page < rendered->pageCount(); ++page) {
      const reports::Page& sheet = rendered->pages[page];
      const QString at = QString("sheet %1:\n%2").arg(page + 1).arg(rendered->pageText(page));
      // The whole rectangle is compared, not just the text: on a preprinted form a value that
      // moved would miss its box.
      QVERIFY2(where(sheet, number) == numberAt, qPrintable(at));
      QVERIFY2(where(sheet, "D'ANGELO, MARÍA") == patientAt, qPrintable(at));
      for (const reports::PageItem& item : sheet.items) {
        if (!isLine(item)) continue;
        QVERIFY2(item.rect.top() >= headingBottom, qPrintable(item.text + " over the heading on " + at));
        printed << item.text;
      }
    }
    // The two counts work together. A lost line gives 29 at once; one lost and another printed
    // twice still gives 30, but 29 after the duplicates are removed.
    QCOMPARE(printed.size(), 30);
    printed.removeDuplicates();
    QCOMPARE(printed.size(), 30);
  }

  // A sheet before the last says the slip goes on, which sheet it is, and
  // carries the slip's copy mark where it has one, so the first sheet of a
  // reprint is never taken for the original's; the last has the total, no "continued".
  void everySheetButTheLastSaysTheSlipGoesOn_data() { everySheetOfALongSlipCarriesItsHeading_data(); }
  void everySheetButTheLastSaysTheSlipGoesOn() {
    QFETCH(QString, file);
    QFETCH(QVariantList, values);
    QFETCH(QStringList, fields);
    // The number of values tells which slips have a copy mark. The charge slips have 16 values and
    // the blank paper assessment slip 17, with the mark at index 15; the walk-in slip with 9 and
    // the credit memo with 11 have none.
    const bool copyMark = values.size() >= 16;
    if (copyMark) values[15] = "REPRINTED COPY";
    const auto rendered = renderSlip(file, values, fields, 30, {});
    QVERIFY2(rendered->pageCount() >= 2, qPrintable(rendered->text()));
    const int sheets = rendered->pageCount();
    for (int page = 0; page < sheets; ++page) {
      const QString text = rendered->pageText(page);
      const bool last = page == sheets - 1;
      const QString sheet = QString("Sheet %1 of %2, continued on the next sheet").arg(page + 1).arg(sheets);
      // `!= last` asks for opposite results: the sentence must be found on each sheet before the
      // last and must be missing on the last. Of three sheets, the first says "Sheet 1 of 3,
      // continued on the next sheet".
      QVERIFY2(text.contains(sheet) != last, qPrintable(text));
      // The shorter search also catches a differently worded notice on the last sheet, such as one
      // with a wrong sheet number.
      QVERIFY2(text.contains("continued") != last, qPrintable(text));
      if (copyMark) QVERIFY2(text.contains("REPRINTED COPY"), qPrintable(text));
      // Thirty lines of 25 make 750.00, a figure that no single line prints, so finding it means
      // that the total is there. It must not appear before the last sheet, where it could be taken
      // for a finished slip.
      QVERIFY2(text.contains("750.00") == last, qPrintable(text));
    }
    savePictures(*rendered, QFileInfo(file).baseName() + "-continued", 1);
  }

  // A line taller than a sheet's body (a long remark in the narrow Dept.
  // column) goes on to the next sheet between its wrapped lines: nothing is
  // drawn past the bottom margin, every word prints once, in order.
  void aLineTallerThanASheetGoesOnToTheNext_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("preprinted form") << "Charge_Slip_New.RPT";
    QTest::newRow("blank paper") << "Charge_Slip_BlankForm.RPT";
  }
  void aLineTallerThanASheetGoesOnToTheNext() {
    QFETCH(QString, file);
    QStringList words;
    for (int i = 1; i <= 60; ++i) words << QString("W%1").arg(i, 2, 10, QChar('0'));
    const QString remark = words.join(' ');  // 239 letters and blanks, two words a line at most
    // The remark goes into the department of the first of three lines, so two ordinary lines
    // follow it and show that printing carries on after the tall one.
    const auto rendered = renderSlip(file, kChargeValues, kChargeFields, 3, remark);
    // Page height less a bottom margin of 28 points. The 0.01 added in the check allows for
    // rounding in the layout.
    const double bottom = rendered->pageSizePoints().height() - 28;
    QStringList printed;
    for (int page = 0; page < rendered->pageCount(); ++page)
      for (const reports::PageItem& item : rendered->pages[page].items) {
        QVERIFY2(item.rect.bottom() <= bottom + 0.01,
                 qPrintable(QString("'%1' at %2 on sheet %3").arg(item.text).arg(item.rect.bottom()).arg(page + 1)));
        // Wrapped pieces are taken apart into words again, and only three-character words starting
        // with W count, which leaves out the other texts on the slip. They are collected sheet by
        // sheet in item order.
        for (const QString& word : item.text.split(' ', Qt::SkipEmptyParts))
          if (word.size() == 3 && word.startsWith('W')) printed << word;
      }
    QVERIFY2(rendered->pageCount() >= 2, qPrintable(rendered->text()));
    // It begins under the first sheet's headings, none of its sheets left empty.
    QVERIFY2(rendered->pageText(0).contains("W01"), qPrintable(rendered->pageText(0)));
    // Comparing the full lists finds a lost word, a repeated one and a wrong order in one step,
    // across the sheet breaks as well.
    QCOMPARE(printed, words);
    QVERIFY(rendered->text().contains("LINE 03 STERILE GLOVES"));
    savePictures(*rendered, QFileInfo(file).baseName() + "-tall-line", 2);
  }

  // An amount of 13 whole digits and more prints whole on one line in its
  // column, never broken inside the number; its neighbours stay as they are.
  void anAmountIsNeverBrokenInsideTheNumber_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("printed");
    // Each amount is run on both forms. The largest one is 2^63 - 1 ten-thousandths, the upper end
    // of a 64-bit amount with four decimals, so no longer positive number can come from such a
    // field.
    for (const char* file : {"Charge_Slip_New.RPT", "Charge_Slip_BlankForm.RPT"}) {
      QTest::addRow("%s: 13 whole digits", file) << file << "1234567890123.45"
                                                 << "1,234,567,890,123.45";
      QTest::addRow("%s: the largest amount", file) << file << "922337203685477.5807"
                                                    << "922,337,203,685,477.5807";
      QTest::addRow("%s: negative", file) << file << "-899999999999991"
                                          << "-899,999,999,999,991.00";
    }
  }
  void anAmountIsNeverBrokenInsideTheNumber() {
    QFETCH(QString, file);
    QFETCH(QString, amount);
    QFETCH(QString, printed);
    testsupport::TestDatabase db(true);
    const auto report = reports::Report::open(QCoreApplication::applicationDirPath() + "/Reports/" + file);
    report->setHospitalTexts("BAGONG UMAGA MEDICAL CENTER", "12 Rizal Avenue, Malolos");
    report->setParameterValues(kChargeValues);
    report->giveRows(QString(),
                     {kChargeFields, {{"DR00310", "NON-STRESS TEST", 1, db::Money::leading(amount).param(), "DR"}}});
    const auto rendered = reports::renderReport(*report, db.connection(), testsupport::kTestNow);
    const reports::PageItem* shown = nullptr;
    const reports::PageItem* description = nullptr;
    for (const reports::PageItem& item : rendered->pages.front().items) {
      // With one line on the slip its total reads the same as its amount. Keeping the first match
      // picks the line's own item, which is the one compared with the description's row below.
      if (item.text == printed && !shown) shown = &item;
      if (item.text == "NON-STRESS TEST") description = &item;
    }
    QVERIFY2(shown, qPrintable(rendered->text()));
    QVERIFY(description);
    // On the line's own row, inside the page, and no smaller than a third of the text.
    QCOMPARE(shown->rect.top(), description->rect.top());
    QVERIFY(shown->rect.right() <= rendered->pageSizePoints().width() - 28 + 0.01);
    QVERIFY(shown->size >= 3 && shown->size <= 9);
    // Measures the number at the size it was given. Being on one line is not enough: it must also
    // fit the width of its cell, which for long numbers calls for a smaller font.
    const QFontMetricsF metrics(reports::layoutFont("DejaVu Sans", shown->size, false, false, false));
    QVERIFY(metrics.horizontalAdvance(printed) / reports::kFine <= shown->rect.width() + 0.01);
    savePictures(*rendered, QFileInfo(file).baseName() + "-amount-" + QString(amount).remove('.'), 1);
  }

  // A text of figures keeps its own lines on paper; only a line that is wider
  // than its cell shrinks, never below a size that can be read, and what does
  // not fit then is cut with a mark.
  void figureLinesKeepTheirBreaks_data() {
    QTest::addColumn<QString>("phone");
    QTest::addColumn<QStringList>("printed");
    QTest::newRow("two phone numbers") << "791-1234\n791-5678" << QStringList{"791-1234", "791-5678"};
    QTest::newRow("a pressure over two lines, Windows line ends") << "120\r\n80" << QStringList{"120", "80"};
    QTest::newRow("figures under words") << "Tel. (044) 791-1234\n(044) 791-5678"
                                         << QStringList{"Tel. (044) 791-1234", "(044) 791-5678"};
    // Ten figures repeated 14 times, 140 in all: too wide for the cell at normal size but still
    // readable when shrunk. The rows around it vary the line end (\n, \r or \r\n) and the blanks
    // after the figures, which must not reach the printed text.
    const QString wide = QString("1234567890").repeated(14);
    QTest::newRow("a line of 140 figures shrinks whole") << "791-1234\n" + wide << QStringList{"791-1234", wide};
    QTest::newRow("140 figures after a lone carriage return")
        << "Tel. 791-1234\r" + wide << QStringList{"Tel. 791-1234", wide};
    QTest::newRow("140 figures and a blank after a line feed")
        << "Tel. 791-1234\n" + wide + " " << QStringList{"Tel. 791-1234", wide};
    QTest::newRow("140 figures and a blank alone") << wide + "  " << QStringList{wide};
  }
  void figureLinesKeepTheirBreaks() {
    QFETCH(QString, phone);
    QFETCH(QStringList, printed);
    const auto rendered = renderLabForm(phone);
    QStringList lines;
    // Besides exact matches this takes items that begin like the first expected line. Two numbers
    // wrongly joined as "791-1234 791-5678" match no expected text but start with "791", so they
    // get into the list and make the comparison fail.
    for (const reports::PageItem& item : rendered->pages.front().items)
      if (printed.contains(item.text) || item.text.startsWith(printed.front().left(3))) lines << item.text;
    QCOMPARE(lines, printed);
    for (const reports::PageItem& item : rendered->pages.front().items)
      if (printed.contains(item.text)) {
        // 5 points is the smallest size allowed here. The next check makes sure that the text also
        // fits its cell at the size chosen.
        QVERIFY2(item.size >= 5, qPrintable(QString("'%1' at %2 pt").arg(item.text).arg(item.size)));
        QVERIFY(widthAt(item) <= item.rect.width() + 0.01);
      }
  }

  void figuresTooManyToReadAreCutWithAMark() {
    // 300 figures, more than fit even at the smallest size, so this reaches the cutting that the
    // 140 figures above avoid.
    const QString digits = QString("1234567890").repeated(30);
    const auto rendered = renderLabForm(digits);
    const reports::PageItem* shown = nullptr;
    for (const reports::PageItem& item : rendered->pages.front().items)
      if (item.text.startsWith("1234567890")) shown = &item;
    QVERIFY2(shown, qPrintable(rendered->text()));
    // Cutting comes only after shrinking has gone as far as it may, so a cut text has to stand at
    // exactly 5 points.
    QCOMPARE(shown->size, 5.0);
    // U+2026 is the ellipsis, a single character. The next check takes it off with chopped(1) and
    // wants the rest to be the unchanged beginning of the figures.
    QVERIFY2(shown->text.endsWith(QChar(0x2026)), qPrintable(shown->text));
    QVERIFY(digits.startsWith(shown->text.chopped(1)));
    // Keeps the cut from coming too early: a text of a few figures and the mark would pass the
    // other checks.
    QVERIFY(shown->text.size() > 100);
    QVERIFY(widthAt(*shown) <= shown->rect.width() + 0.01);
  }

  // An amount read from a money or number field prints whole however narrow
  // its column, in the size that fits it: a part of it would read as another.
  void anAmountTooWideForItsColumnIsNeverCut_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QVariantList>("line");
    QTest::addColumn<QString>("printed");
    const QStringList medicines{"TransDate", "RefNum", "ItemID", "Description", "Quantity", "Amount", "UserID"};
    const QDateTime posted(QDate(2026, 12, 10), QTime(9, 30));
    // Builds a row in the order of `medicines`; only the amount varies. It goes through db::Money,
    // so the report gets a money value and not a text of figures, which would be allowed to be
    // cut.
    const auto medicine = [&](const char* amount) {
      return QVariantList{posted, "C1041D", "PH00125", "CEFAZOLIN 1 G VIAL", 2, db::Money::leading(amount).param(),
                          "DR02"};
    };
    const QVariantList shown{true, "2612003"};
    QTest::newRow("posted medicines, 14 whole digits")
        << "Posted Medicines.RPT" << shown << medicines << medicine("12345678901234.5") << "12,345,678,901,234.50";
    QTest::newRow("posted medicines, 11 whole digits")
        << "Posted Medicines.RPT" << shown << medicines << medicine("98765432109.99") << "98,765,432,109.99";
    QTest::newRow("posted medicines, the largest amount")
        << "Posted Medicines.RPT" << shown << medicines << medicine("-922337203685477.58") << "-922,337,203,685,477.58";
    QTest::newRow("room transfers, a rate of 11 whole digits")
        << "DailySummaryOfRoomTransfer.rpt" << QVariantList{QDate(2026, 12, 1), QDate(2026, 12, 31), 0}
        << QStringList{"TransferDate", "IDNum",   "PatientName", "FromRoomID",
                       "ToRoomID",     "Station", "RoomRate",    "UserID"}
        << QVariantList{posted,
                        "2612003",
                        "DELA CRUZ, MARÍA O'HARA",
                        "PV-202",
                        "PV-203",
                        "DR",
                        db::Money::leading("98765432109.5").param(),
                        "DR02"}
        << "98,765,432,109.50";
  }
  void anAmountTooWideForItsColumnIsNeverCut() {
    QFETCH(QString, file);
    QFETCH(QVariantList, values);
    QFETCH(QStringList, fields);
    QFETCH(QVariantList, line);
    QFETCH(QString, printed);
    // The test data holds the row as a QVariantList, while the helper wants rows as vectors, so it
    // is copied into a single one.
    const auto rendered = renderWithLines(file, values, fields, {std::vector<QVariant>(line.cbegin(), line.cend())});
    const reports::PageItem* shown = nullptr;
    for (const reports::PageItem& item : rendered->pages.front().items) {
      // Looks at each item on the sheet, not just the amount, so a neighbouring column cut to make
      // room fails as well.
      QVERIFY2(!item.text.endsWith(QChar(0x2026)), qPrintable(item.text));
      if (item.text == printed) shown = &item;
    }
    QVERIFY2(shown, qPrintable(rendered->text()));
    // Shows that the column really was too narrow for the normal size. If it were widened until
    // the amount fits at 9 points, this would fail rather than let the test pass without trying
    // anything.
    QVERIFY(shown->size < 9);
    QVERIFY(widthAt(*shown) <= shown->rect.width() + 0.01);
  }

  void rowsGoOnlyToAQueryTheReportHas() {
    const auto report = reports::Report::open(QCoreApplication::applicationDirPath() + "/Reports/Charge_Slip_New.RPT");
    // The name matches no query in this report. Throwing brings a misspelt name to light at once,
    // where ignoring it would print a slip without the given lines. No database is needed, as the
    // name is refused before rendering.
    QVERIFY_THROWS_EXCEPTION(std::exception, report->giveRows("Lines", {}));
  }
};

// The moc file included below has to stay: the class with Q_OBJECT is declared in a source file,
// so its generated code is compiled here, and Qt Test finds the slots through it.
STATION_TEST(ReportFilesTest);
#include "ReportFilesTest.moc"
