/*
 * Checks what View prints and what a double-click copies for heart station, pulmonary and
 * neurology results. Most tests drive the page by setting a row, calling its click slot and
 * emitting a button's signal, while a ReportRecording is in scope and shownReports gives the
 * reports' file names, captions and parameters. Others call printHeartResult directly, or render a
 * report file to text to see that its parameters pick the right data. Grid rows and request
 * numbers both come from the demo data and belong together, so a change to the one calls for a
 * change to the other.
 */
#include "../shell/ChartFixture.h"
#include "ChartPatient.h"
#include "HeartResults.h"
#include "ReportOpening.h"
#include "ResultsPage.h"
#include "TestRegistry.h"
#include "reports/RenderedReport.h"
#include "reports/Report.h"
#include "reports/ReportRenderer.h"
#include "ui/FlexGrid.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using results::ResultsPage;

namespace {

// The demo chart of 2612006 on the page of the result tab strip.
ResultsPage& openPage(ChartFixture& f, int tab, const QString& hospNum = "0041206", const QString& idNum = "2612006") {
  frmFinal& chart = f.openChart(hospNum, idNum);
  chart.selectTab(TabResults);
  ResultsPage& page = ChartFixture::page<ResultsPage>(chart, TabResults);
  // The tab is enabled before it is selected, so the test does not depend on which result pages
  // the chart itself offers.
  page.tabSSTab2->setTabEnabled(tab, true);
  page.tabSSTab2->setCurrentIndex(tab);
  return page;
}

// Clicks a heart-station row and presses View.
void viewHeartRow(ResultsPage& page, int row) {
  // The click slot takes no row and works on the grid's current one, so setRow must come first.
  // Emitting clicked() reaches the slot even if the button is disabled, which is why tests check
  // View's enabled state separately.
  page.mshflexHeart->setRow(row);
  page.mshflexHeart_Click();
  emit page.cmdExitResultE.at(2)->clicked();
}

// Keeps the order in which the reports were shown, so comparisons also fix the order of a result's
// forms. Tests with a fetched variable named files must call this as ::files.
QStringList files(const QList<ShownReport>& shown) {
  QStringList names;
  for (const ShownReport& report : shown) names << report.fileName();
  return names;
}

QStringList captions(const QList<ShownReport>& shown) {
  QStringList names;
  for (const ShownReport& report : shown) names << report.caption;
  return names;
}

// The patient list picks another patient while the chart stays open.
void pickAnotherPatient(ChartFixture& f) {
  // Changes just the two current numbers in the context. ChartWindow stays as it is, so the
  // chart's own patient and the list's patient now differ.
  f.context.CurrentHospNum = "0041203";
  f.context.CurrentIDNum = "2612003";
}

// Opens a report file from the Reports folder beside the test program, fills its parameters by
// position and its subreports by name, and returns the text it renders from the fixture's
// database. The fixed time kTestNow keeps the text independent of the clock.
QString rendered(ChartFixture& f, const QString& file, const QVariantList& values,
                 const QList<QPair<QString, QVariantList>>& subreports = {}) {
  const auto report = reports::Report::open(QCoreApplication::applicationDirPath() + "/Reports/" + file);
  report->setParameterValues(values);
  for (const auto& [name, subValues] : subreports) report->setSubreportValues(name, subValues);
  return reports::renderReport(*report, f.connection(), testsupport::kTestNow)->text();
}

}  // namespace

class HeartResultsTest : public QObject {
  Q_OBJECT

