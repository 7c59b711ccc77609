/*
 * Checks how the chart's request tab sets itself up: which catalogue rows reach its exam lists and
 * pickers, how each line is laid out and sorted, and how the order and profile grids are shaped. A
 * fresh fixture without the demo data is filled by init before each test, and openTab then admits
 * a patient and opens the chart, which performs the first set-up. Tests that change the catalogue
 * or settings afterwards call Form_Initialize, or close the chart and open another, to have them
 * read again.
 */
#include "RequestFixture.h"
#include "TestRegistry.h"
#include "StationPictures.h"
#include "frmExamPicker.h"

#include <QGroupBox>
#include <QPushButton>

using requests::ExamList;
using requests::RequestTab;

namespace {

// The full text with its padding is returned, so the comparisons below also check column
// positions.
QStringList shownLines(const ExamList& list) {
  QStringList out;
  for (int i = 0; i < list.count(); ++i) out << list.line(i).text;
  return out;
}

// The exam code fills the last four characters of a line, right-aligned: a line ending in "HE
// 12" gives "  12", trimmed to "12".
QStringList ticked(const ExamList& list) {
  QStringList out;
  for (int i = 0; i < list.count(); ++i)
    if (list.isTicked(i)) out << list.line(i).text.right(4).trimmed();
  return out;
}

}  // namespace

// The tab's set-up over a small hospital: the schema, one admitted patient and
// catalogue rows that show the filters.
class RequestSetupTest : public QObject {
  Q_OBJECT
  std::unique_ptr<RequestFixture> f_;

  // Adds the patient and the admission as well as opening the chart, so it is meant to be called
  // once per test; a second chart of the same stay is opened through f_->open.
  RequestTab& openTab() {
    f_->addPatient("0051001", "DELA CRUZ", "MARIA");
    f_->admit("2612301", "0051001", "LR-1");
    return f_->open("0051001", "2612301");
  }

 private slots:
  void init() {
    f_ = std::make_unique<RequestFixture>(false);
    // Only 12 and 13 are expected in the list. Exam 14 is not common, 15 is inactive, 16 has its
    // flags in lower case and 17 has a blank after its status, so the last two show that the flags
    // must match exactly. Exam 13 has no name and still has to be listed.
    f_->run(
        "INSERT INTO BUILD_FILE..tbCoLabExam (LabExamID, LabExam, LabSectionID, Status, Common) VALUES "
        "(12, 'complete blood count', 'HE', 'A', 'Y'), (13, NULL, 'HEM', 'A', 'Y'), "
        "(14, 'URINALYSIS', 'CM', 'A', 'N'), (15, 'OLD TEST', 'CM', 'I', 'Y'), (16, 'LOWER CASE', 'CM', 'a', 'y'), "
        "(17, 'TRAILING BLANK', 'CM', 'A ', 'Y')");
    f_->run(
        "INSERT INTO BUILD_FILE..tbCoXrayExam (XrayExamID, XrayExam, Status, Common) VALUES "
        "(5, 'CHEST PA', 'A', 'Y'), (6, 'SKULL APL', 'A', 'N')");
    f_->run(
        "INSERT INTO BUILD_FILE..tbCoUltraExam (UltraExamID, UltraExam, Status, Common) VALUES "
        "(201, 'PELVIC ULTRASOUND', 'A', 'Y')");
    // The blanks around HEART STATION must not reach the list, and LABORATORY, though active, must
    // not appear among the other departments.
    f_->run(
        "INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, RecordStatus) VALUES "
        "('HS', '  HEART STATION ', 'A'), ('NE', 'NEUROLOGY', 'A'), ('LB', 'LABORATORY', 'A')");
    f_->run(
        "INSERT INTO BUILD_FILE..tbCoRTSExam (RTSExamID, RTSExam, Status) VALUES "
        "(1310, 'SPIROMETRY', 'A'), (1311, 'NEBULIZATION', 'I')");
    f_->run("INSERT INTO BUILD_FILE..tbCoHSExam (HSExamID, HSExam, Status) VALUES (7, 'ECG 12 LEADS', 'A')");
  }
  // Destroys the fixture before the next init builds one; the assignment there alone would
  // construct the new fixture while the old one was still alive.
  void cleanup() { f_.reset(); }

