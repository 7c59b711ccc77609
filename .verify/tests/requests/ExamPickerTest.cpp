/*
 * Drives the department exam pickers through a request tab and checks what a click leaves behind:
 * the order grid's row, the line's tick and any message. A click on an exam line can raise the
 * remarks dialog, and a line in the other-departments list opens a picker, so the handler that
 * answers a dialog is registered before the click that raises it. The picker writes to the order
 * grid of the tab it was taken from, which is why the tests read the grid from the tab and the
 * ticks from the picker's list.
 */
#include "RequestFixture.h"
#include "TestRegistry.h"

#include "frmExamPicker.h"

#include <QRadioButton>

using requests::ExamList;
using requests::frmExamPicker;
using requests::RequestTab;

// Ordering from the department exam pickers on the demo hospital.
class ExamPickerTest : public QObject {
  Q_OBJECT
  std::unique_ptr<RequestFixture> f_;

 private slots:
  // Qt Test calls this before each test function and again for each data row, so ticks and orders
  // in one tab can't carry over into the next case.
  void init() {
    f_ = std::make_unique<RequestFixture>();
    // Set before a test opens its tab. The pending request inserted in
    // aPendingExamIsRefusedAndUnticked carries the same patient type.
    f_->context.CurrentPatientType = "I";
  }
  // Ends the fixture as soon as a case is over; references to its tab and pickers must not outlive
  // the test function.
  void cleanup() { f_.reset(); }

  // The road of a CT exam: the Other Departments line opens the picker, the
  // exam needs a reason, the close gives the line back, the ticks stay.
  void aCtExamFromTheOtherDepartmentsList() {
    RequestTab& tab = f_->open("0041203", "2612003");
    frmExamPicker& ct = tab.picker("frmCTfile");
    const int others = RequestFixture::otherLine(*tab.lstListOthers, "CT");
    // The handlers only record what they see, and the checks follow once the click has returned: a
    // handler returns the dialog's result, and the bare return inside QCOMPARE and QVERIFY would
    // not compile there.
    QString caption, boxText;
    bool refusedWithoutReason = false, lineTickedWhileOpen = false;
    int exam = -1;
    // Runs while clickLine below is still waiting on the picker. The remarks handler is nested
    // because its dialog only comes up when an exam is clicked inside the picker.
    testsupport::onDialog("frmCTfile", [&](QDialog& d) {
      caption = d.windowTitle();
      boxText = ct.deptBox->text();
      lineTickedWhileOpen = tab.lstListOthers->isTicked(others);
      testsupport::onDialog("frmRemarks", [&](QDialog& r) {
        auto& remarks = dynamic_cast<requests::frmRemarks&>(r);
        remarks.Command1->click();
        // Both halves matter: the message shows that the empty reason was noticed, and the dialog
        // still being visible shows that the press did not accept it.
        refusedWithoutReason = r.isVisible() && testsupport::lastMessage().text == "Please enter reason of procedure!";
        // The apostrophe and the comma must reach the last cell of the order row unchanged.
        remarks.txtReason->setPlainText("R/O PULMONARY EMBOLISM, O'NEILL SCORE");
        remarks.Command1->click();
        return r.result();
      });
      exam = RequestFixture::click(*ct.examList, "401");
      ct.closeButton->click();
      return d.result();
    });
    const QString opener = tab.lstListOthers->line(others).text;
    tab.lstListOthers->clickLine(others);

    QCOMPARE(caption, QString("CT Scan Examinations"));
    QCOMPARE(boxText, opener);
    QVERIFY(lineTickedWhileOpen);
    QVERIFY(refusedWithoutReason);
    const QString line = ct.examList->line(exam).text;
    // Compares all 17 cells. Besides code and price, the row carries the list's name, the line's
    // text and its number in the list, and the reason comes last.
    QCOMPARE(
        orderRow(*tab.mshflexOrders, 1),
        QStringList({"CT", "401", "Ct scan of the abdomen and pelvis", "1", " 11000", "", "N", "", "lstListCT", line,
                     QString::number(exam), "0", "0", "0", "0", "", "R/O PULMONARY EMBOLISM, O'NEILL SCORE"}));
    QVERIFY(!ct.isVisible());
    // Looked up again by department rather than by the old number. Together with
    // lineTickedWhileOpen this shows that the tick lasts only as long as the visit.
    QVERIFY(!tab.lstListOthers->isTicked(RequestFixture::otherLine(*tab.lstListOthers, "CT")));

    // Opened again, the picker shows the tick of the last visit.
    bool stillTicked = false;
    // The second visit needs a handler of its own, since the first one has been used up.
    testsupport::onDialog("frmCTfile", [&](QDialog& d) {
      stillTicked = ct.examList->isTicked(exam);
      ct.closeButton->click();
      return d.result();
    });
    tab.lstListOthers->clickLine(RequestFixture::otherLine(*tab.lstListOthers, "CT"));
    QVERIFY(stillTicked);

    // The order list's double click unticks the hidden picker's line.
    tab.mshflexOrders->setRow(1);
    // Called directly as the grid's double click would; it works on the current row, so setRow(1)
    // has to come first.
    tab.mshflexOrders_DblClick();
    QVERIFY(!ct.examList->isTicked(exam));
    QVERIFY(!tab.hasUnsentOrders());
    // A handler still waiting here would mean that an expected dialog never opened.
    QVERIFY(ui::ModalRunner::pendingHandlers() == 0);
  }

