// The diet change: the stay's diet as it stands, a pick from the catalogue with
// its remarks, a signed save with its log line, and the stay's charge gate
// left as it was.
#include "DocumentationFixture.h"
#include "EarlierWeights.h"
#include "PatientStatus.h"
#include "TestRegistry.h"
#include "components/CodeSearch.h"
#include "frmPostDiet.h"
#include "ui/FlexGrid.h"
#include "ui/ModalRunner.h"
#include "ui/MsgBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using documentation::frmPostDiet;

namespace {

struct DietFixture : DocumentationFixture {
  DietFixture() { wireCodeSearch(); }

  std::unique_ptr<frmPostDiet> open(const QString& idNum) {
    const frmFinal& chart = openStay(idNum);
    auto window = std::make_unique<frmPostDiet>(context, chart.patient());
    window->Form_Load();
    return window;
  }

  QStringList diet(const QString& idNum) {
    const db::Recordset r =
        connection().open("SELECT DietID, DietRemarks FROM PATIENT_DATA..tbPatient2 WHERE IDNum = ?", {idNum});
    return r.eof() ? QStringList{"(no row)"} : QStringList{r.text("DietID"), r.text("DietRemarks")};
  }
};

}  // namespace

class PostDietTest : public QObject {
  Q_OBJECT

 private slots:
  // The window opens in the New Diet box, not in the Old Diet it only shows:
  // a diet typed at once is the new diet.
  void theWindowOpensInTheNewDietBox() {
    DietFixture f;
    auto w = f.open("2612007");
    QWidget* focused = nullptr;
    testsupport::onDialog("frmPostDiet", [&focused](QDialog& d) {
      d.activateWindow();
      if (QTest::qWaitForWindowActive(&d)) focused = d.focusWidget();
      return int(QDialog::Rejected);
    });
    ui::ModalRunner::exec(*w);
    QCOMPARE(focused, static_cast<QWidget*>(w->txtNewDiet));
  }

  // Escape closes at once with nothing keyed; with a diet typed, remarks
  // changed or the extra meal ticked it asks first, No keeping the window.
  void escapeAsksBeforeItDropsWhatWasKeyed_data() {
    QTest::addColumn<QString>("keyed");
    QTest::addColumn<int>("answer");  // -1: no question expected
    QTest::addColumn<bool>("closed");
    QTest::newRow("nothing keyed") << "" << -1 << true;
    QTest::newRow("a diet typed, No") << "diet" << int(ui::Answer::No) << false;
    QTest::newRow("a diet typed, Yes") << "diet" << int(ui::Answer::Yes) << true;
    QTest::newRow("remarks changed, No") << "remarks" << int(ui::Answer::No) << false;
    QTest::newRow("extra meal ticked, No") << "meal" << int(ui::Answer::No) << false;
  }
  void escapeAsksBeforeItDropsWhatWasKeyed() {
    QFETCH(QString, keyed);
    QFETCH(int, answer);
    QFETCH(bool, closed);
    DietFixture f;
    auto w = f.open("2612007");
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    if (keyed == "diet") QTest::keyClicks(w->txtNewDiet, "SOFT");
    if (keyed == "remarks") QTest::keyClicks(w->txtRemarks, "NO MILK");
    if (keyed == "meal") w->chkExtraMeal->click();
    ui::MsgBox::clearShown();
    if (answer >= 0) testsupport::queueAnswers({ui::Answer(answer)});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(ui::MsgBox::shown().size(), answer >= 0 ? 1 : 0);
    if (answer >= 0) QCOMPARE(testsupport::lastMessage().defaultButton, ui::Answer::No);
    QCOMPARE(w->isVisible(), !closed);
    if (keyed == "diet") QCOMPARE(w->txtNewDiet->text(), QString("SOFT"));
  }

  void aPickReplacesTheRemarksAndTheSaveLogsIt() {
    DietFixture f;
    auto w = f.open("2612007");
    QCOMPARE(w->txtOldDiet->text(), QString("SOFT DIET"));
    QCOMPARE(w->txtDietCode->text(), QString("SOF"));
    w->txtRemarks->setPlainText("NO SALT");
    pickCode("REG");
    w->cmdSearchDiet->click();
    QCOMPARE(w->txtNewDiet->text(), QString("REGULAR DIET"));
    QCOMPARE(w->txtRemarks->toPlainText(), QString("THREE MEALS A DAY, ALL FOOD GROUPS"));
    w->chkExtraMeal->setChecked(true);
    signAs("DR02", "NURSE2");
    w->Command1.at(0)->click();
    QCOMPARE(testsupport::lastMessage().text, QString("Successfully updated patient's diet."));
    QCOMPARE(w->result(), int(QDialog::Accepted));
    QCOMPARE(f.diet("2612007"), (QStringList{"REG", "THREE MEALS A DAY, ALL FOOD GROUPS"}));
    QCOMPARE(GetPatientDiet(f.context, "2612007"), QString("REGULAR DIET"));
    QCOMPARE(f.logLines("2612007").last(),
             QString("OLDDIET:SOFT DIET OLDREMARKS: NEWDIET:REGULAR DIET NEWREMARKS:THREE MEALS A DAY, ALL FOOD "
                     "GROUPS"));
  }

