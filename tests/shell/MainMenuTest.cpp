/*
 * Starts the station's main window on a fixture database and checks what its menu shows, enables,
 * opens and reports. A test writes the site, settings or menu handler it needs before
 * station.start(), because start-up decides the switched items and timers, and then drives the
 * menu through its actions or click handlers. Dialogs run modally inside those calls, so their
 * answers are registered with testsupport::onDialog beforehand and messages are read back
 * afterwards. The picked patient, the chart window and the print flag travel between test and menu
 * through station.context.
 */
#include "StationFixture.h"
#include "TestRegistry.h"
#include "frmFinal.h"
#include "frmPlaceholder.h"
#include "frmUserRights.h"
#include "StationWindows.h"
#include "ui/EntryDialog.h"
#include "ui/ModalRunner.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>

namespace {

// The items that start-up shows or hides by site, parameter or setting.
const QStringList kSwitchedItems = {"mnuMICU",
                                    "mnuRiskFactor",
                                    "mnuMonitoringSheet",
                                    "mnuAssessOB",
                                    "mnuLabChemistry",
                                    "mnuLabHematology",
                                    "mnuLabMicrobiology",
                                    "mnuLabMicroscopic",
                                    "mnuLabImmunoSerology",
                                    "mnuStock",
                                    "mnuPriceList",
                                    "mnuProcedureSupplies",
                                    "mnuReprintLab",
                                    "mnuLabor",
                                    "mnuClinical",
                                    "mnuCF4",
                                    "mnuMarkUp"};
// The eight items the FELSA row expects on top of the demo ones. They are also in kSwitchedItems,
// so a row that does not list them requires them to be hidden.
const QStringList kFelsaItems = {"mnuRiskFactor",    "mnuMonitoringSheet", "mnuAssessOB",       "mnuLabChemistry",
                                 "mnuLabHematology", "mnuLabMicrobiology", "mnuLabMicroscopic", "mnuLabImmunoSerology"};
// The baseline most rows start from: these six show with the fixture's own settings, and a row
// adds to them or takes from them.
const QStringList kDemoItems = {"mnuPriceList", "mnuProcedureSupplies", "mnuReprintLab",
                                "mnuLabor",     "mnuClinical",          "mnuMarkUp"};

// Takes the list by value, so the shared constant stays as it is. A name that is not in the list
// changes nothing.
QStringList without(QStringList items, const QString& name) {
  items.removeAll(name);
  return items;
}

// Stops the whole run on an unknown name instead of returning null, since the callers use the
// action straight away. A menu item that gets another object name has to be changed in the lists
// above too.
QAction* item(mdiDRMenu& w, const QString& name) {
  QAction* action = w.findChild<QAction*>(name);
  if (!action) qFatal("no menu item %s", qPrintable(name));
  return action;
}

// Answers the access-code question of the user settings.
void answerSettingsCheck(const QString& code) {
  // Has to be registered before the click that opens the dialog, which does not return until the
  // dialog closes. The code goes in through the dialog's own box and button, so its own check
  // decides the result handed back.
  testsupport::onDialog("frmUserSettingsPassword", [code](QDialog& d) {
    d.findChild<QLineEdit*>("txtPassword")->setText(code);
    d.findChild<QPushButton*>("cmdOK")->click();
    return d.result();
  });
}

}  // namespace

// Each test builds its own StationFixture, so a changed setting or a dropped table does not carry
// over into the next one. Qt Test runs the private slots by name, and a slot ending in _data
// supplies the rows for the slot it is named after.
class MainMenuTest : public QObject {
  Q_OBJECT

