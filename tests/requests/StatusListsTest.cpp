/*
 * Drives the request lists of a patient's chart through its own widgets and checks both what the
 * grids show and what the request table then holds. A test first puts rows, rights or parameters
 * into the database, then opens a stay through chartOf(), because the lists are read when the stay
 * opens. Tests that change data behind an open chart do so to prove that a double-click or a
 * button reloads it. Cancelling runs to its end inside the emitted double-click, so queued answers
 * and dialog handlers have to be in place before cancel() is called.
 */
#include "RequestFixture.h"
#include "TestRegistry.h"

#include "components/NursingActivities.h"
#include "db/DbError.h"
#include "frmTransaction_UserValidation.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSignalSpy>

using requests::RequestTab;

namespace {

// Row 0 of a grid holds the captions, so the data these columns address starts at row 1. The
// result date exists only in the 12-column shape: a processed or results list without requests has
// 6 columns, and index 9 is then outside it.
enum StatusCol { kItem = 1, kDepartment = 3, kRequestDate = 4, kResultDate = 9 };

// Status list Index of the chart: 0 processed, 1 pending, 2 with results, 3 the vital signs.
ui::FlexGrid& grid(const frmFinal& chart, int Index) {
  // The grids are looked up by object name, "mshflexProcessed(1)" for the pending list, so
  // renaming a widget breaks the lookup at run time and not at compile time.
  return ChartFixture::control<ui::FlexGrid>(chart, qPrintable(QStringLiteral("mshflexProcessed(%1)").arg(Index)));
}

// DR01 signs a cancellation with the reason given.
void signCancellation(const QString& reason, std::function<void()> meanwhile = {}) {
  // This only registers the handler, which runs once the dialog opens inside a later double-click.
  // Reason and callback are therefore captured by value: by then this function has returned.
  testsupport::onDialog("frmTransaction_UserValidation", [reason, meanwhile](QDialog& d) {
    auto& v = dynamic_cast<frmTransaction_UserValidation&>(d);
    // Runs after the cancel question was answered but before the sign-in is complete, which lets a
    // test change the request in that gap.
    if (meanwhile) meanwhile();
    v.txtRemarks->setPlainText(reason);
    QTest::keyClicks(v.txtUserID, "DR01");
    QTest::keyClicks(v.txtAccessCode, "NURSE1");
    // Return in the access code submits the sign-in. The handler then hands back the result the
    // dialog itself reached, so a refused sign-in is not turned into an accepted one.
    QTest::keyClick(v.txtAccessCode, Qt::Key_Return);
    return d.result();
  });
}

// What a status list shows: its shape, each column's width, alignment and texts, its current cell.
QStringList describe(const ui::FlexGrid& list) {
  // The first line holds the shape and state, then one line follows per column, so a failed
  // comparison of two descriptions points at the column that differs.
  QStringList lines{QStringLiteral("rows %1 cols %2 enabled %3 current %4,%5")
                        .arg(list.rows())
                        .arg(list.cols())
                        .arg(list.isEnabled())
                        .arg(list.row())
                        .arg(list.col())};
  for (int col = 0; col < list.cols(); ++col) {
    // A null and an empty QString compare equal, so null cells are written as "<null>" to keep the
    // two apart in the description.
    QStringList texts;
    for (int row = 0; row < list.rows(); ++row)
      texts << (list.textMatrix(row, col).isNull() ? QStringLiteral("<null>") : list.textMatrix(row, col));
    lines << QStringLiteral("col %1 width %2 (%3 px) align %4: %5")
                 .arg(col)
                 .arg(list.colWidth(col))
                 .arg(list.columnWidth(col))
                 .arg(int(list.colAlignment(col)))
                 .arg(texts.join(u'|'));
  }
  return lines;
}

}  // namespace

// The request status tab of the demo hospital. REYES (2612001) has a blood count
// (5001) and an operating-room ultrasound (5004) pending, a urinalysis processed
// with its result (5002) and a revoked platelet count (5003); SANTOS (2612002) has
// nothing; VILLANUEVA (2612003) has three assessment lines.
class StatusListsTest : public QObject {
  Q_OBJECT
  std::unique_ptr<RequestFixture> f_;

