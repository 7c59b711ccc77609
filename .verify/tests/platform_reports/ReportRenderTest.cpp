/*
 * Runs whole reports against a test database: log rows are inserted, a definition is opened and
 * given its values, and the laid-out pages are compared as text or as a PDF. In that text the
 * cells of a row are separated by tabs, which is what the expected lines rely on. Qt Test calls
 * init() before and cleanup() after each test, and once per row for the data-driven ones, so rows
 * added by one test are not seen by the next. Tests that need another layout write their own
 * definition into a temporary directory.
 */
#include "PdfText.h"
#include "TestDatabase.h"
#include "TestRegistry.h"
#include "db/DbError.h"
#include "db/Money.h"
#include "reports/RenderedReport.h"
#include "reports/Report.h"
#include "reports/ReportError.h"
#include "reports/ReportRenderer.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Both texts are given to the report by open(), not read from the database, and are expected as
// the first two lines of the first page.
const QString kHospital = QStringLiteral("BAGONG UMAGA MEDICAL CENTER");
const QString kAddress = QStringLiteral("12 Rizal Avenue, Malolos");

// The line of `text` that contains `needle`; empty when none does.
QString lineWith(const QString& text, const QString& needle) {
  // Splitting at form feeds as well keeps the last line of a page apart from the first line of the
  // next. The first match wins, so a needle should occur in one line only.
  for (const QString& line : text.split(QRegularExpression("[\n\f]")))
    if (line.contains(needle)) return line;
  return {};
}

}  // namespace

class ReportRenderTest : public QObject {
  Q_OBJECT
  std::unique_ptr<testsupport::TestDatabase> db_;
  // Path of the station log definition, set by init(); open() depends on it.
  QString fixture_;

  // The report is returned before it is rendered, so a test can also look at the values it holds.
  std::shared_ptr<reports::Report> open(const QVariantList& values) {
    auto report = reports::Report::open(fixture_);
    report->setHospitalTexts(kHospital, kAddress);
    report->setParameterValues(values);
    return report;
  }
  QString render(const reports::Report& report) {
    // The time of printing is passed in as a constant, so printed dates do not change with the day
    // the test is run.
    return reports::renderReport(report, db_->connection(), testsupport::kTestNow)->text();
  }
  // The log number that the report prints follows the order of insertion: with the four rows from
  // init() in place, the next row added by a test prints as 5.
  void addLog(const QString& idnum, const QString& when, const QString& remarks, const QString& user,
              const QString& station) {
    db_->run(
        "INSERT INTO STATION..tbStationLogs(Idnum, Transdate, Remarks, UserID, Hostname, StationID) "
        "VALUES (?, ?, ?, ?, 'WS', ?)",
        {idnum, when, remarks, user, station});
  }

 private slots:
  void init() {
    db_ = std::make_unique<testsupport::TestDatabase>();
    fixture_ = QFINDTESTDATA("fixtures/StationLog.rpt");
    // QFINDTESTDATA gives an empty string when the file is not found; stopping here is clearer
    // than failing later in open().
    QVERIFY(!fixture_.isEmpty());
    // Three rows of station DR on three dates and by two users, and one row of station OR. Counts,
    // totals and log numbers in the tests below are built on these rows and their order.
    addLog("2612001", "2026-12-09 08:00:00", "OLD LINE", "DR02", "DR");
    addLog("2612002", "2026-12-11 10:15:00", "UPDATE BABY INFO:", "DR01", "DR");
    addLog("2612003", "2026-12-12 09:00:00", "UPDATE PRECAUTIONS: latex", "DR01", "DR");
    addLog("2612004", "2026-12-12 09:10:00", "OTHER STATION", "OR06", "OR");
  }
  void cleanup() { db_.reset(); }

