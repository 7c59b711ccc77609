/*
 * Runs the main window's start and exit against a test station and checks the windows, components,
 * messages and database rows that result. A test builds a StationFixture, adjusts its settings,
 * files or components, and then starts it, because the start is what reads them. Answers to
 * dialogs and questions are put in place before the action that raises them, since that action
 * does not return until they are answered. Messages and shown dialogs are recorded outside the
 * fixture and counted by the tests. Hooks and environment values that outlast a test are put back
 * by scope guards, which also run when a check fails early.
 */
#include "components/ChargeSlipPicker.h"
#include "components/CurrentUser.h"
#include "components/NursingActivities.h"
#include "components/KeyPress.h"
#include "components/LabViewer.h"
#include "components/CodeSearch.h"
#include "components/DrugList.h"
#include "components/DrugLookup.h"
#include "components/ICDSearch.h"
#include "components/IssuedMedicines.h"
#include "components/ORVANEClasses.h"
#include "components/PatientInfo.h"
#include "components/PatientSearch.h"
#include "components/RVSList.h"
#include "StationFixture.h"
#include "EarlierFolder.h"
#include "ChargeLookup.h"
#include "OtherStationHold.h"
#include "StationWindows.h"
#include "TestRegistry.h"
#include "UnwritableFolder.h"
#include "db/DateText.h"
#include "db/DiagnosticLog.h"
#include "frmFinal.h"
#include "frmPlaceholder.h"
#include "frmSplash.h"
#include "ui/ChildWindows.h"
#include "ui/FlexGrid.h"
#include "ui/TurnWait.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QLockFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <sys/stat.h>
#include <atomic>
#include <thread>
#include <unistd.h>

namespace {

// The ProgIDs of a run with Bygeneric off, in the order they are created.
const QStringList kCreationOrder = {"Orvane_User.clsCurrentuser",
                                    "Tannor.clsListDrugs",
                                    "Pendrix.clsPatientSearch",
                                    "Brisq.clsDrug",
                                    "Tannor.clsListDrugs",
                                    "Quorbel.Labresultviewer",
                                    "Yaxil.KeyPress",
                                    "Vintessa.clsCodeSearch",
                                    "Yaxil.KeyPress",
                                    "Lomarq.ICDCodeSearch",
                                    "Sednavo.clsRequest",
                                    "Sednavo.clsResults",
                                    "Sednavo.clsConfinementResults",
                                    "Sednavo.clsConfinement",
                                    "RVSOrvane.RVS",
                                    "Ombrel.clsChargeSlip",
                                    "Crayle.clsIssuedMedicines",
                                    "Dunmor.Patient"};

// The station started and shown, a patient's chart open with one of its buttons
// pressed and the menu items triggered.
void openWindowsFromChart(StationFixture& station, const QString& hospNum, const QString& idNum, int chartButton,
                          const QStringList& menuItems) {
  // A failed check inside this helper returns from the helper alone, so the calling test goes on;
  // the callers' own checks on the open windows then fail too.
  QCOMPARE(station.start(), mdiDRMenu::StartUp::Running);
  station.window->show();
  OpenPatientChart(station.context, hospNum, idNum, 0);
  // The button's index decides which entry window opens over the chart: in the tests below 5 gives
  // POST CHARGES and 7 gives Cash Assessment Entry.
  station.context.ChartWindow->cmdNextPatient.at(chartButton)->click();
  for (const QString& name : menuItems) {
    // Receivable Update opens in its patient search: closed without a pick.
    if (name == "mnuRUpdate")
      testsupport::onDialog("frmSearchRecievable", [](QDialog& d) {
        // Registered before the trigger below, because the search comes up while the trigger is
        // still running and has to be answered then.
        d.reject();
        return d.result();
      });
    // Menu actions are found by object name, so the strings in the test rows must match those
    // names exactly; a wrong one gives a null pointer here.
    station.window->findChild<QAction*>(name)->trigger();
  }
}

// What a window holding keyed entries asks before they go.
const QString kUnsavedQuestion =
    "The entries you keyed are not saved yet and will be lost. Do you want to close this window?";

// The station started and shown with a patient's chart open.
void openChart(StationFixture& station, const QString& hospNum, const QString& idNum) {
  QCOMPARE(station.start(), mdiDRMenu::StartUp::Running);
  station.window->show();
  OpenPatientChart(station.context, hospNum, idNum, 0);
  QVERIFY(station.context.ChartWindow);
}

// The captions of the MDI children, the oldest first.
QStringList openTitles(const mdiDRMenu& w) {
  QStringList titles;
  // Creation order does not change when another window is activated, as stacking order would.
  // Tests rely on this when they use a position in this list as an index into subWindowList.
  for (QMdiSubWindow* child : w.MdiArea->subWindowList(QMdiArea::CreationOrder)) titles << child->windowTitle();
  return titles;
}

// A line keyed in the window's entry grid, not saved.
void keyLine(QWidget& window) {
  // Written straight into the cell without key events, which is enough for the window to count as
  // holding an unsaved line. Row 1 is also the row that the tests read back.
  window.findChild<ui::FlexGrid*>("mshflexEntry")->setTextMatrix(1, charges::ColDept, "DR");
}

// A nursing-activity object that notes its termination in the release record.
template <class Base>
class RecordingActivity : public Base {
 public:
  // The record is shared with the release observer of the test, so terminations and releases land
  // in one list and their order relative to each other can be checked.
  RecordingActivity(QStringList& record, QString name) : record_(record), name_(std::move(name)) {}
  // Replaces the base class's termination instead of adding to it, so the objects do nothing but
  // report.
  void Class_Terminate() override { record_ << "Class_Terminate " + name_; }

 private:
  QStringList& record_;
  QString name_;
};

// Stands in for the drug lookup to break the wiring chain at that component.
class RefusingDrugLookup : public components::DrugLookup {
 public:
  // Refuses without touching the connection, as a failed log-on to the database would look to the
  // caller.
  bool InitConnect(const QString&, db::Connection&) override { return false; }
};

}  // namespace

// Qt Test runs the private slots one by one, and a slot with the suffix _data supplies the rows
// for the slot of the same name. Helpers such as startStopsWith stand outside the slots section so
// that they are not run as tests.
class StartUpTest : public QObject {
  Q_OBJECT