  // A laboratory line is the name with only its first letter in upper case, padded to 50
  // characters, then the department, the section in three places and the code in four: "Complete
  // blood count" has 20 letters and takes 30 blanks. The other exam lists have one blank in place
  // of the section. An exam without a name is all padding and so sorts first.
  void listsShowTheActiveCommonExams() {
    RequestTab& tab = openTab();
    QCOMPARE(shownLines(*tab.lstListLaboratory),
             QStringList({QString(50, u' ') + "LBHEM  13", "Complete blood count" + QString(30, u' ') + "LBHE   12"}));
    QCOMPARE(shownLines(*tab.lstListXray), QStringList({"Chest pa" + QString(42, u' ') + "XR    5"}));
    QCOMPARE(shownLines(*tab.lstListUltra), QStringList({"Pelvic ultrasound" + QString(33, u' ') + "US  201"}));
    // These lines are built differently: the name keeps its upper case and is followed by a fixed
    // 100 blanks whatever its length, then the two-letter department code.
    QCOMPARE(shownLines(*tab.lstListOthers),
             QStringList({"HEART STATION" + QString(100, u' ') + "HS", "NEUROLOGY" + QString(100, u' ') + "NE"}));
    QCOMPARE(shownLines(*tab.picker("frmRTfile").examList),
             QStringList({"Spirometry" + QString(40, u' ') + "PA 1310"}));
    QCOMPARE(shownLines(*tab.picker("frmHeart").examList),
             QStringList({"Ecg 12 leads" + QString(38, u' ') + "HS    7"}));
    QCOMPARE(tab.picker("frmPTFile").examList->count(), 0);
    QVERIFY(ticked(*tab.lstListLaboratory).isEmpty());
  }

  void pickersAreCreatedHiddenWithTheirParts() {
    RequestTab& tab = openTab();
    const QStringList forms{"frmPTFile", "frmCTfile", "frmRTfile", "frmAudio", "frmHeart", "frmNuclear"};
    QCOMPARE(tab.loadedPickers(), forms);
    requests::frmExamPicker& pulmonary = tab.picker("frmRTfile");
    QVERIFY(!pulmonary.isVisible());
    QCOMPARE(pulmonary.windowTitle(), QString("Pulmonary Examinations"));
    QCOMPARE(pulmonary.closeButton->objectName(), QString("cmdRTExit"));
    QCOMPARE(pulmonary.closeButton->text(), QString("&Exit"));
    QCOMPARE(pulmonary.deptBox->objectName(), QString("txtRTdept"));
    QCOMPARE(pulmonary.examList->font().family(), QString("Courier New"));
    QCOMPARE(pulmonary.examList->font().pointSizeF(), 9.75);
    // Closing the chart has to unload the pickers, yet the tab itself must still exist afterwards,
    // because it is asked for the list once more.
    f_->context.ChartWindow->close();
    QVERIFY(tab.loadedPickers().isEmpty());
  }

  // A tick, a filled order cell and an extra row are put in first, so that the second set-up has
  // something to clear. An emptied grid still has two rows, the headings and one blank line.
  void setUpTwiceGivesTheSameListsAndEmptiesTheOrders() {
    RequestTab& tab = openTab();
    const QStringList before = shownLines(*tab.lstListLaboratory);
    tab.lstListLaboratory->setTicked(0, true);
    tab.mshflexOrders->setTextMatrix(1, 1, "LB");
    tab.mshflexOrders->setRows(3);
    tab.Form_Initialize();
    QCOMPARE(shownLines(*tab.lstListLaboratory), before);
    QVERIFY(ticked(*tab.lstListLaboratory).isEmpty());
    QCOMPARE(tab.mshflexOrders->rows(), 2);
    QVERIFY(!tab.hasUnsentOrders());
    QCOMPARE(tab.mshflexProfileList->rows(), 2);
  }

