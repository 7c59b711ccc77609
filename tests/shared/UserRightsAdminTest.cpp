/*
 * Checks the window where an administrator grants rights to nurses, and the smaller picker that
 * hands back one employee. Most tests follow one path: search for an employee, pick her from the
 * grid, turn ticks in the list, save, and then read the stored text straight from the database.
 * Rights are stored as one string with a bar before each code, such as "|1|10". Dialog handlers
 * and answers to questions have to be set up before the step that triggers them, because those
 * steps run modally. The station is set up anew for each test, so the changes made to its tables
 * do not carry over.
 */
#include "TestRegistry.h"
#include "TestStation.h"
#include "TestUi.h"
#include "UserRights.h"
#include "components/CurrentUser.h"
#include "db/DateText.h"
#include "frmUser.h"
#include "frmUserRights.h"
#include "ui/FlexGrid.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// Codes come back in the order of the list's rows, so comparisons with a fixed list also check the
// catalogue order.
QStringList tickedCodes(const frmUserRights& w) {
  QStringList codes;
  for (int row = 0; row < w.lstRights->count(); ++row)
    if (w.lstRights->item(row)->checkState() == Qt::Checked)
      codes << w.lstRights->item(row)->data(frmUserRights::kRightCodeRole).toString();
  return codes;
}

// Sets the tick and does not toggle it, so a right already held stays ticked. A code that is not
// in the list changes nothing and reports nothing.
void tick(frmUserRights& w, const QString& code, bool on = true) {
  for (int row = 0; row < w.lstRights->count(); ++row)
    if (w.lstRights->item(row)->data(frmUserRights::kRightCodeRole).toString() == code)
      w.lstRights->item(row)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

// Searches as typed and picks the employee with Enter on the grid.
void pick(frmUserRights& w, const QString& searchText, const QString& employee) {
  w.txtEmployeeID->setText(searchText);
  QTest::keyClick(w.txtEmployeeID, Qt::Key_Return);
  // Column 1 holds the employee code and row 0 the headings, so a hit has to be above 0. A failed
  // QVERIFY2 returns from this helper alone: the test is marked as failed, but its caller carries
  // on with the next line.
  const int row = w.grdUsers->findRow(1, employee);
  QVERIFY2(row > 0, qPrintable(employee + " not found"));
  // Enter picks the grid's current row, so the row has to be set first.
  w.grdUsers->setRow(row);
  QTest::keyClick(w.grdUsers, Qt::Key_Return);
}

}  // namespace

class UserRightsAdminTest : public QObject, public testsupport::StationFixture {
  Q_OBJECT

  QString storedRights(const QString& employee) {
    const db::Recordset r = ctx_->connection().open(
        "SELECT EmployeeRights FROM STATION..tbNurseUserRights WHERE EmployeeID = ?", {employee});
    // A missing row and a row with no rights are told apart: the first gives "<no row>", the
    // second an empty string.
    return r.eof() ? QStringLiteral("<no row>") : r.text("EmployeeRights");
  }

 private slots:
  void init() {
    setUpStation(true);
    // An empty optional means the login brought no error. DR01 is the user whose code the save
    // must record as UpdatedBy.
    QCOMPARE(ctx_->CurrentUser->logIn("DR01", "NURSE1"), std::nullopt);
  }
  void cleanup() { tearDownStation(); }

  void opensWithTheCatalogueAndNothingToSave() {
    // One of the catalogue's 38 rights is switched off, which leaves 37 rows. The last one, at
    // index 36, still carries code 38, so the row index cannot stand in for the code.
    ctx_->connection().execute("UPDATE STATION..tbNurseUserSettings SET Status = 'I' WHERE ItemID = '20'");
    frmUserRights w(*ctx_);
    QCOMPARE(w.lstRights->count(), 37);
    QCOMPARE(w.lstRights->item(0)->text(), QString("Send Requests (Exams, Medicines, Supplies)"));
    QCOMPARE(w.lstRights->item(36)->data(frmUserRights::kRightCodeRole).toString(), QString("38"));
    QVERIFY(tickedCodes(w).isEmpty());
    QVERIFY(!w.Frame2->isEnabled());
    QVERIFY(!w.cmdSave->isEnabled());
  }

