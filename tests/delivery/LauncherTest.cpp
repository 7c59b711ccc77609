// The posted-procedure launcher: the list's rule, the main window's two menus, the
// search by number or name, the record a row opens, and the station's patient
// given back when it closes.
#include "BabyGrid.h"
#include "DeliveryFixture.h"
#include "MainReports.h"
#include "ReportOpening.h"
#include "StationWindows.h"
#include "SystemParameters.h"
#include "TestRegistry.h"
#include "frmChart.h"
#include "frmPatientIndex.h"
#include "frmSearch.h"
#include "ui/FlexGrid.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// Each row as "admission:reference:procedure:record".
QStringList rowsOf(const db::Recordset& rows) {
  // Takes columns 0, 2, 3 and 6, the same ones gridRows reads from the window, so the stored
  // procedure and the grid can be checked against the same texts. The last part is the record
  // number, with 0 for a posted procedure that has no record yet.
  QStringList texts;
  for (const auto& row : rows.rows())
    texts << QStringList{row.at(0).toString(), row.at(2).toString(), row.at(3).toString(), row.at(6).toString()}.join(
        ':');
  return texts;
}

// Starting at fixedRows() leaves the headings out, so a grid with nothing but headings gives an
// empty list.
QStringList gridRows(const ui::FlexGrid& grid) {
  QStringList texts;
  for (int row = grid.fixedRows(); row < grid.rows(); ++row)
    texts << QStringList{grid.textMatrix(row, 0), grid.textMatrix(row, 2), grid.textMatrix(row, 3),
                         grid.textMatrix(row, 6)}
                 .join(':');
  return texts;
}

// The patient list open on the demo patients, the row of the admission picked.
void pickInPatientList(ChartFixture& f, const QString& idNum) {
  // The row is found by admission number and made current before the click handler is called. This
  // leaves the patient picked in the context, which is what the main window's menus work from.
  frmSearch& list = OpenPatientList(f.context);
  ui::FlexGrid& grid = *list.mshflexList;
  grid.setRow(grid.findRow(frmSearch::ColIDNum, idNum));
  list.mshflexList_Click();
}

// A launcher in the mode, its box searched with the typed text.
std::unique_ptr<frmPatientIndex> searched(DeliveryFixture& f, int mode, const QString& typed) {
  // Calls the box's validation directly, so the search runs without a shown window or a change of
  // focus. The result, true when nobody is found, is dropped here; tests that care about it call
  // the validation themselves.
  auto launcher = std::make_unique<frmPatientIndex>(f.context, mode);
  launcher->txtHospNum->setText(typed);
  launcher->txtHospNum_Validate();
  return launcher;
}

}  // namespace

// Most rows here rest on a few demo patients: 0041203 with a caesarean that has both a delivery
// and an operation record, 0041205 with a normal delivery, 0041207 with a delivery not yet
// recorded, and 0041201 with no posted procedure.
class LauncherTest : public QObject {
  Q_OBJECT