  frmFinal& chartOf(const QString& hospNum, const QString& idNum) {
    f_->open(hospNum, idNum);
    // The chart belongs to the fixture's context, so a reference taken here must be fetched again
    // once f_ is replaced.
    return *f_->context.ChartWindow;
  }
  frmFinal& reyes() { return chartOf("0041201", "2612001"); }
  QString status(int requestNum) {
    // ISNULL lets a request without any status read the same as one with an empty status: both
    // count as untouched here. The tests also meet 'X' for processed and 'R' for revoked.
    return f_->connection()
        .open("SELECT ISNULL(RecordStatus, '') AS S FROM STATION..tbNurseCommunicationFile WHERE RequestNum = ?",
              {requestNum})
        .text("S");
  }
  // Double-clicks the pending row of the request.
  void cancel(frmFinal& chart, const QString& requestNum) {
    ui::FlexGrid& pending = grid(chart, 1);
    // The request number sits in the last pending column, index 12 of 13. The row has to be made
    // current before the signal, since the signal carries no row of its own.
    pending.setRow(pending.findRow(pending.cols() - 1, requestNum));
    emit pending.dblClick();
  }

 private slots:
  void init() {
    // Qt Test calls this before each data row as well as before each plain test, so no test builds
    // on the fixture another one changed.
    f_ = std::make_unique<RequestFixture>();
    // Set before any chart opens; a test that replaces the fixture has to set it again.
    f_->context.CurrentPatientType = "I";
  }
  void cleanup() { f_.reset(); }

  void theListsOfAStay() {
    frmFinal& chart = reyes();
    ui::FlexGrid& pending = grid(chart, 1);
    QCOMPARE(pending.cols(), 13);
    QCOMPARE(RequestFixture::column(pending, kItem), QStringList({"COMPLETE BLOOD COUNT", "PELVIC ULTRASOUND"}));
    // This column is what cancel() searches to find its row.
    QCOMPARE(RequestFixture::column(pending, 12), QStringList({"5001", "5004"}));
    QCOMPARE(pending.textMatrix(1, kRequestDate), QString("12/12/2026 08:10:00 AM"));
    QVERIFY(pending.isEnabled());

    ui::FlexGrid& processed = grid(chart, 0);
    QCOMPARE(processed.cols(), 12);
    QCOMPARE(processed.textMatrix(0, 1), QString("ITEM DESCRIPTION"));
    QCOMPARE(processed.textMatrix(0, 11), QString("REMARKS"));
    QCOMPARE(RequestFixture::column(processed, kItem), QStringList({"URINALYSIS"}));
    QCOMPARE(processed.textMatrix(1, 8), QString("LB01"));
    QVERIFY(processed.isEnabled());

    ui::FlexGrid& results = grid(chart, 2);
    // The urinalysis is in the processed list and here too: a processed request that has its
    // result appears in both.
    QCOMPARE(RequestFixture::column(results, kItem), QStringList({"URINALYSIS"}));
    QCOMPARE(results.textMatrix(1, kResultDate), QString("12/12/2026 08:40:00 AM"));
    // The revoked platelet count is in none of the lists.
    for (int i = 0; i < 3; ++i) QVERIFY(!RequestFixture::column(grid(chart, i), kItem).contains("PLATELET COUNT"));
  }