 private slots:
  // "values" is the number of parameters expected on each form of the letter; the test also uses
  // it to tell where the request number stands. A letter that prints nothing has empty lists and
  // 0.
  void eachFormLetterPrintsItsForms_data() {
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<int>("values");
    const QStringList carotid{"Carotid.rpt", "Carotid2.rpt"};
    const QStringList carotidTitles{"Carotid Examination", "Carotid Examination"};
    QTest::newRow("A") << "A" << QStringList{"Exam_2DEcho_Adult.rpt"} << QStringList{"Echocardiographic Report"} << 15;
    QTest::newRow("B") << "B" << QStringList{"AbdominalAorta2.rpt"} << QStringList{"Abdominal Aorta Examination"} << 1;
    QTest::newRow("C") << "C" << carotid << carotidTitles << 1;
    QTest::newRow("D") << "D" << QStringList{"ArterialLower.rpt", "ArterialLower2.rpt"}
                       << QStringList{"Arterial Lower Evaluation", "Arterial Duplex Scan"} << 1;
    QTest::newRow("E") << "E" << QStringList{"ArterialUpper.rpt", "ArterialUpper2.rpt"}
                       << QStringList{"Arterial Evaluation", "Arterial Duplex Scan"} << 1;
    QTest::newRow("F as C") << "F" << carotid << carotidTitles << 1;
    QTest::newRow("G") << "G" << QStringList{"RenalArtery.rpt"} << QStringList{"Renal Artery Duplex Scan"} << 1;
    QTest::newRow("H") << "H" << QStringList{"Transcranial.rpt"} << QStringList{"Transcranial Ultrasonography"} << 1;
    QTest::newRow("I") << "I" << QStringList{"ResultECG.rpt"} << QStringList{"ECG Examination"} << 1;
    QTest::newRow("J") << "J" << QStringList{"Exam_Hemodynamic.rpt"}
                       << QStringList{"Hemodynamic Cardiovascular Laboratory"} << 4;
    QTest::newRow("K") << "K" << QStringList{"VenousUpper.rpt"} << QStringList{"Venous Upper Examination"} << 1;
    QTest::newRow("L") << "L" << QStringList{"VenousLower.rpt"} << QStringList{"VenousLower"} << 1;
    QTest::newRow("M as H") << "M" << QStringList{"Transcranial.rpt"} << QStringList{"Transcranial Ultrasonography"}
                            << 1;
    // Letters match by case: "C" prints two forms, "c" none.
    QTest::newRow("lower case") << "c" << QStringList{} << QStringList{} << 0;
    // M is the last letter with a form, so N checks the upper end of the range.
    QTest::newRow("after M") << "N" << QStringList{} << QStringList{} << 0;
  }
  void eachFormLetterPrintsItsForms() {
    QFETCH(QString, letter);
    QFETCH(QStringList, files);
    QFETCH(QStringList, titles);
    QFETCH(int, values);
    ChartFixture f(true);
    ChartPatient patient;
    patient.PatientName = "DELA CRUZ, MARIA ÑIEVES";
    // The Ñ and the apostrophe must reach the report unchanged, as the comparison for letter J
    // below shows.
    const results::HeartPrint print{patient, "27 Kalayaan Road", "O'CAMPO, RENATO", "IBARRA, JOSE MIGUEL SANTOS"};
    ReportRecording recording;
    // The return value tells whether a form was printed, so it must be false for "c" and "N" and
    // true for the letters A to M.
    QCOMPARE(results::printHeartResult(f.context, letter, "6302", print), !files.isEmpty());
    const QList<ShownReport> shown = shownReports();
    QCOMPARE(::files(shown), files);
    QCOMPARE(captions(shown), titles);
    for (const ShownReport& report : shown) {
      QCOMPARE(report.parameters.size(), values);
      // The form with fifteen values starts with an address and has the request number second; the
      // other forms have it first.
      QCOMPARE(report.parameters.at(values == 15 ? 1 : 0), QVariant("6302"));
      QVERIFY(!report.printDirectly && !report.groupTree);
    }
    // Letter J is the one case with four values, so its whole list is compared: request, patient
    // and the two doctors, in that order.
    if (values == 4)
      QCOMPARE(shown.at(0).parameters,
               (QVariantList{"6302", "DELA CRUZ, MARIA ÑIEVES", "O'CAMPO, RENATO", "IBARRA, JOSE MIGUEL SANTOS"}));
  }

