// The delivery record: its load, the 36 values of its save, the refusals, and the
// one transaction that stores the record, its babies and the log line.
#include "BabyGrid.h"
#include "DeliveryFixture.h"
#include "HospitalSettings.h"
#include "TestRegistry.h"
#include "mdiDRMenu.h"
#include "db/DateText.h"
#include "ui/AccessKeys.h"
#include "ui/DateTimePicker.h"
#include "ui/FlexGrid.h"
#include "ui/OptionGroup.h"
#include "ui/TestMode.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// Drives the delivery window as a nurse would, with clicks and typed keys, and checks what its
// widgets show, what its save sends and what ends up in the database. A test puts the UI in test
// mode, builds a DeliveryFixture, opens a window for a set of DeliveryKeys and reads the recorded
// messages instead of real dialogs. Answers to questions and to the signature must be queued
// before the click that needs them. Slots ending in _data feed rows to the test of the same name,
// which runs anew, with a new fixture, for each row. Two helpers serve the babies' grid: one keys
// a whole row, the other reads a cell.
const QString kStandardEnding = "\n\nPlease notify your IT department.";

// Keys one baby row through the editor and the pick lists, from the baby number to
// the remarks; Enter in the remarks goes on to the next row.
void keyBabyRow(frmDelivery& w, const QString& number, int sexRow, int modeRow, const QString& remarks) {
  // QVERIFY returns only from this helper, not from the test that called it: after a failure here
  // the caller runs on with a half-keyed row, so its later failures may be mere consequences of
  // the first.
  BabyGrid& babies = *w.babies;
  // The click opens the editor on the grid's current cell, so the caller must have the grid
  // standing on the baby number of the row to fill. After a full row the last Enter has already
  // moved it there.
  emit babies.mshflexEntry->click();
  QTest::keyClicks(babies.txtEntryBaby, number);
  QTest::keyClick(babies.txtEntryBaby, Qt::Key_Return);
  QVERIFY(!babies.lstSex->isHidden());
  babies.lstSex->setCurrentRow(sexRow);
  QTest::keyClick(babies.lstSex, Qt::Key_Return);
  // Enter must open the next column by itself, since the loop never sets the column; a column that
  // is skipped or opens a list stops the helper with its number in the message. Only column 6, the
  // weight, gets text, and the others are passed empty.
  for (int col = BabyGrid::ColSex + 1; col < BabyGrid::ColDeliveryMode; ++col) {
    QVERIFY2(!babies.txtEntryBaby->isHidden(), qPrintable(QString::number(col)));
    if (col == 6) QTest::keyClicks(babies.txtEntryBaby, "2.5");
    QTest::keyClick(babies.txtEntryBaby, Qt::Key_Return);
  }
  // The free-text columns end here and a pick list takes over from the editor. The row is a place
  // in the offered list: 2 picks VACUUM EXTRACTION.
  QVERIFY(!babies.lstDeliveryModes->isHidden());
  babies.lstDeliveryModes->setCurrentRow(modeRow);
  QTest::keyClick(babies.lstDeliveryModes, Qt::Key_Return);
  QTest::keyClicks(babies.txtEntryBaby, remarks);
  QTest::keyClick(babies.txtEntryBaby, Qt::Key_Return);
}

// Row 0 holds the headings, so the first baby is row 1.
QString cell(const frmDelivery& w, int row, int col) { return w.babies->mshflexEntry->textMatrix(row, col); }

}  // namespace

// Expected values are literals that mirror the fixture's stored rows, such as delivery 1 with its
// twins and delivery 2 with one baby, so a change to the fixture's data must be carried over here.
// Tests that write use a fixture of their own, which keeps the order of the slots from mattering.
class DeliveryRecordTest : public QObject {
  Q_OBJECT

 private slots:
  // Opens the stored caesarean and compares widgets on both the record and the grid with the
  // fixture's row. The message check comes first, because a load that complained would make the
  // later comparisons misleading.
  void loadShowsTheStoredRecordAndItsBabies() {
    // Declared before the fixture and the window, so it is destroyed after them, and test mode
    // still holds while the window goes away.
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    auto w = f.open(DeliveryFixture::caesarean());
    QVERIFY(testsupport::messages().isEmpty());
    QCOMPARE(w->lblInfoAt(7)->text(), QString("VILLANUEVA, KRISTINE MAE LOPEZ"));
    QCOMPARE(w->lblInfoAt(8)->text(), QString("PV-202"));
    QCOMPARE(w->lblInfoAt(11)->text(), QString());
    QCOMPARE(w->lblInfoAt(15)->text(), QString("11/05/1991"));
    QCOMPARE(w->txtTrans->text(), QString("1"));
    QCOMPARE(w->dtpDel[0]->valueText(), QString("12/09/2026"));
    QCOMPARE(w->dtpDel[1]->valueText(), QString("05:42:00 PM"));
    QCOMPARE(w->dtpOperation[2]->valueText(), QString("06:10:00 PM"));
    QVERIFY(w->opt[0]->isChecked());
    QVERIFY(w->optAnesth[1]->isChecked());
    QVERIFY(w->optFetus[1]->isChecked());
    QVERIFY(w->optTerms[0]->isChecked());
    // The twins, with their delivery mode by its description.
    QCOMPARE(w->babies->mshflexEntry->rows(), 3);
    // Three rows are the heading and two babies: a loaded grid has no empty row at its end, unlike
    // one just keyed.
    QCOMPARE(cell(*w, 1, BabyGrid::ColBabyNumber), QString("Baby #1"));
    QCOMPARE(cell(*w, 2, BabyGrid::ColSex), QString("Female"));
    QCOMPARE(cell(*w, 2, BabyGrid::ColDeliveryMode), QString("LOW SEGMENT CAESAREAN SECTION"));
    QCOMPARE(cell(*w, 2, BabyGrid::ColRemarks), QString("Breech"));
    // Doctors found by the code search begin with a blank; nurses as the query built them.
    QCOMPARE(w->txtSurgeon[0]->text(), QString("1002"));
    // The blank in front belongs to the displayed name only. The code box beside it holds plain
    // 1002, and that is what the save sends.
    QCOMPARE(w->lblInfoAt(29)->text(), QString(" BAUTISTA, EMMANUEL"));
    QCOMPARE(w->lblInfoAt(26)->text(), QString(" ESGUERRA, RAMON"));
    QCOMPARE(w->txtCNurse[1]->text(), QString("DR11"));
    QCOMPARE(w->lblInfoAt(22)->text(), QString("SAMONTE, JOY"));
    QCOMPARE(w->babies->lstDeliveryModes->count(), 4);
  }