 private slots:
  // In `setup` a parameter is written as Field=value. `visible` lists the switched items that must
  // show and `timers` the timers that must run; whatever a row leaves out of either list must be
  // hidden or stopped.
  void switchesFollowSiteParametersAndSettings_data() {
    QTest::addColumn<QString>("site");
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<bool>("laborMonitor");
    QTest::addColumn<bool>("nurseDischarge");
    QTest::addColumn<QStringList>("visible");
    QTest::addColumn<QStringList>("timers");

    const QStringList quiet = {"tmrLabor", "tmrChkDischarge", "tmrButton"};
    QTest::newRow("demo hospital") << "DEMO" << QStringList() << true << true << kDemoItems << quiet;
    QTest::newRow("site codes are exact") << "felsa" << QStringList() << true << true << kDemoItems << quiet;
    // With the labour monitor and the nurse's discharge both off, mnuLabor goes and so do tmrLabor
    // and tmrChkDischarge. tmrComm runs at this site and tmrButton runs beside it.
    QTest::newRow("results site") << "WKL" << QStringList() << false << false << without(kDemoItems, "mnuLabor")
                                  << QStringList({"tmrComm", "tmrButton"});
    QTest::newRow("MICU site") << "TOBUN" << QStringList() << true << true
                               << QStringList(kDemoItems) + QStringList{"mnuMICU"} << quiet;
    QTest::newRow("OB site") << "FELSA" << QStringList() << true << true << kDemoItems + kFelsaItems << quiet;
    QTest::newRow("stock card site") << "MIRDEN" << QStringList() << true << true
                                     << QStringList(kDemoItems) + QStringList{"mnuStock"} << quiet;
    // Together the five parameters take five of the six demo items away, leaving mnuLabor, and
    // bring in mnuCF4, which no other row shows. The timers stay as in the demo row, so they do
    // not hang on these parameters.
    QTest::newRow("parameters turned over") << "DEMO"
                                            << QStringList({"HideProcedureSuppliesRpt=1", "DRShowReprintLab=0",
                                                            "DREnableChartEntry=0", "DRShowCF4=1", "UseNewDRMarkUp=0"})
                                            << true << true << QStringList({"mnuLabor", "mnuCF4"}) << quiet;
    // The same two flags as at the results site, but without tmrComm: here tmrButton stops as
    // well, so no timer is left running.
    QTest::newRow("labour monitor and nurse discharge off")
        << "DEMO" << QStringList() << false << false << without(kDemoItems, "mnuLabor") << QStringList();
  }
  // Writes the row's site, flags and parameters into the database, starts the station and compares
  // the menu with the row. The writes must come before start(), or the window would be built from
  // the fixture's own values.
  void switchesFollowSiteParametersAndSettings() {
    QFETCH(QString, site);
    QFETCH(QStringList, setup);
    QFETCH(bool, laborMonitor);
    QFETCH(bool, nurseDischarge);
    QFETCH(QStringList, visible);
    QFETCH(QStringList, timers);
    StationFixture station;
    station.run("UPDATE PATIENT_DATA..tbHospitalInfo SET clientname = ?, IsAllowNurseToDischarge = ?",
                {site, nurseDischarge ? 1 : 0});
    station.run("UPDATE STATION..tbNursing_Settings SET EnableMotherLabor = ?", {laborMonitor ? 1 : 0});
    // Splits at the first equals sign: DRShowCF4=1 sets value 1 where Field is DRShowCF4. The
    // update changes an existing row with status 1 and inserts none, so a misspelt field would
    // leave the setting as it was.
    for (const QString& row : setup)
      station.run("UPDATE STATION..tbNurseSetup SET value = ? WHERE Field = ? AND status = 1",
                  {row.section('=', 1), row.section('=', 0, 0)});
    QCOMPARE(station.start(), mdiDRMenu::StartUp::Running);
    mdiDRMenu& w = *station.window;

    // Compares in both directions, so an item that shows without being listed fails just as a
    // listed one that is hidden.
    for (const QString& name : kSwitchedItems) {
      if (item(w, name)->isVisible() != visible.contains(name))
        QFAIL(qPrintable(name + (visible.contains(name) ? " should show" : " should be hidden")));
    }
    // Timers are matched by object name. One whose name differs from the column's spelling would
    // count as expected to be stopped.
    for (QTimer* timer : {&w.tmrComm, &w.tmrButton, &w.tmrLabor, &w.tmrChkDischarge})
      QCOMPARE(timer->isActive(), timers.contains(timer->objectName()));
    // Whatever the site: the stock card item stays disabled, the delivery list is usable,
    // the audit report stays hidden.
    QVERIFY(!w.mnuStock->isEnabled());
    QVERIFY(w.mnuDeliveryList->isEnabled());
    QVERIFY(!w.mnuAudit->isVisible());
    QVERIFY(w.mnuDeliver->isVisible());
  }

