/*
 * Drives the laboratory reprint window over the demo hospital and checks the grid it fills, the
 * message given when no exam is picked, the work rows written to tbLabRequestForm and the report
 * that opens. The tests build their own fixture and window and call Form_Load before touching the
 * grid. Those that reprint emit the first option button's clicked signal, whose handler runs
 * inside the emit, so the selected row, the signer's answer and the report recorder must be in
 * place by then.
 */
#include "../shell/ChartFixture.h"
#include "ChartPatient.h"
#include "ReportOpening.h"
#include "TestRegistry.h"
#include "TestUi.h"
#include "frmReprintLabForm.h"
#include "ui/FlexGrid.h"

#include <QPushButton>
#include <QTest>

using requests::frmReprintLabForm;

namespace {

// Starts at row 1, leaving out the heading row; a trailing empty row still counts and adds an
// empty string.
QStringList column(const ui::FlexGrid& grid, int col) {
  QStringList texts;
  for (int row = 1; row < grid.rows(); ++row) texts << grid.textMatrix(row, col);
  return texts;
}

// Column 8 holds the request number. The result is -1 when no row has it, which cannot be mistaken
// for a grid row because the search starts at 1.
int rowOf(const ui::FlexGrid& grid, const QString& requestNum) {
  for (int row = 1; row < grid.rows(); ++row)
    if (grid.textMatrix(row, 8) == requestNum) return row;
  return -1;
}

}  // namespace

// The class is declared in a .cpp, so the .moc include at the end is needed for its meta-object
// code. Qt Test runs a _data slot first, then the slot of the same name once per row.
class ReprintLabFormTest : public QObject {
  Q_OBJECT

 private slots:
  void theStaysLaboratoryRequestsAreListed() {
    ChartFixture f(true);
    frmReprintLabForm window(f.context, "LIM, ANGELICA", "0041203", "2612003");
    window.Form_Load();
    const ui::FlexGrid& grid = *window.mshflexLabList;
    QCOMPARE(window.windowTitle(), QString("List of Requested Laboratory Exams - LIM, ANGELICA"));
    // Two requests and the empty row after them: with the heading that makes four rows, the last
    // being row 3.
    QCOMPARE(column(grid, 8), (QStringList{"5911", "5912", ""}));
    QCOMPARE(column(grid, 6), (QStringList{"STAT", "STAT", ""}));
    const int cbc = rowOf(grid, "5911");
    QCOMPARE(grid.textMatrix(cbc, 5), QString("HEMATOLOGY"));
    QCOMPARE(grid.textMatrix(cbc, 7), QString("WHOLE BLOOD (EDTA)"));
    QCOMPARE(grid.textMatrix(cbc, 10), QString("7101"));
    QCOMPARE(grid.textMatrix(cbc, 11), QString("Post-op"));
    // Loading leaves the selection on the empty last row, so a click without choosing a row picks
    // no exam. The refusal test below depends on this.
    QCOMPARE(grid.row(), grid.rows() - 1);
    QCOMPARE(grid.colWidth(9), 0);
  }

  // The trailing empty row, and a stay without laboratory requests.
  void reprintWithoutAnExamIsRefused_data() {
    QTest::addColumn<QString>("idNum");
    QTest::newRow("trailing row") << "2612003";
    QTest::newRow("no requests") << "2612004";
  }
  void reprintWithoutAnExamIsRefused() {
    QFETCH(QString, idNum);
    ChartFixture f(true);
    testsupport::UiTestMode ui;
    frmReprintLabForm window(f.context, "PATIENT", "", idNum);
    window.Form_Load();
    emit window.cmdOption.at(0)->clicked();
    QCOMPARE(testsupport::lastMessage().text, QString("No laboratory exams was selected."));
    // The refusal has to come before the signer is asked for, so the validation dialog must not
    // have been shown.
    QVERIFY(!ui::ModalRunner::shownDialogs().contains("frmTransaction_UserValidation"));
  }

