#include "RequestFixture.h"
#include "TestRegistry.h"

#include "ReportOpening.h"
#include "components/CodeSearch.h"
#include "frmExamPicker.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>

using requests::ExamList;
using requests::RequestTab;

// Ordering from the chart's laboratory, X-ray and ultrasound lists on the demo
// hospital. 2612002 (LR-2, rate A) has nothing requested yet.
class OrderingTest : public QObject {
  Q_OBJECT
  std::unique_ptr<RequestFixture> f_;

  RequestTab& secondPatient() { return f_->open("0041202", "2612002"); }

 private slots:
  void init() {
    f_ = std::make_unique<RequestFixture>();
    f_->context.CurrentPatientType = "I";
  }
  void cleanup() { f_.reset(); }

  void aPendingExamIsRefusedAndComesBackUnticked() {
    RequestTab& tab = f_->open("0041201", "2612001");
    const int line = RequestFixture::click(*tab.lstListLaboratory, "482");
    const ui::ShownMessage shown = testsupport::lastMessage();
    QVERIFY2(shown.text.startsWith("The same exam had been requested at..."), qPrintable(shown.text));
    QVERIFY(shown.text.contains("12/12/2026"));
    QVERIFY(shown.text.endsWith("   and it is Pending..."));
    QVERIFY(!tab.lstListLaboratory->isTicked(line));
    QVERIFY(!tab.hasUnsentOrders());
    QVERIFY(ui::ModalRunner::shownDialogs().isEmpty());
  }

  // Space after a refusal asks about the same exam again, never the next one.
  void spaceAfterARefusalStaysOnTheRefusedExam() {
    RequestTab& tab = f_->open("0041201", "2612001");
    ExamList& lab = *tab.lstListLaboratory;
    lab.setFocus();
    const int line = RequestFixture::click(lab, "482");
    QCOMPARE(lab.currentRow(), line);

    QTest::keyClick(&lab, Qt::Key_Space);

    QCOMPARE(testsupport::messages().size(), 2);
    for (const ui::ShownMessage& shown : testsupport::messages())
      QVERIFY2(shown.text.startsWith("The same exam had been requested at..."), qPrintable(shown.text));
    QVERIFY(!lab.isTicked(line));
    QCOMPARE(lab.currentRow(), line);
    QVERIFY(ui::ModalRunner::shownDialogs().isEmpty());
    QVERIFY(!tab.hasUnsentOrders());
  }

