#include "RequestFixture.h"
#include "TestRegistry.h"
#include "components/CurrentUser.h"

#include "frmExamPicker.h"

using requests::ExamList;
using requests::RequestTab;

namespace {

const QString kCashBasis = "The patient's account has been placed under cash basis ";

bool tickedLine(const ExamList& list, const QString& code) {
  return list.isTicked(RequestFixture::otherLine(list, code));
}

// What the request entry window was handed; nothing when it did not open.
struct EntryOpened {
  int count = 0;
  QString caption;
  QString department;
  bool lineTicked = false;
};

void answerEntryWindow(EntryOpened& opened, const ExamList& others, const QString& code) {
  testsupport::onDialog("frmRequest", [&opened, &others, code](QDialog& d) {
    ++opened.count;
    opened.caption = d.windowTitle();
    opened.department = d.property("Department").toString();
    opened.lineTicked = tickedLine(others, code);
    return d.result();
  });
}

}  // namespace

// The Other Departments list and the three search buttons on the demo hospital.
class OtherDepartmentsTest : public QObject {
  Q_OBJECT

 private slots:
  void aRefusedLineComesBackAsTheTableSays_data() {
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("hospNum");
    QTest::addColumn<QString>("idNum");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("icon");
    QTest::addColumn<bool>("ticked");
    const QString clearCT =
        "INSERT INTO PATIENT_DATA..tbPatientClearance (IDNum, DeptCode, ClearDate, ClearedBy) VALUES "
        "('2612003', '%1', '2026-12-12 00:00:00', 'CT01')";
    QTest::newRow("no request right") << "DR05"
                                      << "0041202"
                                      << "2612002"
                                      << "CT"
                                      << ""
                                      << "Sorry, you don't have access right to request exams!"
                                      << int(ui::Icon::Information) << false;
    QTest::newRow("closed account: the line stays ticked")
        << "DR01"
        << "0041205"
        << "2612005"
        << "HS"
        << ""
        << "The patient's account has already been closed. \r\n\r\nIf you have transactions to make, please notify "
           "the Billing staff immediately for further instructions."
        << int(ui::Icon::Warning) << true;
    QTest::newRow("cleared CT: two blanks before Department")
        << "DR01"
        << "0041203"
        << "2612003"
        << "CT" << clearCT.arg("CT") << "Patient is already cleared by (CT-Scan  Department). " + kFurther
        << int(ui::Icon::Information) << false;
    QTest::newRow("cleared MR names the magnetic resonance imaging")
        << "DR01"
        << "0041203"
        << "2612003"
        << "MR" << clearCT.arg("MR")
        << "Patient is already cleared by (MAGNETIC RESONANCE IMAGING Department). " + kFurther
        << int(ui::Icon::Information) << false;
    QTest::newRow("cleared unknown code: the name part with its blanks")
        << "DR01"
        << "0041203"
        << "2612003"
        << "EN" << clearCT.arg("EN")
        << "Patient is already cleared by (ENDOSCOPY UNIT" + QString(100, ' ') + " Department). " + kFurther
        << int(ui::Icon::Information) << false;
    QTest::newRow("final discharge notice") << "DR01"
                                            << "0041209"
                                            << "2612009"
                                            << "NU"
                                            << ""
                                            << "Final discharge order was already sent for NAVARRO, CECILIA "
                                               "BAUTISTA.\r\n\r\nYou have to revoke the discharge order to send "
                                               "additional requests."
                                            << int(ui::Icon::Critical) << false;
    QTest::newRow("audiometry on cash basis: Credit & Collection")
        << "DR01"
        << "0041241"
        << "2612037"
        << "AU"
        << ""
        << kCashBasis +
               "for ( Audiometry Charges ) by the Credit & Collection Officer. Please refer to Credit & Collection "
               "Department for further instructions."
        << int(ui::Icon::Warning) << false;
    QTest::newRow("CT on cash basis") << "DR01"
                                      << "0041234"
                                      << "2612030"
                                      << "CT"
                                      << ""
                                      << kCashBasis +
                                             "for ( CT Scan Charges ) by the Billing Officer. Please advise the "
                                             "patient/watcher to see the Billing staff immediately for further "
                                             "instructions."
                                      << int(ui::Icon::Warning) << false;
    QTest::newRow("undecided rehabilitation flag: advice, no full stop")
        << "DR01"
        << "0041207"
        << "2612007"
        << "PT"
        << ""
        << kCashBasis +
               "for ( Physical Therapy Charges ) by the Billing Officer. Please advice the patient/watcher to see the "
               "Billing staff immediately for further instructions"
        << int(ui::Icon::Warning) << false;
    QTest::newRow("pulmonary on cash basis")
        << "DR01"
        << "0041202"
        << "2612002"
        << "PA"
        << "UPDATE PATIENT_DATA..tbPatient2 SET OkeyRTS = 0 WHERE IDNum = '2612002'"
        << kCashBasis +
               "for ( Pulmonary Charges ) by the Billing Officer. Please advise "
               "the patient/watcher to see the Billing staff immediately for "
               "further instructions"
        << int(ui::Icon::Warning) << false;
  }
  void aRefusedLineComesBackAsTheTableSays() {
    QFETCH(QString, user);
    QFETCH(QString, hospNum);
    QFETCH(QString, idNum);
    QFETCH(QString, code);
    QFETCH(QString, before);
    QFETCH(QString, message);
    QFETCH(int, icon);
    QFETCH(bool, ticked);
    RequestFixture f;
    if (user != "DR01") QVERIFY(!f.context.CurrentUser->logIn(user, "CLERK5"));
    RequestTab& tab = f.open(hospNum, idNum);
    if (!before.isEmpty()) f.run(before);
    ExamList& others = *tab.lstListOthers;
    others.clickLine(RequestFixture::otherLine(others, code));
    QCOMPARE(testsupport::messages().size(), 1);
    QCOMPARE(testsupport::lastMessage().text, message);
    QCOMPARE(testsupport::lastMessage().title, QString("Notification"));
    QCOMPARE(int(testsupport::lastMessage().icon), icon);
    QCOMPARE(tickedLine(others, code), ticked);
    QVERIFY(ui::ModalRunner::shownDialogs().isEmpty());
  }