  void valuesFillTheFieldsByPosition_data() {
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QString>("parameterLine");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("notShown");
    // Without a station no rows are found, but the report still prints, with its fields shown
    // empty.
    QTest::newRow("no values") << QVariantList{} << "Station: [] From: [] Limit: []" << QStringList{}
                               << QStringList{"2612001", "2612002", "2612004"};
    // With no date to start from, the DR rows are not limited by date, so 2612001 of December 9 is
    // shown. With December 10, in the next row, it is gone.
    QTest::newRow("fewer values") << QVariantList{"DR"} << "Station: [DR] From: [] Limit: []"
                                  << QStringList{"2612001", "2612002", "2612003"} << QStringList{"2612004"};
    QTest::newRow("as many values") << QVariantList{"DR", QDate(2026, 12, 10), 5}
                                    << "Station: [DR] From: [December 10, 2026] Limit: [5]"
                                    << QStringList{"2612002", "2612003"} << QStringList{"2612001", "2612004"};
    // Text is converted to the type of its field, so "12/10/2026" and "5" print just as the date
    // and the number did above. Values beyond the third field are dropped.
    QTest::newRow("more values") << QVariantList{"DR", "12/10/2026", "5", "ignored", 99}
                                 << "Station: [DR] From: [December 10, 2026] Limit: [5]"
                                 << QStringList{"2612002", "2612003"} << QStringList{"2612001", "2612004", "ignored"};
  }
  void valuesFillTheFieldsByPosition() {
    QFETCH(QVariantList, values);
    QFETCH(QString, parameterLine);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, notShown);
    const auto report = open(values);
    const QString text = render(*report);
    const QStringList lines = text.split('\n');
    // value() gives an empty string for a line that is not there, so a short text fails the
    // comparison instead of stopping the program.
    QCOMPARE(lines.value(0), kHospital);
    QCOMPARE(lines.value(1), kAddress);
    QVERIFY2(text.contains(parameterLine), qPrintable(text));
    for (const QString& id : shown) QVERIFY2(text.contains(id), qPrintable(id + " missing in:\n" + text));
    for (const QString& id : notShown) QVERIFY2(!text.contains(id), qPrintable(id + " shown in:\n" + text));
  }

  void fieldsWithoutAValueHaveNone() {
    const auto report = open({"DR"});
    QVERIFY(report->values().value(0).has_value());
    QVERIFY(!report->values().value(1).has_value());
    QVERIFY(!report->values().value(2).has_value());
    // The list of given values is kept as it was passed and is not padded for the two fields left
    // without one.
    QCOMPARE(report->values().given(), QVariantList{"DR"});
  }

  void rowsShowTheirColumnsGroupsAndTotals() {
    const auto report = open({"DR"});
    const QString text = render(*report);
    // The last cell is the log number: 2612003 was the third row inserted.
    QCOMPARE(lineWith(text, "2612003"), QString("2612003\t12/12/2026 09:00 AM\tUPDATE PRECAUTIONS: latex\t3"));
    QCOMPARE(lineWith(text, "Patient"), QString("Patient\tDate\tRemarks\tLog No."));
    // DR01 sorts before DR02: each group's header, rows and count in that order.
    const qsizetype dr01 = text.indexOf("Employee DR01");
    const qsizetype dr02 = text.indexOf("Employee DR02");
    QVERIFY(dr01 >= 0 && dr02 > dr01);
    QVERIFY(text.indexOf("2612002") > dr01 && text.indexOf("2612002") < dr02);
    // Each count follows the rows of its own group: 2612002 and 2612003 make 2 for DR01, and
    // 2612001 makes 1 for DR02.
    QVERIFY(text.indexOf("2 line(s) for DR01") > text.indexOf("2612003"));
    QVERIFY(text.indexOf("1 line(s) for DR02") > text.indexOf("2612001"));
    // The OR row counts neither as a line nor in the sum: the three DR rows have numbers 1, 2 and
    // 3, which make 6.00.
    QVERIFY2(text.contains("Total lines: 3; log numbers add up to 6.00"), qPrintable(text));
    QVERIFY(text.contains("Page 1 of 1"));
    QVERIFY(text.contains("Printed 12/12/2026"));
  }

  void aWrappedCellReadsAsOneText() {
    const QString remark =
        "CANCEL REQUEST: COMPLETE BLOOD COUNT, PLATELET COUNT, BLOOD TYPING AND CROSS MATCHING, "
        "URINALYSIS AND FECALYSIS - ORDERED TWICE BY THE ATTENDING PHYSICIAN";
    addLog("2612005", "2026-12-12 09:20:00", remark, "DR01", "DR");
    const auto rendered = reports::renderReport(*open({"DR"}), db_->connection(), testsupport::kTestNow);
    // Zero stands for not found. The pieces of one wrapped cell are separate items sharing a cell
    // number other than 0, which is how they are told apart from their neighbours.
    int cell = 0;
    for (const reports::PageItem& item : rendered->pages[0].items)
      if (item.text.startsWith("CANCEL REQUEST:")) cell = item.cell;
    QVERIFY2(cell != 0, "the remark should need more than one line");
    int lines = 0;
    for (const reports::PageItem& item : rendered->pages[0].items) lines += item.cell == cell ? 1 : 0;
    QVERIFY(lines > 1);
    // Read as text, the pieces are joined again with single spaces, and the log number still ends
    // the same line.
    QCOMPARE(lineWith(rendered->text(), "2612005"), "2612005\t12/12/2026 09:20 AM\t" + remark + "\t5");
  }

  void longListsBreakIntoPagesWithHeadingsOnEach() {
    // All 120 rows belong to one user, so a single group has to run on over several pages.
    for (int i = 0; i < 120; ++i)
      addLog(QStringLiteral("X%1").arg(i, 4, 10, QChar('0')), "2026-12-12 10:00:00", "BULK", "DR03", "DR");
    const auto report = open({"DR"});
    const auto rendered = reports::renderReport(*report, db_->connection(), testsupport::kTestNow);
    const int pages = rendered->pageCount();
    // Three pages are the fewest that include one which is neither first nor last.
    QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
    for (int p = 0; p < pages; ++p) {
      const QString page = rendered->pageText(p);
      QVERIFY2(page.contains(QStringLiteral("Page %1 of %2").arg(p + 1).arg(pages)), qPrintable(page));
      QVERIFY2(page.contains("Patient\tDate\tRemarks\tLog No."), qPrintable(page));
    }
    // The title belongs to the first page only; every row is printed once.
    QVERIFY(rendered->pageText(0).startsWith(kHospital));
    QVERIFY(!rendered->pageText(1).contains(kHospital));
    QCOMPARE(rendered->text().count("BULK"), 120);
    // The count covers the whole group and does not start again at a page break.
    QVERIFY(rendered->text().contains("120 line(s) for DR03"));
    // The group tree lists each employee once, on the page its header is on.
    QCOMPARE(rendered->groups.size(), 3);
    QCOMPARE(rendered->groups[2].text, QString("Employee DR03"));
    QVERIFY(rendered->pageText(rendered->groups[2].page).contains("Employee DR03"));
  }

  // The count of pages is known only once every page is laid out: the page
  // footers, laid out last, and a text placed before then both show it.
  void theCountOfPagesShowsWhereverItIsAsked() {
    // The query below has no WHERE, so the four rows from init() are printed along with these 150.
    for (int i = 0; i < 150; ++i)
      addLog(QStringLiteral("Y%1").arg(i, 4, 10, QChar('0')), "2026-12-12 00:00:00", "Pt's IVF  ", "DR03", "DR");
    QTemporaryDir dir;
    QFile file(dir.filePath("Counted.rpt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        "[query]\nSELECT Idnum, Remarks FROM STATION..tbStationLogs ORDER BY Idnum\n"
        "[columns]\nPatient | Idnum | 20\nRemarks | Remarks | 80\n"
        "[footer]\n| Señora Ñañez's copy: {#PageCount} page(s)\n"
        "[page footer]\nleft | Printed by O'Neil || right | Page {#PageNumber} of {#PageCount}\n");
    file.close();
    const auto rendered =
        reports::renderReport(*reports::Report::open(file.fileName()), db_->connection(), testsupport::kTestNow);
    const int pages = rendered->pageCount();
    QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
    // The footer's two cells are compared as a whole line, so both the number and the count must
    // be right on each page.
    for (int p = 0; p < pages; ++p)
      QCOMPARE(lineWith(rendered->pageText(p), "Printed by"),
               QStringLiteral("Printed by O'Neil\tPage %1 of %2").arg(p + 1).arg(pages));
    QCOMPARE(lineWith(rendered->text(), "Señora"), QStringLiteral("Señora Ñañez's copy: %1 page(s)").arg(pages));
    // U+E000 is a private-use character with no meaning in print, so none may be left where a page
    // count belongs.
    QVERIFY(!rendered->text().contains(QChar(0xE000)));
  }

  void theDetailsDatesPrintAsTheirValues() {
    addLog("2612005", "2026-12-12 00:00:00", "AT MIDNIGHT", "DR01", "DR");
    // The fraction of a second does not show: 12:00:00.997 prints as 12:00 PM.
    addLog("2612006", "2026-12-12 12:00:00.997", "AT NOON", "DR01", "DR");
    // One second before midnight must stay 11:59 PM of the same day and not be rounded up to the
    // next.
    addLog("2612007", "2026-12-12 23:59:59", "LAST MINUTE", "DR01", "DR");
    const QString text = render(*open({"DR"}));
    QCOMPARE(lineWith(text, "2612005"), QString("2612005\t12/12/2026 12:00 AM\tAT MIDNIGHT\t5"));
    QCOMPARE(lineWith(text, "2612006"), QString("2612006\t12/12/2026 12:00 PM\tAT NOON\t6"));
    QCOMPARE(lineWith(text, "2612007"), QString("2612007\t12/12/2026 11:59 PM\tLAST MINUTE\t7"));
  }

  // Short texts that come again print as each row holds them, however many
  // there are and however alike their letters.
  void shortTextsThatComeAgainPrintAsStored() {
    const QStringList remarks{"O'Neil",    "O'Hara",      "Señora Ñañez", "SEÑORA ÑAÑEZ",    "Ñ", "Nx", "Dela Cruz",
                              "dela cruz", "BP 110/70  ", "BP 110/70",    "Baby's APGAR 8/9"};
    // Then again from the last: each comes back after the others have come between.
    QStringList rows = remarks;
    // The 11 texts become 22 rows: the first text stands at 0 and 21, the last at 10 and 11, so
    // repeats are tested both far apart and side by side.
    for (auto remark = remarks.crbegin(); remark != remarks.crend(); ++remark) rows << *remark;
    // The padded row number gives the ids 2613000 to 2613021. None is part of another, so
    // lineWith() finds the right row.
    for (int row = 0; row < rows.size(); ++row)
      addLog(QString("26130%1").arg(row, 2, 10, QChar('0')), "2026-12-12 08:00:00", rows[row], "DR01", "DR");
    const QString text = render(*open({"DR"}));
    for (int row = 0; row < rows.size(); ++row) {
      const QString line = lineWith(text, QString("26130%1").arg(row, 2, 10, QChar('0')));
      // The tabs on both sides make this a match of the whole cell, so O'Neil cannot pass for
      // O'Hara, nor one case for another. The stored text is trimmed first, because trailing
      // spaces do not reach the printed line.
      QVERIFY2(line.contains('\t' + rows[row].trimmed() + '\t'), qPrintable(line));
    }
  }

  void valuesAreBoundNeverPasted() {
    // Pasted into the SQL, the quote would end the literal and '1'='1' would hold for any station.
    // The date lies before all the rows, so it cannot be what keeps them out.
    const auto report = open({"DR' OR '1'='1", QDate(2026, 1, 1)});
    const QString text = render(*report);
    QVERIFY2(!text.contains("2612001") && !text.contains("2612004"), qPrintable(text));
    // The same value is printed in full, as the plain text it is.
    QVERIFY(text.contains("Station: [DR' OR '1'='1]"));
    // Still the four rows from init(): the table was not changed by the value.
    QCOMPARE(db_->connection().open("SELECT COUNT(*) AS n FROM STATION..tbStationLogs").field("n").toInt(), 4);
  }

  void aValueItsFieldRefusesIsAnError_data() {
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QString>("field");
    QTest::newRow("text for a date") << QVariantList{"DR", "not a date"} << "FromDate";
    QTest::newRow("text for a number") << QVariantList{"DR", QDate(2026, 12, 1), "five"} << "Limit";
    // A date is not turned into a number silently, although it could be counted in days.
    QTest::newRow("date for a number") << QVariantList{"DR", QDate(2026, 12, 1), QDate(2026, 12, 1)} << "Limit";
  }
  void aValueItsFieldRefusesIsAnError() {
    QFETCH(QVariantList, values);
    QFETCH(QString, field);
    auto report = reports::Report::open(fixture_);
    try {
      // The refusal comes when the values are set, so a wrong value is found before any query
      // runs. The message has to name the field.
      report->setParameterValues(values);
      QFAIL("the value was accepted");
    } catch (const reports::ReportError& e) {
      QVERIFY2(QString::fromStdString(e.what()).contains(field), e.what());
    }
  }

  void blankTextIsNoValueForADate() {
    // Blank text is not refused the way "not a date" is. It leaves the field with a value that is
    // null, unlike a field that was given nothing and has no value at all.
    const auto report = open({"DR", "  ", ""});
    QVERIFY(report->values().value(1).has_value());
    QVERIFY(report->values().value(1)->isNull());
    // A null start date does not limit the rows: 2612001, the oldest, is still shown.
    QVERIFY(render(*report).contains("2612001"));
  }

  void aFailingQueryReachesTheCaller() {
    QTemporaryDir dir;
    QFile file(dir.filePath("Broken.rpt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[query]\nSELECT * FROM STATION..tbNoSuchTable\n");
    file.close();
    // Opening succeeds although the table does not exist, because the SQL is first run when the
    // report is rendered. The database error then arrives as a DbError and not as a ReportError.
    auto report = reports::Report::open(file.fileName());
    QVERIFY_THROWS_EXCEPTION(db::DbError, reports::renderReport(*report, db_->connection()));
  }

  // Amounts add up to the cent: 1.005 three times is 3.015, shown rounded half away from zero.
  void amountsAddUpExactly() {
    // The NULL amount must add nothing to the sum and not make it null. The other doctor's 1000000
    // would show at once if the WHERE were not applied.
    db_->run(
        "INSERT INTO BUILD_FILE..tbCoDoctorBill (DoctorID, Description, Amount, Status) VALUES "
        "('1001', 'DAILY VISIT', 1.005, 1), ('1001', 'NIGHT VISIT', 1.005, 1), ('1001', 'CALL', 1.005, 1), "
        "('1001', 'WAIVED', NULL, 1), ('1002', 'OTHER DOCTOR', 1000000, 1)");
    QTemporaryDir dir;
    QFile file(dir.filePath("Fees.rpt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        "[query]\nSELECT Description, Amount FROM BUILD_FILE..tbCoDoctorBill WHERE DoctorID = '1001'\n"
        "[footer]\n| Fees: {#Sum:Amount:#,##0.00} / {#Sum:Amount} / {#Sum:Amount:0.000}\n");
    file.close();
    auto report = reports::Report::open(file.fileName());
    // Rounding takes place once, after adding: three amounts rounded first would make 3 x 1.01 =
    // 3.03. The middle sum has no format and prints with two decimals.
    QCOMPARE(lineWith(render(*report), "Fees:").trimmed(), QString("Fees: 3.02 / 3.02 / 3.015"));
    QCOMPARE(reports::formatValue(db::Money::leading("1234567.5").param(), "#,##0.00"), QString("1,234,567.50"));
    // Without a format a whole money value prints without decimals, whereas a sum in a footer gets
    // two.
    QCOMPARE(reports::formatValue(db::Money::whole(1100).param(), QString()), QString("1100"));
  }

  void subreportsGetTheirOwnValues() {
    auto report = reports::Report::open(QFINDTESTDATA("fixtures/Statement.rpt"));
    report->setHospitalTexts(kHospital, kAddress);
    report->setParameterValues({"2612003"});
    // The subreport is found in lower case too. Its second value has no field to go to and is
    // dropped when printing, so the brackets after 2612002 below stay empty.
    report->setSubreportValues("hospitalbill", {"2612002", "more than it has"});
    report->setSubreportValues("MedicalFee", {"2612001"});
    const QString text = render(*report);
    // Each heading carries the id given to its own part, which shows that neither subreport takes
    // over the main report's 2612003.
    const QStringList order{"Statement of 2612003",
                            "UPDATE PRECAUTIONS: latex",
                            "HOSPITAL BILL of 2612002 []",
                            "UPDATE BABY INFO:",
                            "1 bill line(s)",
                            "MEDICAL FEES of 2612001 by []",
                            "END OF STATEMENT"};
    // Starting at -1 lets a piece at position 0 pass, while a missing piece, also -1, fails the
    // same check as one out of order.
    qsizetype at = -1;
    for (const QString& piece : order) {
      const qsizetype found = text.indexOf(piece);
      QVERIFY2(found > at, qPrintable(piece + " out of place in:\n" + text));
      at = found;
    }
    // The remark belongs to 2612002, which only the hospital bill asks for, so it may not turn up
    // in another part.
    QCOMPARE(text.count("UPDATE BABY INFO:"), 1);
    QCOMPARE(report->subreportCalls().size(), 2);
    // The calls are kept in the order they were made and with the values as passed, including the
    // one the subreport had no field for.
    QCOMPARE(report->subreportCalls()[0].second, (QVariantList{"2612002", "more than it has"}));
  }

  void anUnknownSubreportIsAnError() {
    auto report = reports::Report::open(QFINDTESTDATA("fixtures/Statement.rpt"));
    // The name is checked when the values are set, so a misspelt subreport does not wait for
    // rendering to be noticed.
    QVERIFY_THROWS_EXCEPTION(reports::ReportError, report->setSubreportValues("NCVDataReport", {"1"}));
  }

  void pdfHoldsTheRenderedText() {
    const auto report = open({"DR"});
    const auto rendered = reports::renderReport(*report, db_->connection(), testsupport::kTestNow);
    QTemporaryDir dir;
    const QString path = dir.filePath("log.pdf");
    rendered->exportPdf(path);
    // The text is read back from the finished file, so this covers the export as well as the
    // layout.
    const QString pdf = testsupport::pdfText(path);
    QVERIFY2(pdf.contains(kHospital) && pdf.contains(kAddress), qPrintable(pdf));
    // The date belongs to the second row from init(), and shows that values reach the PDF
    // formatted and not as stored.
    QVERIFY2(pdf.contains("UPDATE PRECAUTIONS: latex") && pdf.contains("12/11/2026 10:15 AM"), qPrintable(pdf));
  }
};

STATION_TEST(ReportRenderTest);
#include "ReportRenderTest.moc"