  // Positions count from 1, as the values are numbered in the save, while the list itself counts
  // from 0. The rows for 16 to 19 and 34 come from one loop, and the others are written out, so
  // that all 36 positions are covered once.
  void theSaveSendsItsThirtySixValues_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QVariant>("expected");
    const auto row = [](int position, const QVariant& expected) {
      QTest::addRow("value %d", position) << position << expected;
    };
    row(1, "0041203");
    row(2, "2612003");
    row(3, "35");  // no blank before it
    row(4, "PV-202");
    // Date and time come from two pickers and travel as one value: 12/09/2026 and 05:42:00 PM give
    // 2026-12-09 17:42.
    row(5, db::wallClock(QDate(2026, 12, 9), QTime(17, 42)));
    row(6, "1");
    row(7, "");
    // A null, not the empty text that stands for the other unfilled values, such as 7 and 11.
    row(8, QVariant());
    row(9, db::wallClock(QDate(2026, 12, 9), QTime(17, 5)));
    row(10, db::wallClock(QDate(2026, 12, 9), QTime(18, 10)));
    row(11, "");
    row(12, "1");
    // An option group sends the index of its checked button plus one: optAnesth[1] is checked on
    // load, so value 13 is 2. Values 12, 14 and 15 follow the same pattern from opt[0],
    // optFetus[1] and optTerms[0].
    row(13, "2");
    row(14, "2");
    row(15, "1");
    // A caesarean sends 0 for a marker that is not set; a normal delivery sends empty text for the
    // same five positions.
    for (int marker : {16, 17, 18, 19, 34}) row(marker, "0");
    row(20, "Second twin in breech presentation.");
    // The user passed to SaveValues, not something read from the window.
    row(21, "DR01");
    row(22, "1002");
    row(23, "1001");
    row(24, "");
    row(25, "1004");
    row(26, "");
    row(27, "");
    row(28, "DR02");
    row(29, "DR11");
    row(30, "DR12");
    row(31, "");
    row(32, "G2P1 PREGNANCY UTERINE 38 WEEKS, TWIN GESTATION");
    row(33, "G2P3 (3-0-0-3) DELIVERED BY LSCS, LIVE TWINS");
    row(35, "C1043D");
    row(36, "O001");
  }
  // Asks the window for its values without saving, so the check needs no signature and touches no
  // table.
  void theSaveSendsItsThirtySixValues() {
    QFETCH(int, position);
    QFETCH(QVariant, expected);
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    auto w = f.open(DeliveryFixture::caesarean());
    const db::Params values = w->SaveValues("DR01");
    // The size is compared first because a failed QCOMPARE leaves the test, so the access below
    // stays within the list.
    QCOMPARE(values.size(), 36);
    QCOMPARE(values.at(position - 1), expected);
  }

  // Covers the branches the caesarean does not reach: the second delivery mode, the fetus option
  // with a typed count, and a record that has no number yet.
  void aNormalDeliveryWithMoreFetusesSendsNoMarkersAndNoFetusCode() {
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    auto w = f.open(DeliveryFixture::unrecorded());
    w->opt[1]->click();
    // The fourth fetus option is the one that unlocks the count box; without this click the typed
    // 4 would not be accepted.
    w->optFetus[3]->click();
    QVERIFY(!w->txtMore->isReadOnly());
    QTest::keyClicks(w->txtMore, "4");
    const db::Params values = w->SaveValues("DR01");
    QCOMPARE(values.at(11), QVariant("2"));
    // With the fourth option the fetus code stays empty instead of becoming 4, so the rule of
    // index plus one does not reach this far.
    QCOMPARE(values.at(13), QVariant(""));
    for (int marker : {16, 17, 18, 19, 34}) QCOMPARE(values.at(marker - 1), QVariant(""));
    // Value 6 is the delivery number. It is empty for a new record, which gets its number during
    // the save.
    QCOMPARE(values.at(5), QVariant(""));
    // Going back to a fixed number of fetuses must lock the box and also clear it, or the 4 typed
    // earlier would remain with an option it does not belong to.
    w->optFetus[0]->click();
    QVERIFY(w->txtMore->isReadOnly());
    QVERIFY(w->txtMore->text().isEmpty());
  }

  void anUnsetModeIsAskedForBeforeTheSignature() {
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    auto w = f.open(DeliveryFixture::unrecorded());
    // Forgets dialogs recorded up to now, so that the empty list below speaks for the Save click
    // alone: the signature dialog was never shown.
    ui::ModalRunner::clearShown();
    w->cmdOption[0]->click();
    QCOMPARE(testsupport::lastMessage().text, QString("Please tag if Cesarian Section or Normal Delivery."));
    QCOMPARE(testsupport::lastMessage().title, QString("Notification"));
    QVERIFY(ui::ModalRunner::shownDialogs().isEmpty());
  }

  // Escape leaves the record as its Exit does: at once when nothing was keyed,
  // else after the question, No the default; kept, the record stays with what
  // was keyed, nothing saved.
  void escapeAsksAsExitDoes_data() {
    // An answer of -1 means that no question is expected. Nothing is queued then, and the test
    // demands that no message appeared.
    QTest::addColumn<QString>("keyed");
    QTest::addColumn<bool>("inABox");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::newRow("nothing keyed") << "" << false << -1 << true;
    QTest::newRow("remarks keyed, Escape in them, kept") << "remarks" << true << int(ui::Answer::No) << false;
    QTest::newRow("remarks keyed, kept") << "remarks" << false << int(ui::Answer::No) << false;
    QTest::newRow("remarks keyed, dropped") << "remarks" << false << int(ui::Answer::Yes) << true;
    QTest::newRow("a baby keyed, kept") << "baby" << false << int(ui::Answer::No) << false;
  }
  // The key goes either to the window or to the remarks box, since a text box that kept Escape for
  // itself would leave the record open without a question.
  void escapeAsksAsExitDoes() {
    QFETCH(QString, keyed);
    QFETCH(bool, inABox);
    QFETCH(int, answer);
    QFETCH(bool, closed);
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    auto w = f.open(DeliveryFixture::unrecorded());
    w->show();
    if (keyed == "remarks") QTest::keyClicks(w->txtRemarks, "MOTHER STABLE, BABY TO NICU");
    if (keyed == "baby") keyBabyRow(*w, "Baby Boy", 1, 0, "O'Neil's cord");
    // Counts the messages from here on, so only those caused by Escape are judged.
    const qsizetype shownBefore = testsupport::messages().size();
    if (answer >= 0) testsupport::queueAnswers({ui::Answer(answer)});
    QTest::keyClick(inABox ? static_cast<QWidget*>(w->txtRemarks) : w.get(), Qt::Key_Escape);
    QCOMPARE(!w->isVisible(), closed);
    QCOMPARE(testsupport::messages().size() - shownBefore, qsizetype(answer >= 0 ? 1 : 0));
    if (answer >= 0) {
      QVERIFY(testsupport::lastMessage().text.contains("not saved"));
      QCOMPARE(testsupport::lastMessage().defaultButton, ui::Answer::No);
    }
    if (keyed == "remarks" && !closed) QCOMPARE(w->txtRemarks->toPlainText(), QString("MOTHER STABLE, BABY TO NICU"));
    if (keyed == "baby" && !closed) QCOMPARE(cell(*w, 1, BabyGrid::ColBabyNumber), QString("Baby Boy"));
    // Holds for the dropped rows as well as the kept ones: neither answer may write the record.
    QCOMPARE(f.count("SELECT COUNT(*) FROM STATION..tbDRMasterFile WHERE IDNum = '2612007'"), 0);
  }

  // Babies or values keyed and not saved go only after a question whose safe
  // answer, No, is the default; a record left as it was loaded closes at once.
  void closingWithUnsavedEntriesAsksFirst_data() {
    QTest::addColumn<QString>("keyed");
    QTest::addColumn<bool>("byFrame");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::newRow("nothing keyed") << "" << false << -1 << true;
    QTest::newRow("a baby keyed, kept") << "baby" << false << int(ui::Answer::No) << false;
    QTest::newRow("a baby keyed, dropped") << "baby" << false << int(ui::Answer::Yes) << true;
    QTest::newRow("remarks keyed, frame closed, kept") << "remarks" << true << int(ui::Answer::No) << false;
    QTest::newRow("stored twins' sex changed, kept") << "twins" << false << int(ui::Answer::No) << false;
  }
  // The Exit button and the closing of the frame must meet the same question. Entries put in by
  // code, not typed, count as well, so the check has to compare contents and cannot rely on key
  // presses.
  void closingWithUnsavedEntriesAsksFirst() {
    QFETCH(QString, keyed);
    QFETCH(bool, byFrame);
    QFETCH(int, answer);
    QFETCH(bool, closed);
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    auto w = f.open(keyed == "twins" ? DeliveryFixture::caesarean() : DeliveryFixture::unrecorded());
    w->show();
    if (keyed == "baby") keyBabyRow(*w, "Baby Boy", 1, 0, "O'Neil's cord");
    if (keyed == "remarks") w->txtRemarks->setPlainText("Mother stable ");
    // The second twin is stored as Female, so Male is a real change to a loaded record while its
    // number of rows stays the same.
    if (keyed == "twins") w->babies->mshflexEntry->setTextMatrix(2, BabyGrid::ColSex, "Male");
    // Checked before closing, so a failure tells whether the change went unnoticed or the question
    // was not asked.
    QCOMPARE(w->hasUnsavedEntries(), !keyed.isEmpty());
    const qsizetype shownBefore = testsupport::messages().size();
    if (answer >= 0) testsupport::queueAnswers({ui::Answer(answer)});
    if (byFrame)
      w->close();
    else
      w->cmdOption[1]->click();
    QCOMPARE(!w->isVisible(), closed);
    QCOMPARE(testsupport::messages().size() - shownBefore, qsizetype(answer >= 0 ? 1 : 0));
    if (answer >= 0) {
      QCOMPARE(testsupport::lastMessage().defaultButton, ui::Answer::No);
      QVERIFY(testsupport::lastMessage().text.contains("not saved"));
    }
    if (keyed == "baby" && !closed) QCOMPARE(cell(*w, 1, BabyGrid::ColBabyNumber), QString("Baby Boy"));
  }

  // The station's exit asks the open record as its own Exit does; kept, the
  // station and the record stay with what was keyed, and the record's own Exit
  // asks again.
  void theStationsExitAsksForTheRecordsEntries() {
    // The main window is made before the record is opened, and one No must keep both windows. The
    // message count then goes from 1 to 2, which shows that the first answer was not remembered as
    // leave to close.
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    mdiDRMenu& main = f.withMainWindow();
    main.show();
    auto w = f.open(DeliveryFixture::unrecorded());
    w->show();
    w->txtRemarks->setPlainText("BABY GIRL OUT AT 2:14 AM, GOOD CRY");
    testsupport::queueAnswers({ui::Answer::No});
    main.close();
    QCOMPARE(testsupport::messages().size(), 1);
    QVERIFY(testsupport::lastMessage().text.contains("not saved"));
    QVERIFY(main.isVisible());
    QVERIFY(w->isVisible());
    QCOMPARE(w->txtRemarks->toPlainText(), QString("BABY GIRL OUT AT 2:14 AM, GOOD CRY"));
    testsupport::queueAnswers({ui::Answer::Yes});
    w->cmdOption[1]->click();
    QCOMPARE(testsupport::messages().size(), 2);
    QVERIFY(!w->isVisible());
  }

  // The record opens with the keys in its first box, the date of delivery, not on
  // the tab strip; Save has an access key no other control of the window shares,
  // on either tab.
  void theRecordOpensOnItsFirstBoxAndSaveAnswersItsKey() {
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    auto w = f.open(DeliveryFixture::unrecorded());
    w->show();
    w->activateWindow();
    // Qt reports a focus widget only for the active window, so the test has to wait for
    // activation; otherwise the comparison below could meet a null pointer.
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->dtpDel[0]));

    const QChar save = ui::accessKey(w->cmdOption[0]->text());
    QVERIFY(!save.isNull());
    // Controls on a tab page can differ in their keys, so the holders are collected again with
    // each tab in front. The list must hold exactly the Save button: an empty list fails as much
    // as a second holder does.
    for (int tab = 0; tab < w->tabDelivery->count(); ++tab) {
      w->tabDelivery->setCurrentIndex(tab);
      QList<QWidget*> holders;
      for (const ui::AccessKeyHolder& holder : ui::accessKeyHolders(*w))
        if (holder.key == save) holders << holder.widget;
      QCOMPARE(holders, QList<QWidget*>{w->cmdOption[0]});
    }
  }

  // The times and measurements of the babies are free text, stored as typed:
  // their headings say so, also after stored babies were read into the grid.
  void theBabiesFreeTextColumnsSaySoInTheirHeading_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("tip");
    const QString time = "not checked as a time";
    const QString number = "not checked as a number";
    QTest::newRow("Baby Out") << 3 << time;
    QTest::newRow("Placent Out") << 5 << time;
    QTest::newRow("Weight(kg)") << 6 << number;
    QTest::newRow("Temperature") << 13 << number;
    QTest::newRow("BP of Mother") << 14 << number;
    // An empty tip means that the heading must have no tooltip at all: the sex comes from a list,
    // and remarks promise no format.
    QTest::newRow("Sex, a pick") << 2 << "";
    QTest::newRow("Remarks") << 16 << "";
  }
  void theBabiesFreeTextColumnsSaySoInTheirHeading() {
    QFETCH(int, col);
    QFETCH(QString, tip);
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    // The second set of keys loads stored twins, which refills the grid; headings that lost their
    // tips in that step would pass with the empty record alone.
    for (const DeliveryKeys& keys : {DeliveryFixture::unrecorded(), DeliveryFixture::caesarean()}) {
      auto w = f.open(keys);
      const QString shown = w->babies->mshflexEntry->cellToolTip(0, col);
      if (tip.isEmpty())
        QVERIFY2(shown.isEmpty(), qPrintable(shown));
      else
        QVERIFY2(shown.contains("Free text, stored as typed") && shown.contains(tip), qPrintable(shown));
    }
  }

  // A delivery mode is chosen first, or the question about the mode would end the save before the
  // signature is asked for. A refused signature is the user's own choice, so no message follows
  // it.
  void noSignatureWritesNothingAndSaysNothing() {
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    auto w = f.open(DeliveryFixture::unrecorded());
    w->opt[1]->click();
    answerValidation(false);
    w->cmdOption[0]->click();
    QVERIFY(testsupport::messages().isEmpty());
    QCOMPARE(f.count("SELECT COUNT(*) FROM STATION..tbDRMasterFile WHERE IDNum = '2612007'"), 0);
  }

  void aBabyRowIsRefusedWithItsMessage_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("sex");
    QTest::addColumn<QString>("deliveryMode");
    QTest::addColumn<QString>("message");
    QTest::newRow("sex without a name") << ""
                                        << "Male"
                                        << "VACUUM EXTRACTION"
                                        << "Please provide baby name.";
    // A sex or a mode made of blanks counts as missing, which is why these rows use one and two
    // blanks instead of empty text.
    QTest::newRow("name without a sex") << "Baby #1"
                                        << " "
                                        << ""
                                        << "Please provide sex of baby.";
    QTest::newRow("no delivery mode") << "Baby #1"
                                      << "Female"
                                      << "  "
                                      << "Please provide delivery mode.";
  }
  void aBabyRowIsRefusedWithItsMessage() {
    QFETCH(QString, number);
    QFETCH(QString, sex);
    QFETCH(QString, deliveryMode);
    QFETCH(QString, message);
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    auto w = f.open(DeliveryFixture::unrecorded());
    w->opt[1]->click();
    ui::FlexGrid& grid = *w->babies->mshflexEntry;
    // Written straight into the cells, because the editor does not go on from an empty baby number
    // and could not produce the first of these rows.
    grid.setTextMatrix(1, BabyGrid::ColBabyNumber, number);
    grid.setTextMatrix(1, BabyGrid::ColSex, sex);
    grid.setTextMatrix(1, BabyGrid::ColDeliveryMode, deliveryMode);
    answerValidation(true);
    w->cmdOption[0]->click();
    // Exactly one message: the first fault ends the save, with neither a second complaint nor the
    // success text after it. The result of 0 shows that the window was not accepted.
    QCOMPARE(testsupport::messages().size(), 1);
    QCOMPARE(testsupport::lastMessage().text, message);
    QCOMPARE(w->result(), 0);
    QCOMPARE(f.count("SELECT COUNT(*) FROM STATION..tbDRMasterFile WHERE IDNum = '2612007'"), 0);
  }

  void newTwinsReloadUnderTheirNewNumber() {
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    // The fixture may hold log lines already, so the test compares with the count before the save.
    const int logLines = f.count("SELECT COUNT(*) FROM STATION..tbStationLogs");
    auto w = f.open(DeliveryFixture::unrecorded(), "28");
    w->opt[1]->click();
    w->optFetus[1]->click();
    w->optAnesth[0]->click();
    keyBabyRow(*w, "Baby #1", 1, 0, "Cried at once");
    // Heading, first baby and the new empty row make 3, and the grid already stands on row 2,
    // where the next call begins to type.
    QCOMPARE(w->babies->mshflexEntry->rows(), 3);
    QCOMPARE(w->babies->mshflexEntry->row(), 2);
    keyBabyRow(*w, "Baby #2", 0, 2, "");
    // Enter in the remarks left one empty row at the end; it is not stored.
    QCOMPARE(w->babies->mshflexEntry->rows(), 4);
    // An arbitrary row of the patient list, set so that a save which moved or reset it would be
    // noticed.
    f.context.PatientListRow = 7;
    answerValidation(true);
    w->cmdOption[0]->click();
    QCOMPARE(testsupport::lastMessage().text, QString("Data Successfully Saved!"));
    QCOMPARE(w->result(), int(QDialog::Accepted));

    db::Recordset saved = f.connection().open(
        "SELECT DeliveryNum, Age, deliverymode, Fetus, Anesthesiatype, CSMarker1, UserID FROM STATION..tbDRMasterFile "
        "WHERE IDNum = '2612007' AND RefNum = 'C1038D' AND ProcedureID = 'D001'");
    QCOMPARE(saved.recordCount(), 1);
    const QString number = saved.text("DeliveryNum");
    // The number is given by the save: the fixture's deliveries carry 1 and 2, so the new one gets
    // 3. The babies and the log line below must carry the same 3, or the record could not find
    // them again.
    QCOMPARE(number, QString("3"));
    QCOMPARE(saved.text("Age"), QString("28"));
    QCOMPARE(saved.text("deliverymode"), QString("2"));
    QCOMPARE(saved.text("Fetus"), QString("2"));
    QCOMPARE(saved.text("CSMarker1"), QString(""));
    QCOMPARE(saved.text("UserID"), QString("DR01"));
    QCOMPARE(f.count("SELECT COUNT(*) FROM STATION..TBDELIVERYBABYINFO WHERE TRANSNUM = 3"), 2);
    QCOMPARE(f.context.PatientListRow, 7);
    QCOMPARE(f.count("SELECT COUNT(*) FROM STATION..tbStationLogs"), logLines + 1);
    QCOMPARE(f.count("SELECT COUNT(*) FROM STATION..tbStationLogs WHERE Remarks = 'UPDATE BABY INFO:C1038D:3' "
                     "AND Idnum = '2612007' AND UserID = 'DR01' AND StationID = 'DR'"),
             1);

    // Opens the same patient again, this time with the new number in the keys, so that what is
    // shown now comes from the tables and not from the first window.
    DeliveryKeys keys = DeliveryFixture::unrecorded();
    keys.CurrentRecordNum = number;
    auto again = f.open(keys);
    QCOMPARE(again->txtTrans->text(), QString("3"));
    QVERIFY(again->opt[1]->isChecked());
    QVERIFY(again->optFetus[1]->isChecked());
    // Three rows again, heading and two babies, though the first window ended with four.
    QCOMPARE(again->babies->mshflexEntry->rows(), 3);
    QCOMPARE(cell(*again, 1, BabyGrid::ColSex), QString("Female"));
    QCOMPARE(cell(*again, 1, 6), QString("2.5"));
    QCOMPARE(cell(*again, 1, BabyGrid::ColRemarks), QString("Cried at once"));
    QCOMPARE(cell(*again, 2, BabyGrid::ColBabyNumber), QString("Baby #2"));
    QCOMPARE(cell(*again, 2, BabyGrid::ColDeliveryMode), QString("VACUUM EXTRACTION"));
  }

  // Whatever step of the save fails, the record, its babies and the log line stay
  // as they were, and the standard error comes after the rollback.
  void aFailureInTheSaveLeavesEverythingAsItWas_data() {
    // The two triggers stop the save at different depths: at the second twin, when the first may
    // already be written, and at the log line, when both babies have been accepted.
    QTest::addColumn<QString>("trigger");
    QTest::newRow("the second baby")
        << "CREATE TRIGGER STATION.tgFailSecondBaby BEFORE INSERT ON TBDELIVERYBABYINFO "
           "WHEN NEW.BabyNumber = 'Baby #2' BEGIN SELECT RAISE(ABORT, 'The disk is full'); "
           "END";
    QTest::newRow("the log line") << "CREATE TRIGGER STATION.tgFailBabyLog BEFORE INSERT ON tbStationLogs "
                                     "WHEN NEW.Remarks LIKE 'UPDATE BABY INFO:%' BEGIN "
                                     "SELECT RAISE(ABORT, 'The disk is full'); END";
  }
  void aFailureInTheSaveLeavesEverythingAsItWas() {
    QFETCH(QString, trigger);
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    // Runs on the driver itself, in the engine's own syntax with one dot after STATION, where the
    // application's statements use two.
    f.db.driver().runNative(trigger, {});
    // Reads the three tables into one list of texts, in a fixed order so that two snapshots can be
    // compared. It includes Remarks and Fetus because those are the two columns the test changes
    // below.
    const auto snapshot = [&] {
      QStringList rows;
      for (const QString& sql :
           {QString("SELECT Remarks || '|' || Fetus FROM STATION.tbDRMasterFile ORDER BY DeliveryNum"),
            QString(
                "SELECT BabyNumber || '|' || Sex || '|' || TRANSNUM FROM STATION.TBDELIVERYBABYINFO ORDER BY BabyID"),
            QString("SELECT Remarks FROM STATION.tbStationLogs ORDER BY LogID")}) {
        db::Recordset r = f.db.driver().runNative(sql, {});
        for (; !r.eof(); r.moveNext()) rows << r.field(0).toString();
      }
      return rows;
    };
    const QStringList before = snapshot();
    auto w = f.open(DeliveryFixture::caesarean());
    // Both changes would show in the snapshot if the update of the record outlived the rollback.
    w->txtRemarks->setPlainText("Changed after the delivery");
    w->optFetus[0]->click();
    answerValidation(true);
    w->cmdOption[0]->click();
    QCOMPARE(testsupport::messages().size(), 1);
    QVERIFY(testsupport::lastMessage().text.contains("The disk is full"));
    QVERIFY(testsupport::lastMessage().text.endsWith(kStandardEnding));
    QCOMPARE(w->result(), 0);
    QCOMPARE(snapshot(), before);
    // Equal rows alone would not prove the rollback, since a transaction left open could still
    // hold locks. The next check asks that no message was shown while one was open, when it would
    // have kept the transaction waiting for the user.
    QVERIFY(!f.connection().inTransaction());
    QVERIFY(ui::shownInTransaction().isEmpty());
  }

  // A mode no longer offered stays on the baby through a save that leaves it; a mode
  // the nurse picks comes from the offered list.
  void aRetiredDeliveryModeIsKeptByASaveThatLeavesIt_data() {
    QTest::addColumn<int>("pickedRow");  // -1: the mode is left as loaded
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("stored");
    QTest::newRow("left as it was") << -1 << "FORCEPS EXTRACTION" << 3;
    // Row 2 of the offered list is stored as 4, so the stored number is not the place in the list:
    // the retired mode still owns 3.
    QTest::newRow("picked anew") << 2 << "VACUUM EXTRACTION" << 4;
  }
  void aRetiredDeliveryModeIsKeptByASaveThatLeavesIt() {
    QFETCH(int, pickedRow);
    QFETCH(QString, shown);
    QFETCH(int, stored);
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    auto w = f.open(DeliveryFixture::forceps());
    QCOMPARE(cell(*w, 1, BabyGrid::ColDeliveryMode), QString("FORCEPS EXTRACTION"));
    // The grid shows the retired mode although the list lacks it, so the save cannot get its
    // number by looking the text up in the list.
    QVERIFY(w->babies->lstDeliveryModes->findItems("FORCEPS EXTRACTION", Qt::MatchExactly).isEmpty());
    if (pickedRow >= 0) {
      BabyGrid& babies = *w->babies;
      // Row and column are set before the click, because the click opens whichever editor belongs
      // to the current cell.
      babies.mshflexEntry->setRow(1);
      babies.mshflexEntry->setCol(BabyGrid::ColDeliveryMode);
      emit babies.mshflexEntry->click();
      QVERIFY(!babies.lstDeliveryModes->isHidden());
      babies.lstDeliveryModes->setCurrentRow(pickedRow);
      QTest::keyClick(babies.lstDeliveryModes, Qt::Key_Return);
    }
    QCOMPARE(cell(*w, 1, BabyGrid::ColDeliveryMode), shown);
    answerValidation(true);
    w->cmdOption[0]->click();
    QCOMPARE(testsupport::lastMessage().text, QString("Data Successfully Saved!"));
    const db::Recordset baby =
        f.connection().open("SELECT BabyNumber, DeliveryMode FROM STATION..TBDELIVERYBABYINFO WHERE TRANSNUM = 2");
    QCOMPARE(baby.recordCount(), 1);
    QCOMPARE(baby.text("BabyNumber"), QString("Baby #1"));
    QCOMPARE(baby.value("DeliveryMode").toInt(), stored);
    // A new window reads the stored number back into its description, which closes the circle from
    // table to grid and back.
    QCOMPARE(cell(*f.open(DeliveryFixture::forceps()), 1, BabyGrid::ColDeliveryMode), shown);
  }

  // The element is the button's index and the code is that index plus one. With 2 and 3 hidden,
  // General keeps element 4 and so sends 5, not 3.
  void atSiteZQThreeAnesthesiaOptionsSendTheirCodes_data() {
    QTest::addColumn<int>("element");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("code");
    QTest::newRow("Local") << 0 << "Local"
                           << "1";
    QTest::newRow("Spinal") << 1 << "Spinal"
                            << "2";
    QTest::newRow("General") << 4 << "General"
                             << "5";
  }
  void atSiteZQThreeAnesthesiaOptionsSendTheirCodes() {
    QFETCH(int, element);
    QFETCH(QString, caption);
    QFETCH(QString, code);
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    // Set before the window is opened, so that the options are laid out with this site already in
    // the context.
    f.context.Hospital.ClientName = "ZQ";
    auto w = f.open(DeliveryFixture::unrecorded());
    QVERIFY(w->optAnesth[2]->isHidden());
    QVERIFY(w->optAnesth[3]->isHidden());
    QCOMPARE(w->optAnesth[element]->text(), caption);
    w->optAnesth[element]->click();
    QCOMPARE(w->SaveValues("DR01").at(12), QVariant(code));
  }

  // Places count from 1 and 0 means not offered. Trailing blanks are ignored, but case is not.
  // VACUUM EXTRACTION is 3 here although its stored number is 4, so the two must not be exchanged.
  void deliveryModesAreNumberedByTheirPlaceInTheList_data() {
    QTest::addColumn<QString>("cellText");
    QTest::addColumn<int>("number");
    QTest::newRow("first") << "NORMAL SPONTANEOUS DELIVERY" << 1;
    QTest::newRow("after the retired one") << "VACUUM EXTRACTION" << 3;
    QTest::newRow("trailing blanks") << "BREECH EXTRACTION  " << 4;
    QTest::newRow("retired") << "FORCEPS EXTRACTION" << 0;
    QTest::newRow("other case") << "vacuum extraction" << 0;
    QTest::newRow("empty") << "" << 0;
  }
  void deliveryModesAreNumberedByTheirPlaceInTheList() {
    QFETCH(QString, cellText);
    QFETCH(int, number);
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    auto w = f.open(DeliveryFixture::unrecorded());
    QCOMPARE(w->babies->DeliveryModeNumber(cellText), number);
  }

  // Three kinds of box are typed into, because each has its own handling: the remarks and the baby
  // editor keep the case, while the doctor's code is also put in capitals, so o'a becomes OA.
  void noTypedTextTakesAnApostrophe() {
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    auto w = f.open(DeliveryFixture::unrecorded());
    QTest::keyClicks(w->txtRemarks, "Mother's BP");
    QCOMPARE(w->txtRemarks->toPlainText(), QString("Mothers BP"));
    QTest::keyClicks(w->txtSurgeon[0], "o'a");
    QCOMPARE(w->txtSurgeon[0]->text(), QString("OA"));
    emit w->babies->mshflexEntry->click();
    QTest::keyClicks(w->babies->txtEntryBaby, "D'Baby");
    QCOMPARE(w->babies->txtEntryBaby->text(), QString("DBaby"));
  }

  void aStoredDoctorTheSearchDoesNotFindIsKept() {
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    // The blank after 9999 is deliberate: the code must come back from the save just as it was
    // stored, not trimmed.
    f.run("UPDATE STATION..tbDRMasterFile SET Surgeon2 = '9999 ' WHERE DeliveryNum = 1");
    // No pick list may open: none is answered.
    auto w = f.open(DeliveryFixture::caesarean());
    QVERIFY(testsupport::messages().isEmpty());
    QCOMPARE(w->txtSurgeon[1]->text(), QString("9999 "));
    // No name can be shown for an unknown code, yet the code itself stays in its box and goes out
    // as value 23.
    QVERIFY(w->lblInfoAt(28)->text().isEmpty());
    QVERIFY(f.context.CodeSearch->SearchMode);
    QCOMPARE(w->SaveValues("DR01").at(22), QVariant("9999 "));
  }

  // 32767 is the largest signed 16-bit number, so 40000 fails wherever the delivery number passes
  // through a short integer.
  void aDeliveryNumberPast32767LoadsAndSaves() {
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    f.run("UPDATE STATION..tbDRMasterFile SET DeliveryNum = 40000 WHERE DeliveryNum = 1");
    // The babies are tied to the record by this number, so both tables have to change together or
    // the record would open without its twins.
    f.run("UPDATE STATION..TBDELIVERYBABYINFO SET TRANSNUM = 40000 WHERE TRANSNUM = 1");
    DeliveryKeys keys = DeliveryFixture::caesarean();
    keys.CurrentRecordNum = "40000";
    auto w = f.open(keys);
    QVERIFY(testsupport::messages().isEmpty());
    QCOMPARE(w->txtTrans->text(), QString("40000"));
    QCOMPARE(w->babies->mshflexEntry->rows(), 3);
    answerValidation(true);
    w->cmdOption[0]->click();
    QCOMPARE(testsupport::lastMessage().text, QString("Data Successfully Saved!"));
    // Still two babies and, below, one record: saving a stored delivery replaces its rows and adds
    // none.
    QCOMPARE(f.count("SELECT COUNT(*) FROM STATION..TBDELIVERYBABYINFO WHERE TRANSNUM = 40000"), 2);
    QCOMPARE(f.count("SELECT COUNT(*) FROM STATION..tbDRMasterFile WHERE IDNum = '2612003'"), 1);
  }

  void theEndPickersRefuseValuesBeforeTheStart() {
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    // A stored end before the start is shown as stored.
    f.run("UPDATE STATION..tbDRMasterFile SET operationend = '2026-12-08 23:00:00' WHERE DeliveryNum = 1");
    auto w = f.open(DeliveryFixture::caesarean());
    // The limit applies to changes made in the picker, not to the load, so the stored December 8
    // stays visible though the operation starts on December 9.
    QCOMPARE(w->dtpDel[3]->date(), QDate(2026, 12, 8));
    w->dtpDel[3]->setDate(QDate(2026, 12, 10));
    QCOMPARE(w->dtpDel[3]->date(), QDate(2026, 12, 10));
    // A refused date leaves the picker at its last accepted value, December 10; it is not moved to
    // the nearest allowed day.
    w->dtpDel[3]->setDate(QDate(2026, 12, 7));
    QCOMPARE(w->dtpDel[3]->date(), QDate(2026, 12, 10));
    // Another day: any end time; the same day: not before the start time.
    w->dtpOperation[2]->setTime(QTime(9, 0));
    QCOMPARE(w->dtpOperation[2]->time(), QTime(9, 0));
    w->dtpDel[3]->setDate(QDate(2026, 12, 9));
    // The start is 17:05 on December 9. With both dates equal, 16:00 is refused and the picker
    // keeps 09:00, while 17:30 is taken.
    w->dtpOperation[2]->setTime(QTime(16, 0));
    QCOMPARE(w->dtpOperation[2]->time(), QTime(9, 0));
    w->dtpOperation[2]->setTime(QTime(17, 30));
    QCOMPARE(w->dtpOperation[2]->time(), QTime(17, 30));
  }

  // The grid lets the nurse go no further than the filled cells allow: the baby number opens the
  // sex, and the sex opens the rest.
  void theBabyGridOpensItsCellsInOrder() {
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    auto w = f.open(DeliveryFixture::unrecorded());
    BabyGrid& babies = *w->babies;
    babies.txtEntryBaby->clear();
    QTest::keyClick(babies.txtEntryBaby, Qt::Key_Return);
    // An empty baby number opens nothing further.
    QCOMPARE(babies.mshflexEntry->col(), int(BabyGrid::ColSex));
    QVERIFY(babies.lstSex->isHidden());
    QVERIFY(babies.txtEntryBaby->isHidden());
    // Moving to a column is enough to open its editor; no click is needed.
    babies.mshflexEntry->setCol(BabyGrid::ColBabyNumber);
    QVERIFY(!babies.txtEntryBaby->isHidden());
    QTest::keyClicks(babies.txtEntryBaby, "Baby Boy");
    QTest::keyClick(babies.txtEntryBaby, Qt::Key_Return);
    QCOMPARE(cell(*w, 1, 1), QString("Baby Boy"));
    QVERIFY(!babies.lstSex->isHidden());
    // Without a sex only the first two columns open.
    babies.mshflexEntry->setCol(5);
    QVERIFY(babies.txtEntryBaby->isHidden());
    QVERIFY(babies.lstSex->isHidden());
    // Delete Row empties the only row.
    w->cmdOption[3]->click();
    QCOMPARE(babies.mshflexEntry->rows(), 2);
    QCOMPARE(cell(*w, 1, 1), QString());
    QVERIFY(testsupport::messages().isEmpty());
  }
};

// The class with Q_OBJECT is defined in a .cpp, so the .moc included below has to stay: without it
// the meta-object through which Qt finds the slots would be missing at link time.
STATION_TEST(DeliveryRecordTest);
#include "DeliveryRecordTest.moc"
