// The saved lines below the assessment windows: the list, the revoke of an open
// line, and the reprint of a slip, for 2612004's lines and the walk-ins'.
#include "AssessmentFixture.h"
#include "ReportOpening.h"
#include "TestRegistry.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

using namespace charges;

namespace {

// Lines 901 to 904 of 2612004 under DR60 and one walk-in line, whatever the demo holds.
void seedLines(ChargeStationFixture& f) {
  f.run("DELETE FROM STATION..tbNurseClinicalAssessment WHERE IDNum IN ('2612004', 'CASH')");
  f.run(
      "INSERT INTO STATION..tbNurseClinicalAssessment (LineID, IDNum, HospNum, AssessNum, RevenueID, ItemID, "
      "Description, Quantity, Amount, AssessDate, UserID, StationID, Status) VALUES "
      "(901, '2612004', '0041204', 'DR60', 'DR', 'D005', 'NON-STRESS TEST', 1, 850, '2026-12-11 00:00:00', 'DR01', "
      "'DR', ''), "
      "(902, '2612004', '0041204', 'DR60', 'OX', 'X001', 'OXYGEN PER HOUR', 3, 750, '2026-12-11 00:00:00', 'DR01', "
      "'DR', 'Given'), "
      "(903, '2612004', '0041204', 'DR60', 'PH', 'PH00125', 'CEFAZOLIN 1 G VIAL', 2, 360, '2026-12-11 00:00:00', "
      "'DR01', 'DR', 'REVOKED'), "
      "(904, '2612004', '0041204', 'DR61', 'DR', 'D002', 'DELIVERY ROOM FEE', 1, 4000, '2026-12-11 14:05:00', "
      "'DR01', 'DR', 'given')");
  f.run(
      "INSERT INTO STATION..tbNurseClinicalAssessment (LineID, IDNum, HospNum, PatientName, AssessNum, RevenueID, "
      "ItemID, Description, Quantity, Amount, AssessDate, UserID, StationID, Status) VALUES "
      "(905, 'CASH', 'CASH', 'O''NEIL, ÑORA', 'C900D', 'DR', 'D005', 'NON-STRESS TEST', 1, 850, getdate(), "
      "'DR01', 'DR', '')");
}

int rowOf(ui::FlexGrid& list, const QString& key) { return list.findRow(1, key); }

}  // namespace

class AssessmentListTest : public QObject {
  Q_OBJECT
  std::unique_ptr<AssessmentFixture> f_;

  QString status(int line) {
    return f_->rows("SELECT IFNULL(Status, '') FROM STATION..tbNurseClinicalAssessment WHERE LineID = ?", {line});
  }
  assessments::frmCashAssessment& openCash() {
    assessments::frmCashAssessment& w = f_->openCash("0041204", "2612004");
    w.LoadAssessmentStatusList();
    return w;
  }
  void choose(assessments::AssessmentWindow& w, const QString& key) {
    w.mshflexList->setRow(rowOf(*w.mshflexList, key));
    w.mshflexList_Click();
  }

 private slots:
  void init() {
    f_ = std::make_unique<AssessmentFixture>();
    f_->hospital("IsShowAmount", 1);
    f_->hospital("IsPrintChargeSlip", 1);
    seedLines(*f_);
  }
  void cleanup() { f_.reset(); }

  void listShowsTheStaysLines() {
    assessments::frmCashAssessment& w = openCash();
    ui::FlexGrid& list = *w.mshflexList;
    QCOMPARE(list.cols(), 12);
    QCOMPARE(list.rows(), 5);
    QCOMPARE(list.textMatrix(1, 1), QString("904"));
    QCOMPARE(list.textMatrix(1, 6), QString("DR61"));
    QCOMPARE(list.textMatrix(1, 9), QString("12/11/2026 02:05:00 PM"));
    QCOMPARE(list.textMatrix(1, 11), QString("given"));
    QVERIFY(list.isEnabled());
    QVERIFY(!w.txtMessage->isVisible());
    QVERIFY(!w.cmdOption[0]->isEnabled());
  }