  // Starts on the data folder `folder`: the start stops with `message` alone,
  // before anyone is asked to log in.
  static void startStopsWith(const QString& folder, const QString& message) {
    // The data folder comes from the environment of the whole process, so the usual value must
    // return before the next test. The guard does that even when a check below returns early. It
    // is declared before the fixture and therefore runs after the fixture is destroyed, which
    // keeps the fixture on one folder for its whole life.
    const QByteArray usual = qgetenv("DELIVERYROOM_DATA");
    qputenv("DELIVERYROOM_DATA", folder.toLocal8Bit());
    const auto restore = qScopeGuard([&] { qputenv("DELIVERYROOM_DATA", usual); });
    StationFixture station;
    // Form_Load is called directly and no log-in answer is prepared, because the start must stop
    // before it needs one.
    QCOMPARE(station.window->Form_Load(), mdiDRMenu::StartUp::Stopped);
    QCOMPARE(testsupport::messages().size(), 1);
    QCOMPARE(testsupport::lastMessage().text, message);
    QCOMPARE(testsupport::lastMessage().icon, ui::Icon::Critical);
    QVERIFY(ui::ModalRunner::shownDialogs().isEmpty());
  }

 private slots:
  void startUpFillsTheMainWindow() {
    StationFixture station;
    QCOMPARE(station.start(), mdiDRMenu::StartUp::Running);
    mdiDRMenu& w = *station.window;

    QVERIFY(QRegularExpression("^Rureve Orvane - Delivery Room \\d+\\.\\d+\\.\\d+$").match(w.windowTitle()).hasMatch());
    QCOMPARE(w.Panels(1)->text(), QString("USER'S INITIAL "));
    QCOMPARE(w.Panels(2)->text(), QString("TDM"));
    QCOMPARE(w.Panels(3)->text(), station.context.CurrentUser->EmployeeName());
    // The expected date is formatted with the default locale, as the panel's text is, so the check
    // does not depend on the language of the machine.
    QCOMPARE(w.Panels(7)->text(), QLocale().toString(QDate(2026, 12, 12), QLocale::LongFormat));
    QCOMPARE(w.Panels(8)->text(), QString("Server Name : (embedded)"));
    QCOMPARE(station.context.StationCode, QString("DR"));
    QCOMPARE(station.context.ServerDate, db::wallClock(testsupport::kTestNow));
    QVERIFY(station.context.ClassesCreated);
    QCOMPARE(station.connection().commandTimeout(), 120);
    QVERIFY(testsupport::messages().isEmpty());

    // The log-in line names the version of the caption.
    const db::Recordset log = station.connection().open(
        "SELECT Idnum, Remarks, UserID, Hostname, StationID FROM STATION..tbStationLogs WHERE Transdate = ?",
        {testsupport::kTestNow});
    // The query selects by the fixed test time, so a second log-in line written by the same start
    // would be counted too and fail this check.
    QCOMPARE(log.recordCount(), 1);
    QCOMPARE(log.text("Idnum"), QString("DR01"));
    QCOMPARE(log.text("UserID"), QString("DR01"));
    QCOMPARE(log.text("Hostname"), testsupport::kTestHost);
    QCOMPARE(log.text("StationID"), QString("DR"));
    // section(' ', -1) takes what follows the last space: a caption ending in "Delivery Room
    // 1.2.3" gives "1.2.3", and the remark must then be "Log In: Version: 1.2.3".
    QCOMPARE("Log In: Version: " + w.windowTitle().section(' ', -1), log.text("Remarks"));

    // Compares the sequence as well as the contents. Two ProgIDs appear twice because two separate
    // objects are made from each of them, so a duplicate in the list is expected.
    QCOMPARE(station.context.Components.created(), kCreationOrder);
    // Timer1 is left running by the start: its tick brings up the splash and the patient list,
    // which the start itself has not opened yet.
    QVERIFY(w.Timer1.isActive());
    QVERIFY(!w.tmrNotice.isActive());
    QVERIFY(!w.tmrMerlin.isActive());
  }

  // The log-in line waits for another station's save before any window of the
  // station is shown: the wait is told in a notice of its own, in the start's
  // words, and the notice is gone once the line is written.
  void aWaitAtTheStartIsToldInANoticeOfItsOwn() {
    StationFixture station;
    // Counts the lines before and after instead of expecting a fixed number, so rows already in
    // the table do not matter.
    const auto logIns = [&station] {
      return station.connection()
          .open("SELECT COUNT(*) AS n FROM STATION..tbStationLogs WHERE Remarks LIKE 'Log In:%'")
          .field("n")
          .toInt();
    };
    const int logInsBefore = logIns();
    // BEGIN IMMEDIATE takes SQLite's write lock at once, without a write having to follow, so the
    // station's log-in line has to wait until this hold is let go.
    testsupport::OtherStationHold other(station.db.folder() + "/STATION.sqlite", "BEGIN IMMEDIATE");
    QVERIFY(other.held());
    QStringList seen;
    // Set by the notice callback and read by the releasing thread, hence atomic. The list of texts
    // is not touched by that thread and needs no such care.
    std::atomic<bool> told = false;
    db::setTurnWaitNotice([&seen, &told](int seconds, db::WaitingFor waitingFor) {
      // The hook replaces the station's own, so the real notice has to be called from it;
      // otherwise there would be no label to look at.
      ui::tellTurnWait(seconds, waitingFor);
      const auto* notice = qobject_cast<const QLabel*>(ui::turnWaitNotice());
      // A notice that is a visible window of its own adds its text, anything else adds an empty
      // string. An empty last entry therefore means that the notice was taken down.
      seen << (notice && notice->isWindow() && notice->isVisible() ? notice->text() : QString());
      if (!seen.last().isEmpty()) told = true;
    });
    // The hook refers to locals of this test. The guard is declared after them, so it removes the
    // hook before they are destroyed.
    const auto untold = qScopeGuard([] { db::setTurnWaitNotice({}); });
    // Held until the notice was shown, however slowly a loaded machine starts the station.
    std::thread letGo([&other, &told] {
      // Polls every 10 ms and gives up after about 60 seconds. Letting go even then makes a
      // missing notice end in a failed check and not in a station that waits for the hold.
      for (int waited = 0; !told && waited < 60000; waited += 10) QThread::msleep(10);
      other.letGo();
    });
    // The result is kept and checked only after the join: a failing QCOMPARE returns at once, and
    // destroying a std::thread that is still joinable ends the whole program.
    const mdiDRMenu::StartUp started = station.start();
    letGo.join();
    QCOMPARE(started, mdiDRMenu::StartUp::Running);
    // At least two entries are needed, one for the notice being shown and one for its removal; a
    // longer wait may add more in between.
    QVERIFY2(seen.size() >= 2, qPrintable(seen.join('|')));
    QCOMPARE(seen.first(), QString("Another station is saving. This station starts once it is done (1 s)."));
    QCOMPARE(seen.last(), QString());
    QVERIFY(!ui::turnWaitNotice());
    QCOMPARE(logIns(), logInsBefore + 1);
  }