  // Text typed without a pick is no diet: the log names only what was picked.
  void typedTextIsNeverLoggedAsTheNewDiet() {
    DietFixture f;
    auto w = f.open("2612007");
    QTest::keyClicks(w->txtNewDiet, "npo");
    QCOMPARE(w->txtNewDiet->text(), QString("NPO"));
    signAs("DR02", "NURSE2");
    w->Command1.at(0)->click();
    QCOMPARE(f.diet("2612007").first(), QString("SOF"));
    QVERIFY2(f.logLines("2612007").last().contains(" NEWDIET: NEWREMARKS:"), qPrintable(f.logLines("2612007").last()));
  }

  // Without a diet code Save offers the catalogue first and writes nothing.
  void withoutADietSaveSearchesFirst() {
    DietFixture f;
    auto w = f.open("2612013");
    QVERIFY(w->txtDietCode->text().isEmpty());
    const QStringList before = f.diet("2612013");
    pickCode("LSD");
    w->Command1.at(0)->click();
    QCOMPARE(w->txtNewDiet->text(), QString("LOW SALT, LOW FAT DIET"));
    QCOMPARE(w->txtRemarks->toPlainText(), QString("PATIENT'S SALT ALLOWANCE 2 G A DAY"));
    QCOMPARE(f.diet("2612013"), before);
    // Saved, the apostrophe is kept as a backquote.
    signAs("DR02", "NURSE2");
    w->Command1.at(0)->click();
    QCOMPARE(f.diet("2612013"), (QStringList{"LSD", "PATIENT`S SALT ALLOWANCE 2 G A DAY"}));
  }

  // The log line fails: the diet stays as it was.
  void aFailedLogLineLeavesTheDiet() {
    DietFixture f;
    auto w = f.open("2612007");
    pickCode("REG");
    w->cmdSearchDiet->click();
    f.run("DROP TABLE STATION..tbStationLogs");
    f.db.driver().schemaChanged();
    signAs("DR02", "NURSE2");
    w->Command1.at(0)->click();
    QVERIFY(!f.connection().inTransaction());
    QVERIFY(testsupport::lastMessage().text.endsWith("Please notify your IT department."));
    QCOMPARE(f.diet("2612007").first(), QString("SOF"));
    QCOMPARE(w->txtNewDiet->text(), QString("REGULAR DIET"));
  }

  // A stay without its extension row gets one; the delivery room may charge
  // it as before.
  void aStayWithoutItsExtensionRowIsChargedAsBefore() {
    DietFixture f;
    f.run("DELETE FROM PATIENT_DATA..tbPatient2 WHERE IDNum = '2612007'");
    QVERIFY(!IsCashBasisDR(f.context, "2612007"));
    auto w = f.open("2612007");
    pickCode("CLQ");
    w->cmdSearchDiet->click();
    signAs("DR02", "NURSE2");
    w->Command1.at(0)->click();
    QCOMPARE(f.diet("2612007").first(), QString("CLQ"));
    QVERIFY(!IsCashBasisDR(f.context, "2612007"));
  }

  void noSignatureWritesNothing() {
    DietFixture f;
    auto w = f.open("2612007");
    pickCode("REG");
    w->cmdSearchDiet->click();
    const int lines = int(f.logLines("2612007").size());
    signAs("", "");
    w->Command1.at(0)->click();
    QCOMPARE(f.diet("2612007").first(), QString("SOF"));
    QCOMPARE(int(f.logLines("2612007").size()), lines);
  }

  // On a folder an earlier station wrote with the stay's extension row stored
  // twice, its numbers told apart only by a mark that shows nothing, the save
  // is refused in words and neither row changes.
  void aStayNumberTwoRowsShareIsRefusedInWords() {
    const testsupport::LeftFolders left([](const QString& folder) {
      testsupport::writeUnderEarlierWeights(testsupport::fileOf(folder, "PATIENT_DATA"),
                                            {"INSERT INTO tbPatient2 (IDNum, DietID, DietRemarks) VALUES ('2612" +
                                             QString(QChar(0x200B)) + "007', 'NPO', 'NOTHING BY MOUTH')"});
    });
    DietFixture f;
    auto w = f.open("2612007");
    pickCode("REG");
    w->cmdSearchDiet->click();
    signAs("DR02", "NURSE2");
    ui::MsgBox::clearShown();
    w->Command1.at(0)->click();
    const QString told = testsupport::lastMessage().text;
    QVERIFY2(told.contains("matches more than one record: \"2612007\" and \"2612<U+200B>007\""), qPrintable(told));
    QVERIFY(!f.connection().inTransaction());
    QVERIFY(w->result() != int(QDialog::Accepted));
    QStringList stored;
    for (db::Recordset r = f.connection().open(
             "SELECT DietID, DietRemarks FROM PATIENT_DATA..tbPatient2 WHERE IDNum = '2612007' ORDER BY DietID");
         !r.eof(); r.moveNext())
      stored << r.text("DietID") + " " + r.text("DietRemarks");
    QCOMPARE(stored, (QStringList{"NPO NOTHING BY MOUTH", "SOF "}));
  }
};
STATION_TEST(PostDietTest);
#include "PostDietTest.moc"
