// The clinical summary tab: the personal information and the stays it lists,
// Print waiting for a row, the report of the chart's own admission, and the
// summary document with each run's font.
#include "ClinicalSummaryDocument.h"
#include "DocumentationFixture.h"
#include "ProfilePage.h"
#include "SummaryPage.h"
#include "TestRegistry.h"
#include "reports/RenderedReport.h"
#include "reports/Report.h"
#include "reports/ReportRenderer.h"
#include "ui/FlexGrid.h"

#include <QLabel>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

using documentation::SummaryPage;

namespace {

// Selects the tab before handing out the page, because the tests read its labels and grid straight
// away. The page is a reference into the chart, so the fixture that holds the chart must outlive
// it.
SummaryPage& summary(frmFinal& chart) {
  chart.selectTab(TabSummary);
  return ChartFixture::page<SummaryPage>(chart, TabSummary);
}

// Leaves out heading row 0 and column 0. An empty cell keeps its place between two bars, as in
// "2612001|12/10/2026 10:15:00 PM||LR-1", so a shifted column shows up in the comparison.
QStringList gridRows(const ui::FlexGrid& grid) {
  QStringList rows;
  for (int row = 1; row < grid.rows(); ++row) {
    QStringList cells;
    for (int col = 1; col < grid.cols(); ++col) cells << grid.textMatrix(row, col);
    rows << cells.join('|');
  }
  return rows;
}

// Moves the current row and then calls the click handler directly. Both are needed, since setting
// the row alone does not stand for a click, and it is the click that Print waits for.
void clickRow(SummaryPage& page, int row) {
  page.mshflexClin->setRow(row);
  page.mshflexClin_Click();
}

// One run of the document: its text with the font it asked for.
struct Run {
  QString text;
  QString family;
  int size;
  QColor colour;
  bool bold;
};

QList<Run> runs(const QTextEdit& box) {
  QList<Run> found;
  // A fragment is a stretch of text in one character format, so a change of font inside a line
  // starts a new run, and so does each new block.
  for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const QTextCharFormat format = fragment.charFormat();
      // The first font family is taken, or an empty name when none was set, and the point size is
      // cut to a whole number.
      found << Run{fragment.text(), format.fontFamilies().toStringList().value(0), int(format.fontPointSize()),
                   format.foreground().color(), format.fontWeight() >= QFont::Bold};
    }
  return found;
}

// The first run that contains the text.
Run runWith(const QTextEdit& box, const QString& text) {
  // The match is returned as a copy, so it does not depend on the temporary list. When nothing
  // matches, the run handed back has the text "(none)" and size 0, which makes the font
  // comparisons fail with something readable.
  for (const Run& run : runs(box))
    if (run.text.contains(text)) return run;
  return Run{"(none)", {}, 0, {}, false};
}

}  // namespace

class SummaryTest : public QObject {
  Q_OBJECT