  // Opening a folder that must be brought up to date (an earlier schema, or
  // indexes ordered by the collation's earlier weights) shows a notice of its
  // own while it works, before the log-in, and takes it away once done; a
  // current folder shows none.
  void anOpeningThatBringsTheDatabaseUpToDateSaysSo_data() {
    QTest::addColumn<QString>("commit");  // the earlier schema; none for the current one
    QTest::addColumn<bool>("reordered");  // the indexes ordered by the earlier weights
    QTest::newRow("an earlier schema") << "2be188c" << false;
    QTest::newRow("indexes of the earlier weights") << QString() << true;
    QTest::newRow("a current folder") << QString() << false;
  }
  void anOpeningThatBringsTheDatabaseUpToDateSaysSo() {
    QFETCH(QString, commit);
    QFETCH(bool, reordered);
    QStringList seen;
    // Works like the turn-wait hook above: the real notice is called first, then its visible text,
    // or an empty string, is noted.
    db::setUpgradeNotice([&seen](bool working) {
      ui::tellDatabaseUpgrade(working);
      const auto* notice = qobject_cast<const QLabel*>(ui::databaseUpgradeNotice());
      seen << (notice && notice->isWindow() && notice->isVisible() ? notice->text() : QString());
    });
    const auto untold = qScopeGuard([] { db::setUpgradeNotice({}); });
    // Held by pointer so that the fixture can be built inside the block, while the prepared
    // folders are in force, and still be used after the block ends.
    std::unique_ptr<StationFixture> station;
    {
      testsupport::LeftFolders left([&](const QString& folder) {
        if (!commit.isEmpty()) testsupport::leaveAsEarlierVersion(folder, commit);
        // REINDEX rebuilds indexes and leaves the rows as they are, so only the order kept in the
        // indexes is that of the earlier weights.
        if (reordered) testsupport::writeUnderEarlierWeights(folder + "/PATIENT_DATA.sqlite", {"REINDEX TSQL"});
      });
      station = std::make_unique<StationFixture>();
    }
    // A check that fails inside the preparing callback does not end this slot. Without this line
    // the start would go on with a folder that was not prepared as the row asks.
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(station->start(), mdiDRMenu::StartUp::Running);
    const QString told =
        "The database is being brought up to date. This may take a minute; the station starts "
        "once it is done.";
    // Either kind of old folder gives two entries, the text when the work begins and an empty
    // string when it ends. The row with no commit and reordered false expects an empty list,
    // meaning the hook was not called at all.
    const QStringList expected = commit.isEmpty() && !reordered ? QStringList() : QStringList{told, QString()};
    QCOMPARE(seen, expected);
    QVERIFY(!ui::databaseUpgradeNotice());
  }

  void startTimerShowsTheSplashThenThePatientList() {
    StationFixture station;
    QCOMPARE(station.start(), mdiDRMenu::StartUp::Running);
    testsupport::onDialog("frmSplash", [](QDialog& d) {
      // The splash closes itself at its first tick.
      auto& splash = dynamic_cast<frmSplash&>(d);
      if (!splash.Timer1.isActive() || splash.Timer1.interval() != 1000) return -1;
      // The tick is called by hand, so the test does not have to wait out the splash's one-second
      // interval, which is checked just before.
      splash.Timer1_Timer();
      return d.result();
    });
    station.window->Timer1_Timer();
    // The start timer has to stop itself, or its next tick would bring the splash up again.
    QVERIFY(!station.window->Timer1.isActive());
    const QList<QMdiSubWindow*> children = station.window->MdiArea->subWindowList();
    QCOMPARE(children.size(), 1);
    QCOMPARE(children.first()->widget()->objectName(), QString("frmSearch"));
    QCOMPARE(children.first()->windowTitle(), QString("Patient List"));
    // The patient list is missing here on purpose: it opens as a child of the MDI area and not as
    // a modal dialog.
    QCOMPARE(ui::ModalRunner::shownDialogs(), QStringList({"LoginDialog", "frmSplash"}));
  }