  // A set-up after a catalogue changed shows it as it now is, ticks and all
  // gone; one read again alike shows the lines it showed.
  void aSetUpShowsTheCatalogueAsItNowIs_data() {
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QStringList>("shown");
    const QString unnamed = QString(50, u' ') + "LBHEM  13";
    const QString bloodCount = "Complete blood count" + QString(30, u' ') + "LBHE   12";
    const QString update = "UPDATE BUILD_FILE..tbCoLabExam SET %1 WHERE LabExamID = %2";
    // No change is run here, so the test's closing set-up is the only one after the chart opens,
    // and it must still drop the tick.
    QTest::newRow("unchanged") << QStringList() << QStringList({unnamed, bloodCount});
    QTest::newRow("renamed") << QStringList({update.arg("LabExam = 'HEMOGLOBIN'", "12")})
                             << QStringList({unnamed, "Hemoglobin" + QString(40, u' ') + "LBHE   12"});
    QTest::newRow("made inactive") << QStringList({update.arg("Status = 'I'", "12")}) << QStringList({unnamed});
    QTest::newRow("no longer common") << QStringList({update.arg("Common = 'N'", "13")}) << QStringList({bloodCount});
    // Gaining a name also moves the line: it no longer begins with blanks, so it sorts after
    // "Complete blood count".
    QTest::newRow("its Null description named")
        << QStringList({update.arg("LabExam = 'PLATELET COUNT'", "13")})
        << QStringList({bloodCount, "Platelet count" + QString(36, u' ') + "LBHEM  13"});
    QTest::newRow("section changed") << QStringList({update.arg("LabSectionID = 'CM'", "12")})
                                     << QStringList(
                                            {unnamed, "Complete blood count" + QString(30, u' ') + "LBCM   12"});
    // The doubled quote is SQL's escape for one apostrophe. The name also checks that Ñ is put
    // into lower case like any other letter.
    QTest::newRow("a new exam") << QStringList({"INSERT INTO BUILD_FILE..tbCoLabExam (LabExamID, LabExam, "
                                                "LabSectionID, Status, Common) VALUES (18, 'PEÑA''S TEST', 'CM', "
                                                "'A', 'Y')"})
                                << QStringList({unnamed, bloodCount, "Peña's test" + QString(39, u' ') + "LBCM   18"});
    // The set-up between the two changes shows the new name, so the last one must bring back the
    // old line and not keep what was shown in between.
    QTest::newRow("changed, then back") << QStringList({update.arg("LabExam = 'HEMOGLOBIN'", "12"),
                                                        update.arg("LabExam = 'complete blood count'", "12")})
                                        << QStringList({unnamed, bloodCount});
  }
  void aSetUpShowsTheCatalogueAsItNowIs() {
    QFETCH(QStringList, changes);
    QFETCH(QStringList, shown);
    RequestTab& tab = openTab();
    tab.lstListLaboratory->setTicked(0, true);
    // Each change is followed by a set-up.
    for (const QString& change : changes) {
      f_->run(change);
      tab.Form_Initialize();
    }
    // Nothing has changed since the set-up before it, so this one reads an identical catalogue and
    // must still give the right lines.
    tab.Form_Initialize();
    QCOMPARE(shownLines(*tab.lstListLaboratory), shown);
    QVERIFY(ticked(*tab.lstListLaboratory).isEmpty());
  }

  // The x-ray and ultrasound lists and a picker read before the change alike.
  void everyListShowsItsChangedCatalogue() {
    RequestTab& tab = openTab();
    // Confirms that the picker was filled before the change; making exam 1311 active must then
    // bring it to two lines, with Nebulization sorted ahead of Spirometry.
    QCOMPARE(tab.picker("frmRTfile").examList->count(), 1);
    f_->run("UPDATE BUILD_FILE..tbCoXrayExam SET XrayExam = 'CHEST PA/LAT' WHERE XrayExamID = 5");
    f_->run("UPDATE BUILD_FILE..tbCoUltraExam SET UltraExam = 'TRANSVAGINAL ULTRASOUND' WHERE UltraExamID = 201");
    f_->run("UPDATE BUILD_FILE..tbCoRTSExam SET Status = 'A' WHERE RTSExamID = 1311");
    tab.Form_Initialize();
    QCOMPARE(shownLines(*tab.lstListXray), QStringList({"Chest pa/lat" + QString(38, u' ') + "XR    5"}));
    QCOMPARE(shownLines(*tab.lstListUltra), QStringList({"Transvaginal ultrasound" + QString(27, u' ') + "US  201"}));
    QCOMPARE(
        shownLines(*tab.picker("frmRTfile").examList),
        QStringList({"Nebulization" + QString(38, u' ') + "PA 1311", "Spirometry" + QString(40, u' ') + "PA 1310"}));
  }