 private slots:
  void centringBlanks_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("blanks");
    // The expected blanks are half of what is left of 80, with halves going to the even number: 15
    // gives 32.5 and so 32, and 17 gives 31.5 and so 32 too. A length of 81 gives -0.5 and so 0,
    // and longer texts are held at 0.
    QTest::newRow("15") << 15 << 32;
    QTest::newRow("17") << 17 << 32;
    QTest::newRow("20") << 20 << 30;
    QTest::newRow("empty") << 0 << 40;
    QTest::newRow("81") << 81 << 0;
    QTest::newRow("82, never below 0") << 82 << 0;
    QTest::newRow("120") << 120 << 0;
  }
  void centringBlanks() {
    QFETCH(int, length);
    QFETCH(int, blanks);
    QCOMPARE(documentation::CentringBlanks(length), blanks);
  }

  void theTabShowsThePatientAndHerStays() {
    DocumentationFixture f;
    SummaryPage& page = summary(f.openStay("2612001"));
    QCOMPARE(page.lblClinHEad.at(9)->text(),
             QString("14 Mabini Street, Barangay Masigla, San Teodoro City, San Teodoro"));
    QCOMPARE(page.lblClinHEad.at(12)->text(), QString("SAN TEODORO CITY"));
    QCOMPARE(page.lblClinHEad.at(13)->text(), QString("FILIPINO"));
    QCOMPARE(page.lblClinHEad.at(15)->text(), QString("MARRIED"));
    QCOMPARE(page.lblClinHEad.at(16)->text(), QString("JOSE REYES"));
    // The later stay comes first. The admission has no second date yet, so that cell stays empty
    // between its bars.
    QCOMPARE(gridRows(*page.mshflexClin),
             (QStringList{"2612001|12/10/2026 10:15:00 PM||LR-1",
                          "2612103B|12/03/2026 10:00:00 AM|12/03/2026 11:30:00 AM|ER/OPD"}));
    QVERIFY(page.mshflexClin->isEnabled());
    QVERIFY(page.cmdClinical.at(0)->isEnabled());
    // Button 1 is Print, which stays off although the list already has rows.
    QVERIFY(!page.cmdClinicalOption.at(1)->isEnabled());
  }

  // A visit chart lists up to the visit's own date: the later admission stays out.
  void aVisitListsUpToItsOwnDate() {
    DocumentationFixture f;
    SummaryPage& page = summary(f.openStay("2612103B"));
    QCOMPARE(gridRows(*page.mshflexClin), QStringList{"2612103B|12/03/2026 10:00:00 AM|12/03/2026 11:30:00 AM|ER/OPD"});
    QCOMPARE(page.lblClinHEad.at(17)->text(), QString("ANDRES SANTOS"));
  }

  // Print waits for a row and prints the clicked stay once; the profile tab's
  // button prints the chart's own admission whatever row was picked.
  void printWaitsForARowClick() {
    DocumentationFixture f;
    // Set up before the first print, so that both reports are caught and can be read back through
    // shownReports().
    ReportRecording recording;
    frmFinal& chart = f.openStay("2612001");
    SummaryPage& page = summary(chart);
    clickRow(page, 2);
    QVERIFY(page.cmdClinicalOption.at(1)->isEnabled());
    page.cmdClinicalOption.at(1)->click();
    // Printing switches the button off again, so a second print needs a new click on a row.
    QVERIFY(!page.cmdClinicalOption.at(1)->isEnabled());
    chart.selectTab(TabProfile);
    ChartFixture::page<documentation::ProfilePage>(chart, TabProfile).cmdViewSummary->click();
    QCOMPARE(shownReports().size(), 2);
    QCOMPARE(shownReports().at(0).fileName(), QString("Clinical_Summary.RPT"));
    // Row 2 was clicked, so Print hands over the visit. The next check expects the admission from
    // the profile tab, although the visit was the last row picked.
    QCOMPARE(shownReports().at(0).parameters, (QVariantList{"2612103B", f.context.Hospital.Address1}));
    QCOMPARE(shownReports().at(1).parameters, (QVariantList{"2612001", f.context.Hospital.Address1}));
    for (const ShownReport& shown : shownReports()) QCOMPARE(shown.caption, QString("Clinical Summary"));
    clickRow(page, 1);
    // Button 0 takes the choice back: Print goes off again although row 1 has just been clicked.
    page.cmdClinicalOption.at(0)->click();
    QVERIFY(!page.cmdClinicalOption.at(1)->isEnabled());
  }

  void theReportPrintsTheStay() {
    DocumentationFixture f;
    const auto report = reports::Report::open(QCoreApplication::applicationDirPath() + "/Reports/Clinical_Summary.RPT");
    // The same two values, in the same order, that the tab's Print button hands over: the stay and
    // then the address. Here the report file is rendered directly, without the tab.
    report->setParameterValues({"2612103B", "14 Mabini Street"});
    const QString text = reports::renderReport(*report, f.connection(), testsupport::kTestNow)->text();
    for (const char* shown :
         {"CLINICAL SUMMARY", "REYES, MARIA LOURDES", "PRENATAL CHECK-UP", "MEDICINES", "FERROUS SULFATE 325 MG TABLET",
          "ONCE A DAY", "ULTRASOUND EXAMINATIONS", "PELVIC ULTRASOUND"})
      QVERIFY2(text.contains(shown), qPrintable(QString(shown) + " missing in:\n" + text));
    // Gloves are no medicine, and an X-ray not yet verified is no result.
    QVERIFY2(!text.contains("STERILE GLOVES") && !text.contains("X-RAY EXAMINATIONS"), qPrintable(text));
  }

  // The visit's document: heading, patient block with ER/OPD, medicines and
  // the ultrasound, each run in its own font.
  void theDocumentOfAVisit() {
    DocumentationFixture f;
    // The name has 27 letters and blanks, so centring leaves 53 of 80, half of which is 26.5 and
    // goes to the even 26.
    f.context.Hospital.Company = "BAGONG UMAGA MEDICAL CENTER";
    SummaryPage& page = summary(f.openStay("2612001"));
    // Only the current row is set; the document button works from that and does not need the click
    // that Print needs.
    page.mshflexClin->setRow(2);
    page.cmdClinical.at(0)->click();
    const QString text = page.rtbClinical->toPlainText();
    QVERIFY2(text.contains(QString(26, QChar(0x20)) + "BAGONG UMAGA MEDICAL CENTER"), qPrintable(text));
    // The check before this one would also pass with more than 26 blanks. Together the two allow
    // exactly 26.
    QVERIFY2(!text.contains(QString(27, QChar(0x20)) + "BAGONG UMAGA"), qPrintable(text));
    QVERIFY2(text.contains(QString(62, ' ') + "Clinical Summary"), qPrintable(text));
    QVERIFY2(text.contains("Lastname   : REYES           Age         :"), qPrintable(text));
    QVERIFY2(text.contains("Room/Ward Number : ER/OPD"), qPrintable(text));
    QVERIFY2(text.contains("Date Admitted        :     12/03/2026"), qPrintable(text));
    QVERIFY2(text.contains("Chief Complaints     :     PRENATAL CHECK-UP"), qPrintable(text));
    QVERIFY2(text.contains("12/03/2026 10:40:00 AM   FERROUS SULFATE"), qPrintable(text));
    // A kind of examination without results for the stay must leave out its heading as well.
    QVERIFY2(!text.contains("Xray Examinations") && !text.contains("CT-Scan"), qPrintable(text));

    const Run company = runWith(*page.rtbClinical, "BAGONG UMAGA");
    QCOMPARE(company.family, QString("Courier New"));
    QCOMPARE(company.size, 10);
    QCOMPARE(company.colour, QColor(Qt::black));
    const Run title = runWith(*page.rtbClinical, "Clinical Summary");
    QCOMPARE(title.family, QString("Monotype Corsiva"));
    QCOMPARE(title.size, 14);
    QCOMPARE(title.colour, QColor(Qt::blue));
    const Run label = runWith(*page.rtbClinical, "Date Admitted");
    QVERIFY(label.bold);
    QCOMPARE(label.colour, QColor(Qt::blue));
    // A label and the fact after it have to be separate runs: the label is bold and blue, the fact
    // plain Arial in size 8.
    const Run fact = runWith(*page.rtbClinical, "PRENATAL CHECK-UP");
    QCOMPARE(fact.family, QString("Arial"));
    QCOMPARE(fact.size, 8);
    QVERIFY(!fact.bold);
    const Run heading = runWith(*page.rtbClinical, "Ultrasound Examinations :");
    QCOMPARE(heading.size, 10);
    QVERIFY(heading.bold);
    const Run exam = runWith(*page.rtbClinical, "PELVIC ULTRASOUND");
    QCOMPARE(exam.size, 8);
    QCOMPARE(exam.colour, QColor(Qt::blue));
    const Run medicine = runWith(*page.rtbClinical, "FERROUS SULFATE");
    QCOMPARE(medicine.family, QString("Courier New"));
    QCOMPARE(medicine.size, 8);
  }

  // A failure part-way (the CT results cannot be read) shows the standard
  // error; the tab still works on the chart's own patient.
  void aFailureMidBuildKeepsTheChartsPatient() {
    DocumentationFixture f;
    frmFinal& chart = f.openStay("2612001");
    SummaryPage& page = summary(chart);
    // The table goes only after the tab has been loaded, so the failure falls into the building of
    // the document. The driver is told of the changed schema before the page reads again.
    f.run("DROP TABLE RADIOLOGY..tbCTResult");
    f.db.driver().schemaChanged();
    // Row 2 is the visit, while the chart is open on the admission. If the build left the visit
    // behind as the current patient, the check on the chart's IDNum would show it.
    page.mshflexClin->setRow(2);
    page.cmdClinical.at(0)->click();
    QVERIFY(testsupport::lastMessage().text.endsWith("Please notify your IT department."));
    QCOMPARE(chart.patient().IDNum, QString("2612001"));
    page.cmdClinicalOption.at(0)->click();
    QCOMPARE(page.lblClinHEad.at(16)->text(), QString("JOSE REYES"));
    // The heading row and the patient's two stays.
    QCOMPARE(page.mshflexClin->rows(), 3);
  }
};
STATION_TEST(SummaryTest);
#include "SummaryTest.moc"