  void anAdministratorGivesANurseARight() {
    testsupport::UiTestMode ui;
    QStringList shownBefore;
    testsupport::onDialog("frmUserRights", [&](QDialog& d) {
      auto& w = dynamic_cast<frmUserRights&>(d);
      pick(w, "DR03", "DR03");
      shownBefore = tickedCodes(w);
      // A check macro cannot be used in a lambda that returns a value, so a wrong state gives up
      // with -1, and the comparison with Accepted fails.
      if (!w.cmdSave->isEnabled() || w.fmeUsers->isVisible()) return -1;
      if (w.txtEmployee->text() != "OCAMPO, LILIBETH RAMOS") return -1;
      // Ticked in the reverse of the catalogue order on purpose, to show that the saved text does
      // not depend on it.
      tick(w, "29");
      tick(w, "3");
      w.cmdSave->click();
      return d.result();
    });
    frmUserRights w(*ctx_);
    QCOMPARE(ui::ModalRunner::exec(w), int(QDialog::Accepted));
    QCOMPARE(shownBefore, QStringList({"1", "10"}));
    // Catalogue order, whatever order the ticks were given in.
    QCOMPARE(storedRights("DR03"), QString("|1|3|10|29"));
    QCOMPARE(testsupport::lastMessage().text, QString("User rights updated."));
    QCOMPARE(testsupport::lastMessage().title, QString("Notification"));
    QVERIFY(HasUserRight(*ctx_, "3", "DR03"));
    QVERIFY(HasUserRight(*ctx_, "29", "DR03"));
    const db::Recordset who = ctx_->connection().open(
        "SELECT UpdatedBy, UpdatedDate FROM STATION..tbNurseUserRights WHERE EmployeeID = 'DR03'");
    // The change is stamped with the logged-in administrator, not with the employee whose rights
    // were changed, and with the test's own clock.
    QCOMPARE(who.text("UpdatedBy"), QString("DR01"));
    QCOMPARE(who.field("UpdatedDate").toDateTime(), db::wallClock(testsupport::kTestNow));
  }

  // A pick puts the keys on the first right, whose tick Space turns; not on
  // Close, where a Space would leave asking nothing.
  void aPickPutsTheKeysOnTheFirstRight() {
    testsupport::UiTestMode ui;
    frmUserRights w(*ctx_);
    w.show();
    pick(w, "DR02", "DR02");
    QCOMPARE(w.focusWidget(), w.lstRights);
    QCOMPARE(w.lstRights->currentRow(), 0);
    // Only the change is checked, so the test does not depend on whether DR02 holds the first
    // right.
    const bool ticked = w.lstRights->item(0)->checkState() == Qt::Checked;
    QTest::keyClick(w.lstRights, Qt::Key_Space);
    QCOMPARE(w.lstRights->item(0)->checkState() == Qt::Checked, !ticked);
    QVERIFY(w.isVisible());
  }