  // The area shows the picture, centred and scaled to cover it, at the size
  // it has each time it is drawn.
  void theBackgroundPictureCoversTheAreaAtEachSize() {
    StationFixture station;
    QCOMPARE(station.start(), mdiDRMenu::StartUp::Running);
    mdiDRMenu& w = *station.window;
    const QImage picture(QDir(station.programFolder.path()).filePath("Main Menu1.jpg"));
    QVERIFY(!picture.isNull());
    w.show();
    // The first size comes back as the third, so a picture kept from the size before it would be
    // noticed when the window shrinks as well as when it changes shape.
    for (const QSize size : {QSize(900, 700), QSize(1300, 600), QSize(900, 700)}) {
      w.resize(size);
      QWidget* viewport = w.MdiArea->viewport();
      QTRY_COMPARE(viewport->size().isEmpty(), false);
      const QSize area = viewport->size();
      // Scaling by expanding fills the area and lets one dimension run over; the surplus is cut
      // equally from both sides. A picture of 800 x 600 in an area of 1000 x 500 becomes 1000 x
      // 750, and the copy starts 125 pixels down.
      const QImage scaled = picture.scaled(area, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
      const QImage expected = scaled.copy((scaled.width() - area.width()) / 2, (scaled.height() - area.height()) / 2,
                                          area.width(), area.height());
      const QImage drawn = viewport->grab().toImage();
      QCOMPARE(drawn.size(), area);
      // Both images are brought to one pixel format first, since QImage treats images of different
      // formats as unequal even when they look the same.
      QCOMPARE(drawn.convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
    }
  }

  // After the log-in the keys go to the box a nurse types in first, the last name.
  void afterTheLogInTheLastNameBoxHasTheKeys() {
    StationFixture station;
    QCOMPARE(station.start(), mdiDRMenu::StartUp::Running);
    station.window->show();
    station.window->activateWindow();
    // Qt reports no focus widget until one of the application's windows is active, so the checks
    // below would fail at random without this wait.
    QVERIFY(QTest::qWaitForWindowActive(station.window.get()));
    testsupport::onDialog("frmSplash", [](QDialog& d) {
      dynamic_cast<frmSplash&>(d).Timer1_Timer();
      return d.result();
    });
    station.window->Timer1_Timer();
    QTRY_VERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("txtSearch(0)"));
    QTest::keyClicks(QApplication::focusWidget(), "reyes");
    // The keys are sent in lower case and expected back in capitals, so the box itself converts
    // them. The cast relies on the object name checked above.
    QCOMPARE(static_cast<QLineEdit*>(QApplication::focusWidget())->text(), QString("REYES"));
  }

  void aSecondStartIsRefused() {
    // The test itself holds the lock file that the station takes at its start, which looks to the
    // station like another running copy. tryLock(0) does not wait.
    QLockFile running(diag::dataFolder() + "/DeliveryRoom.lock");
    QVERIFY(running.tryLock(0));
    StationFixture station;
    QCOMPARE(station.window->Form_Load(), mdiDRMenu::StartUp::Stopped);
    QCOMPARE(testsupport::messages().size(), 1);
    QCOMPARE(testsupport::lastMessage().text, QString("Program is already loaded."));
    QCOMPARE(testsupport::lastMessage().icon, ui::Icon::Critical);
    QCOMPARE(testsupport::lastMessage().title, QString("Warning"));
    // Nobody was asked to log in and nothing was created.
    QVERIFY(ui::ModalRunner::shownDialogs().isEmpty());
    QVERIFY(station.context.Components.created().isEmpty());
  }

  // No other program runs: the lock cannot be made where the data folder is.
  void aDataFolderThatCannotBeWrittenIsNamed_data() {
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("under a plain file") << false;
    QTest::newRow("read-only folder") << true;
  }
  void aDataFolderThatCannotBeWrittenIsNamed() {
    QFETCH(bool, readOnly);
    QTemporaryDir dir;
    const testsupport::UnwritableFolder unwritable(dir.path(), readOnly);
    // Permission bits do not stop root, so as that user the folder would be writable after all and
    // the start would not stop.
    if (unwritable.ignoresReadOnly()) QSKIP("this user writes into read-only folders");
    const QString folder = unwritable.path();
    startStopsWith(folder, "the data folder cannot be written: " + folder);
  }

  // A data folder another account owns or may change: named with what is
  // wrong with it, and nothing is made in it.
  void aDataFolderNotInTheStationsControlIsRefused_data() {
    QTest::addColumn<bool>("ours");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("why");
    // In 0755 the group has read and execute only, so that row is about the owner alone. In 0770
    // the group's write bit, 0020, is set, and the folder is refused although the account owns it.
    QTest::newRow("another account's") << false << 0755 << QString("belongs to another account");
    QTest::newRow("its group may write") << true << 0770
                                         << QString("may be changed by the other accounts of its group");
  }
  void aDataFolderNotInTheStationsControlIsRefused() {
    QFETCH(bool, ours);
    QFETCH(int, mode);
    QFETCH(QString, why);
    if (!ours && ::geteuid() != 0) QSKIP("only root can give a folder to another account");
    QTemporaryDir dir;
    const QString folder = dir.filePath("DeliveryRoom");
    QVERIFY(QDir().mkpath(folder));
    // Set by chmod after the folder is made, because the mode given at creation is narrowed by the
    // umask and the group's write bit could be lost.
    QVERIFY(::chmod(QFile::encodeName(folder).constData(), static_cast<mode_t>(mode)) == 0);
    // chown works on numbers, so no account with this id has to exist; it just has to differ from
    // the one that runs the test.
    if (!ours) QVERIFY(::chown(QFile::encodeName(folder).constData(), 4242, 4242) == 0);
    // A group of the account's own, with it alone, is no other account: the group is one of several.
    if (ours && (mode & S_IWGRP) && (::geteuid() != 0 || ::chown(QFile::encodeName(folder).constData(), -1, 100) != 0))
      QSKIP("only root can give a folder to a group of several accounts");
    startStopsWith(folder, "The data folder " + folder + " " + why +
                               ", so the station does not use it. Please ask your IT department to check it.");
    // Hidden and system entries are included, so a lock file or a dot file left behind by the
    // refused start would be found as well.
    QVERIFY(QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
  }

  void theProgramRunsAgainAfterItClosed() {
    {
      // The block ends the first station's life completely before the second is built; both use
      // the same data folder and so the same lock.
      StationFixture first;
      QCOMPARE(first.start(), mdiDRMenu::StartUp::Running);
      first.window->mnuExitApps_Click();
    }
    StationFixture second;
    QCOMPARE(second.start(), mdiDRMenu::StartUp::Running);
  }

  void earlyStopsShowTheirMessageAndShutDown_data() {
    QTest::addColumn<QString>("missingFile");
    QTest::addColumn<bool>("logIn");
    QTest::addColumn<QString>("message");
    QTest::newRow("no assistant character")
        << "merlin.acs" << true
        << "There's something wrong with Microsoft Agent Merlin.\r\n\r\nPlease make sure he's not missing.";
    // An empty file name leaves the program folder whole, and logIn false makes the test press
    // Cancel in the log-in dialog. Cancelling leaves the station without a connection, which is
    // the message expected here.
    QTest::newRow("no connection after the login")
        << "" << false << "Connection failed. Please check if you are connected to the network.";
    QTest::newRow("no background picture")
        << "Main Menu1.jpg" << true
        << "The file 'Main Menu1.jpg' is missing.\r\n\r\nPlease notify your IT administrator.";
  }
  void earlyStopsShowTheirMessageAndShutDown() {
    QFETCH(QString, missingFile);
    QFETCH(bool, logIn);
    QFETCH(QString, message);
    StationFixture station;
    // The file is removed after the fixture has set up the program folder and before Form_Load
    // looks for it.
    if (!missingFile.isEmpty()) QVERIFY(QFile::remove(QDir(station.programFolder.path()).filePath(missingFile)));
    QStringList released;
    station.context.Components.setReleaseObserver([&](const QString& global) { released << global; });
    if (logIn) {
      StationFixture::logInAs("DR01", "NURSE1");
    } else {
      testsupport::onDialog("LoginDialog", [](QDialog& d) {
        dynamic_cast<components::LoginDialog&>(d).cmdCancel->click();
        return d.result();
      });
    }
    // Form_Load is used in place of the fixture's start because the answer to the log-in differs
    // by row and has been prepared above.
    QCOMPARE(station.window->Form_Load(), mdiDRMenu::StartUp::Stopped);
    QCOMPARE(testsupport::messages().size(), 1);
    QCOMPARE(testsupport::lastMessage().text, message);
    QCOMPARE(testsupport::lastMessage().icon, ui::Icon::Critical);
    QCOMPARE(testsupport::lastMessage().title, QString("Warning"));
    // Shut-down released the login component, once, and nothing else was made.
    QCOMPARE(released, QStringList({"CurrentUser"}));
    QVERIFY(!station.context.CurrentUser);
    QCOMPARE(station.context.Components.created(), QStringList({"Orvane_User.clsCurrentuser"}));
    QVERIFY(!station.window->Timer1.isActive());
  }

  void aMissingComponentEndsTheProgramAtOnce() {
    StationFixture station;
    // This ProgID is the tenth of the creation order, at index 9, so mid(0, 9) below yields the
    // nine created before it.
    station.context.Components.Unregister("Lomarq.ICDCodeSearch");
    QStringList released;
    station.context.Components.setReleaseObserver([&](const QString& global) { released << global; });
    // Ended differs from Stopped: a stopped start shuts down and releases the log-in component,
    // while this one leaves what it has created unreleased.
    QCOMPARE(station.start(), mdiDRMenu::StartUp::Ended);
    QCOMPARE(testsupport::lastMessage().text, QString("Cannot create object Lomarq.ICDCodeSearch. Register this DLL."));
    QCOMPARE(testsupport::lastMessage().icon, ui::Icon::Information);
    QCOMPARE(testsupport::lastMessage().title, QString("Notification"));
    // The nine objects before it exist, the login component first; nothing was wired or released.
    QCOMPARE(station.context.Components.created(), kCreationOrder.mid(0, 9));
    // Creating and wiring are separate passes. These objects already exist but have no connection,
    // which shows that wiring does not begin until creation has succeeded throughout.
    QVERIFY(station.context.CodeSearch);
    QVERIFY(!station.context.CodeSearch->Connection);
    QVERIFY(!station.context.DrugLookup->connected());
    QVERIFY(!station.context.ICDSearch);
    QVERIFY(released.isEmpty());
    QVERIFY(!station.window->Timer1.isActive());
  }

  void shutDownReleasesInItsOrder_data() {
    QTest::addColumn<bool>("showCF4");
    QTest::newRow("without CF4") << false;
    QTest::newRow("with CF4") << true;
  }
  void shutDownReleasesInItsOrder() {
    QFETCH(bool, showCF4);
    StationFixture station;
    // Has to be set before the start, which decides whether the CF4 object is created; the check
    // after the start confirms it.
    if (showCF4) station.run("UPDATE STATION..tbNurseSetup SET value = '1' WHERE Field = 'DRShowCF4' AND status = 1");
    QStringList record;
    // The component type travels in an empty std::type_identity value, from which the lambda reads
    // it back, so the four registrations need no separate template function.
    auto recordAs = [&](auto tag, const QString& progId, const QString& name) {
      using Activity = typename decltype(tag)::type;
      // The factory runs later, during the start, when the parameter `name` is gone; it is
      // therefore copied, while the record is shared by reference.
      station.context.Components.Register<Activity>(
          progId, [&record, name] { return std::make_unique<RecordingActivity<Activity>>(record, name); });
    };
    recordAs(std::type_identity<components::NurseRequest>(), "Sednavo.clsRequest", "NurseRequest");
    recordAs(std::type_identity<components::NurseResults>(), "Sednavo.clsResults", "NurseResults");
    recordAs(std::type_identity<components::NurseConfinementResults>(), "Sednavo.clsConfinementResults",
             "NurseConfinementResults");
    recordAs(std::type_identity<components::NurseConfinement>(), "Sednavo.clsConfinement", "NurseConfinement");
    station.context.Components.setReleaseObserver([&](const QString& global) { record << global; });
    QCOMPARE(station.start(), mdiDRMenu::StartUp::Running);
    QCOMPARE(bool(station.context.CF4Entry), showCF4);

    station.window->mnuExitApps_Click();

    // Each of the four nursing objects is terminated directly before its own release is reported.
    // The order is not the reverse of creation: NurseRequest is created before NurseResults and
    // also released after it, yet NurseConfinement goes before NurseConfinementResults.
    QStringList expected = {"Class_Terminate NurseResults",
                            "NurseResults",
                            "Class_Terminate NurseRequest",
                            "NurseRequest",
                            "Class_Terminate NurseConfinement",
                            "NurseConfinement",
                            "Class_Terminate NurseConfinementResults",
                            "NurseConfinementResults",
                            "PatientSearch",
                            "DrugLookup",
                            "DrugList",
                            "ItemPickList",
                            "KeyFilter2",
                            "KeyFilter",
                            "CurrentUser",
                            "CodeSearch",
                            "LabViewer",
                            "PatientInfo",
                            "IssuedMedicines",
                            "ChargeSlipPicker"};
    // Where the CF4 object exists it is released last, after the twenty others.
    if (showCF4) expected << "CF4Entry";
    QCOMPARE(record, expected);
    // Closing asks nothing; the character and the lock are gone; the two lookups stay to the end.
    QVERIFY(testsupport::messages().isEmpty());
    QVERIFY(!station.window->Agent1.Characters("merlin"));
    QVERIFY(station.context.ICDSearch);
    QVERIFY(station.context.RVSLookup);
    // Taking the lock anew proves that the station let go of it at the exit, although the fixture
    // still exists.
    QLockFile again(diag::dataFolder() + "/DeliveryRoom.lock");
    QVERIFY(again.tryLock(0));
  }

  // Closing a window at the exit brings none of those beneath it forward: their
  // activation would read the database after the shut-down released the user.
  void exitClosesEveryWindowOverWindowsThatReadOnActivation_data() {
    QTest::addColumn<QString>("hospNum");
    QTest::addColumn<QString>("idNum");
    QTest::addColumn<int>("chartButton");
    QTest::addColumn<QStringList>("menuItems");
    QTest::addColumn<QStringList>("open");
    // The column `open` lists the windows in creation order: the chart comes first, then the
    // window of the chart's button 5, then the two menu windows in the order they are triggered.
    QTest::newRow("post charges under the walk-in and receivable windows")
        << "0041201"
        << "2612001" << 5 << QStringList{"mnuAssessmentEntry", "mnuRUpdate"}
        << QStringList{"Clinical Procedures", "POST CHARGES", "ASSESSMENT ENTRY", "Receivable Update"};
    QTest::newRow("cash assessment under the patient list")
        << "0041204"
        << "2612004" << 7 << QStringList{"mnuOpen"}
        << QStringList{"Clinical Procedures", "Cash Assessment Entry", "Patient List"};
  }
  void exitClosesEveryWindowOverWindowsThatReadOnActivation() {
    QFETCH(QString, hospNum);
    QFETCH(QString, idNum);
    QFETCH(int, chartButton);
    QFETCH(QStringList, menuItems);
    QFETCH(QStringList, open);
    StationFixture station;
    openWindowsFromChart(station, hospNum, idNum, chartButton, menuItems);
    mdiDRMenu& w = *station.window;
    QCOMPARE(openTitles(w), open);

    w.mnuExitApps->trigger();
    // Closed windows are deleted through posted events, which nothing delivers while a test
    // function runs. Sending them here carries out the deletions before the window list is
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(testsupport::messages().isEmpty());
    QVERIFY(w.MdiArea->subWindowList().isEmpty());
    QVERIFY(!w.isVisible());
  }

  // A window holding keyed lines asks at the exit before anything is released.
  // Kept, the exit is called off: the station stays running and logged in with
  // every window and its line; dropped, everything closes.
  void exitKeptByAWindowWithKeyedLinesReleasesNothing_data() {
    // The rows vary the window that holds the line and the way out, by the Exit item or the main
    // window's close button. Post Charges asks in words of its own, the other two in the common
    // ones.
    QTest::addColumn<QString>("hospNum");
    QTest::addColumn<QString>("idNum");
    QTest::addColumn<int>("chartButton");
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QString>("keyedIn");
    QTest::addColumn<bool>("byCloseButton");
    QTest::addColumn<QString>("question");
    QTest::newRow("post charges, Exit") << "0041201"
                                        << "2612001" << 5 << "mnuRUpdate"
                                        << "POST CHARGES" << false << "Are you sure to leave Post Charges?";
    QTest::newRow("receivable update, close button")
        << "0041201"
        << "2612001" << 5 << "mnuRUpdate"
        << "Receivable Update" << true
        << "The entries you keyed are not saved yet and will be lost. Do you want to close this window?";
    QTest::newRow("cash assessment, Exit")
        << "0041204"
        << "2612004" << 7 << "mnuOpen"
        << "Cash Assessment Entry" << false
        << "The entries you keyed are not saved yet and will be lost. Do you want to close this window?";
  }
  void exitKeptByAWindowWithKeyedLinesReleasesNothing() {
    QFETCH(QString, hospNum);
    QFETCH(QString, idNum);
    QFETCH(int, chartButton);
    QFETCH(QString, menuItem);
    QFETCH(QString, keyedIn);
    QFETCH(bool, byCloseButton);
    QFETCH(QString, question);
    StationFixture station;
    openWindowsFromChart(station, hospNum, idNum, chartButton, {menuItem});
    mdiDRMenu& w = *station.window;
    const QStringList open = openTitles(w);
    QVERIFY2(open.contains(keyedIn), qPrintable(open.join(", ")));
    // Both lists are in creation order, so the position of the title is also the position of the
    // window.
    QWidget* keeping = w.MdiArea->subWindowList(QMdiArea::CreationOrder).at(open.indexOf(keyedIn))->widget();
    keyLine(*keeping);
    // Both ways out are expected to behave alike, so the steps below are written once and run
    // twice, first kept and then dropped.
    auto exitStation = [&] {
      if (byCloseButton)
        w.close();
      else
        w.mnuExitApps->trigger();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };

    testsupport::queueAnswers({ui::Answer::No});
    exitStation();
    // Exactly one question, although several windows are open: those without a keyed line close
    // without asking.
    QCOMPARE(testsupport::messages().size(), 1);
    QCOMPARE(testsupport::lastMessage().text, question);
    QVERIFY(w.isVisible());
    QVERIFY(station.context.CurrentUser);
    QVERIFY(station.context.PatientSearch);
    // The object alone would not prove that the station is still logged in, so its connection is
    // checked as well.
    QVERIFY(station.context.CurrentUser->Connected());
    QCOMPARE(openTitles(w), open);
    QCOMPARE(keeping->findChild<ui::FlexGrid*>("mshflexEntry")->textMatrix(1, charges::ColDept), QString("DR"));

    testsupport::queueAnswers({ui::Answer::Yes});
    exitStation();
    // The record of messages runs on from the first attempt, so 2 means that the second exit asked
    // one question.
    QCOMPARE(testsupport::messages().size(), 2);
    QVERIFY(w.MdiArea->subWindowList().isEmpty());
    QVERIFY(!w.isVisible());
    QVERIFY(!station.context.CurrentUser);
  }

  // An exit one window kept calls off what the windows asked before it agreed to:
  // closed later on its own, such a window asks again.
  void exitCalledOffLeavesEveryWindowAskingAgain() {
    StationFixture station;
    openWindowsFromChart(station, "0041201", "2612001", 5, {"mnuRUpdate"});
    mdiDRMenu& w = *station.window;
    QCOMPARE(openTitles(w), (QStringList{"Clinical Procedures", "POST CHARGES", "Receivable Update"}));
    const QList<QMdiSubWindow*> open = w.MdiArea->subWindowList(QMdiArea::CreationOrder);
    // mid(1) leaves out the chart, which is the oldest window and has no line keyed here.
    for (QMdiSubWindow* keyed : open.mid(1)) keyLine(*keyed->widget());

    // The newest, Receivable Update, is asked first and may go; Post Charges is kept.
    testsupport::queueAnswers({ui::Answer::Yes, ui::Answer::No});
    w.mnuExitApps->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(testsupport::messages().size(), 2);
    QVERIFY(w.isVisible());
    // Receivable Update had agreed to go and is still in the list. Asking is thus done for the
    // windows first, and closing starts after none has objected.
    QCOMPARE(w.MdiArea->subWindowList(QMdiArea::CreationOrder), open);

    testsupport::queueAnswers({ui::Answer::No});
    // The third message shows that the earlier Yes was not remembered: without a new question the
    // window would close here and its line would be lost.
    open.last()->close();
    QCOMPARE(testsupport::messages().size(), 3);
    QCOMPARE(w.MdiArea->subWindowList(QMdiArea::CreationOrder), open);
  }

  // What a nurse keyed on the chart and did not save (a note being written, a
  // reading) is asked for at the exit and at the
  // chart's close button, as keyed lines are: kept, the station stays running
  // and logged in with the text where it was; dropped, everything closes.
  void entriesKeyedOnTheChartAreAskedFor_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byChartsCloseButton");
    // The column is an int, so the tab constants are cast: QTest matches a row's values to the
    // column types exactly.
    QTest::newRow("a note, Exit Application") << int(TabNotes) << "txtNotesEntry"
                                              << "PT AWAKE, NO PAIN. IVF INFUSING WELL" << false;
    QTest::newRow("a note, the chart's close button") << int(TabNotes) << "txtNotesEntry"
                                                      << "PT AWAKE" << true;
    QTest::newRow("a temperature, Exit Application") << int(TabVitalSigns) << "txtTemperature"
                                                     << "36.8" << false;
  }
  void entriesKeyedOnTheChartAreAskedFor() {
    QFETCH(int, tab);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(bool, byChartsCloseButton);
    StationFixture station;
    openChart(station, "0041202", "2612002");
    QVERIFY(station.context.ChartWindow);
    mdiDRMenu& w = *station.window;
    frmFinal& chart = *station.context.ChartWindow;
    chart.selectTab(tab);
    QCOMPARE(chart.tabSSTab1->currentIndex(), tab);
    // The box may lie in tab sets nested within the chart's tab. QTabWidget keeps its pages in an
    // inner stacked widget, so the loop below looks for the tab set two parents above a page and
    // brings that page forward at every level. A page left behind would be hidden and could not
    // take the focus.
    QWidget* typedInto = chart.findChild<QWidget*>(box);
    QVERIFY(typedInto);
    // The box's page in front on every tab set it lies in.
    for (QWidget* page = typedInto; page && page != &chart; page = page->parentWidget())
      if (auto* tabs = qobject_cast<QTabWidget*>(page->parentWidget() ? page->parentWidget()->parentWidget() : nullptr))
        if (tabs->indexOf(page) >= 0) tabs->setCurrentWidget(page);
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    typedInto->setFocus();
    QTest::keyClicks(typedInto, typed);
    // The boxes in the rows are of two kinds, a one-line and a many-line edit, whose text is read
    // by different methods.
    const auto shown = [typedInto] {
      if (auto* line = qobject_cast<QLineEdit*>(typedInto)) return line->text();
      return static_cast<QPlainTextEdit*>(typedInto)->toPlainText();
    };
    const QString keyed = shown();
    // The box may hold more than what was typed, so this asks for containment. Its full text is
    // kept in `keyed` and compared again after the refused exit.
    QVERIFY(keyed.contains(typed.trimmed()));
    const QStringList open = openTitles(w);
    auto leave = [&] {
      if (byChartsCloseButton)
        ui::closeWindow(chart);
      else
        w.mnuExitApps->trigger();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };

    // Counted from here, so messages shown while the chart was opened and filled do not disturb
    // the checks.
    const qsizetype before = testsupport::messages().size();
    testsupport::queueAnswers({ui::Answer::No});
    leave();
    QCOMPARE(testsupport::messages().size(), before + 1);
    QCOMPARE(testsupport::lastMessage().text, kUnsavedQuestion);
    // With No as the default, a nurse who just presses Enter keeps the entries.
    QCOMPARE(testsupport::lastMessage().defaultButton, ui::Answer::No);
    QVERIFY(w.isVisible());
    QVERIFY(station.context.CurrentUser);
    QCOMPARE(openTitles(w), open);
    QCOMPARE(station.context.ChartWindow, &chart);
    QCOMPARE(shown(), keyed);

    testsupport::queueAnswers({ui::Answer::Yes});
    leave();
    QCOMPARE(testsupport::messages().size(), before + 2);
    QVERIFY(!station.context.ChartWindow);
    // The chart's close button ends the chart alone and the main window stays; Exit Application
    // hides the main window too. The chart is gone by now, so nothing after the second leave() may
    // use `chart` or `typedInto`.
    QCOMPARE(w.isVisible(), byChartsCloseButton);
  }

  // The windows that open over the main window and hold keyed lines are asked
  // at the exit as those inside it are, not only by their own Exit.
  void aDialogWithKeyedLinesIsAskedAtTheExit_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<int>("col");
    // Grid name and column differ by dialog. The column is where the test writes its text, so it
    // must be one that makes the dialog count as holding a line.
    QTest::newRow("returns") << "frmReturn"
                             << "flexMSEntry" << 1;
    QTest::newRow("pharmacy request") << "frmPHEntry"
                                      << "mshflexEntry" << 1;
    QTest::newRow("supply request") << "frmCSREntry"
                                    << "mshflexEntry" << 1;
    QTest::newRow("clinical assessment") << "frmAssessmentClinical"
                                         << "mshflexEntry" << int(charges::ColDept);
  }
  void aDialogWithKeyedLinesIsAskedAtTheExit() {
    QFETCH(QString, name);
    QFETCH(QString, grid);
    QFETCH(int, col);
    StationFixture station;
    openChart(station, "0041202", "2612002");
    QVERIFY(station.context.ChartWindow);
    mdiDRMenu& w = *station.window;
    frmFinal& chart = *station.context.ChartWindow;
    WindowArgs args = WindowArgs::Plain(name, &w);
    // The dialog is created directly and not from the chart's buttons, so the patient and the
    // chart it works for have to be passed by hand.
    args.patient = chart.patient();
    args.chart = &chart;
    // The test owns the dialog and still asks it after the exit whether it is visible. Being
    // declared after the fixture, it is destroyed before the station it refers to.
    std::unique_ptr<QWidget> dialog(Windows(station.context).create(station.context, name, args));
    QVERIFY(qobject_cast<QDialog*>(dialog.get()));
    // Shown without running it modally, so that control returns and the exit can be triggered
    // while the dialog is open.
    dialog->show();
    auto* lines = dialog->findChild<ui::FlexGrid*>(grid);
    QVERIFY(lines);
    lines->setTextMatrix(1, col, "DR");

    testsupport::queueAnswers({ui::Answer::No});
    w.mnuExitApps->trigger();
    QCOMPARE(testsupport::messages().size(), 1);
    QCOMPARE(testsupport::lastMessage().text, kUnsavedQuestion);
    QVERIFY(w.isVisible());
    QVERIFY(dialog->isVisible());
    QVERIFY(station.context.CurrentUser);
    QCOMPARE(lines->textMatrix(1, col), QString("DR"));

    testsupport::queueAnswers({ui::Answer::Yes});
    w.mnuExitApps->trigger();
    QCOMPARE(testsupport::messages().size(), 2);
    // The dialog is not in the MDI area, so an empty window list would say nothing about it; its
    // own visibility is checked.
    QVERIFY(!dialog->isVisible());
    QVERIFY(!w.isVisible());
    QVERIFY(!station.context.CurrentUser);
  }