  // A refused picker line leaves its text in the picker's department box.
  void aRefusedPickerLineIsKeptInItsPicker() {
    RequestFixture f;
    RequestTab& tab = f.open("0041234", "2612030");
    ExamList& others = *tab.lstListOthers;
    const QString line = others.line(RequestFixture::otherLine(others, "CT")).text;
    others.clickLine(RequestFixture::otherLine(others, "CT"));
    QCOMPARE(tab.picker("frmCTfile").deptBox->text(), line);
    QCOMPARE(others.line(RequestFixture::otherLine(others, "CT")).text, line);
  }

  void untickingUnderADischargeNoticeShowsNothing() {
    RequestFixture f;
    RequestTab& tab = f.open("0041209", "2612009");
    ExamList& others = *tab.lstListOthers;
    const int line = RequestFixture::otherLine(others, "MI");
    others.setTicked(line, true);
    others.clickLine(line);
    QVERIFY(testsupport::messages().isEmpty());
    QVERIFY(!tickedLine(others, "MI"));
  }

  void aLineWithoutPickerOpensTheEntryWindow_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("caption");
    QTest::newRow("MI") << "MI"
                        << "MRI Request Entry";
    QTest::newRow("MR") << "MR"
                        << "MRI Request Entry";
    QTest::newRow("WC") << "WC"
                        << "Centre for Women Request Entry";
    QTest::newRow("neurology, under its name") << "NE"
                                               << "NEUROLOGY" + QString(100, ' ');
    QTest::newRow("a code in no table, under its name") << "EN"
                                                        << "ENDOSCOPY UNIT" + QString(100, ' ');
  }
  void aLineWithoutPickerOpensTheEntryWindow() {
    QFETCH(QString, code);
    QFETCH(QString, caption);
    RequestFixture f;
    RequestTab& tab = f.open("0041202", "2612002");
    ExamList& others = *tab.lstListOthers;
    EntryOpened opened;
    answerEntryWindow(opened, others, code);
    others.clickLine(RequestFixture::otherLine(others, code));
    QCOMPARE(opened.count, 1);
    QCOMPARE(opened.caption, caption);
    QCOMPARE(opened.department, code);
    QVERIFY(opened.lineTicked);
    QVERIFY(!tickedLine(others, code));
    QVERIFY(testsupport::messages().isEmpty());
  }

  void aVisitOpensThePickerWithoutTheCashBasisTest() {
    RequestFixture f;
    f.run("UPDATE PATIENT_DATA..tbPatient2 SET OkeyCT = 0 WHERE IDNum = '2612102B'");
    RequestTab& tab = f.open("0041214", "2612102B");
    requests::frmExamPicker& ct = tab.picker("frmCTfile");
    bool shown = false;
    testsupport::onDialog("frmCTfile", [&](QDialog& d) {
      shown = true;
      ct.closeButton->click();
      return d.result();
    });
    tab.lstListOthers->clickLine(RequestFixture::otherLine(*tab.lstListOthers, "CT"));
    QVERIFY(shown);
    QVERIFY(testsupport::messages().isEmpty());
    QVERIFY(!tickedLine(*tab.lstListOthers, "CT"));
  }

  // Esc closes a picker as its close button does; its ticks stay.
  void escapeGivesTheLineBackToo() {
    RequestFixture f;
    RequestTab& tab = f.open("0041202", "2612002");
    requests::frmExamPicker& audio = tab.picker("frmAudio");
    testsupport::onDialog("frmAudio", [&](QDialog& d) {
      RequestFixture::acceptRemarks();
      RequestFixture::click(*audio.examList, "802");
      QTest::keyClick(&d, Qt::Key_Escape);
      return d.result();
    });
    tab.lstListOthers->clickLine(RequestFixture::otherLine(*tab.lstListOthers, "AU"));
    QVERIFY(!audio.isVisible());
    QVERIFY(!tickedLine(*tab.lstListOthers, "AU"));
    QVERIFY(audio.examList->isTicked(RequestFixture::lineOf(*audio.examList, "802")));
    QCOMPARE(RequestFixture::column(*tab.mshflexOrders, 2), QStringList({"802"}));
  }

  void theSearchButtonsRunTheirGate_data() {
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("hospNum");
    QTest::addColumn<QString>("idNum");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("message");  // "" when the window opens
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("department");
    QTest::newRow("laboratory put on cash basis after the chart opened: no full stop")
        << "DR01"
        << "0041202"
        << "2612002"
        << "cmdLabMore"
        << kCashBasis +
               "for ( Laboratory Charges ) by the Billing Officer. Please advise the patient/watcher to see the "
               "Billing staff immediately for further instructions"
        << ""
        << "";
    QTest::newRow("X-ray without the right") << "DR05"
                                             << "0041202"
                                             << "2612002"
                                             << "cmdXrayMore"
                                             << "Sorry, you don't have access right to Request Xray Exams!"
                                             << ""
                                             << "";
    QTest::newRow("X-ray cleared") << "DR01"
                                   << "0041211"
                                   << "2612011"
                                   << "cmdXrayMore"
                                   << "Patient is already cleared by (Xray Department). " + kFurther << ""
                                   << "";
    QTest::newRow("X-ray passes") << "DR01"
                                  << "0041202"
                                  << "2612002"
                                  << "cmdXrayMore"
                                  << ""
                                  << "Xray Request Entry"
                                  << "XR";
    QTest::newRow("ultrasound passes") << "DR01"
                                       << "0041202"
                                       << "2612002"
                                       << "cmdUltraMore"
                                       << ""
                                       << "Ultrasound Request Entry"
                                       << "US";
    QTest::newRow("laboratory passes") << "DR01"
                                       << "0041203"
                                       << "2612003"
                                       << "cmdLabMore"
                                       << ""
                                       << "Laboratory Request Entry"
                                       << "LB";
  }
  void theSearchButtonsRunTheirGate() {
    QFETCH(QString, user);
    QFETCH(QString, hospNum);
    QFETCH(QString, idNum);
    QFETCH(QString, button);
    QFETCH(QString, message);
    RequestFixture f;
    if (user != "DR01") QVERIFY(!f.context.CurrentUser->logIn(user, "CLERK5"));
    RequestTab& tab = f.open(hospNum, idNum);
    // Billing's decision after the chart opened meets the gate.
    if (button == "cmdLabMore") f.run("UPDATE PATIENT_DATA..tbPatient2 SET OkeyLab = 0 WHERE IDNum = '2612002'");
    EntryOpened opened;
    if (message.isEmpty()) answerEntryWindow(opened, *tab.lstListOthers, "CT");
    QPushButton* search = button == "cmdLabMore"    ? tab.cmdLabMore
                          : button == "cmdXrayMore" ? tab.cmdXrayMore
                                                    : tab.cmdUltraMore;
    QVERIFY(search->isEnabled());
    search->click();
    if (message.isEmpty()) {
      QVERIFY(testsupport::messages().isEmpty());
      QCOMPARE(opened.count, 1);
      QTEST(opened.caption, "caption");
      QTEST(opened.department, "department");
    } else {
      QCOMPARE(testsupport::lastMessage().text, message);
      QVERIFY(ui::ModalRunner::shownDialogs().isEmpty());
    }
  }
};
STATION_TEST(OtherDepartmentsTest);
#include "OtherDepartmentsTest.moc"