  // View prints a row by its letter, a package row by its exams', and goes off.
  void viewPrintsTheRowOrItsPackage_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("requests");
    QTest::newRow("carotid") << 4 << QStringList{"Carotid.rpt", "Carotid2.rpt"} << QStringList{"6306", "6306"};
    QTest::newRow("venous lower") << 5 << QStringList{"VenousLower.rpt"} << QStringList{"6307"};
    // Row 3 is a package of two exams. Exam 6304 prints the two carotid forms and 6305 the echo
    // form, which makes three reports for one press of View.
    QTest::newRow("package") << 3 << QStringList{"Carotid.rpt", "Carotid2.rpt", "Exam_2DEcho_Adult.rpt"}
                             << QStringList{"6304", "6304", "6305"};
  }
  void viewPrintsTheRowOrItsPackage() {
    QFETCH(int, row);
    QFETCH(QStringList, files);
    QFETCH(QStringList, requests);
    ChartFixture f(true);
    ResultsPage& page = openPage(f, 4);
    ReportRecording recording;
    viewHeartRow(page, row);
    const QList<ShownReport> shown = shownReports();
    QCOMPARE(::files(shown), files);
    QStringList printed;
    for (const ShownReport& report : shown)
      printed << report.parameters.at(report.fileName() == "Exam_2DEcho_Adult.rpt" ? 1 : 0).toString();
    QCOMPARE(printed, requests);
    // The row click inside viewHeartRow turned View on; the print turns it off, so another print
    // needs another click.
    QVERIFY(!page.cmdExitResultE.at(2)->isEnabled());
  }

  // The echo form carries the chart's patient, whatever the patient list picked since.
  void theEchoFormCarriesTheChartsPatient_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("request");
    QTest::newRow("from its row") << 2 << "6302";
    QTest::newRow("from a package") << 3 << "6305";
  }
  void theEchoFormCarriesTheChartsPatient() {
    QFETCH(int, row);
    QFETCH(QString, request);
    ChartFixture f(true);
    ResultsPage& page = openPage(f, 4);
    // A copy taken before the patient list moves on, to be compared with what the report carries
    // afterwards.
    const ChartPatient chartPatient = f.context.ChartWindow->patient();
    pickAnotherPatient(f);
    ReportRecording recording;
    viewHeartRow(page, row);
    // The package shows its two carotid forms before the echo form, so the last report is the echo
    // in both cases.
    const ShownReport echo = shownReports().last();
    QCOMPARE(echo.fileName(), QString("Exam_2DEcho_Adult.rpt"));
    // Guards the comparison below: with an empty address, a form that left the address out would
    // pass as well.
    QVERIFY(!chartPatient.Address.isEmpty());
    // Fifteen values by position. The request number stands second and again last, the room
    // twelfth, and the remaining places are sent as empty texts.
    QCOMPARE(echo.parameters,
             (QVariantList{f.context.Hospital.Address1, request, chartPatient.PatientName, chartPatient.Address,
                           chartPatient.Age, chartPatient.Sex, "BAUTISTA, EMMANUEL CRUZ", "", "", "", "",
                           chartPatient.Room, "", "", request}));
  }

  void anUnknownLetterPrintsNothingAndTurnsViewOff() {
    ChartFixture f(true);
    ResultsPage& page = openPage(f, 4);
    f.run("UPDATE STATION..tbHSResult SET FormType = 'x' WHERE RequestNum = 6307");
    // Button 1 reloads the list. The letter was changed after the page had loaded, so without this
    // step row 5 would still carry its earlier letter.
    emit page.cmdExitResultE.at(1)->clicked();
    ReportRecording recording;
    viewHeartRow(page, 5);
    QVERIFY(shownReports().isEmpty());
    QVERIFY(!page.cmdExitResultE.at(2)->isEnabled());
  }

  // "file" is what the row's own View prints, "packaged" what the same letter prints inside a
  // package. RenalArtery1.rpt takes both the site TUVO and a reader other than D11, and applies to
  // the row's own print alone.
  void theRenalArteryFormFollowsTheSiteAndReader_data() {
    QTest::addColumn<QString>("site");
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("packaged");
    QTest::newRow("TUVO, D11") << "TUVO"
                               << "D11"
                               << "RenalArtery.rpt"
                               << "RenalArtery.rpt";
    QTest::newRow("TUVO, another reader") << "TUVO"
                                          << "D12"
                                          << "RenalArtery1.rpt"
                                          << "RenalArtery.rpt";
    QTest::newRow("another site") << "WKL"
                                  << "D12"
                                  << "RenalArtery.rpt"
                                  << "RenalArtery.rpt";
  }
  void theRenalArteryFormFollowsTheSiteAndReader() {
    QFETCH(QString, site);
    QFETCH(QString, reader);
    QFETCH(QString, file);
    QFETCH(QString, packaged);
    ChartFixture f(true);
    f.run("UPDATE STATION..tbHSResult SET ReaderID = ? WHERE RequestNum = 6308", {reader});
    // Exam 6304 belongs to the package in row 3. Giving it the letter G puts a renal artery form
    // into that package, with the same reader as the single result 6308.
    f.run("UPDATE STATION..tbHSResult SET FormType = 'G', ReaderID = ? WHERE RequestNum = 6304", {reader});
    ResultsPage& page = openPage(f, 4);
    // Set after the page has loaded, so the print must look up the site when View is pressed.
    f.context.Hospital.ClientName = site;
    ReportRecording recording;
    viewHeartRow(page, 6);
    viewHeartRow(page, 3);
    // Row 6 gives the first report; the package in row 3 gives the other two, its renal artery
    // form and then the echo form of 6305.
    QCOMPARE(files(shownReports()), (QStringList{file, packaged, "Exam_2DEcho_Adult.rpt"}));
  }

  // A double-click copies an ECG or pulmonary reading, a Null field as one blank.
  void aDoubleClickCopiesTheReadingOfItsKind() {
    ChartFixture f(true);
    ResultsPage& page = openPage(f, 4);
    // Follows the order of a real double-click, in which the single click comes first.
    auto doubleClick = [&page](int row) {
      page.mshflexHeart->setRow(row);
      page.mshflexHeart_Click();
      page.mshflexHeart_DblClick();
    };
    auto count = [&f](const char* table) {
      return f.connection().open(QStringLiteral("SELECT COUNT(*) FROM STATION..%1").arg(table)).field(0).toInt();
    };
    doubleClick(2);  // an echo: no reader's kind
    // Both tables must start empty, since the counts below are totals and not differences.
    QCOMPARE(count("tbNurseECGRep") + count("tbNursePulmoRep"), 0);
    doubleClick(1);
    QCOMPARE(count("tbNurseECGRep"), 1);
    QCOMPARE(count("tbNursePulmoRep"), 0);
    const ChartPatient patient = f.context.ChartWindow->patient();
    const db::Recordset ecg = f.connection().open(
        "SELECT rhythm, interpret, PatientName, IDNum, ResultDate, AttendingDoctor, Cardiologist, ResidentID, WT "
        "FROM STATION..tbNurseECGRep");
    // Blanks at the end count here: the rhythm ends in two, the interpretation and the resident in
    // one, while a Null WT is a single blank. The patient's name, the numbers, the dates and the
    // doctors are compared without an added blank.
    QCOMPARE(ecg.text("rhythm"), QString("SINUS  "));
    QCOMPARE(ecg.text("interpret"), QString("Normal ECG. "));
    QCOMPARE(ecg.text("PatientName"), patient.PatientName);
    QCOMPARE(ecg.text("IDNum"), QString("2612006"));
    QCOMPARE(ecg.text("ResultDate"), QString("12/11/2026 01:10:00 PM"));
    QCOMPARE(ecg.text("AttendingDoctor"), QString("BAUTISTA, EMMANUEL CRUZ"));
    QCOMPARE(ecg.text("Cardiologist"), QString("IBARRA, JOSE MIGUEL SANTOS"));
    QCOMPARE(ecg.text("ResidentID"), QString("DR. O'NEIL "));
    QCOMPARE(ecg.text("WT"), QString(" "));

    ResultsPage& other = openPage(f, 4, "0041203", "2612003");
    other.mshflexHeart->setRow(1);
    other.mshflexHeart_Click();
    other.mshflexHeart_DblClick();
    // Still 1 after the second stay's double-click: the spirometry went to the pulmonary table and
    // left the ECG copies alone.
    QCOMPARE(count("tbNurseECGRep"), 1);
    const db::Recordset pulmo =
        f.connection().open("SELECT Remarks, Height, Result, IDNum, ResultDate FROM STATION..tbNursePulmoRep");
    QCOMPARE(pulmo.recordCount(), 1);
    QCOMPARE(pulmo.text("Remarks"), QString(" "));
    QCOMPARE(pulmo.text("Height"), QString(" "));
    QCOMPARE(pulmo.text("Result"), QString("FEV1/FVC 82%; normal spirometry. "));
    QCOMPARE(pulmo.text("IDNum"), QString("2612003"));
    QCOMPARE(pulmo.text("ResultDate"), QString("12/10/2026 07:45:00 AM"));
  }

  void aResultWithoutItsReadingCopiesNothing() {
    ChartFixture f(true);
    // Takes away the readings but leaves the results, so row 1 is still listed and the
    // double-click finds nothing to copy.
    f.run("DELETE FROM STATION..tbHSECGResult");
    ResultsPage& page = openPage(f, 4);
    page.mshflexHeart->setRow(1);
    page.mshflexHeart_DblClick();
    QCOMPARE(f.connection().open("SELECT COUNT(*) FROM STATION..tbNurseECGRep").field(0).toInt(), 0);
  }

  // Only an "A" row prints, with the chart's hospital number.
  void thePulmonaryViewPrintsAnArterialBloodGas() {
    ChartFixture f(true);
    ResultsPage& page = openPage(f, 7);
    const ChartPatient chartPatient = f.context.ChartWindow->patient();
    pickAnotherPatient(f);
    ReportRecording recording;
    page.mshflexPulmo->setRow(1);
    emit page.cmdPulmo.at(2)->clicked();
    // Same row, but with a small "a". The reload by button 0 brings the letter into the list, and
    // the second View must add no report, so the list of files below still has one entry.
    f.run("UPDATE STATION..tbPulmoResult SET FormType = 'a' WHERE RequestNum = 6341");
    emit page.cmdPulmo.at(0)->clicked();
    emit page.cmdPulmo.at(2)->clicked();
    const QList<ShownReport> shown = shownReports();
    QCOMPARE(files(shown), QStringList{"ABGResult.Rpt"});
    QCOMPARE(shown.at(0).caption, QString("ABG RESULT"));
    // The hospital number is the chart's, although the patient list has moved to 0041203. It and
    // the address are sent without surrounding blanks.
    QCOMPARE(shown.at(0).parameters,
             (QVariantList{"6341", chartPatient.HospNum.trimmed(), f.context.Hospital.Address1.trimmed()}));
  }

  // An EEG prints as one report. The EMG and NCV report also fills two subreports, whose
  // parameters the test checks one by one.
  void theNeurologyViewPrintsBySection_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("fileNumber");
    QTest::addColumn<int>("subreports");
    QTest::newRow("EEG") << 1 << "EEGReport.Rpt"
                         << "NE-26-118" << 0;
    QTest::newRow("EMG and NCV") << 2 << "EMG-NCVReport.Rpt"
                                 << "NE-26-121" << 2;
  }
  void theNeurologyViewPrintsBySection() {
    QFETCH(int, row);
    QFETCH(QString, file);
    QFETCH(QString, fileNumber);
    QFETCH(int, subreports);
    ChartFixture f(true);
    ResultsPage& page = openPage(f, 8);
    ReportRecording recording;
    page.mshflexNeuro->setRow(row);
    page.mshflexNeuro_Click();
    emit page.cmdNeuro.at(1)->clicked();
    const QList<ShownReport> shown = shownReports();
    QCOMPARE(files(shown), QStringList{file});
    QCOMPARE(shown.at(0).caption, QString("Neurology Results Viewing"));
    QCOMPARE(shown.at(0).parameters, (QVariantList{fileNumber, "2612006"}));
    QCOMPARE(shown.at(0).subreports.size(), subreports);
    // The order matters, as the subreports are compared by position: NCV first, then EMG.
    const char* names[] = {"NCVDataReport", "EMGDataReport"};
    for (int k = 0; k < subreports; ++k) {
      QCOMPARE(shown.at(0).subreports.at(k).first, QString(names[k]));
      // The subreports go by the hospital number, while the report around them goes by the stay
      // number.
      QCOMPARE(shown.at(0).subreports.at(k).second, (QVariantList{fileNumber, "0041206"}));
    }
  }

  // The forms print the request's result from the database.
  void theFormsPrintTheirResults() {
    ChartFixture f(true);
    const QString carotid = rendered(f, "Carotid2.rpt", {"6306"});
    QVERIFY2(carotid.contains("CAROTID DUPLEX SCAN") && carotid.contains("Mild carotid atherosclerosis."),
             qPrintable(carotid));
    // Gives the first six of the echo form's fifteen values, enough for the texts checked here.
    const QString echo = rendered(f, "Exam_2DEcho_Adult.rpt",
                                  {"27 Kalayaan Road", "6302", "DELA CRUZ, MARIA ÑIEVES", "Blk 4, Malolos", "29", "F"});
    QVERIFY2(echo.contains("Essentially normal 2D echocardiogram.") && echo.contains("DELA CRUZ, MARIA ÑIEVES"),
             qPrintable(echo));
    const QString abg = rendered(f, "ABGResult.Rpt", {"6341", "0041206", "27 Kalayaan Road"});
    QVERIFY2(abg.contains("7.480") && abg.contains("Compensated respiratory alkalosis."), qPrintable(abg));
    const QString eeg = rendered(f, "EEGReport.Rpt", {"NE-26-118", "2612006"});
    // The carpal tunnel finding belongs to exam NE-26-121 of the same stay, so its absence shows
    // that the file number narrows the print to one exam.
    QVERIFY2(eeg.contains("Normal awake EEG.") && !eeg.contains("carpal"), qPrintable(eeg));
    const QString emg =
        rendered(f, "EMG-NCVReport.Rpt", {"NE-26-121", "2612006"},
                 {{"NCVDataReport", {"NE-26-121", "0041206"}}, {"EMGDataReport", {"NE-26-121", "0041206"}}});
    QVERIFY2(emg.contains("Mild right carpal tunnel syndrome.") && emg.contains("ULNAR MOTOR, RIGHT") &&
                 emg.contains("8.90") && emg.contains("FIRST DORSAL INTEROSSEOUS, RIGHT"),
             qPrintable(emg));
    // The same exam, but the NCV subreport is given another patient's hospital number. Its nerve
    // lines must vanish, which proves that the subreport does not go by the file number alone.
    const QString otherPatient =
        rendered(f, "EMG-NCVReport.Rpt", {"NE-26-121", "2612006"}, {{"NCVDataReport", {"NE-26-121", "0041203"}}});
    QVERIFY2(!otherPatient.contains("ULNAR MOTOR"), qPrintable(otherPatient));
  }

  // An exam without a file number prints nothing of another stay's exam that
  // has none either: the print goes by the stay too.
  void aNeurologyPrintStaysWithItsStay_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("section");
    QTest::newRow("EEG") << "EEGReport.Rpt"
                         << "A";
    QTest::newRow("EMG and NCV") << "EMG-NCVReport.Rpt"
                                 << "B";
  }
  void aNeurologyPrintStaysWithItsStay() {
    QFETCH(QString, file);
    QFETCH(QString, section);
    ChartFixture f(true);
    f.run(
        "INSERT INTO STATION..tbNeuroExam (RequestNum, IDNum, Code, Description, RequestDate, ChargeSlip, Section, "
        "FileNumber) VALUES (6353, '2612003', 'EEG01', 'ROUTINE EEG', '2026-12-10 10:00:00', 'NE-0000409', ?, '')",
        {section});
    // After this the exams of both stays share one file number, and the stay number is all that
    // can tell them apart.
    f.run("UPDATE STATION..tbNeuroExam SET FileNumber = '' WHERE IDNum = '2612006'");
    ResultsPage& page = openPage(f, 8);
    ReportRecording recording;
    // The stay's EEG, section A, is in row 1 and its EMG and NCV exam, section B, in row 2.
    page.mshflexNeuro->setRow(section == "A" ? 1 : 2);
    page.mshflexNeuro_Click();
    emit page.cmdNeuro.at(1)->clicked();
    QCOMPARE(shownReports().size(), 1);
    // The values View really sent are rendered below, not a list typed in here, so the test covers
    // the whole way from the button to the printed text.
    const QVariantList values = shownReports().at(0).parameters;
    QCOMPARE(values.value(1), QVariant("2612006"));
    const QString text = rendered(f, file, values);
    QVERIFY2(text.contains("2612006") && !text.contains("2612003"), qPrintable(text));
  }
};
STATION_TEST(HeartResultsTest);
#include "HeartResultsTest.moc"