  // A picker reads its catalogue when it is first opened: opened first after the
  // chart moved to another patient, and again after a new set-up, it shows every
  // active exam once, in order, none ticked, and prices for the patient shown.
  void aPickerFirstOpenedOnAnotherPatientShowsItsCatalogue() {
    // Only opens the chart and leaves the picker alone, so that the picker's first opening falls
    // after the move to the second patient.
    f_->open("0041202", "2612002");
    RequestTab& tab = f_->open("0041203", "2612003");
    // Returns the codes and the number of ticks found on opening. Both are gathered before the
    // order is clicked, so the visit that orders 401 still reports 0 ticks. An empty order just
    // looks and closes.
    auto openCt = [&tab](const QString& order) {
      QStringList codes;
      int ticked = 0;
      testsupport::onDialog("frmCTfile", [&](QDialog& d) {
        auto& ct = dynamic_cast<frmExamPicker&>(d);
        for (int i = 0; i < ct.examList->count(); ++i) {
          codes << ct.examList->line(i).code;
          ticked += ct.examList->isTicked(i);
        }
        if (!order.isEmpty()) {
          RequestFixture::acceptRemarks();
          RequestFixture::click(*ct.examList, order);
        }
        ct.closeButton->click();
        return d.result();
      });
      tab.lstListOthers->clickLine(RequestFixture::otherLine(*tab.lstListOthers, "CT"));
      return std::pair{codes, ticked};
    };
    // The codes are not ascending because the list sorts by the exam's text.
    const QStringList catalogue{"405", "401", "404", "402"};
    QCOMPARE(openCt("401"), std::pair(catalogue, 0));
    // orderRow starts at grid column 1, so column kCode sits at index kCode - 1. With the code in
    // column 2 and the amount in column 5 this is mid(1, 4): code, name, quantity and amount.
    QCOMPARE(orderRow(*tab.mshflexOrders, 1).mid(kCode - 1, kAmount - kCode + 1),
             QStringList({"401", "Ct scan of the abdomen and pelvis", "1", " 11000"}));
    QCOMPARE(openCt(QString()), std::pair(catalogue, 1));
    // Setting the form up again drops the tick of 401: the three openings report 0, 1 and 0 ticks.
    tab.Form_Initialize();
    QCOMPARE(openCt(QString()), std::pair(catalogue, 0));
    QVERIFY(testsupport::messages().isEmpty());
  }