  // The lines outlive their chart: the next chart shows the catalogue as it then
  // is, sorted as its own lists sort.
  void theNextChartShowsTheCatalogueAsItThenIs() {
    openTab();
    f_->context.ChartWindow->close();
    // The change is made while no chart is open, so only opening the next one can pick it up.
    f_->run("UPDATE BUILD_FILE..tbCoLabExam SET LabExam = 'HEMOGLOBIN' WHERE LabExamID = 12");
    RequestTab& next = f_->open("0051001", "2612301");
    QCOMPARE(shownLines(*next.lstListLaboratory),
             QStringList({QString(50, u' ') + "LBHEM  13", "Hemoglobin" + QString(40, u' ') + "LBHE   12"}));
  }
  void theNextChartInAnotherLocaleSortsTheLinesAgain() {
    f_->run(
        "INSERT INTO BUILD_FILE..tbCoLabExam (LabExamID, LabExam, LabSectionID, Status, Common) VALUES "
        "(18, 'PENZ', 'CM', 'A', 'Y'), (19, 'PEÑA', 'CM', 'A', 'Y')");
    // A default-constructed QLocale takes the current default, so this keeps the one to put back
    // later.
    const QLocale saved;
    auto codesInOrder = [](const ExamList& list) {
      QStringList codes;
      for (int i = 0; i < list.count(); ++i) codes << list.line(i).code;
      return codes;
    };
    // In the C locale the third letters decide: N comes before Ñ, so PENZ (18) precedes PEÑA (19).
    // In English the two letters sort together and the fourth decides, A before Z, which turns the
    // order round.
    QLocale::setDefault(QLocale::c());
    RequestTab& inC = openTab();
    const QStringList byCodes = codesInOrder(*inC.lstListLaboratory);
    f_->context.ChartWindow->close();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QStringList inEnglish = codesInOrder(*f_->open("0051001", "2612301").lstListLaboratory);
    // Put back before the checks, because a failing QVERIFY returns at once and would leave the
    // changed locale to later tests.
    QLocale::setDefault(saved);
    // Ñ sorts past every ASCII letter by its code, as an N in English.
    QVERIFY(byCodes.indexOf("18") < byCodes.indexOf("19"));
    QVERIFY(inEnglish.indexOf("19") < inEnglish.indexOf("18"));
  }

  void orderListAndProfileGridLayout() {
    // Set before the chart opens, since the tab reads it while laying out the grid.
    f_->run("UPDATE PATIENT_DATA..tbHospitalInfo SET IsShowAmount = 0");
    RequestTab& tab = openTab();
    const ui::FlexGrid& orders = *tab.mshflexOrders;
    QCOMPARE(orders.cols(), 18);
    QCOMPARE(orders.rows(), 2);
    QCOMPARE(orders.textMatrix(0, 3), "DESCRIPTION" + QString(38, u' '));
    QCOMPARE(orders.textMatrix(0, 14), QString("DIALYSIS"));
    QCOMPARE(orders.textMatrix(0, 15), QString());
    QCOMPARE(orders.colAlignment(1), Qt::Alignment(Qt::AlignLeft));
    // The amount column follows the setting read again during the lay-out.
    QCOMPARE(orders.colWidth(5), 0);
    QCOMPARE(orders.colWidth(3), orders.colWidth(0) + 4000);
    // Zero width hides these columns, but their cells can still be read and written; column 14
    // even has a heading.
    for (int col = 9; col <= 17; ++col) QCOMPARE(orders.colWidth(col), 0);
    f_->run("UPDATE PATIENT_DATA..tbHospitalInfo SET IsShowAmount = 1");
    // The grid is laid out again in place, so the reference taken above still shows the new
    // widths.
    tab.Form_Initialize();
    QCOMPARE(orders.colWidth(5), orders.colWidth(1));
    const ui::FlexGrid& profiles = *tab.mshflexProfileList;
    QCOMPARE(profiles.cols(), 5);
    QCOMPARE(profiles.textMatrix(0, 2), "ExamName" + QString(25, u' '));
    QCOMPARE(profiles.colWidth(2), 2000);
  }