  void wiringChainFollowsBygeneric_data() {
    QTest::addColumn<bool>("bygeneric");
    QTest::newRow("plain drug list") << false;
    QTest::newRow("generic drug list") << true;
  }
  void wiringChainFollowsBygeneric() {
    QFETCH(bool, bygeneric);
    StationFixture station;
    station.run("UPDATE PATIENT_DATA..tbHospitalInfo SET Bygeneric = ?", {bygeneric ? 1 : 0});
    QCOMPARE(station.start(), mdiDRMenu::StartUp::Running);
    StationContext& c = station.context;
    // The drug list is the second object created, at index 1, and the one whose ProgID depends on
    // the setting. The item pick list stays on the plain class in both rows.
    QCOMPARE(c.Components.created().at(1), QString(bygeneric ? "Welkit.clsListGeneric" : "Tannor.clsListDrugs"));
    QCOMPARE(c.DrugList->byGeneric(), bygeneric);
    QVERIFY(!c.ItemPickList->byGeneric());
    QVERIFY(c.DrugList->connected());
    QVERIFY(c.ItemPickList->connected());
    // Compared as an optional so that "set to false" differs from "not set": the refused chain
    // below leaves the value empty.
    QCOMPARE(c.ItemPickList->DrugsORCSR, std::optional<bool>(false));
    for (bool connected : {c.DrugLookup->connected(), c.PatientInfo->connected(), c.IssuedMedicines->connected(),
                           c.ChargeSlipPicker->connected()})
      QVERIFY(connected);
    // The drug lookup is checked by its connection string, while the ICD and code searches must
    // point to the station's own connection object.
    QCOMPARE(c.DrugLookup->connectionString(), station.connection().connectionString());
    QCOMPARE(c.ICDSearch->ActiveConnection, &station.connection());
    QCOMPARE(c.CodeSearch->Connection, &station.connection());
    QVERIFY(c.CodeSearch->SearchMode);
    QCOMPARE(c.CodeSearch->CompanyName, QString("BAGONG UMAGA MEDICAL CENTER"));
    QCOMPARE(c.CodeSearch->MTS_Server, QString("HISAPP01"));
    QVERIFY(c.CurrentUser->ORVANEClasses().UseClasses);
    QVERIFY(c.CurrentUser->ORVANEClasses().initialised());
  }