  void userSettingsNeedTheAccessCode_data() {
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<bool>("opened");
    QTest::newRow("right code") << QStringList({"NURSE1"}) << true;
    QTest::newRow("wrong code, asked once more") << QStringList({"NURSE2", "NURSE2"}) << false;
    QTest::newRow("a right second answer opens nothing") << QStringList({"WRONG", "NURSE1"}) << false;
  }
  void userSettingsNeedTheAccessCode() {
    QFETCH(QStringList, codes);
    QFETCH(bool, opened);
    StationFixture station;
    QCOMPARE(station.start(), mdiDRMenu::StartUp::Running);
    // One answer is registered per code, in the order the questions come, before the single click
    // that uses them. The last row shows that the second question is no second chance: NURSE1
    // given after a wrong code still opens nothing.
    for (const QString& code : codes) answerSettingsCheck(code);
    if (opened) testsupport::onDialog("frmUserRights", [](QDialog&) { return 0; });
    station.window->mnuUser_Click();
    if (opened) {
      QVERIFY(testsupport::messages().isEmpty());
    } else {
      // The question was answered twice but the refusal is told once.
      QCOMPARE(testsupport::messages().size(), 1);
      QCOMPARE(testsupport::lastMessage().text, QString("Invalid Password."));
      QCOMPARE(testsupport::lastMessage().icon, ui::Icon::Critical);
      QCOMPARE(testsupport::lastMessage().title, QString("Warning"));
      QVERIFY(!ui::ModalRunner::shownDialogs().contains("frmUserRights"));
    }
  }