  // The signer's work rows are the whole print group's, and the form is the listed stay's.
  void reprintRewritesTheGroupAndPrintsTheStaysForm_data() {
    QTest::addColumn<QString>("hospNum");
    QTest::addColumn<QString>("idNum");
    QTest::addColumn<QString>("picked");
    QTest::addColumn<QStringList>("exams");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("transplant");
    QTest::addColumn<QString>("dialysis");
    QTest::addColumn<QString>("section");
    // Picking 5912 alone is expected to write two exams. They are listed in RequestNum order,
    // which is why 487 stands before 486.
    QTest::newRow("admission") << "0041203"
                               << "2612003"
                               << "5912" << QStringList{"487", "486"} << "In-Patient"
                               << "Non_Transplant"
                               << "Post-Dialysis"
                               << "HEM";
    // Every expected value here differs from the admission's, so a parameter that was fixed
    // instead of read from the stay would fail one of the two rows.
    QTest::newRow("visit") << "0041201"
                           << "2612103B"
                           << "5921" << QStringList{"488"} << "Out-Patient"
                           << "Transplant"
                           << "None"
                           << "CHE";
  }
  void reprintRewritesTheGroupAndPrintsTheStaysForm() {
    QFETCH(QString, hospNum);
    QFETCH(QString, idNum);
    QFETCH(QString, picked);
    QFETCH(QStringList, exams);
    QFETCH(QString, kind);
    QFETCH(QString, transplant);
    QFETCH(QString, dialysis);
    QFETCH(QString, section);
    ChartFixture f(true);
    testsupport::UiTestMode ui;
    // Another user's rows stay; the signer's old ones go.
    f.run("INSERT INTO LABORATORY..tbLabRequestForm (UserID, ExamID) VALUES ('DR01', '999'), ('DR02', '998')");
    frmReprintLabForm window(f.context, "PATIENT", hospNum, idNum);
    window.Form_Load();
    // Has to follow Form_Load, which fills the rows searched here and moves the selection to the
    // last one.
    window.mshflexLabList->setRow(rowOf(*window.mshflexLabList, picked));
    answerValidation(true);
    ReportRecording recording;
    emit window.cmdOption.at(0)->clicked();
    // The expected patient values are loaded from the same stay instead of being written out, so
    // they follow the demo data.
    const ChartPatient patient = LoadChartPatient(f.context, hospNum, idNum);
    const db::Recordset rows = f.connection().open(
        "SELECT ExamID, Stat, AccountNum, DoctorID, RequestedBy FROM LABORATORY..tbLabRequestForm WHERE UserID = "
        "'DR01' ORDER BY RequestNum");
    QStringList written;
    for (db::Recordset r = rows; !r.eof(); r.moveNext()) {
      written << r.text("ExamID");
      QCOMPARE(r.text("Stat"), QString("Y"));
      QCOMPARE(r.text("AccountNum"), patient.AccountNumber.trimmed());
      QCOMPARE(r.text("DoctorID"), patient.AttendingDoctor1Code);
    }
    // Comparing the whole list also proves that DR01's old exam 999 is gone, since it would appear
    // as an extra entry.
    QCOMPARE(written, exams);
    // With an empty doctor code the DoctorID comparisons above would also pass on blank columns.
    QVERIFY(!patient.AttendingDoctor1Code.isEmpty());
    QCOMPARE(
        f.connection().open("SELECT COUNT(*) FROM LABORATORY..tbLabRequestForm WHERE UserID = 'DR02'").field(0).toInt(),
        1);
    const QList<ShownReport> shown = shownReports();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).fileName(), QString("LabRequestForm.RPT"));
    QCOMPARE(shown.at(0).caption, QString("REPRINT LABORATORY REQUEST FORM"));
    QVERIFY(shown.at(0).medicationSheet);
    const QVariantList& p = shown.at(0).parameters;
    // A failed QCOMPARE returns from the test, so the indexed reads below, up to p[18], stay
    // within the list.
    QCOMPARE(p.size(), 19);
    QCOMPARE(p[2].toString(), hospNum);
    QCOMPARE(p[3].toString(), idNum);
    QCOMPARE(p[5].toString(), patient.Age);
    QCOMPARE(p[6].toString(), patient.Sex);
    QCOMPARE(p[7].toString(), patient.Room);
    QCOMPARE(p[11].toString(), QString("STAT"));
    QCOMPARE(p[12].toString(), transplant);
    QCOMPARE(p[13].toString(), dialysis);
    QCOMPARE(p[15].toString(), kind);
    QCOMPARE(p[16].toString(), QString("DR01"));
    QCOMPARE(p[17].toString(), section);
    QCOMPARE(p[18].toString(), QString("D"));
  }

  // A declined validation must leave everything as it was: no report opens, and the signer's old
  // row 999, which a successful reprint would replace, is still there.
  void nobodySigningChangesNothing() {
    ChartFixture f(true);
    testsupport::UiTestMode ui;
    f.run("INSERT INTO LABORATORY..tbLabRequestForm (UserID, ExamID) VALUES ('DR01', '999')");
    frmReprintLabForm window(f.context, "PATIENT", "0041203", "2612003");
    window.Form_Load();
    window.mshflexLabList->setRow(rowOf(*window.mshflexLabList, "5911"));
    answerValidation(false);
    ReportRecording recording;
    emit window.cmdOption.at(0)->clicked();
    QVERIFY(shownReports().isEmpty());
    QCOMPARE(f.connection().open("SELECT ExamID FROM LABORATORY..tbLabRequestForm").text("ExamID"), QString("999"));
  }
};
STATION_TEST(ReprintLabFormTest);
#include "ReprintLabFormTest.moc"