 private slots:
  void theListHoldsThePostedProceduresOfTheMode_data() {
    QTest::addColumn<QString>("hospNum");
    QTest::addColumn<QVariant>("mode");
    QTest::addColumn<QStringList>("expected");
    // The same posted line gives record 1 in mode 0 and record 4 in mode 1: the mode decides which
    // kind of record the last column refers to. Opening a row with the number of the other mode
    // would bring up the wrong record.
    QTest::newRow("caesarean: a delivery") << "0041203" << QVariant("0") << QStringList{"2612003:C1043D:O001:1"};
    QTest::newRow("caesarean: an operation with its chart")
        << "0041203" << QVariant("1") << QStringList{"2612003:C1043D:O001:4"};
    QTest::newRow("an operation without a chart") << "0041209" << QVariant("1") << QStringList{"2612009:C1045D:O002:0"};
    QTest::newRow("normal delivery") << "0041205" << QVariant("0") << QStringList{"2612005:C1040D:D001:2"};
    QTest::newRow("normal delivery: no operation") << "0041205" << QVariant("1") << QStringList{};
    // Without a mode D003 appears as well, though neither mode lists it for this patient. Its 0
    // shows that no record belongs to it.
    QTest::newRow("no mode: every procedure")
        << "0041205" << QVariant() << QStringList{"2612005:C1040D:D001:2", "2612005:C1040D:D003:0"};
    QTest::newRow("without a record; the revoked line left out")
        << "0041207" << QVariant() << QStringList{"2612007:C1038D:D001:0"};
    QTest::newRow("a visit's test is no procedure") << "0041201" << QVariant() << QStringList{};
  }
  void theListHoldsThePostedProceduresOfTheMode() {
    QFETCH(QString, hospNum);
    QFETCH(QVariant, mode);
    QFETCH(QStringList, expected);
    testsupport::TestDatabase db(true);
    // A null mode is left out of the call altogether, so the procedure runs with two arguments.
    // That is a different case from passing 0, which lists deliveries only.
    db::Params arguments{hospNum, "DR"};
    if (!mode.isNull()) arguments << mode;
    const db::Recordset rows = db.connection().call("Station..sp_Get_Patient_PostedProcedure", arguments);
    // rowsOf reads index 6, so seven columns are the least it needs; the count is checked before
    // the rows are taken apart.
    QCOMPARE(rows.fieldCount(), 7);
    QCOMPARE(rowsOf(rows), expected);
  }

  void theMenusOpenTheLauncherOnThePickedPatient_data() {
    QTest::addColumn<bool>("clinical");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("delivery list") << false << "Update Patient Delivery Procedure"
                                   << "List of Delivery Procedures Done" << QStringList{"2612003:C1043D:O001:1"};
    QTest::newRow("clinical operations") << true << "Update Clinical Operations"
                                         << "List of Operations Done" << QStringList{"2612003:C1043D:O001:4"};
  }
  void theMenusOpenTheLauncherOnThePickedPatient() {
    QFETCH(bool, clinical);
    QFETCH(QString, caption);
    QFETCH(QString, tab);
    QFETCH(QStringList, rows);
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    mdiDRMenu& menu = f.withMainWindow();
    // The patient is picked before the menu is used, because the launcher opened from the menu
    // starts on that pick and nothing is typed here.
    pickInPatientList(f, "2612003");
    QString shownCaption, shownTab, hospNum, name, age;
    QStringList shownRows;
    // The launcher exists only while the menu action runs, so its texts are copied out here and
    // compared after it has closed. Failed checks then stop the test itself and not just the
    // handler.
    testsupport::onDialog("frmPatientIndex", [&](QDialog& d) {
      auto& launcher = dynamic_cast<frmPatientIndex&>(d);
      shownCaption = launcher.windowTitle();
      shownTab = launcher.tabAdmissions->tabText(0);
      hospNum = launcher.txtHospNum->text();
      name = launcher.txtPatientName->text();
      age = launcher.txtAge->text();
      shownRows = gridRows(*launcher.grdAdmissionList);
      return 0;
    });
    (clinical ? menu.mnuClinical : menu.mnuDeliveryList)->trigger();
    QCOMPARE(shownCaption, caption);
    QCOMPARE(shownTab, tab);
    QCOMPARE(hospNum, QString("0041203"));
    QCOMPARE(name, QString("VILLANUEVA, KRISTINE MAE, LOPEZ"));
    // Born 5 November 1991: 35 full years on 12 December 2026.
    QCOMPARE(age, QString("35"));
    QCOMPARE(shownRows, rows);
  }