  // The remarks dialog names the exam it is asked for.
  void theRemarksDialogNamesItsExam_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::newRow("laboratory") << "lstListLaboratory"
                                << "485"
                                << "Hbsag screening";
    QTest::newRow("X-ray") << "lstListXray"
                           << "101"
                           << "Chest pa";
    QTest::newRow("audiometry picker") << "lstListAudio"
                                       << "802"
                                       << "";
  }
  void theRemarksDialogNamesItsExam() {
    QFETCH(QString, list);
    QFETCH(QString, code);
    QFETCH(QString, name);
    RequestTab& tab = secondPatient();
    ExamList& exams = list == "lstListAudio"  ? *tab.picker("frmAudio").examList
                      : list == "lstListXray" ? *tab.lstListXray
                                              : *tab.lstListLaboratory;
    const QString expected =
        name.isEmpty() ? requests::LineDescription(exams.line(RequestFixture::lineOf(exams, code)).text) : name;
    QString shown;
    RequestFixture::acceptRemarks([&shown](requests::frmRemarks& d) { shown = d.lblExam->text(); });
    RequestFixture::click(exams, code);
    QVERIFY(!expected.isEmpty());
    QCOMPARE(shown, expected);
  }

  void processedTodayAsksAndYesOpensTheRemarks() {
    f_->run("UPDATE STATION..tbNurseCommunicationFile SET ProcessDate = GETDATE() WHERE RequestNum = 5002");
    RequestTab& tab = f_->open("0041201", "2612001");
    testsupport::queueAnswers({ui::Answer::Yes});
    QString caption;
    testsupport::onDialog("frmRemarks", [&caption](QDialog& d) {
      caption = d.windowTitle();
      dynamic_cast<requests::frmRemarks&>(d).Command1->click();
      return d.result();
    });
    const int line = RequestFixture::click(*tab.lstListLaboratory, "484");
    QVERIFY2(testsupport::messages().first().text.startsWith("This Request has been PROCCESSED TODAY AT "),
             qPrintable(testsupport::messages().first().text));
    QCOMPARE(caption, QString("Remarks Entry"));
    QCOMPARE(tab.mshflexOrders->textMatrix(1, kCode), QString("484"));
    QVERIFY(tab.lstListLaboratory->isTicked(line));
  }

  void processedTodayAndNoUnticks() {
    f_->run("UPDATE STATION..tbNurseCommunicationFile SET ProcessDate = GETDATE() WHERE RequestNum = 5002");
    RequestTab& tab = f_->open("0041201", "2612001");
    testsupport::queueAnswers({ui::Answer::No});
    const int line = RequestFixture::click(*tab.lstListLaboratory, "484");
    QVERIFY(!tab.lstListLaboratory->isTicked(line));
    QVERIFY(!tab.hasUnsentOrders());
  }

  void aLaboratoryOrderFillsItsRow() {
    RequestTab& tab = secondPatient();
    RequestFixture::acceptRemarks([](requests::frmRemarks& d) { d.txtReason->setPlainText("ROUTINE PRENATAL"); });
    const int line = RequestFixture::click(*tab.lstListLaboratory, "485");
    const QString text = tab.lstListLaboratory->line(line).text;
    QCOMPARE(orderRow(*tab.mshflexOrders, 1),
             QStringList({"LB", "485", "Hbsag screening", "1", " 400", "SER", "N", "", "lstListLaboratory", text,
                          QString::number(line), "SR", "0", "0", "0", "", "ROUTINE PRENATAL"}));
    QCOMPARE(tab.mshflexOrders->rows(), 2);
    // The second order is appended.
    RequestFixture::acceptRemarks([](requests::frmRemarks& d) { d.Option1[1]->setChecked(true); });
    RequestFixture::click(*tab.lstListLaboratory, "482");
    QCOMPARE(tab.mshflexOrders->rows(), 3);
    QCOMPARE(tab.mshflexOrders->textMatrix(2, 7), QString("Y"));
    QCOMPARE(tab.mshflexOrders->textMatrix(2, 8), QString("STAT"));
  }

  void xrayAndUltrasoundRowsCarryThePortableMachine() {
    RequestTab& tab = secondPatient();
    RequestFixture::acceptRemarks([](requests::frmRemarks& d) {
      QVERIFY(d.chkPortable->isVisible());
      QVERIFY(!d.cmdSpecimen->isEnabled());
      d.chkPortable->setChecked(true);
    });
    RequestFixture::click(*tab.lstListXray, "101");
    RequestFixture::acceptRemarks();
    RequestFixture::click(*tab.lstListUltra, "201");
    const ui::FlexGrid& orders = *tab.mshflexOrders;
    QCOMPARE(RequestFixture::column(orders, kDept), QStringList({"XR", "US"}));
    QCOMPARE(RequestFixture::column(orders, 6), QStringList({"", ""}));
    QCOMPARE(RequestFixture::column(orders, kSpecimen), QStringList({"0", "0"}));
    QCOMPARE(RequestFixture::column(orders, kPortable), QStringList({"1", "0"}));
    QCOMPARE(RequestFixture::column(orders, kAmount), QStringList({" 450", " 1200"}));
  }

  // Escape on "Remarks Entry" leaves the lists as they were before the tick:
  // the line unticked, the orders and the profile list unchanged. A profile
  // whose members stand ordered keeps them.
  void escapeLeavesTheListsAsBeforeTheTick_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("ordered");
    QTest::addColumn<QString>("code");
    QTest::newRow("a laboratory exam") << "lstListLaboratory"
                                       << ""
                                       << "485";
    QTest::newRow("an X-ray exam beside an order") << "lstListXray"
                                                   << "486"
                                                   << "101";
    QTest::newRow("a profile over an ordered member") << "lstListLaboratory"
                                                      << "483"
                                                      << "487";
  }
  void escapeLeavesTheListsAsBeforeTheTick() {
    QFETCH(QString, list);
    QFETCH(QString, ordered);
    QFETCH(QString, code);
    RequestTab& tab = secondPatient();
    ExamList& lab = *tab.lstListLaboratory;
    if (!ordered.isEmpty()) {
      RequestFixture::acceptRemarks();
      RequestFixture::click(lab, ordered);
    }
    const QStringList orders = RequestFixture::column(*tab.mshflexOrders, kCode);
    const QStringList profiles = RequestFixture::column(*tab.mshflexProfileList, 3);
    ExamList& exams = list == "lstListXray" ? *tab.lstListXray : lab;
    testsupport::onDialog("frmRemarks", [](QDialog& d) {
      QTest::keyClick(&d, Qt::Key_Escape);
      return d.result();
    });
    const int line = RequestFixture::click(exams, code);
    QVERIFY(!exams.isTicked(line));
    QCOMPARE(RequestFixture::column(*tab.mshflexOrders, kCode), orders);
    QCOMPARE(RequestFixture::column(*tab.mshflexProfileList, 3), profiles);
    if (!ordered.isEmpty()) QVERIFY(lab.isTicked(RequestFixture::lineOf(lab, ordered)));
    // Clicked again, it is ordered as any line.
    RequestFixture::acceptRemarks();
    exams.clickLine(line);
    QVERIFY(exams.isTicked(line));
    QVERIFY(RequestFixture::column(*tab.mshflexOrders, kCode).contains(code));
    QCOMPARE(ui::ModalRunner::pendingHandlers(), 0);
  }

  void untickingALineRemovesItsRow() {
    RequestTab& tab = secondPatient();
    RequestFixture::acceptRemarks();
    RequestFixture::click(*tab.lstListLaboratory, "485");
    RequestFixture::acceptRemarks();
    RequestFixture::click(*tab.lstListXray, "101");
    RequestFixture::click(*tab.lstListLaboratory, "485");
    QCOMPARE(RequestFixture::column(*tab.mshflexOrders, kCode), QStringList({"101"}));
  }

  void anInternationalPatientPaysTheRateTimesOnePointOne() {
    RequestTab& tab = f_->open("0041208", "2612008");
    RequestFixture::acceptRemarks();
    const int line = RequestFixture::click(*tab.lstListXray, "101");
    QCOMPARE(tab.mshflexOrders->textMatrix(1, kAmount), QString("572"));
    // A double-clicked row leaves and its line is unticked.
    tab.mshflexOrders->setRow(1);
    tab.mshflexOrders_DblClick();
    QVERIFY(!tab.hasUnsentOrders());
    QVERIFY(!tab.lstListXray->isTicked(line));
    QCOMPARE(tab.lstListXray->count(), 2);
  }

  void thePriceFollowsTheChartsPatientWhateverTheListPicks() {
    RequestTab& tab = secondPatient();
    // The list picks a patient of another rate class while the chart stays open.
    f_->context.CurrentRoomClassID = "E";
    RequestFixture::acceptRemarks();
    RequestFixture::click(*tab.lstListXray, "101");
    QCOMPARE(tab.mshflexOrders->textMatrix(1, kAmount), QString(" 450"));
  }

  void anAmountThatIsNoNumberStaysEmpty_data() {
    QTest::addColumn<QString>("rate");
    QTest::addColumn<bool>("international");
    QTest::newRow("Null") << "NULL" << false;
    QTest::newRow("Null, international") << "NULL" << true;
  }
  void anAmountThatIsNoNumberStaysEmpty() {
    QFETCH(QString, rate);
    QFETCH(bool, international);
    f_->run("UPDATE BUILD_FILE..tbCoXrayExam SET RateA = " + rate + ", RateC = " + rate + " WHERE XrayExamID = 101");
    RequestTab& tab = international ? f_->open("0041208", "2612008") : secondPatient();
    RequestFixture::acceptRemarks();
    RequestFixture::click(*tab.lstListXray, "101");
    QCOMPARE(tab.mshflexOrders->textMatrix(1, kCode), QString("101"));
    QCOMPARE(tab.mshflexOrders->textMatrix(1, kAmount), QString());
  }

  // Prenatal profile P (487) has members A = blood typing (483) and B = urinalysis
  // (484); C = platelet count (486) is no member.
  void aProfileDropsItsOrderedMembers() {
    RequestTab& tab = secondPatient();
    ExamList& lab = *tab.lstListLaboratory;
    RequestFixture::acceptRemarks();
    const int typing = RequestFixture::click(lab, "483");
    RequestFixture::acceptRemarks();
    RequestFixture::click(lab, "486");
    RequestFixture::acceptRemarks();
    const int profile = RequestFixture::click(lab, "487");
    QCOMPARE(testsupport::messages().size(), 1);
    QCOMPARE(testsupport::lastMessage().text,
             QString("The Exam BLOOD TYPING WITH RH FACTOR in the ORDER LIST is included in this Profile(PRENATAL "
                     "PROFILE)"));
    QCOMPARE(RequestFixture::column(*tab.mshflexOrders, kCode), QStringList({"486", "487"}));
    QVERIFY(!lab.isTicked(typing));
    QVERIFY(lab.isTicked(RequestFixture::lineOf(lab, "486")));
    QCOMPARE(RequestFixture::column(*tab.mshflexProfileList, 3), QStringList({"487", "487", "487", "487"}));

    const int urinalysis = RequestFixture::click(lab, "484");
    QCOMPARE(testsupport::lastMessage().text,
             QString("This Exam URINALYSIS is included in this Profile(PRENATAL PROFILE)"));
    QVERIFY(!lab.isTicked(urinalysis));

    lab.clickLine(profile);
    QCOMPARE(RequestFixture::column(*tab.mshflexOrders, kCode), QStringList({"486"}));
    QCOMPARE(RequestFixture::column(*tab.mshflexProfileList, 3), QStringList({""}));
    RequestFixture::acceptRemarks();
    RequestFixture::click(lab, "484");
    QCOMPARE(RequestFixture::column(*tab.mshflexOrders, kCode), QStringList({"486", "484"}));
  }

  void aTwoSpecimenExamWaitsForAPick() {
    RequestTab& tab = secondPatient();
    bool listOpened = false, refusedFirst = false, listReopened = false;
    QString picked;
    testsupport::onDialog("frmRemarks", [&](QDialog& d) {
      auto& remarks = dynamic_cast<requests::frmRemarks&>(d);
      listOpened = remarks.Picture1->isVisible();
      remarks.Command1->click();
      refusedFirst = remarks.isVisible() && testsupport::lastMessage().text == "Please select specimen!";
      listReopened = remarks.Picture1->isVisible();
      ui::FlexGrid& specimens = *remarks.mshflexSpecimen;
      specimens.setRow(specimens.findRow(2, "SERUM"));
      remarks.mshflexSpecimen_Click();
      picked = remarks.lblSpecimen[1]->text();
      remarks.Command1->click();
      return d.result();
    });
    RequestFixture::click(*tab.lstListLaboratory, "491");
    QVERIFY(listOpened);
    QVERIFY(refusedFirst);
    QVERIFY(listReopened);
    QCOMPARE(picked, QString("SERUM"));
    QCOMPARE(tab.mshflexOrders->textMatrix(1, kSpecimen), QString("SR"));
  }

  void twoDepartmentsSharingACode() {
    f_->run(
        "INSERT INTO BUILD_FILE..tbCoXrayExam (XrayExamID, XrayExam, RateA, Status, Common) VALUES "
        "(483, 'PELVIS AP', 480, 'A', 'Y'), (485, 'HIP, BOTH', 500, 'A', 'Y')");
    RequestTab& tab = secondPatient();
    RequestFixture::acceptRemarks();
    RequestFixture::click(*tab.lstListLaboratory, "485");
    RequestFixture::acceptRemarks();
    RequestFixture::click(*tab.lstListXray, "485");
    QVERIFY(testsupport::messages().isEmpty());
    QCOMPARE(RequestFixture::column(*tab.mshflexOrders, kDept), QStringList({"LB", "XR"}));
    // Unticking the X-ray line leaves the laboratory row of the same code.
    RequestFixture::click(*tab.lstListXray, "485");
    QCOMPARE(RequestFixture::column(*tab.mshflexOrders, kDept), QStringList({"LB"}));
    // A profile speaks only for the laboratory's rows.
    RequestFixture::acceptRemarks();
    RequestFixture::click(*tab.lstListXray, "483");
    RequestFixture::acceptRemarks();
    RequestFixture::click(*tab.lstListLaboratory, "487");
    QCOMPARE(testsupport::messages().size(), 1);
    QVERIFY(testsupport::lastMessage().text.startsWith("The Exam HBSAG SCREENING in the ORDER LIST"));
    QCOMPARE(RequestFixture::column(*tab.mshflexOrders, kDept), QStringList({"XR", "LB"}));
    QCOMPARE(RequestFixture::column(*tab.mshflexOrders, kCode), QStringList({"483", "487"}));
  }

  void theSameExamTwiceIsRefused() {
    RequestTab& tab = secondPatient();
    tab.mshflexOrders->setTextMatrix(1, kDept, "LB");
    tab.mshflexOrders->setTextMatrix(1, kCode, "485");
    const int line = RequestFixture::click(*tab.lstListLaboratory, "485");
    QCOMPARE(testsupport::lastMessage().text, QString("Examination is already in the Orders List!"));
    QCOMPARE(testsupport::lastMessage().icon, ui::Icon::Warning);
    QVERIFY(!tab.lstListLaboratory->isTicked(line));
  }

  void aDatabaseFailureInAClickIsReported() {
    RequestTab& tab = secondPatient();
    f_->db.driver().failProcedure("STATION..Nurse_GetExamAmount", "Connection lost");
    RequestFixture::acceptRemarks();
    const int line = RequestFixture::click(*tab.lstListLaboratory, "485");
    QCOMPARE(testsupport::lastMessage().text, QString("Connection lost\n\nPlease notify your IT department."));
    QVERIFY(tab.lstListLaboratory->isTicked(line));
    QVERIFY(!tab.hasUnsentOrders());
  }

  void theRemarksDialogStaysOpenWhenTheStatusSaveFails() {
    RequestTab& tab = secondPatient();
    bool stayedOpen = false;
    testsupport::onDialog("frmRemarks", [this, &stayedOpen](QDialog& d) {
      f_->db.driver().failProcedure("STATION..sp_Nurse_Update_OtherInfo", "Deadlock victim");
      dynamic_cast<requests::frmRemarks&>(d).Command1->click();
      stayedOpen = d.isVisible() && testsupport::lastMessage().text.startsWith("Deadlock victim");
      d.reject();
      return d.result();
    });
    RequestFixture::click(*tab.lstListLaboratory, "485");
    QVERIFY(stayedOpen);
    QVERIFY(!tab.hasUnsentOrders());
  }

  void aStayWithoutExtensionRowStartsNonTransplantWithoutDialysis() {
    QCOMPARE(f_->openChart("0041210", "2612010").patient().Status.DialysisID, QString("1"));
    const TransplantDialysis status = f_->openChart("0041213", "2612101B").patient().Status;
    QCOMPARE(status.DialysisID, QString("0"));
    QCOMPARE(status.TransplantID, QString("0"));
    QCOMPARE(status.dialysisText(), QString("None"));
  }

  // A catalogue code longer than the line's four places is ordered, priced and sent as itself.
  void aFiveDigitCodeIsOrderedPricedAndSentAsItself_data() {
    QTest::addColumn<QString>("insert");
    QTest::addColumn<QString>("form");  // the picker holding the list; "" for the chart's laboratory list
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("dept");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("amount");
    QTest::newRow("laboratory") << "INSERT INTO BUILD_FILE..tbCoLabExam (LabExamID, LabExam, LabSectionID, RateA, "
                                   "RateB, RateC, Status, Common) VALUES (10482, 'LIPID PROFILE', 'CHE', 780, 800, "
                                   "820, 'A', 'Y')"
                                << ""
                                << "Lipid profile"
                                << "LB"
                                << "CHE"
                                << "780";
    QTest::newRow("CT picker") << "INSERT INTO BUILD_FILE..tbCoCTExam (CTExamID, CTExam, RateA, RateB, RateC, RateF, "
                                  "Status) VALUES (40117, 'CT ANGIOGRAPHY, CIRCLE OF WILLIS', 14000, 14500, 15000, "
                                  "13000, 'A')"
                               << "frmCTfile"
                               << "Ct angiography, circle of willis"
                               << "CT"
                               << ""
                               << "14000";
  }
  void aFiveDigitCodeIsOrderedPricedAndSentAsItself() {
    QFETCH(QString, insert);
    QFETCH(QString, form);
    QFETCH(QString, name);
    QFETCH(QString, dept);
    QFETCH(QString, section);
    QFETCH(QString, amount);
    f_->run(insert);
    f_->context.CodeSearch = std::make_unique<components::CodeSearch>();
    f_->context.CodeSearch->Initialize_Classes();
    f_->context.CodeSearch->Connection = &f_->connection();
    RequestTab& tab = secondPatient();
    // The send lays the lists out again (and makes some pickers anew).
    auto examList = [&]() -> ExamList& { return form.isEmpty() ? *tab.lstListLaboratory : *tab.picker(form).examList; };
    ExamList& list = examList();
    int line = -1;
    for (int i = 0; i < list.count(); ++i)
      if (list.line(i).text.startsWith(name + "  ")) line = i;
    QVERIFY(line >= 0);
    const QString code = dept == "LB" ? "10482" : "40117";

    RequestFixture::acceptRemarks();
    list.clickLine(line);

    const ui::FlexGrid& orders = *tab.mshflexOrders;
    QCOMPARE(orders.textMatrix(1, kDept), dept);
    QCOMPARE(orders.textMatrix(1, kCode), code);
    QCOMPARE(orders.textMatrix(1, 6), section);
    QCOMPARE(orders.textMatrix(1, kAmount).trimmed(), amount);
    // The line, refused or unticked, is found by the same code.
    list.clickLine(line);
    QVERIFY(!tab.hasUnsentOrders());
    RequestFixture::acceptRemarks();
    list.clickLine(line);
    RequestFixture::signAndPickDoctor();
    ReportRecording recording;
    tab.cmdSave->click();
    const db::Recordset sent = f_->connection().open(
        "SELECT RevenueID, ItemID, Amount FROM STATION..tbNurseCommunicationFile WHERE IDNum = ? AND RequestBy = ?",
        {"2612002", "DR01"});
    QCOMPARE(sent.text("RevenueID"), dept);
    QCOMPARE(sent.text("ItemID"), code);
    QCOMPARE(sent.field("Amount").toDouble(), amount.toDouble());
    examList().clickLine(line);
    QVERIFY2(testsupport::lastMessage().text.startsWith("The same exam had been requested at..."),
             qPrintable(testsupport::lastMessage().text));
    QVERIFY(!examList().isTicked(line));
  }

  void removingAPickerRowUnticksItsHiddenLine() {
    RequestTab& tab = secondPatient();
    ExamList& pulmonary = *tab.picker("frmRTfile").examList;
    const int line = RequestFixture::lineOf(pulmonary, "601");
    pulmonary.setTicked(line, true);
    ui::FlexGrid& orders = *tab.mshflexOrders;
    const QStringList row{"PA",
                          "601",
                          "Nebulization",
                          "1",
                          " 250",
                          "",
                          "N",
                          "",
                          "lstListRTS",
                          pulmonary.line(line).text,
                          QString::number(line)};
    for (int col = 1; col <= row.size(); ++col) orders.setTextMatrix(1, col, row[col - 1]);
    tab.cmdDelete->setEnabled(true);
    orders.setRow(1);
    tab.cmdDelete->click();
    QVERIFY(!pulmonary.isTicked(line));
    QVERIFY(!pulmonary.isVisible());
    QCOMPARE(orderRow(orders, 1), QStringList(17, QString()));
    QCOMPARE(orders.rows(), 2);
  }
};
STATION_TEST(OrderingTest);
#include "OrderingTest.moc"