  // A kind of list the nursing requests do not know is refused, naming it.
  void anUnknownKindOfListIsRefused_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("none") << "";
    QTest::newRow("zero") << "0";
    QTest::newRow("next number") << "5";
    // Refusing "2 " shows that the kind is matched exactly. A numeric conversion, a trim or an SQL
    // comparison that ignores trailing blanks would take it for "2".
    QTest::newRow("pending with a trailing blank") << "2 ";
  }
  void anUnknownKindOfListIsRefused() {
    QFETCH(QString, kind);
    try {
      f_->context.NurseRequest->GetRequests(f_->connection(), "2612001", kind);
      // QFAIL records the failure and returns without throwing, so the handler below cannot
      // swallow it.
      QFAIL("the kind was taken");
    } catch (const db::DbError& e) {
      QCOMPARE(e.description(), "Unknown request kind '" + kind + "'.");
    }
  }

  void aStayWithoutRequestsShowsEmptyLists() {
    frmFinal& chart = chartOf("0041202", "2612002");
    // Only these two lists change shape when there is nothing to show; the pending list keeps its
    // 13 columns and is checked separately below.
    for (int i : {0, 2}) {
      ui::FlexGrid& list = grid(chart, i);
      QCOMPARE(list.cols(), 6);
      // An empty list still has two rows, the captions and one blank row, so a row count alone
      // does not tell it from a list with one request.
      QCOMPARE(list.rows(), 2);
      QCOMPARE(list.textMatrix(0, 1).trimmed(), QString("ITEM DESCRIPTION"));
      QCOMPARE(list.textMatrix(0, 4).trimmed(), QString("DATE/TIME"));
      QVERIFY(!list.isEnabled());
    }
    ui::FlexGrid& pending = grid(chart, 1);
    QCOMPARE(pending.rows(), 2);
    QCOMPARE(pending.cols(), 13);
    QVERIFY(pending.textMatrix(1, 1).isEmpty());
    QVERIFY(!pending.isEnabled());
    // isHidden() reads the widget's own flag, so the check does not depend on whether the chart
    // itself is on screen.
    QVERIFY(!ChartFixture::control<QLineEdit>(chart, "txtMessage").isHidden());
    QCOMPARE(ChartFixture::control<QLineEdit>(chart, "txtMessage").text(), QString("No Assessment Entered"));
  }

  // The same chart, one stay after another: each list takes the shape of what it
  // shows, and no row of the stay before stays behind.
  void theListsFollowTheChartsStay() {
    // Opened first so that there are 12 columns and a urinalysis row that could be left behind
    // when the empty stay follows.
    reyes();
    frmFinal& chart = chartOf("0041202", "2612002");
    for (int i : {0, 2}) {
      QCOMPARE(grid(chart, i).cols(), 6);
      QCOMPARE(grid(chart, i).rows(), 2);
      QVERIFY(grid(chart, i).textMatrix(1, kItem).isEmpty());
      QCOMPARE(grid(chart, i).textMatrix(0, 5).trimmed(), QString("Code"));
    }
    // The way back matters as well: the lists must grow from 6 to 12 columns again, with the
    // captions, widths and enabled state that go with them.
    reyes();
    for (int i : {0, 2}) {
      ui::FlexGrid& list = grid(chart, i);
      QCOMPARE(list.cols(), 12);
      QCOMPARE(list.textMatrix(0, 4), QString("REQUEST DATE/TIME"));
      QCOMPARE(list.textMatrix(0, 11), QString("REMARKS"));
      QCOMPARE(RequestFixture::column(list, kItem), QStringList({"URINALYSIS"}));
      QVERIFY(list.colWidth(1) > list.colWidth(0));
      QVERIFY(list.isEnabled());
    }
  }

  // However the chart went from stay to stay, each list reads as on a chart that
  // opened on the last stay.
  void aListReloadedReadsAsOnAFreshChart_data() {
    QTest::addColumn<QStringList>("stays");
    QTest::newRow("the same empty stay again") << QStringList{"2612002", "2612002"};
    QTest::newRow("the same stay with requests again") << QStringList{"2612001", "2612001"};
    // Four stays make each change of shape after the first a repeated one, which catches settings
    // that pile up or are restored only once.
    QTest::newRow("requests, then none") << QStringList{"2612001", "2612002", "2612001", "2612002"};
    QTest::newRow("none, then requests") << QStringList{"2612002", "2612001", "2612002", "2612001"};
    QTest::newRow("assessments, then none") << QStringList{"2612003", "2612002"};
    QTest::newRow("the same assessments again") << QStringList{"2612002", "2612003", "2612003"};
  }
  void aListReloadedReadsAsOnAFreshChart() {
    QFETCH(QStringList, stays);
    // The hospital number is built from the last digit of the stay, "2612003" giving "0041203".
    // This fits the demo stays used here and no general rule.
    const auto open = [this](const QString& idNum) { return &chartOf("004120" + idNum.right(1), idNum); };
    const auto lists = [](const frmFinal& chart) {
      QList<QStringList> described;
      for (int i = 0; i < 3; ++i) described << describe(grid(chart, i));
      return described << describe(ChartFixture::control<ui::FlexGrid>(chart, "mshflexList"));
    };
    frmFinal* chart = nullptr;
    for (const QString& idNum : stays) chart = open(idNum);
    // Both charts get the same current row before they are described, so a selection left from an
    // earlier stay does not count as a difference.
    for (int i = 0; i < 3; ++i) grid(*chart, i).setRow(1);
    // The descriptions are plain text and have to be taken before the fixture is replaced, because
    // the chart they come from goes with it.
    const QList<QStringList> reloaded = lists(*chart);
    f_ = std::make_unique<RequestFixture>();
    f_->context.CurrentPatientType = "I";
    chart = open(stays.last());
    for (int i = 0; i < 3; ++i) grid(*chart, i).setRow(1);
    const QList<QStringList> fresh = lists(*chart);
    // Indexes 0 to 2 are the status lists and 3 is the assessment list, in the order the lambda
    // added them.
    for (int i = 0; i < fresh.size(); ++i) QCOMPARE(reloaded[i], fresh[i]);
  }

  void rowsWithoutADescriptionStillCount() {
    // One pending request has a NULL description and one processed request an empty one. Both must
    // appear under their item code, 103 and 102, while the third keeps its own text.
    f_->run(
        "INSERT INTO STATION..tbNurseCommunicationFile (IDNum, RevenueID, ItemID, Description, RequestDate, RequestBy, "
        "StationID, RecordStatus, ProcessDate, ProcessBy) VALUES ('2612002', 'XR', '103', NULL, '2026-12-12 06:00:00', "
        "'DR02', 'DR', '', NULL, NULL), ('2612002', 'XR', '102', '', '2026-12-12 05:00:00', 'DR02', 'DR', 'X', "
        "'2026-12-12 07:00:00', 'XR01'), ('2612002', 'XR', '101', 'CHEST PA', '2026-12-12 04:00:00', 'DR02', 'DR', "
        "'X', '2026-12-12 06:30:00', 'XR01')");
    frmFinal& chart = chartOf("0041202", "2612002");
    // The pending test of the discharge and transfer actions sees the request.
    QCOMPARE(grid(chart, 1).textMatrix(1, 1), QString("103"));
    // The later request comes first: 102 was requested at 05:00 and processed at 07:00, CHEST PA
    // at 04:00 and 06:30.
    QCOMPARE(RequestFixture::column(grid(chart, 0), kItem), QStringList({"102", "CHEST PA"}));
  }

  // A quantity reads as the nurse keyed it: a whole one without decimals, a part as it is.
  void quantitiesReadAsKeyed_data() {
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("shown");
    QTest::newRow("whole") << "2"
                           << "2";
    // Guards the removal of zeros: "1500.00" loses its decimals but must keep the zeros of the
    // whole number, so neither "15" nor "1500.00" is right.
    QTest::newRow("whole, stored with decimals") << "1500.00"
                                                 << "1500";
    // Zero is a quantity and must not turn into a blank cell.
    QTest::newRow("zero") << "0"
                          << "0";
    QTest::newRow("a half") << "0.5"
                            << "0.5";
    QTest::newRow("two places") << "12.25"
                                << "12.25";
    QTest::newRow("negative part") << "-1.5"
                                   << "-1.5";
  }
  void quantitiesReadAsKeyed() {
    QFETCH(QString, quantity);
    QFETCH(QString, shown);
    f_->run(
        "INSERT INTO STATION..tbNurseCommunicationFile (IDNum, RevenueID, ItemID, Description, Quantity, RequestDate, "
        "RequestBy, StationID, RecordStatus) VALUES ('2612002', 'LB', '101', 'CBC', ?, '2026-12-12 06:00:00', 'DR02', "
        "'DR', '')",
        {quantity});
    QCOMPARE(grid(chartOf("0041202", "2612002"), 1).textMatrix(1, 2), shown);
  }

  // The header's progress bar moves with every record the lists take.
  void theProgressBarMovesPerRecord() {
    // Three processed requests without results and nothing pending, so the progress bar has
    // exactly three records to count.
    f_->run(
        "INSERT INTO STATION..tbNurseCommunicationFile (IDNum, RevenueID, ItemID, Description, RequestDate, RequestBy, "
        "StationID, RecordStatus, ProcessDate, ProcessBy) VALUES ('2612002', 'XR', '101', 'CHEST PA', "
        "'2026-12-12 04:00:00', 'DR02', 'DR', 'X', '2026-12-12 06:30:00', 'XR01'), ('2612002', 'XR', '102', "
        "'SKULL APL', '2026-12-12 05:00:00', 'DR02', 'DR', 'X', '2026-12-12 07:00:00', 'XR01'), ('2612002', 'US', "
        "'201', 'PELVIC ULTRASOUND', '2026-12-12 00:00:00', 'DR02', 'DR', 'X', '2026-12-12 08:00:00', 'US01')");
    frmFinal& chart = chartOf("0041202", "2612002");
    QCOMPARE(grid(chart, 0).rows(), 4);
    auto& bar = ChartFixture::control<QProgressBar>(chart, "ProgressBarMeter");
    // Reset before the spy is attached, so this change is not recorded. Starting from 0 also
    // matters because valueChanged is emitted only when the value really differs.
    bar.setValue(0);
    QSignalSpy moved(&bar, &QProgressBar::valueChanged);
    chart.reloadStatusLists();
    QList<int> values;
    for (const QList<QVariant>& signal : moved) values << signal.at(0).toInt();
    // Whole percentages are cut, not rounded: 1 of 3 gives 33, 2 of 3 gives 66 and 3 of 3 gives
    // 100. A signal from an empty list or from a final reset would add a value and fail here.
    QCOMPARE(values, QList<int>({33, 66, 100}));
  }

  void datesAtMidnightAndNoonReadAsTheClockSays() {
    f_->run(
        "INSERT INTO STATION..tbNurseCommunicationFile (IDNum, RevenueID, ItemID, Description, RequestDate, RequestBy, "
        "StationID, RecordStatus, ProcessDate, ProcessBy) VALUES ('2612002', 'LB', '482', 'COMPLETE BLOOD COUNT', "
        "'2026-12-12 00:00:00', 'DR02', 'DR', 'X', '2026-12-12 12:30:05', 'LB01')");
    frmFinal& chart = chartOf("0041202", "2612002");
    ui::FlexGrid& processed = grid(chart, 0);
    // Hour 0 has to read as 12 AM; the process time of 12:30:05 below has to stay 12 and read PM.
    QCOMPARE(processed.textMatrix(1, kRequestDate), QString("12/12/2026 12:00:00 AM"));
    QCOMPARE(processed.textMatrix(1, 7), QString("12/12/2026 12:30:05 PM"));
    // A processed request without a result leaves the result date blank.
    QVERIFY(processed.textMatrix(1, kResultDate).isEmpty());
  }

  void theAssessmentsOfAStay_data() {
    QTest::addColumn<bool>("showAmount");
    QTest::addColumn<int>("amountWidth");
    QTest::newRow("amounts shown") << true << 3000;
    // The amount column is hidden by a width of 0 and not removed, so the columns after it keep
    // their indexes in both cases.
    QTest::newRow("amounts hidden") << false << 0;
  }
  void theAssessmentsOfAStay() {
    QFETCH(bool, showAmount);
    QFETCH(int, amountWidth);
    f_->run("UPDATE PATIENT_DATA..tbHospitalInfo SET IsShowAmount = ?", {showAmount ? 1 : 0});
    frmFinal& chart = chartOf("0041203", "2612003");
    ui::FlexGrid& list = ChartFixture::control<ui::FlexGrid>(chart, "mshflexList");
    QCOMPARE(list.rows(), 4);
    QVERIFY(ChartFixture::control<QLineEdit>(chart, "txtMessage").isHidden());
    QCOMPARE(list.row(), 1);
    QCOMPARE(list.colWidth(5), amountWidth);
    QCOMPARE(list.colWidth(8), 2500);
    QCOMPARE(list.textMatrix(0, 11), QString("Status"));
    // A revoked assessment stays listed with its status, unlike a revoked request, which leaves
    // the status lists.
    QCOMPARE(RequestFixture::column(list, 11), QStringList({"REVOKED", "", "Given"}));
    // The assessment's date and time as the other lists show theirs.
    QCOMPARE(list.textMatrix(0, 9), QString("Date/Time"));
    QCOMPARE(RequestFixture::column(list, 9),
             QStringList({"12/11/2026 02:05:00 PM", "12/11/2026 02:05:00 PM", "12/10/2026 09:20:00 AM"}));
  }

  void refusalsBeforeTheConfirmation_data() {
    QTest::addColumn<QString>("rights");
    QTest::addColumn<bool>("disableLaboratory");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("message");
    const QString all = "|1|2|10";
    // DR01 holds every right used here, so the refusal comes from the hospital's setting alone.
    QTest::newRow("laboratory cancelling disabled")
        << all << true << "5001"
        << "Sorry, cancellation of laboratory requests was disabled by your administrator.\r\n\r\nPlease notify the "
           "laboratory department to do the cancellation instead.";
    QTest::newRow("without right 2") << "|1|10" << false << "5001"
                                     << "Sorry, you don't have access right to Cancel Requested Exams!";
    // Request 5004 is an ultrasound, so the laboratory setting does not stop it. It also comes
    // from station OR, yet the message is about the right: the right is tested before the station.
    QTest::newRow("disabled laboratory leaves other departments to the right")
        << "|1|10" << true << "5004"
        << "Sorry, you don't have access right to Cancel Requested Exams!";
    QTest::newRow("sent by another station") << all << false << "5004"
                                             << "You can't revoked item(s)/exam(s) requested from station: OR";
  }
  void refusalsBeforeTheConfirmation() {
    QFETCH(QString, rights);
    QFETCH(bool, disableLaboratory);
    QFETCH(QString, request);
    QFETCH(QString, message);
    f_->run("UPDATE STATION..tbNurseUserRights SET EmployeeRights = ? WHERE EmployeeID = 'DR01'", {rights});
    if (disableLaboratory) f_->setParameter("DisableLBCancellation", "1");
    frmFinal& chart = reyes();
    cancel(chart, request);
    QCOMPARE(testsupport::lastMessage().text, message);
    // A single message means the refusal ended the action and no cancel question came after it.
    QCOMPARE(testsupport::messages().size(), 1);
    QVERIFY(ui::ModalRunner::shownDialogs().isEmpty());
    QCOMPARE(status(request.toInt()), QString(""));
  }

  // Enter at the question, its default, cancels nothing and asks no sign-in.
  void enterAtTheCancelQuestionKeepsTheRequest() {
    frmFinal& chart = reyes();
    // No answer is queued, so the question is settled by its default button.
    cancel(chart, "5001");
    QCOMPARE(testsupport::lastMessage().text, QString("Are you sure you want to cancel COMPLETE BLOOD COUNT?"));
    QCOMPARE(testsupport::lastMessage().defaultButton, ui::Answer::No);
    QVERIFY(ui::ModalRunner::shownDialogs().isEmpty());
    QCOMPARE(status(5001), QString(""));
  }

  void aSignedCancelRevokesThePendingRequest() {
    frmFinal& chart = reyes();
    // The answer and the sign-in handler are set up first, since cancel() returns only after the
    // question, the sign-in and the update are done.
    testsupport::queueAnswers({ui::Answer::Yes});
    // The apostrophe checks that the remark reaches the table unchanged and does not end an SQL
    // string early.
    signCancellation("WRONG PATIENT'S CHART");
    cancel(chart, "5001");
    QCOMPARE(testsupport::messages().first().text, QString("Are you sure you want to cancel COMPLETE BLOOD COUNT?"));
    const db::Recordset revoked = f_->connection().open(
        "SELECT RecordStatus, RevokeBy, RevokeRemarks, RevokeDate FROM STATION..tbNurseCommunicationFile WHERE "
        "RequestNum = 5001");
    QCOMPARE(revoked.text("RecordStatus"), QString("R"));
    QCOMPARE(revoked.text("RevokeBy"), QString("DR01"));
    QCOMPARE(revoked.text("RevokeRemarks"), QString("WRONG PATIENT'S CHART"));
    QVERIFY(!revoked.field("RevokeDate").isNull());
    // The list is read again after the revocation, without the test asking for a reload.
    QCOMPARE(RequestFixture::column(grid(chart, 1), kItem), QStringList({"PELVIC ULTRASOUND"}));
  }

  void answeringNoRevokesNothing_data() {
    QTest::addColumn<bool>("atConfirmation");
    QTest::newRow("no at the confirmation") << true;
    QTest::newRow("nobody signs, no at the retry") << false;
  }
  void answeringNoRevokesNothing() {
    QFETCH(bool, atConfirmation);
    frmFinal& chart = reyes();
    if (atConfirmation) {
      testsupport::queueAnswers({ui::Answer::No});
    } else {
      // Yes goes to the cancel question and No to the one asking whether to try again after nobody
      // signed.
      testsupport::queueAnswers({ui::Answer::Yes, ui::Answer::No});
      answerValidation(false);
    }
    cancel(chart, "5001");
    QCOMPARE(status(5001), QString(""));
    // Only the unsigned case gets as far as the second question.
    if (!atConfirmation)
      QCOMPARE(testsupport::lastMessage().text,
               QString("Request was not revoked! \r\nAre you sure you want to revoke this request?"));
    QCOMPARE(RequestFixture::column(grid(chart, 1), kItem).size(), 2);
  }

  void aRequestProcessedMeanwhileIsNotRevoked() {
    frmFinal& chart = reyes();
    testsupport::queueAnswers({ui::Answer::Yes});
    // The chart still lists the request as pending when the laboratory processes it during the
    // sign-in. The status must therefore be tested again when the revocation is written, not only
    // when the row is double-clicked.
    signCancellation("WRONG ENTRY", [this] {
      f_->run(
          "UPDATE STATION..tbNurseCommunicationFile SET RecordStatus = 'X', ProcessBy = 'LB01', ProcessDate = "
          "GETDATE() WHERE RequestNum = 5001");
    });
    cancel(chart, "5001");
    QCOMPARE(status(5001), QString("X"));
    // The refusal must not leave a transaction open on the connection that the chart goes on
    // using.
    QVERIFY(!f_->connection().inTransaction());
    const ui::ShownMessage shown = testsupport::lastMessage();
    QVERIFY2(shown.text.startsWith("Request 5001 has already been processed by LB01."), qPrintable(shown.text));
    QVERIFY(shown.text.endsWith("Please notify your IT department."));
  }

  void theOtherListsOnlyReload_data() {
    QTest::addColumn<int>("index");
    QTest::newRow("processed") << 0;
    QTest::newRow("with results") << 2;
    QTest::newRow("vital signs") << 3;
  }
  void theOtherListsOnlyReload() {
    QFETCH(int, index);
    frmFinal& chart = reyes();
    // Changed behind the open chart, so the lists are out of date until the double-click.
    f_->run("UPDATE STATION..tbNurseCommunicationFile SET RecordStatus = 'X' WHERE RequestNum = 5001");
    emit grid(chart, index).dblClick();
    // The processed list is checked whichever grid was double-clicked, because one double-click
    // has to reload the other lists too.
    QCOMPARE(RequestFixture::column(grid(chart, 0), kItem), QStringList({"COMPLETE BLOOD COUNT", "URINALYSIS"}));
    QVERIFY(testsupport::messages().isEmpty());
  }

  void anEmptyPendingListCancelsNothing() {
    // Without right 2, a test of rights that came before the test for an empty row would show its
    // refusal. Silence therefore proves that the blank row ends the action first.
    f_->run("UPDATE STATION..tbNurseUserRights SET EmployeeRights = '|1|10' WHERE EmployeeID = 'DR01'");
    frmFinal& chart = chartOf("0041202", "2612002");
    // Emitting the signal directly reaches the handler although the empty list is disabled and
    // would take no mouse click.
    emit grid(chart, 1).dblClick();
    QVERIFY(testsupport::messages().isEmpty());
    QVERIFY(ui::ModalRunner::shownDialogs().isEmpty());
  }

  void refreshReloads() {
    frmFinal& chart = reyes();
    // Both of the stay's pending requests are processed, so the refreshed list must fall back to
    // its blank row and be disabled.
    f_->run("UPDATE STATION..tbNurseCommunicationFile SET RecordStatus = 'X' WHERE RequestNum IN (5001, 5004)");
    ChartFixture::control<QPushButton>(chart, "cmdView(0)").click();
    QVERIFY(grid(chart, 1).textMatrix(1, 1).isEmpty());
    QVERIFY(!grid(chart, 1).isEnabled());
  }
};

// The class is declared with Q_OBJECT in a source file, so the moc output has to be included after
// it.
STATION_TEST(StatusListsTest);
#include "StatusListsTest.moc"