  void thePriceFollowsTheRateClass_data() {
    QTest::addColumn<QString>("hospNum");
    QTest::addColumn<QString>("idNum");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("stat");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("statCell");
    QTest::newRow("special patient: rehabilitation at rate F") << "0041210"
                                                               << "2612010"
                                                               << "frmPTFile"
                                                               << "301" << false << " 450"
                                                               << "N";
    QTest::newRow("room class A: pulmonary at rate A") << "0041202"
                                                       << "2612002"
                                                       << "frmRTfile"
                                                       << "602" << true << " 1200"
                                                       << "Y";
    // 450 times 1.1 is 495. The multiplied price is expected without the leading blank that the
    // plain class rates have, and the comparison is exact.
    QTest::newRow("international patient, class C: 450 times 1.1") << "0041208"
                                                                   << "2612008"
                                                                   << "frmHeart"
                                                                   << "701" << false << "495"
                                                                   << "N";
    // STAT is chosen in the remarks here, yet both the amount and the STAT cell must stay empty.
    QTest::newRow("audiometry prices nothing and sends no STAT") << "0041202"
                                                                 << "2612002"
                                                                 << "frmAudio"
                                                                 << "801" << true << ""
                                                                 << "";
  }
  void thePriceFollowsTheRateClass() {
    QFETCH(QString, hospNum);
    QFETCH(QString, idNum);
    QFETCH(QString, form);
    QFETCH(QString, code);
    QFETCH(bool, stat);
    RequestTab& tab = f_->open(hospNum, idNum);
    // An order already stands, so the picker's row is appended.
    RequestFixture::acceptRemarks();
    RequestFixture::click(*tab.lstListUltra, "201");
    // A marker set after the ultrasound order, so that only the picker's click could overwrite it.
    // The audiometry case checks that it survives.
    tab.ExamAmount = "KEPT";
    frmExamPicker& picker = tab.picker(form);
    // A failed check in this callback leaves only the callback, but Qt Test still records the case
    // as failed.
    RequestFixture::acceptRemarks([stat](requests::frmRemarks& d) {
      QVERIFY(!d.cmdSpecimen->isEnabled());
      if (stat) d.Option1[1]->setChecked(true);
    });
    RequestFixture::click(*picker.examList, code);
    QVERIFY2(testsupport::messages().isEmpty(), qPrintable(testsupport::lastMessage().text));
    // The header, the ultrasound row and the picker's row, which is therefore row 2.
    QCOMPARE(tab.mshflexOrders->rows(), 3);
    QCOMPARE(tab.mshflexOrders->textMatrix(2, kCode), code);
    QTEST(tab.mshflexOrders->textMatrix(2, kAmount), "amount");
    QTEST(tab.mshflexOrders->textMatrix(2, kStat), "statCell");
    QCOMPARE(tab.mshflexOrders->textMatrix(2, kList), QString(picker.design().list));
    if (form == "frmAudio") QCOMPARE(tab.ExamAmount, QString("KEPT"));
  }

  // A missing price is a failure of the click: the standard error message, the
  // line stays ticked, no row.
  void aNullPriceEndsTheClick_data() {
    QTest::addColumn<QString>("hospNum");
    QTest::addColumn<QString>("idNum");
    QTest::addColumn<QString>("sql");
    QTest::newRow("rate F lookup, Null rateF") << "0041210"
                                               << "2612010"
                                               << "UPDATE BUILD_FILE..tbCoPTExam SET RateF = NULL WHERE PTExamID = 302";
    // Clearing isSpecial takes the patient off rate F, so the lookup reaches RateB; without the
    // first statement the Null there would not be met.
    QTest::newRow("class B price Null") << "0041210"
                                        << "2612010"
                                        << "UPDATE PATIENT_DATA..tbPatient2 SET isSpecial = 0 WHERE IDNum = '2612010'; "
                                           "UPDATE BUILD_FILE..tbCoPTExam SET RateB = NULL WHERE PTExamID = 302";
  }
  void aNullPriceEndsTheClick() {
    QFETCH(QString, hospNum);
    QFETCH(QString, idNum);
    QFETCH(QString, sql);
    // The data row packs its statements into one string; they run one at a time, before the tab
    // opens and reads the patient.
    for (const QString& statement : sql.split("; ")) f_->run(statement);
    RequestTab& tab = f_->open(hospNum, idNum);
    ExamList& list = *tab.picker("frmPTFile").examList;
    RequestFixture::acceptRemarks();
    const int line = RequestFixture::click(list, "302");
    QCOMPARE(testsupport::messages().size(), 1);
    QVERIFY2(testsupport::lastMessage().text.startsWith("The exam 302 has no price for the patient's rate class."),
             qPrintable(testsupport::lastMessage().text));
    QVERIFY(testsupport::lastMessage().text.endsWith("Please notify your IT department."));
    QVERIFY(list.isTicked(line));
    QVERIFY(!tab.hasUnsentOrders());
  }