  // Chosen with the chart in front, the launcher opens on the chart's patient,
  // whatever the list picked since; with the list in front, on the list's pick.
  void theLauncherFollowsTheWindowInFront_data() {
    QTest::addColumn<bool>("chartInFront");
    QTest::addColumn<QString>("hospNum");
    QTest::newRow("chart in front") << true << "0041203";
    QTest::newRow("list in front") << false << "0041201";
  }
  void theLauncherFollowsTheWindowInFront() {
    QFETCH(bool, chartInFront);
    QFETCH(QString, hospNum);
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    mdiDRMenu& menu = f.withMainWindow();
    menu.show();
    pickInPatientList(f, "2612003");
    frmFinal& chart = f.ChartFixture::openChart("0041203", "2612003");
    chart.ShowChild();
    // The chart stays on 2612003 while the list moves on to 2612001, so the two windows hold
    // different patients. Only then can the number shown tell which window the launcher followed.
    pickInPatientList(f, "2612001");
    QWidget* front = chartInFront ? static_cast<QWidget*>(&chart) : f.context.PatientListWindow;
    // The area activates the frame around a window, not the window itself, and that frame is the
    // parent of the chart or the list.
    f.context.MdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(front->parentWidget()));
    QString shown;
    testsupport::onDialog("frmPatientIndex", [&](QDialog& d) {
      shown = dynamic_cast<frmPatientIndex&>(d).txtHospNum->text();
      return 0;
    });
    menu.mnuDeliveryList->trigger();
    QCOMPARE(shown, hospNum);
  }

  void aTypedNameFindsThePatient() {
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    frmPatientIndex launcher(f.context, 0);
    launcher.txtHospNum->setText("MENDOZA, ROWENA");
    // The validation returns false when the search succeeded and the focus may leave the box. The
    // typed surname and first name are replaced by the hospital number, and the middle name need
    // not be typed.
    QVERIFY(!launcher.txtHospNum_Validate());
    QCOMPARE(launcher.txtHospNum->text(), QString("0041205"));
    QCOMPARE(launcher.txtSex->text(), QString("F"));
    QCOMPARE(launcher.txtBirthDate->text(), QString("09/17/1989"));
    QCOMPARE(gridRows(*launcher.grdAdmissionList), QStringList{"2612005:C1040D:D001:2"});
    QVERIFY(launcher.grdAdmissionList->isEnabled());
    // Nobody of that name: the boxes keep what they show.
    launcher.txtHospNum->setText("NOBODY, HERE");
    // True means the focus stays in the box. A name without a match leaves the other boxes and the
    // list on the last patient found, and an empty box is refused too; neither shows a message.
    QVERIFY(launcher.txtHospNum_Validate());
    QCOMPARE(launcher.txtPatientName->text(), QString("MENDOZA, ROWENA, CASTILLO"));
    launcher.txtHospNum->clear();
    QVERIFY(launcher.txtHospNum_Validate());
    QVERIFY(testsupport::messages().isEmpty());
  }

  void theAgeIsInFullYearsAtTheServerDate_data() {
    QTest::addColumn<QVariant>("birthDate");
    QTest::addColumn<QString>("shownDate");
    QTest::addColumn<QString>("age");
    // The fixture's date is 12 December 2026. Born 20 December 1991 gives 2026 - 1991 = 35, less
    // one because the birthday is still to come, so 34. Born 31 December 2025 gives 1 - 1 = 0, and
    // a birthday on the day itself already counts, so 26.
    QTest::newRow("birthday passed") << QVariant("1991-11-05 00:00:00") << "11/05/1991"
                                     << "35";
    QTest::newRow("birthday later this month") << QVariant("1991-12-20 00:00:00") << "12/20/1991"
                                               << "34";
    QTest::newRow("born in December of last year") << QVariant("2025-12-31 00:00:00") << "12/31/2025"
                                                   << "0";
    QTest::newRow("birthday today") << QVariant("2000-12-12 00:00:00") << "12/12/2000"
                                    << "26";
    QTest::newRow("no birth date") << QVariant() << ""
                                   << "";
  }
  void theAgeIsInFullYearsAtTheServerDate() {
    QFETCH(QVariant, birthDate);
    QFETCH(QString, shownDate);
    QFETCH(QString, age);
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    // The master row is changed before the search, since the launcher fills its boxes from it. The
    // null row binds a null birth date, which must give an empty date and an empty age, not 0. The
    // blank sex serves the last check.
    f.run("UPDATE PATIENT_DATA..tbMaster SET BirthDate = ?, Sex = '' WHERE HospNum = '0041203'", {birthDate});
    auto launcher = searched(f, 0, "0041203");
    QCOMPARE(launcher->txtBirthDate->text(), shownDate);
    QCOMPARE(launcher->txtAge->text(), age);
    // Any sex but "M" shows "F".
    QCOMPARE(launcher->txtSex->text(), QString("F"));
  }

  void withoutChartEntryTheListIgnoresTheMode() {
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    f.run("UPDATE STATION..tbNurseSetup SET value = '0' WHERE Field = 'DREnableChartEntry'");
    // The setting is held in the context's parameters, so changing the table is not enough:
    // without this reload the launcher would still work with chart entry on.
    LoadHospitalInfo(f.context);
    QVERIFY(!f.context.Parameters.EnableChartEntry());
    // With chart entry on, mode 1 lists nothing for this patient. With it off the same search
    // gives both procedures, the list that otherwise comes when no mode is passed.
    auto launcher = searched(f, 1, "0041205");
    QCOMPARE(gridRows(*launcher->grdAdmissionList), (QStringList{"2612005:C1040D:D001:2", "2612005:C1040D:D003:0"}));
  }

  // Down and Enter open the highlighted row's record, as a double click does, in
  // both modes; the Enter goes to no button of the launcher.
  void enterOpensTheHighlightedRow_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("downs");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("procedure");
    QTest::newRow("delivery, first row") << 0 << 0 << "frmDelivery"
                                         << "2";
    // The second row has record 0, so the delivery window opens with an empty Trans #. In
    // operation mode the second row is told by its procedure, D003.
    QTest::newRow("delivery, second row") << 0 << 1 << "frmDelivery"
                                          << "";
    QTest::newRow("operation, second row") << 1 << 1 << "frmChart"
                                           << "D003";
  }
  void enterOpensTheHighlightedRow() {
    QFETCH(int, mode);
    QFETCH(int, downs);
    QFETCH(QString, opened);
    QFETCH(QString, procedure);
    testsupport::UiTestMode uiMode;
    DeliveryFixture f;
    // Chart entry is turned off to get two rows in both modes; with it on, mode 0 lists one row
    // for this patient and mode 1 none, and there would be no second row to reach with Down.
    f.run("UPDATE STATION..tbNurseSetup SET value = '0' WHERE Field = 'DREnableChartEntry'");
    LoadHospitalInfo(f.context);
    auto launcher = searched(f, mode, "0041205");
    QCOMPARE(gridRows(*launcher->grdAdmissionList), (QStringList{"2612005:C1040D:D001:2", "2612005:C1040D:D003:0"}));
    launcher->show();
    launcher->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(launcher.get()));
    launcher->grdAdmissionList->setFocus();
    QStringList shown;
    // The delivery record shows its Trans #, the operation chart its procedure.
    testsupport::onDialog(opened, [&shown](QDialog& d) {
      // Each opening adds two texts, so a record opened twice by one Enter would give four and
      // fail the comparison. The first row is already highlighted, which is why zero presses of
      // Down open it.
      if (auto* record = qobject_cast<frmDelivery*>(&d)) shown << "frmDelivery" << record->txtTrans->text();
      if (auto* chart = qobject_cast<frmChart*>(&d)) shown << "frmChart" << chart->keys().ProcedureID;
      return 0;
    });
    for (int i = 0; i < downs; ++i) QTest::keyClick(launcher->grdAdmissionList, Qt::Key_Down);
    QTest::keyClick(launcher->grdAdmissionList, Qt::Key_Return);
    QVERIFY(testsupport::messages().isEmpty());
    QCOMPARE(shown, (QStringList{opened, procedure}));
    // A launcher still open shows that the Enter did not also press its Close button.
    QVERIFY(launcher->isVisible());
  }

  void aPatientWithoutPostedProceduresGetsADisabledList() {
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    auto launcher = searched(f, 0, "0041201");
    QCOMPARE(launcher->txtPatientName->text(), QString("REYES, MARIA LOURDES, SANTOS"));
    // A search without procedures leaves only the headings, so no row can be current. The double
    // click handler is called directly, past the disabled state of the grid, and must still open
    // nothing.
    QCOMPARE(launcher->grdAdmissionList->rows(), launcher->grdAdmissionList->fixedRows());
    QVERIFY(!launcher->grdAdmissionList->isEnabled());
    launcher->grdAdmissionList_DblClick();
    QVERIFY(ui::ModalRunner::shownDialogs().isEmpty());
  }

  void aDoubleClickOpensTheStoredDeliveryWithItsBabies() {
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    // The patient list shows another patient: the record takes the launcher's stay and leaves the list's pick.
    f.context.CurrentHospNum = "0041205";
    // The context points to 0041205 while the launcher searches 0041203. The record must take its
    // stay from the launcher, and the pick read while it is open must still be 0041205/2612005.
    f.context.CurrentIDNum = "2612005";
    auto launcher = searched(f, 0, "0041203");
    QString idNum, birthDate, age, trans, pickWhileOpen;
    int babies = 0;
    testsupport::onDialog("frmDelivery", [&](QDialog& d) {
      auto& record = dynamic_cast<frmDelivery&>(d);
      idNum = record.lblInfoAt(5)->text();
      birthDate = record.lblInfoAt(15)->text();
      age = record.lblInfoAt(9)->text();
      trans = record.txtTrans->text();
      babies = record.babies->mshflexEntry->rows() - 1;
      pickWhileOpen = f.context.pickedPatient().HospNum + "/" + f.context.pickedPatient().IDNum;
      return 0;
    });
    // Row 1 is the first below the headings. It is made current by hand because the emitted signal
    // carries no position that could select it.
    launcher->grdAdmissionList->setRow(1);
    emit launcher->grdAdmissionList->dblClick();
    QCOMPARE(idNum, QString("2612003"));
    QCOMPARE(birthDate, QString("11/05/1991"));
    QCOMPARE(age, QString("35"));
    QCOMPARE(trans, QString("1"));
    QCOMPARE(babies, 2);
    QCOMPARE(pickWhileOpen, QString("0041205/2612005"));
  }

  // A record whose stay or row cannot be read is told and not opened: an empty
  // window could only save a second record beside the one it could not read.
  void aRecordThatCannotBeReadIsNotOpened_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("told");
    QTest::newRow("the stay is gone") << "DELETE FROM PATIENT_DATA..tbPatient WHERE IDNum = '2612005'"
                                      << "No records found.";
    QTest::newRow("the record cannot be read") << "DROP TABLE STATION..tbDRMasterFile"
                                               << "no such table: STATION.tbDRMasterFile";
  }
  void aRecordThatCannotBeReadIsNotOpened() {
    QFETCH(QString, change);
    QFETCH(QString, told);
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    auto launcher = searched(f, 0, "0041205");
    QCOMPARE(gridRows(*launcher->grdAdmissionList), QStringList{"2612005:C1040D:D001:2"});
    // The change comes after the list is filled, so the row is still there to open and the failure
    // occurs while the record is read. The message is compared by its beginning only, so that
    // further text from the database does no harm.
    f.run(change);
    launcher->grdAdmissionList->setRow(1);
    emit launcher->grdAdmissionList->dblClick();
    QVERIFY2(testsupport::lastMessage().text.startsWith(told), qPrintable(testsupport::lastMessage().text));
    QVERIFY(ui::ModalRunner::shownDialogs().isEmpty());
  }

  void aSavedRecordShowsInTheReloadedList() {
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    auto launcher = searched(f, 0, "0041207");
    QCOMPARE(gridRows(*launcher->grdAdmissionList), QStringList{"2612007:C1038D:D001:0"});
    // Plays the user: fills in the first baby's sex and delivery mode and clicks Save within the
    // modal run. The result the window set itself is passed back, so the launcher sees a real save
    // and not a cancelled dialog.
    testsupport::onDialog("frmDelivery", [](QDialog& d) {
      auto& record = dynamic_cast<frmDelivery&>(d);
      record.opt[1]->click();
      record.babies->mshflexEntry->setTextMatrix(1, BabyGrid::ColSex, "Female");
      record.babies->mshflexEntry->setTextMatrix(1, BabyGrid::ColDeliveryMode, "NORMAL SPONTANEOUS DELIVERY");
      record.cmdOption[0]->click();
      return d.result();
    });
    // The sign-in is prepared before the double click, since the save asks for it while that call
    // is still running.
    answerValidation(true);
    launcher->grdAdmissionList->setRow(1);
    emit launcher->grdAdmissionList->dblClick();
    QCOMPARE(testsupport::lastMessage().text, QString("Data Successfully Saved!"));
    // The row's record number goes from 0 to 3, the number given to the new record after the demo
    // records 1 and 2. The test does not search again, so the launcher must have reloaded its
    // list.
    QCOMPARE(gridRows(*launcher->grdAdmissionList), QStringList{"2612007:C1038D:D001:3"});
  }

  void aClinicalRowOpensTheOperationChartWithTheStay() {
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    auto launcher = searched(f, 1, "0041203");
    QVariantMap given;
    QString stay;
    testsupport::onDialog("frmChart", [&](QDialog& d) {
      // The keys are a reference into the dialog, so their values are copied before the handler
      // returns and the dialog goes away.
      const ChartKeys& keys = dynamic_cast<frmChart&>(d).keys();
      given = {{"ProcedureID", keys.ProcedureID},
               {"ProcedureName", keys.ProcedureName},
               {"RefNum", keys.RefNum},
               {"CurrentRecordNum", keys.CurrentRecordNum}};
      stay = keys.HospNum + "/" + keys.IDNum;
      return 0;
    });
    launcher->grdAdmissionList->setRow(1);
    emit launcher->grdAdmissionList->dblClick();
    QCOMPARE(stay, QString("0041203/2612003"));
    QCOMPARE(given.value("ProcedureID").toString(), QString("O001"));
    QCOMPARE(given.value("ProcedureName").toString(), QString("LOW SEGMENT CAESAREAN SECTION"));
    QCOMPARE(given.value("RefNum").toString(), QString("C1043D"));
    QCOMPARE(given.value("CurrentRecordNum").toString(), QString("4"));
  }

  // Leaving the box with Tab runs the search, as Enter does; a patient not found
  // keeps the focus in the box.
  void tabOutOfTheHospitalNumberSearches_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("hospital number") << "0041205" << int(Qt::Key_Tab) << QStringList{"2612005:C1040D:D001:2"};
    // Shift+Tab must search just as Tab does, and the name is typed in small letters, so the match
    // may not depend on case.
    QTest::newRow("name, Shift+Tab") << "mendoza, rowena" << int(Qt::Key_Backtab)
                                     << QStringList{"2612005:C1040D:D001:2"};
    QTest::newRow("nobody of that name") << "NOBODY, HERE" << int(Qt::Key_Tab) << QStringList{};
  }
  void tabOutOfTheHospitalNumberSearches() {
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QStringList, rows);
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    frmPatientIndex launcher(f.context, 0);
    launcher.show();
    launcher.txtHospNum->setFocus();
    // The typing goes through key events and not setText, so the search runs by leaving the box,
    // the road that searched() skips.
    QTest::keyClicks(launcher.txtHospNum, typed);
    QTest::keyClick(launcher.txtHospNum, Qt::Key(key));
    QCOMPARE(gridRows(*launcher.grdAdmissionList), rows);
    if (rows.isEmpty()) {
      // The expected rows are empty only where nobody is found, and there the focus must remain in
      // the box. Otherwise it must land on the list, where the arrows and Enter can go on at once.
      QCOMPARE(launcher.focusWidget(), launcher.txtHospNum);
    } else {
      QCOMPARE(launcher.txtHospNum->text(), QString("0041205"));
      QCOMPARE(launcher.focusWidget(), launcher.grdAdmissionList);
    }
    QVERIFY(testsupport::messages().isEmpty());
  }

  // Enter on a focused button presses it, as a click does; the Enter itself moves
  // no focus.
  void enterOnAFocusedButtonPressesIt_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("launcher: Close") << "launcher Close";
    QTest::newRow("delivery record: Exit") << "delivery Exit";
    QTest::newRow("delivery record: Delete Row") << "delivery Delete Row";
    QTest::newRow("operation chart: Close") << "chart Close";
    QTest::newRow("operation chart: Print before a save") << "chart Print";
  }
  void enterOnAFocusedButtonPressesIt() {
    QFETCH(QString, button);
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    // The windows are of different types, so ownership moves into a plain QDialog pointer. The
    // move leaves the window where it is, which keeps the button pointer valid after the branch
    // ends.
    std::unique_ptr<QDialog> window;
    QPushButton* pressed = nullptr;
    if (button.startsWith("launcher")) {
      auto launcher = searched(f, 0, "0041203");
      pressed = launcher->cmdClose;
      window = std::move(launcher);
    } else if (button.startsWith("delivery")) {
      auto record = f.open(DeliveryFixture::caesarean());
      // In the delivery record's buttons index 1 is Exit and 3 is Delete Row. Row 2 is made
      // current for Delete Row; it plays no part in Exit.
      pressed = record->cmdOption[button.endsWith("Exit") ? 1 : 3];
      record->babies->mshflexEntry->setRow(2);
      window = std::move(record);
    } else if (button == "chart Close") {
      auto chart = f.openCaesarean();
      pressed = chart->cmdOption[frmChart::Close];
      window = std::move(chart);
      // Closing the chart asks first, so a Yes is queued; the question's text is checked at the
      // end.
      testsupport::queueAnswers({ui::Answer::Yes});
    } else {
      auto chart = f.openCurettage();
      pressed = chart->cmdOption[frmChart::Print];
      window = std::move(chart);
    }
    window->show();
    pressed->setFocus();
    QTest::keyClick(pressed, Qt::Key_Return);
    if (button == "delivery Delete Row") {
      const ui::FlexGrid& babies = *static_cast<frmDelivery&>(*window).babies->mshflexEntry;
      // Of the heading and two babies the heading and one baby remain, numbered Baby #1. The
      // window stays open, so the Enter was used by Delete Row alone.
      QCOMPARE(babies.rows(), 2);
      QCOMPARE(babies.textMatrix(1, BabyGrid::ColBabyNumber), QString("Baby #1"));
      QVERIFY(window->isVisible());
    } else if (button == "chart Print") {
      QCOMPARE(testsupport::lastMessage().text, QString("Sorry, no clinical operation record."));
      QVERIFY(window->isVisible());
      QCOMPARE(window->focusWidget(), pressed);
    } else {
      QVERIFY(!window->isVisible());
    }
    if (button == "chart Close")
      QCOMPARE(testsupport::lastMessage().text, QString("Are you sure to close this window?"));
  }

  // Where the list gives the operation a delivery number (chart entry off), the
  // chart of the posted operation opens, not a chart of that number.
  void aDeliveryNumberInTheListOpensThePostedOperationsChart() {
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    f.run("UPDATE STATION..tbNurseSetup SET value = '0' WHERE Field = 'DREnableChartEntry'");
    LoadHospitalInfo(f.context);
    auto launcher = searched(f, 1, "0041203");
    // With chart entry off the row carries the delivery number 1 although the launcher is in
    // operation mode. With it on, the same row shows 4.
    QCOMPARE(gridRows(*launcher->grdAdmissionList), QStringList{"2612003:C1043D:O001:1"});
    QString number, remarks;
    bool reset = false;
    testsupport::onDialog("frmChart", [&](QDialog& d) {
      auto& chart = dynamic_cast<frmChart&>(d);
      number = chart.keys().CurrentRecordNum;
      remarks = chart.txtRemarks->toPlainText();
      reset = chart.cmdReset->isVisible();
      return 0;
    });
    launcher->grdAdmissionList->setRow(1);
    emit launcher->grdAdmissionList->dblClick();
    // The chart must look up the operation's own number, 4, and not take the 1 from the row. The
    // remarks prove that the stored chart was loaded, and the visible Reset button goes with it.
    QCOMPARE(number, QString("4"));
    QCOMPARE(remarks, QString("BABY BOY OUT AT 17:58, GOOD CRY"));
    QVERIFY(reset);
  }

  void afterTheLauncherTheLedgerShowsThePickedPatient() {
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    mdiDRMenu& menu = f.withMainWindow();
    pickInPatientList(f, "2612005");
    // The account and patient type are noted before the launcher opens, because opening a delivery
    // in it sets the account to the other patient's.
    const QString account = f.context.CurrentAccountNumber;
    const QString patientType = f.context.CurrentPatientType;
    // Another patient searched, her delivery opened (which sets the account) and closed.
    testsupport::onDialog("frmPatientIndex", [&](QDialog& d) {
      auto& launcher = dynamic_cast<frmPatientIndex&>(d);
      launcher.txtHospNum->setText("VILLANUEVA, KRISTINE MAE");
      launcher.txtHospNum_Validate();
      // Registered inside the launcher's handler because the delivery opens from within it;
      // returning 0 closes that record without a save.
      testsupport::onDialog("frmDelivery", [](QDialog&) { return 0; });
      launcher.grdAdmissionList->setRow(1);
      emit launcher.grdAdmissionList->dblClick();
      launcher.cmdClose->click();
      return d.result();
    });
    menu.mnuDeliveryList->trigger();
    // Once the launcher has closed, number, admission, account, type and the search's own
    // admission must all be back on 2612005. If one were left on the other patient, the next
    // window or report would mix two patients.
    QCOMPARE(f.context.CurrentHospNum, QString("0041205"));
    QCOMPARE(f.context.CurrentIDNum, QString("2612005"));
    QCOMPARE(f.context.CurrentAccountNumber, account);
    QCOMPARE(f.context.CurrentPatientType, patientType);
    QCOMPARE(f.context.PatientSearch->Admission.IDNumber, QString("2612005"));
    // The recording has to exist before the report runs, so that its parameters can be read back
    // from shownReports().
    ReportRecording recording;
    QVERIFY(MainReports::Run(f.context, "mnuLedger", nullptr));
    const QVariantList parameters = shownReports().first().parameters;
    // Account, admission and hospital number are passed at positions 6, 8 and 9. Checking them in
    // the ledger shows that the restored context is what a report really uses.
    QCOMPARE(parameters.at(6).toString(), account);
    QCOMPARE(parameters.at(8).toString(), QString("2612005"));
    QCOMPARE(parameters.at(9).toString(), QString("0041205"));
    QVERIFY(testsupport::messages().isEmpty());
  }
};

// As in any .cpp file that defines a Q_OBJECT class, the .moc include has to come after the class.
STATION_TEST(LauncherTest);
#include "LauncherTest.moc"