  void aRefusedConnectionEndsTheChainQuietly() {
    StationFixture station;
    // Registering under the same ProgID puts the refusing class in place of the usual one, and has
    // to happen before the start creates it.
    station.context.Components.Register<components::DrugLookup>("Brisq.clsDrug",
                                                                [] { return std::make_unique<RefusingDrugLookup>(); });
    // The refusal neither stops the start nor shows a message; it merely leaves the components
    // further along unconnected.
    QCOMPARE(station.start(), mdiDRMenu::StartUp::Running);
    StationContext& c = station.context;
    QVERIFY(testsupport::messages().isEmpty());
    QVERIFY(c.PatientSearch);
    // The drug list is created before the drug lookup but is unconnected too, so the order of
    // wiring is not the order of creation.
    for (bool connected : {c.DrugList->connected(), c.PatientInfo->connected(), c.IssuedMedicines->connected(),
                           c.ChargeSlipPicker->connected(), c.ItemPickList->connected()})
      QVERIFY(!connected);
    QVERIFY(!c.ItemPickList->DrugsORCSR.has_value());
    // The CF4 classes are prepared whatever the chain did.
    QVERIFY(c.CurrentUser->ORVANEClasses().initialised());
  }

  void serverPanelNamesTheServerAsAsked_data() {
    QTest::addColumn<QString>("hide");
    QTest::addColumn<QString>("live");
    QTest::addColumn<QString>("test");
    QTest::addColumn<QString>("panel");
    // The test connection's server is called "(embedded)". With hide "0" that name is shown as it
    // is. With "1" it is compared to the two configured names: a match with `live` gives LIVE
    // SERVER, one with `test` gives TEST SERVER, and neither gives UNKNOWN SERVER. "(EMBEDDED)"
    // does not match, as letter case counts.
    QTest::newRow("name shown") << "0"
                                << "(embedded)"
                                << ""
                                << "Server Name : (embedded)";
    QTest::newRow("live server") << "1"
                                 << "(embedded)"
                                 << "TESTSERVER"
                                 << "Server Name : LIVE SERVER";
    QTest::newRow("test server") << "1"
                                 << "HISSERVER"
                                 << "(embedded)"
                                 << "Server Name : TEST SERVER";
    QTest::newRow("neither") << "1"
                             << "HISSERVER"
                             << "TESTSERVER"
                             << "Server Name : UNKNOWN SERVER";
    QTest::newRow("case counts") << "1"
                                 << "(EMBEDDED)"
                                 << "TESTSERVER"
                                 << "Server Name : UNKNOWN SERVER";
  }
  void serverPanelNamesTheServerAsAsked() {
    QFETCH(QString, hide);
    QFETCH(QString, live);
    QFETCH(QString, test);
    QFETCH(QString, panel);
    StationFixture station;
    const QString update = "UPDATE STATION..tbNurseSetup SET value = ? WHERE Field = ? AND status = 1";
    // The three settings are written before the start because the panel is filled during it.
    station.run(update, {hide, "HideServerIP"});
    station.run(update, {live, "LiveServerIP"});
    station.run(update, {test, "TestServerIP"});
    QCOMPARE(station.start(), mdiDRMenu::StartUp::Running);
    QCOMPARE(station.window->Panels(8)->text(), panel);
  }
};

// Q_OBJECT in a .cpp file needs the .moc include that follows, and it has to come after the class
// it describes.
STATION_TEST(StartUpTest);
#include "StartUpTest.moc"