  void aPendingExamIsRefusedAndUnticked() {
    // The request stands for the same patient, department and exam that is clicked below, and is
    // in place before the tab opens.
    f_->run(
        "INSERT INTO STATION..tbNurseCommunicationFile (IDNum, HospNum, PatientType, RevenueID, ItemID, Description, "
        "Quantity, RequestDate, RequestBy, StationID, RecordStatus) VALUES ('2612002', '0041202', 'I', 'HS', '701', "
        "'ECG, 12 LEADS', 1, '2026-12-12 00:00:00', 'DR02', 'DR', '')");
    RequestTab& tab = f_->open("0041202", "2612002");
    ExamList& list = *tab.picker("frmHeart").examList;
    const int line = RequestFixture::click(list, "701");
    QVERIFY(testsupport::lastMessage().text.startsWith("The same exam had been requested at..."));
    QVERIFY(!list.isTicked(line));
    QVERIFY(!tab.hasUnsentOrders());
    // The refusal comes before the remarks: no dialog was shown at all.
    QVERIFY(ui::ModalRunner::shownDialogs().isEmpty());
  }

  void aLineAlreadyInTheOrderListAddsNothing() {
    RequestTab& tab = f_->open("0041202", "2612002");
    frmExamPicker& nuclear = tab.picker("frmNuclear");
    RequestFixture::acceptRemarks();
    const int line = RequestFixture::click(*nuclear.examList, "502");
    QVERIFY(nuclear.LineAlreadyOrdered == false);
    // The line unticked by other means than a click keeps its row.
    nuclear.examList->setTicked(line, false);
    // setTicked took the tick away without a click, so the order row stayed. This click ticks the
    // line again and finds that row, and the single 502 below shows that nothing was appended.
    nuclear.examList->clickLine(line);
    QVERIFY(nuclear.LineAlreadyOrdered);
    QVERIFY(nuclear.examList->isTicked(line));
    QCOMPARE(RequestFixture::column(*tab.mshflexOrders, kCode), QStringList({"502"}));
    QVERIFY(testsupport::messages().isEmpty());
  }

  void untickingRemovesOnlyItsOwnRow() {
    RequestTab& tab = f_->open("0041202", "2612002");
    ExamList& heart = *tab.picker("frmHeart").examList;
    RequestFixture::acceptRemarks();
    const int ecg = RequestFixture::click(heart, "701");
    RequestFixture::acceptRemarks();
    RequestFixture::click(heart, "704");
    RequestFixture::acceptRemarks();
    RequestFixture::click(heart, "703");
    // 704 is the middle one of three rows, so removing it shows that the rows on both sides, 701
    // and 703, are kept in their order.
    heart.clickLine(RequestFixture::lineOf(heart, "704"));
    QCOMPARE(RequestFixture::column(*tab.mshflexOrders, kCode), QStringList({"701", "703"}));
    heart.clickLine(RequestFixture::lineOf(heart, "703"));
    // The only row left is blanked when its line is unticked.
    heart.clickLine(ecg);
    // The grid keeps its header and one data row, so the last order is emptied rather than
    // removed.
    QCOMPARE(tab.mshflexOrders->rows(), 2);
    QCOMPARE(orderRow(*tab.mshflexOrders, 1), QStringList(17, QString()));
  }

  // Escape on the remarks gives the line back unticked, with no row; the next
  // click orders it.
  void escapeLeavesTheLineUntickedWithoutARow() {
    RequestTab& tab = f_->open("0041202", "2612002");
    ExamList& rehab = *tab.picker("frmPTFile").examList;
    // QDialog answers Escape by calling reject, so this takes the same road as the key.
    testsupport::onDialog("frmRemarks", [](QDialog& d) {
      d.reject();
      return d.result();
    });
    const int line = RequestFixture::click(rehab, "303");
    QVERIFY(!rehab.isTicked(line));
    QVERIFY(!tab.hasUnsentOrders());
    RequestFixture::acceptRemarks();
    rehab.clickLine(line);
    // The order lands in row 1, which shows that the rejected attempt used up no row.
    QCOMPARE(tab.mshflexOrders->textMatrix(1, kString), rehab.line(line).text);
  }
};
STATION_TEST(ExamPickerTest);
#include "ExamPickerTest.moc"