  // A tick turned and not saved is asked about before Close, Escape or
  // another pick drops it, No first; with the ticks as loaded nothing asks.
  void turnedTicksAreAskedAboutBeforeTheyGo_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("turned");
    QTest::addColumn<int>("answer");  // -1: no question expected
    // Each way of leaving gets three rows: no question, No and Yes. The answer travels as an int
    // so that -1 can stand for no question at all.
    for (const char* way : {"Close", "Escape", "another pick"}) {
      QTest::addRow("%s, nothing turned", way) << way << false << -1;
      QTest::addRow("%s, a tick turned, No", way) << way << true << int(ui::Answer::No);
      QTest::addRow("%s, a tick turned, Yes", way) << way << true << int(ui::Answer::Yes);
    }
    QTest::addRow("Close, a tick turned and back") << "Close" << false << -1;
  }
  void turnedTicksAreAskedAboutBeforeTheyGo() {
    QFETCH(QString, way);
    QFETCH(bool, turned);
    QFETCH(int, answer);
    testsupport::UiTestMode ui;
    frmUserRights w(*ctx_);
    w.show();
    pick(w, "DR02", "DR02");
    const bool first = w.lstRights->item(0)->checkState() == Qt::Checked;
    QTest::keyClick(w.lstRights, Qt::Key_Space);
    // A second Space puts the tick back. The ticks then equal the loaded ones, and the window must
    // let go without asking.
    if (!turned) QTest::keyClick(w.lstRights, Qt::Key_Space);
    QCOMPARE(w.lstRights->item(0)->checkState() == Qt::Checked, turned ? !first : first);
    const qsizetype shown = testsupport::messages().size();
    // Queued before the step that asks, since the question is answered while that step is still
    // running.
    if (answer >= 0) testsupport::queueAnswers({ui::Answer(answer)});
    if (way == "Close")
      w.cmdClose->click();
    else if (way == "Escape")
      QTest::keyClick(w.lstRights, Qt::Key_Escape);
    else
      pick(w, "DR03", "DR03");
    QCOMPARE(testsupport::messages().size() - shown, qsizetype(answer >= 0 ? 1 : 0));
    if (answer >= 0) {
      QVERIFY(testsupport::lastMessage().text.contains("not saved"));
      QCOMPARE(testsupport::lastMessage().defaultButton, ui::Answer::No);
    }
    // No keeps the window, the employee and the turned tick. Yes and the rows without a question
    // both give false here: the window closes, or the other employee takes the place of SALVADOR.
    const bool kept = answer == int(ui::Answer::No);
    if (way == "another pick") {
      QVERIFY(w.isVisible());
      QCOMPARE(w.txtEmployee->text().contains("SALVADOR"), kept);
    } else {
      QCOMPARE(w.isVisible(), kept);
    }
    if (kept) QCOMPARE(w.lstRights->item(0)->checkState() == Qt::Checked, !first);
    // Whatever the answer, nothing was saved, so the stored text has to be the one the station
    // started with.
    QCOMPARE(storedRights("DR02"), QString("|1|2|3|4|5|6|7|8|9|10|11|12|14|15|16|17|19|28"));
  }

  void aSecondEmployeeShowsOnlyHerRights() {
    testsupport::UiTestMode ui;
    frmUserRights w(*ctx_);
    w.show();
    // Part of a code is enough for the search; the row is then chosen by the full code DR02.
    pick(w, "DR0", "DR02");
    QVERIFY(tickedCodes(w).contains("28"));
    // Ticks the rights DR02 does not hold, so the next pick has something unsaved to ask about.
    // After Yes neither these ticks nor the select-all mark may remain, or the save would give
    // DR03 rights that were never meant for her.
    w.chkSelectAll->setChecked(true);
    testsupport::queueAnswers({ui::Answer::Yes});
    pick(w, "DR03", "DR03");
    QVERIFY(testsupport::lastMessage().text.contains("another employee"));
    QCOMPARE(tickedCodes(w), QStringList({"1", "10"}));
    QVERIFY(!w.chkSelectAll->isChecked());
    w.cmdSave->click();
    QCOMPARE(storedRights("DR03"), QString("|1|10"));
    QCOMPARE(storedRights("DR02"), QString("|1|2|3|4|5|6|7|8|9|10|11|12|14|15|16|17|19|28"));
  }

  void storedRightsAreShownAsTheyAreHeld_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<QString>("savedAgain");
    QTest::newRow("empty") << "" << QStringList() << "";
    // A code counts only when it follows a bar. A lone bar therefore holds no right, and in "3|4"
    // below only the 4 is read. Saving writes the ticked codes afresh, which is why 99, a code the
    // catalogue lacks, is gone afterwards.
    QTest::newRow("lone bar") << "|" << QStringList() << "";
    QTest::newRow("one right") << "|5" << QStringList({"5"}) << "|5";
    QTest::newRow("unknown code is dropped") << "|1|99|22" << QStringList({"1", "22"}) << "|1|22";
    QTest::newRow("text before the first bar") << "3|4" << QStringList({"4"}) << "|4";
  }
  void storedRightsAreShownAsTheyAreHeld() {
    QFETCH(QString, stored);
    QFETCH(QStringList, ticked);
    QFETCH(QString, savedAgain);
    testsupport::UiTestMode ui;
    ctx_->connection().execute("UPDATE STATION..tbNurseUserRights SET EmployeeRights = ? WHERE EmployeeID = 'DR05'",
                               {stored});
    frmUserRights w(*ctx_);
    w.show();
    pick(w, "DR05", "DR05");
    QCOMPARE(tickedCodes(w), ticked);
    w.cmdSave->click();
    QCOMPARE(storedRights("DR05"), savedAgain);
  }

  // A catalogue code read back padded, as a char(2) column gives it, ticks and
  // saves like the bare code; so does a stored code with a blank after it.
  void paddedAndBareCodesTickAndSaveAlike_data() {
    QTest::addColumn<QString>("catalogueCode");
    QTest::addColumn<QString>("stored");
    QTest::newRow("bare codes") << "5"
                                << "|5|22";
    QTest::newRow("padded catalogue code") << "5 "
                                           << "|5|22";
    QTest::newRow("padded stored code") << "5"
                                        << "|5 |22";
    QTest::newRow("both padded") << "5 "
                                 << "|5 |22";
  }
  void paddedAndBareCodesTickAndSaveAlike() {
    QFETCH(QString, catalogueCode);
    QFETCH(QString, stored);
    testsupport::UiTestMode ui;
    run("UPDATE STATION..tbNurseUserSettings SET ItemID = ? WHERE ItemID = '5'", {catalogueCode});
    run("UPDATE STATION..tbNurseUserRights SET EmployeeRights = ? WHERE EmployeeID = 'DR05'", {stored});
    frmUserRights w(*ctx_);
    w.show();
    pick(w, "DR05", "DR05");
    // Whichever side carries the blank, the code is held bare: it ticks as "5", is saved as
    // "|5|22" and is found by HasUserRight under "5".
    QCOMPARE(tickedCodes(w), QStringList({"5", "22"}));
    w.cmdSave->click();
    QCOMPARE(storedRights("DR05"), QString("|5|22"));
    QVERIFY(HasUserRight(*ctx_, "5", "DR05"));
  }

  void savingNothingTakesEveryRightAway() {
    testsupport::UiTestMode ui;
    frmUserRights w(*ctx_);
    w.show();
    pick(w, "DR04", "DR04");
    w.chkSelectAll->setChecked(true);
    // All 38 rights, since none is switched off in this test.
    QCOMPARE(tickedCodes(w).size(), 38);
    w.chkSelectAll->setChecked(false);
    QVERIFY(tickedCodes(w).isEmpty());
    w.cmdSave->click();
    // The row stays and its text is empty; a deleted row would read "<no row>".
    QCOMPARE(storedRights("DR04"), QString(""));
    QVERIFY(!HasUserRight(*ctx_, "29", "DR04"));
  }

  void anEmployeeWithoutARowGetsOne() {
    testsupport::UiTestMode ui;
    // The search must still find OR06 without a rights row. She opens with no ticks, and the save
    // has to create the row.
    ctx_->connection().execute("DELETE FROM STATION..tbNurseUserRights WHERE EmployeeID = 'OR06'");
    frmUserRights w(*ctx_);
    w.show();
    pick(w, "OR06", "OR06");
    QVERIFY(tickedCodes(w).isEmpty());
    tick(w, "36");
    w.cmdSave->click();
    QCOMPARE(storedRights("OR06"), QString("|36"));
  }

  void theTicksGoToThePickedEmployeeWhateverIsTypedLater() {
    testsupport::UiTestMode ui;
    frmUserRights w(*ctx_);
    w.show();
    pick(w, "DR03", "DR03");
    tick(w, "2");
    // Typed but not searched for, so DR03 is still the picked employee and the save must go to
    // her.
    w.txtEmployeeID->setText("DR02");
    w.cmdSave->click();
    QCOMPARE(storedRights("DR03"), QString("|1|2|10"));
    QCOMPARE(storedRights("DR02"), QString("|1|2|3|4|5|6|7|8|9|10|11|12|14|15|16|17|19|28"));
  }

  void aFailedSaveKeepsTheWindowOpen() {
    testsupport::UiTestMode ui;
    // Makes the save procedure fail with this text. The message shows it followed by the request
    // to notify IT, and the stored rights stay "|1|10".
    db_->driver().failProcedure("STATION..spNurse_SaveUserRights", "Deadlock victim");
    frmUserRights w(*ctx_);
    w.show();
    pick(w, "DR03", "DR03");
    tick(w, "3");
    w.cmdSave->click();
    QVERIFY(w.isVisible());
    QCOMPARE(testsupport::messages().size(), 1);
    QCOMPARE(testsupport::lastMessage().text, QString("Deadlock victim\n\nPlease notify your IT department."));
    QCOMPARE(storedRights("DR03"), QString("|1|10"));
  }

  void aFailedRightsReadKeepsTheEmployeeShown() {
    testsupport::UiTestMode ui;
    frmUserRights w(*ctx_);
    w.show();
    pick(w, "DR03", "DR03");
    tick(w, "3");
    // With the table renamed, reading the rights fails while the employee search must still work,
    // as pick() has to find DR02 in the grid first.
    db_->driver().runNative("ALTER TABLE STATION.tbNurseUserRights RENAME TO tbNurseUserRightsAside", {});
    db_->driver().schemaChanged();
    // Yes to dropping the turned tick; the read then fails.
    testsupport::queueAnswers({ui::Answer::Yes});
    pick(w, "DR02", "DR02");
    // One question about the unsaved tick, then one error.
    QCOMPARE(testsupport::messages().size(), 2);
    QVERIFY(testsupport::lastMessage().text.endsWith("\n\nPlease notify your IT department."));
    // The table is put back before the save and the calls to storedRights() below, which need it.
    // DR03 must still be shown with her turned tick, so that the save reaches her and leaves DR02
    // alone.
    db_->driver().runNative("ALTER TABLE STATION.tbNurseUserRightsAside RENAME TO tbNurseUserRights", {});
    db_->driver().schemaChanged();
    QCOMPARE(w.txtEmployee->text(), QString("OCAMPO, LILIBETH RAMOS"));
    QCOMPARE(tickedCodes(w), QStringList({"1", "3", "10"}));
    w.cmdSave->click();
    QCOMPARE(storedRights("DR03"), QString("|1|3|10"));
    QCOMPARE(storedRights("DR02"), QString("|1|2|3|4|5|6|7|8|9|10|11|12|14|15|16|17|19|28"));
  }

  void aSearchThatFindsNobodyShowsNothing() {
    testsupport::UiTestMode ui;
    frmUserRights w(*ctx_);
    w.show();
    w.txtEmployeeID->setText("NOBODY");
    w.cmdSearch->click();
    QVERIFY(w.fmeUsers->isVisible());
    // The frame appears but is disabled along with its grid, which holds just the heading row, so
    // there is nothing to pick.
    QVERIFY(!w.fmeUsers->isEnabled());
    QVERIFY(!w.grdUsers->isEnabled());
    QCOMPARE(w.grdUsers->rows(), 1);
    QVERIFY(testsupport::messages().isEmpty());
  }

  void theSearchListsTheStationsEmployees() {
    frmUser w(*ctx_);
    w.show();
    // An empty search text lists employees without narrowing by name or code. LB01 must still be
    // left out.
    w.txtEmployeeID->setText("");
    w.cmdSearch->click();
    QStringList codes;
    for (int row = 1; row < w.grdUsers->rows(); ++row) codes << w.grdUsers->textMatrix(row, 1);
    QVERIFY(codes.contains("DR01") && codes.contains("OR06"));  // OR06 may sign for the delivery room
    QVERIFY(!codes.contains("LB01"));
    QCOMPARE(w.grdUsers->textMatrix(0, 1), QString(" Employee Code "));
    const int row = w.grdUsers->findRow(1, "DR04");
    QCOMPARE(w.grdUsers->textMatrix(row, 2), QString("VILLAREAL, CORAZON LIM"));
    QCOMPARE(w.grdUsers->textMatrix(row, 3), QString("NURSE SUPERVISOR"));
  }

  void theUserPickerLeavesTheDoubleClickedEmployee() {
    testsupport::UiTestMode ui;
    testsupport::onDialog("frmUser", [](QDialog& d) {
      auto& w = dynamic_cast<frmUser&>(d);
      QTest::keyClicks(w.txtEmployeeID, "villa");
      QTest::keyClick(w.txtEmployeeID, Qt::Key_Return);
      // Enter on the grid does not pick here.
      QTest::keyClick(w.grdUsers, Qt::Key_Return);
      // Enter picks in frmUserRights but must not here. If it closed the dialog, the handler stops
      // before the double click, and the -1 shows in the result.
      if (!w.isVisible()) return -1;
      // The signal is sent directly, without a mouse position, so it acts on the row the search
      // left current.
      emit w.grdUsers->dblClick();
      return d.result();
    });
    frmUser w(*ctx_);
    QCOMPARE(ui::ModalRunner::exec(w), int(QDialog::Accepted));
    // Checked first because the lines below dereference it.
    QVERIFY(w.picked());
    QCOMPARE(w.picked()->code, QString("DR04"));
    QCOMPARE(w.picked()->name, QString("VILLAREAL, CORAZON LIM"));

    // The same dialog object runs again with a new handler that closes it at once.
    testsupport::onDialog("frmUser", [](QDialog& d) {
      dynamic_cast<frmUser&>(d).cmdClose->click();
      return d.result();
    });
    // Shown again and closed, the earlier pick is not handed back.
    ui::ModalRunner::exec(w);
    QVERIFY(!w.picked());
  }
};
STATION_TEST(UserRightsAdminTest);
#include "UserRightsAdminTest.moc"