  void aFailingCatalogueIsSkipped() {
    // Must come before openTab, as the lists are filled while the chart opens. Only the x-ray list
    // may stay empty: the ultrasound list and the heart picker still load, and no message is
    // shown.
    f_->db.driver().failProcedure("STATION..XrayExams", "Timeout expired");
    RequestTab& tab = openTab();
    QCOMPARE(tab.lstListXray->count(), 0);
    QCOMPARE(tab.lstListUltra->count(), 1);
    QCOMPARE(tab.picker("frmHeart").examList->count(), 1);
    QVERIFY(testsupport::messages().isEmpty());
  }

  void theStationReportListShowsAPictureOnEveryRow() {
    for (int report = 1; report <= 7; ++report)
      f_->run("INSERT INTO STATION..tbNurse_ReportList (ReportType, ReportName, RecordStatus) VALUES (?, ?, 1)",
              {report, QString("REPORT %1").arg(QChar('A' + report))});
    // An inactive report, which must not be listed: the eight rows expected below are the headings
    // and the seven active reports.
    f_->run("INSERT INTO STATION..tbNurse_ReportList (ReportType, ReportName, RecordStatus) VALUES (9, 'OLD', 0)");
    openTab();
    const auto& reports = ChartFixture::control<ui::FlexGrid>(*f_->context.ChartWindow, "mshflexReports");
    QCOMPARE(reports.rows(), 8);
    QCOMPARE(reports.colWidth(2), 350);
    QCOMPARE(reports.colWidth(3), 4800);
    QCOMPARE(reports.colWidth(1), 0);
    QList<QImage> pictures;
    for (int row = 1; row < reports.rows(); ++row) {
      QCOMPARE(reports.rowHeight(row), 280);
      // QImage counts images of different formats as unequal, so all are brought to one format
      // before they are compared.
      pictures << reports.cellPicture(row, 2).toImage().convertToFormat(QImage::Format_RGB32);
      QVERIFY(!pictures.last().isNull());
    }
    // Every row its own picture; the sixth row shows the set's seventh.
    for (int i = 0; i < pictures.size(); ++i)
      for (int j = i + 1; j < pictures.size(); ++j) QVERIFY(pictures[i] != pictures[j]);
    // Both indexes count from 0, but pictures[0] is grid row 1: index 5 is the sixth report row,
    // while 6 asks for the seventh picture.
    QCOMPARE(pictures[5], DrawReportListPicture(6).convertToFormat(QImage::Format_RGB32));
  }

  void theTabStandsInTheCommonDiagnosticExamsFrame() {
    RequestTab& tab = openTab();
    QGroupBox* frame = tab.fraCommonExams;
    QCOMPARE(tab.lstListLaboratory->parentWidget(), frame);
    QCOMPARE(frame->title(), QString("Common Diagnostic Exams"));
    // The controls have different types, so the list names QWidget* explicitly to let one loop
    // take them all.
    for (QWidget* control : std::initializer_list<QWidget*>{tab.lstListXray, tab.lstListUltra, tab.lstListOthers,
                                                            tab.mshflexOrders, tab.cmdSave, tab.cmdDelete})
      QCOMPARE(control->parentWidget(), frame);
  }

  // Filling the department list leaves the code of its last department behind. Of the rows in init
  // only HS and NE are listed, so NE remains, although LB was inserted after it.
  void theOtherDepartmentsLastRevenueCodeIsKept() {
    RequestTab& tab = openTab();
    QCOMPARE(tab.OtherExamRevenueID, QString("NE"));
  }
};
STATION_TEST(RequestSetupTest);
#include "RequestSetupTest.moc"