  // Closed, the user rights hand the keys back to the chart's control she left
  // for them, however the window system moved the chart's focus meanwhile.
  void userRightsGiveTheKeysBack() {
    // The rights window is opened while the chart has the focus on its exit button, and during the
    // dialog the focus is moved about on purpose. Afterwards the exit button must have it again.
    StationFixture station;
    QCOMPARE(station.start(), mdiDRMenu::StartUp::Running);
    mdiDRMenu& w = *station.window;
    w.show();
    OpenPatientChart(station.context, "0041201", "2612001", 0);
    frmFinal* chart = station.context.ChartWindow;
    QVERIFY(chart);
    // Focus can be compared through QApplication only while the window is active, so the test
    // waits for that before it sets and checks anything.
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QWidget* left = chart->cmdExit;
    left->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), left);
    answerSettingsCheck("NURSE1");
    testsupport::onDialog("frmUserRights", [chart](QDialog& d) {
      dynamic_cast<frmUserRights&>(d).txtEmployeeID->setFocus();
      // Moves the chart's own focus while the dialog is still open. Giving the keys back to
      // whatever the chart last remembered would then land on its first control, so the control
      // must have been noted before the dialog opened.
      ui::focusFirstControl(*chart);
      return int(QDialog::Rejected);
    });
    w.mnuUser_Click();
    // Retries until the focus arrives, because the window system may hand activation back only
    // after the click handler has returned.
    QTRY_COMPARE(QApplication::focusWidget(), left);
  }

  void reprintNeedsAPatient() {
    StationFixture station;
    QCOMPARE(station.start(), mdiDRMenu::StartUp::Running);
    station.window->mnuReprintLab->trigger();
    QCOMPARE(testsupport::lastMessage().text, QString("Please select patient."));
    QCOMPARE(testsupport::lastMessage().icon, ui::Icon::Information);

    station.context.CurrentIDNum = "2612001";
    station.context.CurrentPatientName = "REYES, MARIA LOURDES";
    QVariantMap given;
    testsupport::onDialog("frmReprintLabForm", [&](QDialog& d) {
      // The values are copied while the dialog is shown, so the comparisons below do not depend on
      // it still existing.
      given = {{"caption", d.windowTitle()}, {"PxName", d.property("PxName")}, {"SetIDNum", d.property("SetIDNum")}};
      return 0;
    });
    station.window->mnuReprintLab->trigger();
    QCOMPARE(given.value("caption").toString(), QString("List of Requested Laboratory Exams - REYES, MARIA LOURDES"));
    QCOMPARE(given.value("PxName").toString(), QString("REYES, MARIA LOURDES"));
    QCOMPARE(given.value("SetIDNum").toString(), QString("2612001"));
    // The one message is the refusal from the first try; with a patient picked, the second try
    // added none.
    QCOMPARE(testsupport::messages().size(), 1);
  }

  void receivableUpdateNeedsRightThirteen_data() {
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("granted");
    QTest::newRow("head nurse") << "DR01"
                                << "NURSE1" << true;
    QTest::newRow("staff nurse without the right") << "DR02"
                                                   << "NURSE2" << false;
  }
  // Signs in as the row's user and asks for the receivable window. With the right, one child
  // window opens and the three patient items are disabled; without it, a message is shown and the
  // items stay as they were.
  void receivableUpdateNeedsRightThirteen() {
    QFETCH(QString, user);
    QFETCH(QString, code);
    QFETCH(bool, granted);
    StationFixture station;
    QCOMPARE(station.start(user, code), mdiDRMenu::StartUp::Running);
    mdiDRMenu& w = *station.window;
    // Enabled first, so that the granted case can show them being disabled and the refused case
    // can show them left alone.
    for (QAction* a : {w.mnuInfo, w.mnuLedger, w.mnuRS}) a->setEnabled(true);
    // Cleared first, so that the flag found set below can only have been set by the menu item.
    station.context.ViewerPrintEnabled = false;

    // Opened, the window starts in its patient search: closed without a pick.
    if (granted)
      testsupport::onDialog("frmSearchRecievable", [](QDialog& d) {
        d.reject();
        return d.result();
      });
    w.mnuRUpdate->trigger();
    // The viewers may print afterwards, whatever the check said.
    QVERIFY(station.context.ViewerPrintEnabled);
    const QList<QMdiSubWindow*> children = w.MdiArea->subWindowList();
    if (granted) {
      QVERIFY(testsupport::messages().isEmpty());
      QCOMPARE(children.size(), 1);
      QCOMPARE(children.first()->widget()->objectName(), QString("frmRecievable"));
      QCOMPARE(children.first()->windowTitle(), QString("Receivable Update"));
      for (QAction* a : {w.mnuInfo, w.mnuLedger, w.mnuRS}) QVERIFY(!a->isEnabled());
      // One instance: asking again brings the open one forward.
      w.mnuRUpdate->trigger();
      QCOMPARE(w.MdiArea->subWindowList().size(), 1);
    } else {
      QCOMPARE(testsupport::lastMessage().text, QString("Sorry, you don't have access right for Receivable Entry."));
      QVERIFY(children.isEmpty());
      for (QAction* a : {w.mnuInfo, w.mnuLedger, w.mnuRS}) QVERIFY(a->isEnabled());
    }
  }

  void cf4EntryGetsThePatientAndTheHospital() {
    StationFixture station;
    QCOMPARE(station.start(), mdiDRMenu::StartUp::Running);
    station.context.CurrentIDNum = "2612001";
    station.context.CurrentPatientName = "REYES, MARIA LOURDES";
    QString caption;
    QString hospital;
    testsupport::onDialog("frmCF4Entry", [&](QDialog& d) {
      caption = d.windowTitle();
      hospital = d.findChild<QLabel*>("lblHospital")->text();
      return 0;
    });
    station.window->mnuCF4_Click();
    QCOMPARE(caption, QString("PhilHealth CF4 Entries  - REYES, MARIA LOURDES ( 2612001 )"));
    // Compares the start of the label, the name and the street on the next line, and leaves open
    // what follows.
    QVERIFY(hospital.startsWith("BAGONG UMAGA MEDICAL CENTER\n27 Kalayaan Road"));
  }

  // A feature's item runs the handler its feature registered, handed the list's
  // patient; an item nobody registered opens its placeholder.
  void aFeatureItemRunsTheHandlerRegisteredUnderItsName_data() {
    QTest::addColumn<bool>("registered");
    QTest::newRow("registered") << true;
    QTest::newRow("nobody registered it") << false;
  }
  void aFeatureItemRunsTheHandlerRegisteredUnderItsName() {
    QFETCH(bool, registered);
    StationFixture station;
    int runs = 0;
    MenuArgs handed;
    // Registered before start-up. The handler writes into the two locals through references, which
    // is sound because it runs inside trigger() below while they still exist.
    if (registered)
      Windows(station.context).registerMenuItem("mnuPHCS", [&](StationContext&, const MenuArgs& args) {
        ++runs;
        handed = args;
      });
    QCOMPARE(station.start(), mdiDRMenu::StartUp::Running);
    station.context.CurrentIDNum = "2612002";
    station.context.CurrentPatientName = "SANTOS, JENNIFER";
    // The unregistered case is made by renaming the action: handlers are looked up by object name,
    // and the placeholder dialog goes by that same name. The caption stays, which is why the title
    // to expect is still DR Stock Monitoring.
    bool placeholder = false;
    // Every feature item has its handler now: one under a name nobody registered.
    if (!registered) station.window->mnuPHCS->setObjectName("mnuNobodyRegistered");
    if (!registered)
      testsupport::onDialog("mnuNobodyRegistered", [&placeholder](QDialog& d) {
        placeholder = qobject_cast<frmPlaceholder*>(&d) && d.windowTitle() == "DR Stock Monitoring";
        return 0;
      });
    station.window->mnuPHCS->trigger();
    QCOMPARE(runs, registered ? 1 : 0);
    QCOMPARE(placeholder, !registered);
    if (!registered) return;
    QVERIFY(!ui::ModalRunner::shownDialogs().contains("mnuPHCS"));
    QCOMPARE(handed.caption, QString("DR Stock Monitoring"));
    QCOMPARE(handed.pickedIDNum, QString("2612002"));
    QCOMPARE(handed.pickedName, QString("SANTOS, JENNIFER"));
    QCOMPARE(handed.parent, static_cast<QWidget*>(station.window.get()));
  }

  void windowMenuListsTheOpenChildWindows() {
    StationFixture station;
    QCOMPARE(station.start(), mdiDRMenu::StartUp::Running);
    mdiDRMenu& w = *station.window;
    w.mnuOpen->trigger();
    w.mnuRUpdate->trigger();
    QMenu* menu = w.mnuWindow->menu<QMenu*>();
    // Announces the menu twice, since its entries are filled in as it is about to show. Were the
    // old entries not cleared first, each window would be listed twice.
    for (int twice = 0; twice < 2; ++twice) emit menu->aboutToShow();
    QStringList entries;
    for (QAction* a : menu->actions())
      if (!a->isSeparator()) entries << a->text();
    QCOMPARE(entries, QStringList({"&1 Patient List", "&2 Receivable Update"}));
  }

  // The table behind the rights check is dropped after start-up, so the window opens normally and
  // the query fails only when the item is triggered.
  void aFailingMenuHandlerShowsTheStandardMessage() {
    StationFixture station;
    QCOMPARE(station.start(), mdiDRMenu::StartUp::Running);
    station.run("DROP TABLE STATION..tbNurseUserRights");
    // The rights check fails; the menu's guard reports it.
    station.window->mnuRUpdate->trigger();
    QCOMPARE(testsupport::messages().size(), 1);
    QVERIFY(testsupport::lastMessage().text.endsWith("\n\nPlease notify your IT department."));
    QCOMPARE(testsupport::lastMessage().title, QString("Notification"));
  }
};

STATION_TEST(MainMenuTest);
#include "MainMenuTest.moc"