  // In a window as wide as the station's at 1366x768, every line's date and status
  // show whole without scrolling, the columns in their own order; the clinical
  // remarks begin in sight.
  void dateAndStatusWholeAt1366_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("cash") << "cash";
    QTest::newRow("walk-in") << "walk-in";
    QTest::newRow("clinical") << "clinical";
  }
  void dateAndStatusWholeAt1366() {
    QFETCH(QString, window);
    f_->run(
        "INSERT INTO STATION..tbNurseClinicalAssessment (LineID, IDNum, HospNum, AssessNum, RevenueID, ItemID, "
        "Description, Quantity, Amount, AssessDate, UserID, StationID, Status, Remarks) VALUES "
        "(971, '2612101B', '0041213', 'DR73', 'LB', '489', 'ORAL GLUCOSE TOLERANCE TEST', 1, 900, "
        "'2026-12-12 22:45:00', 'DR01', 'DR', 'REVOKED', 'FASTING SINCE 10 PM')");
    assessments::AssessmentWindow* w = nullptr;
    QWidget* frame = nullptr;
    if (window == "clinical") {
      w = &f_->openClinical("0041213", "2612101B");
      frame = f_->clinical_.get();
    } else {
      w = window == "cash" ? static_cast<assessments::AssessmentWindow*>(&f_->openCash("0041204", "2612004"))
                           : &f_->openWalkIn();
      frame = w;
    }
    // The station's window opens 1100 wide at 1366x768; the walk-in and cash
    // windows fill it, and the clinical window opens as wide as it.
    frame->resize(1100, window == "clinical" ? 700 : 640);
    w->LoadAssessmentStatusList();
    QApplication::processEvents();
    ui::FlexGrid& list = *w->mshflexList;
    const QStringList headings{"Line", "Patient Name", "Dept",      "Code", "Amount", "Assessment No.",
                               "Qty",  "Description",  "Date/Time", "User", "Status", "Remarks"};
    for (int col = 1; col < list.cols(); ++col) QCOMPARE(list.textMatrix(0, col), headings[col - 1]);
    QVERIFY(list.rows() > 1);
    // Names, descriptions and remarks may run long; every other cell and heading shows whole.
    for (int row = 0; row < list.rows(); ++row)
      for (int col : {1, 3, 4, 5, 6, 7, 9, 10, 11}) QCOMPARE(list.cutCellToolTip(row, col), QString());
    QVERIFY(list.columnViewportPosition(11) + list.columnWidth(11) <= list.viewport()->width());
    if (window == "clinical") QVERIFY(list.columnViewportPosition(12) + 50 < list.viewport()->width());
  }

  void emptyListShowsTheNotice() {
    f_->run("DELETE FROM STATION..tbNurseClinicalAssessment WHERE IDNum = '2612004'");
    assessments::frmCashAssessment& w = openCash();
    QVERIFY(w.txtMessage->isVisible());
    QVERIFY(!w.mshflexList->isEnabled());
  }

  // Only an open line is revoked; statuses compare with case.
  void revokeRefusals_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("given") << "902"
                           << "Can't revoke this Assessment! It is already been PROCESSED BY the CASHIER.";
    QTest::newRow("revoked") << "903"
                             << "Can't revoke this Assessment! It is already been REVOKED.";
  }
  void revokeRefusals() {
    QFETCH(QString, key);
    QFETCH(QString, text);
    testsupport::UiTestMode ui;
    assessments::frmCashAssessment& w = openCash();
    choose(w, key);
    w.cmdOption[1]->click();
    QCOMPARE(testsupport::lastMessage().text, text);
    QCOMPARE(testsupport::lastMessage().title, QString("Notification"));
  }

  void openLineIsRevokedWithItsReason() {
    testsupport::UiTestMode ui;
    assessments::frmCashAssessment& w = openCash();
    choose(w, "904");
    signCancellation("DR01", "NURSE1", "WRONG PATIENT'S CHART");
    w.cmdOption[1]->click();
    QCOMPARE(f_->rows("SELECT Status, RevokedBy, RevokeReason FROM STATION..tbNurseClinicalAssessment "
                      "WHERE LineID = 904"),
             QString("REVOKED|DR01|WRONG PATIENT'S CHART"));
    QCOMPARE(w.mshflexList->textMatrix(rowOf(*w.mshflexList, "904"), 11), QString("REVOKED"));
    QVERIFY(!w.cmdOption[1]->isEnabled());
    QVERIFY(testsupport::messages().isEmpty());
  }

  // The cashier processed the line after the list was read: refused, nothing changed, the list read again.
  void lineProcessedMeanwhileIsRefused() {
    testsupport::UiTestMode ui;
    assessments::frmCashAssessment& w = openCash();
    choose(w, "901");
    f_->run("UPDATE STATION..tbNurseClinicalAssessment SET Status = 'Given' WHERE LineID = 901");
    signCancellation("DR01", "NURSE1", "DOUBLE ENTRY");
    w.cmdOption[1]->click();
    QCOMPARE(status(901), QString("Given"));
    QCOMPARE(testsupport::lastMessage().text,
             QString("Can't revoke this Assessment! It is already been PROCESSED BY the CASHIER."));
    QCOMPARE(w.mshflexList->textMatrix(rowOf(*w.mshflexList, "901"), 11), QString("Given"));
    QVERIFY(!f_->connection().inTransaction());
  }

  // The line was deleted after the list was read: the refusal says so, and the list is read again.
  void lineDeletedMeanwhileIsRefused() {
    testsupport::UiTestMode ui;
    assessments::frmCashAssessment& w = openCash();
    choose(w, "901");
    f_->run("DELETE FROM STATION..tbNurseClinicalAssessment WHERE LineID = 901");
    signCancellation("DR01", "NURSE1", "DOUBLE ENTRY");
    w.cmdOption[1]->click();
    QCOMPARE(testsupport::lastMessage().text, QString("Can't revoke this Assessment! The line no longer exists."));
    QCOMPARE(testsupport::lastMessage().title, QString("Notification"));
    QCOMPARE(rowOf(*w.mshflexList, "901"), -1);
    QVERIFY(!f_->connection().inTransaction());
  }

  void walkInRevokeNeedsTheRight() {
    testsupport::UiTestMode ui;
    assessments::frmAssessmentEntry& w = f_->openWalkIn();
    w.LoadAssessmentStatusList();
    QCOMPARE(w.mshflexList->textMatrix(1, 2), QString("O'NEIL, ÑORA"));
    choose(w, "905");
    // DR02 does not hold the revoke right.
    signCancellation("DR02", "NURSE2", "CUSTOMER LEFT");
    w.mshflexList_DblClick();
    QCOMPARE(testsupport::lastMessage().text, QString("Sorry, you don't have access right to revoke this assessment!"));
    QCOMPARE(status(905), QString(""));
  }

  // A processed line reprints with the line's own date; a revoked one does not.
  void reprint() {
    testsupport::UiTestMode ui;
    assessments::frmCashAssessment& w = openCash();
    choose(w, "902");
    answerValidation(true);
    ReportRecording recording;
    w.cmdOption[0]->click();
    QList<ShownReport> shown = shownReports();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].caption, QString("Reprint Assessment Slip"));
    QCOMPARE(shown[0].parameters[0].toString(), QString("DR60"));
    QCOMPARE(shown[0].parameters[8].toString(), QString("12/11/2026 12:00:00 AM"));
    QCOMPARE(shown[0].parameters[15].toString(), QString("REPRINTED COPY"));
    // The revoked line is left off the slip.
    QCOMPARE(shown[0].givenRows.value("").size(), 2);

    choose(w, "903");
    w.cmdOption[0]->click();
    QCOMPARE(testsupport::lastMessage().text,
             QString("You can't print this assessment. This assessment is already REVOKED."));
    QCOMPARE(shownReports().size(), 1);
  }
};

STATION_TEST(AssessmentListTest);
#include "AssessmentListTest.moc"
