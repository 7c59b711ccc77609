// The oxygen PSI reading dialog over a caller's grid: the tank look-up, the
// reading checks and what Save and Close leave in the row.
#include "ChargeFixture.h"
#include "StationContext.h"
#include "TestRegistry.h"
#include "frmPSIReading.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

using charges::ColPSIInitial;
using charges::ColPSILast;
using charges::ColPSIMark;
using charges::ColTank;
using charges::frmPSIReading;

namespace {

// The dialog shown over row 1 of a bare grid, the row marked as the callers mark it.
struct PSIFixture : ChargeFixture {
  // The grid gets its columns and rows before any cell is written, and two rows are the least that
  // make row 1 exist. The dialog receives its item, grid and row before show(), so it opens with
  // everything it needs. A test that wants another item or row has to change these fields on its
  // own.
  PSIFixture() {
    grid.setCols(charges::ChargeColumnCount);
    grid.setRows(2);
    grid.setTextMatrix(1, ColPSIMark, "1");
    dialog.Code = "X002";
    dialog.Description = "OXYGEN PER 100 PSI";
    dialog.Grid = &grid;
    dialog.SelectedRow = 1;
    dialog.show();
  }
  // Types straight into the given box, whatever has the focus, and then presses Return. With no
  // text it only presses Return, which is how the tests send an empty box through its Enter check.
  // The text is added to what the box already holds.
  void enter(QLineEdit* box, const QString& text = QString()) {
    if (!text.isEmpty()) QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
  }
  // Keys typed where the focus is, as a nurse types them: "<Return>", "<Tab>",
  // "<Space>" and "<Alt+X>" are keys, anything else is text.
  void typeAtFocus(const QStringList& keys) {
    // QApplication::focusWidget() is null unless one of the application's windows is active, so
    // the dialog must be active before the first key. A failed check in this helper returns from
    // the helper only: the failure is recorded, but the calling test runs on.
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    static const QMap<QString, Qt::Key> named{
        {"<Return>", Qt::Key_Return}, {"<Tab>", Qt::Key_Tab}, {"<Space>", Qt::Key_Space}};
    for (const QString& key : keys) {
      // The focus is asked for again before each key, because Return, Tab or a typed shortcut may
      // have moved it.
      QWidget* focus = QApplication::focusWidget();
      QVERIFY2(focus, qPrintable("no focus for " + key));
      if (named.contains(key))
        QTest::keyClick(focus, named[key]);
      else if (key.startsWith("<Alt+"))
        QTest::keyClick(focus, Qt::Key(key.at(5).unicode()), Qt::AltModifier);
      else
        QTest::keyClicks(focus, key);
    }
  }
  // The order is mark, initial reading, last reading, tank. The expected lists in the data tables
  // follow it, as in "1", "1500", "1350", "5001".
  QStringList row() {
    return {grid.textMatrix(1, ColPSIMark), grid.textMatrix(1, ColPSIInitial), grid.textMatrix(1, ColPSILast),
            grid.textMatrix(1, ColTank)};
  }
  // Declared before the dialog, so it is built first and destroyed last. The dialog holds a
  // pointer to it and must not outlive it.
  ui::FlexGrid grid;
  frmPSIReading dialog{context};
};

}  // namespace

class PSIReadingTest : public QObject {
  Q_OBJECT

 private slots:
  void opensWithTheItemAndLockedReadings() {
    PSIFixture f;
    QCOMPARE(f.dialog.lblCode->text(), QString(" X002"));
    QCOMPARE(f.dialog.lblDescription->text(), QString(" OXYGEN PER 100 PSI"));
    QVERIFY(f.dialog.txtInitialReading->isReadOnly());
    QVERIFY(f.dialog.txtLastReading->isReadOnly());
    // Of the six characters typed, the letter and the apostrophe are dropped while digits, slash
    // and period stay. That is why a tank such as 50/1 can be typed at all and has to be refused
    // later, as in save_data.
    QTest::keyClicks(f.dialog.txtTank, "12a'/.");
    QCOMPARE(f.dialog.txtTank->text(), QString("12/."));
  }

  void emptyTankIsAskedFor() {
    PSIFixture f;
    // Return on an empty box must not count as a look-up: the tank is asked for and the readings
    // stay locked.
    f.enter(f.dialog.txtTank);
    QCOMPARE(testsupport::lastMessage().text, QString("Please enter Tank #."));
    QVERIFY(f.dialog.txtInitialReading->isReadOnly());
  }

  // (site, tank) -> message, initial reading shown, initial editable, last editable.
  void tankLookUp_data() {
    QTest::addColumn<QString>("site");
    QTest::addColumn<QString>("tank");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<bool>("initialOpen");
    QTest::addColumn<bool>("lastOpen");
    QTest::newRow("new tank") << "DEMO"
                              << "5001"
                              << ""
                              << "" << true << true;
    // The tank's history supplies 1200 as the initial reading, so that box is closed to typing and
    // only the last reading is left to enter.
    QTest::newRow("tank in use") << "DEMO"
                                 << "1024"
                                 << ""
                                 << "1200" << false << true;
    // The same tank 987 is used for two sites: here it opens both boxes as a new tank would, while
    // at YEZ it is refused and both stay shut.
    QTest::newRow("emptied tank is a new one") << "DEMO"
                                               << "987"
                                               << ""
                                               << "" << true << true;
    QTest::newRow("emptied tank refused at YEZ") << "YEZ"
                                                 << "987"
                                                 << "This Tank # is already consumed. Please enter a new Tank #."
                                                 << "" << false << false;
    // Tank 777 is inserted by the test under item X001, while the fixture's dialog is open for
    // X002, so the mismatch is between the two items and not in the readings.
    QTest::newRow("another item's tank at YEZ")
        << "YEZ"
        << "777"
        << "This tank number is for OXYGEN PER HOUR. Please make sure the right tank is entered and the "
           "corresponding measurement is correct."
        << "" << false << false;
  }
  void tankLookUp() {
    QFETCH(QString, site);
    QFETCH(QString, tank);
    QFETCH(QString, message);
    QFETCH(QString, initial);
    QFETCH(bool, initialOpen);
    QFETCH(bool, lastOpen);
    PSIFixture f;
    // The site has to be stored and loaded into the context before Return starts the look-up. The
    // dialog is already built and shown by now, so the YEZ rows pass only if the site is taken
    // into account after construction.
    f.hospital("clientname", site);
    LoadHospitalInfo(f.context);
    // A last reading of 300 leaves something in the tank, so tank 777 cannot be mistaken for an
    // emptied one. The row is inserted for every case, though only the other item's case enters
    // that tank.
    f.run(
        "INSERT INTO INVENTORY..tbCSROxygen (ItemID, TankNum, TransDate, InitialR, LastR) "
        "VALUES ('X001', '777', '2026-12-12 00:00:00', 900, 300)");
    f.enter(f.dialog.txtTank, tank);
    QCOMPARE(testsupport::lastMessage().text, message);
    QCOMPARE(f.dialog.txtInitialReading->text(), initial);
    // A reading can be shut in two ways: read-only, as when the dialog opens, or disabled, as with
    // a reading from the history. A box counts as open only when neither holds.
    const auto open = [](QLineEdit* box) { return box->isEnabled() && !box->isReadOnly(); };
    QCOMPARE(open(f.dialog.txtInitialReading), initialOpen);
    QCOMPARE(open(f.dialog.txtLastReading), lastOpen);
    // startsWith is case-sensitive, so this picks out the consumed tank's message, "This Tank #",
    // and passes over the other item's "This tank number". Only for the consumed tank is the box
    // required to be emptied.
    if (message.startsWith("This Tank")) QCOMPARE(f.dialog.txtTank->text(), QString());
  }

  // Enter in the readings: (initial, last) -> message of the last reading's Enter, consumption shown.
  void readingEnter_data() {
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("consumed");
    QTest::newRow("150 used") << "1500"
                              << "1350"
                              << ""
                              << "150";
    // 1500 - 1487.5 = 12.5 is shown with its fraction. Rounding belongs to Save, where the same
    // readings give 12.
    QTest::newRow("a fraction") << "1500"
                                << "1487.5"
                                << ""
                                << "12.5";
    // The last reading must be strictly lower, so a consumption of zero is refused and nothing is
    // shown as consumed.
    QTest::newRow("equal readings") << "1500"
                                    << "1500"
                                    << "INVALID Last Reading! It should be < Initial Reading"
                                    << "";
    // Return takes the empty box as 0 and shows 1500 - 0 = 1500. Save is stricter and refuses the
    // same readings, see "empty last reading" in save_data.
    QTest::newRow("empty last reading passes as 0") << "1500"
                                                    << ""
                                                    << ""
                                                    << "1500";
  }
  void readingEnter() {
    QFETCH(QString, initial);
    QFETCH(QString, last);
    QFETCH(QString, message);
    QFETCH(QString, consumed);
    PSIFixture f;
    // The tank comes first because both readings are read-only until its look-up opens them. In
    // the rows that expect no message, the comparison below also covers the Returns on the tank
    // and on the initial reading.
    f.enter(f.dialog.txtTank, "5001");
    f.enter(f.dialog.txtInitialReading, initial);
    f.enter(f.dialog.txtLastReading, last);
    QCOMPARE(testsupport::lastMessage().text, message);
    QCOMPARE(f.dialog.lblConsumed->text(), consumed);
  }

  void initialReadingEnterChecks() {
    PSIFixture f;
    f.enter(f.dialog.txtTank, "5001");
    f.enter(f.dialog.txtInitialReading);
    QCOMPARE(testsupport::lastMessage().text, QString("INVALID Initial Reading! It should be > 0"));
    // Typed without Return, so the last reading's own check does not run. The Return on 800 then
    // has to notice by itself that 900 is higher.
    QTest::keyClicks(f.dialog.txtLastReading, "900");
    f.enter(f.dialog.txtInitialReading, "800");
    QCOMPARE(testsupport::lastMessage().text, QString("INVALID Initial Reading! It should be > Last Reading"));
  }

  // Save: (initial, last, tank) -> message, PSIConsumption, the row's readings.
  void save_data() {
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("tank");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("consumption");
    QTest::addColumn<QStringList>("row");
    QTest::newRow("150 used") << "1500"
                              << "1350"
                              << "5001"
                              << "" << 150 << QStringList{"1", "1500", "1350", "5001"};
    // With the next row this fixes how halves round: 12.5 goes down to 12 and 13.5 goes up to 14,
    // so ties go to the even number. The row in the grid keeps 1487.5 as typed; only the
    // consumption is rounded.
    QTest::newRow("12.5 rounds to 12") << "1500"
                                       << "1487.5"
                                       << "5001"
                                       << "" << 12 << QStringList{"1", "1500", "1487.5", "5001"};
    QTest::newRow("13.5 rounds to 14") << "1500"
                                       << "1486.5"
                                       << "5001"
                                       << "" << 14 << QStringList{"1", "1500", "1486.5", "5001"};
    // Save words its refusals differently from the Enter checks, so the texts here cannot be
    // shared with readingEnter_data. The row keeps its mark and gets none of the readings.
    QTest::newRow("equal readings") << "1500"
                                    << "1500"
                                    << "5001"
                                    << "INVALID Last Reading! It should be less than the Initial Reading" << 0
                                    << QStringList{"1", "", "", ""};
    QTest::newRow("empty last reading") << "1500"
                                        << ""
                                        << "5001"
                                        << "INVALID Last Reading! It should be greater than zero or equal to zero(0)."
                                        << 0 << QStringList{"1", "", "", ""};
    QTest::newRow("no initial reading") << ""
                                        << "100"
                                        << "5001"
                                        << "INVALID Initial Reading! It should be greater than zero(0)" << 0
                                        << QStringList{"1", "", "", ""};
    // The order of the readings is right, 40000 > 0, and a typed 0 is a valid last reading. What
    // is refused is the difference, 40000.
    QTest::newRow("too much for a whole number")
        << "40000"
        << "0"
        << "5001"
        << "INVALID Last Reading! The consumption is too large." << 0 << QStringList{"1", "", "", ""};
    // The slash passes the box's key filter, so the tank has to be judged as a whole text.
    QTest::newRow("tank that is not a number") << "1500"
                                               << "1350"
                                               << "50/1"
                                               << "Please enter Tank #." << 0 << QStringList{"1", "", "", ""};
  }
  void save() {
    QFETCH(QString, initial);
    QFETCH(QString, last);
    QFETCH(QString, tank);
    QFETCH(QString, message);
    QFETCH(int, consumption);
    QFETCH(QStringList, row);
    PSIFixture f;
    f.enter(f.dialog.txtTank, tank);
    // The readings are typed without Return, so their Enter checks do not run and the message can
    // be put down to Save.
    QTest::keyClicks(f.dialog.txtInitialReading, initial);
    QTest::keyClicks(f.dialog.txtLastReading, last);
    f.dialog.Save();
    QCOMPARE(testsupport::lastMessage().text, message);
    QCOMPARE(int(f.dialog.consumption()), consumption);
    QCOMPARE(f.row(), row);
    // Only a save without a message closes the dialog; after a refusal it must still be showing.
    QCOMPARE(f.dialog.isVisible(), !message.isEmpty());
  }

  // An initial reading from the tank's history cannot take the focus: the last one does.
  void refusalOverAHistoryReadingFocusesTheLastReading() {
    PSIFixture f;
    f.dialog.activateWindow();
    f.enter(f.dialog.txtTank, "1024");
    // 1300 is above the 1200 that the history fills in for tank 1024. The message therefore names
    // the initial reading, whose box is disabled and cannot take the focus.
    QTest::keyClicks(f.dialog.txtLastReading, "1300");
    f.dialog.Save();
    QCOMPARE(testsupport::lastMessage().text,
             QString("INVALID Initial Reading! It should be greater than the Last Reading"));
    QVERIFY(!f.dialog.txtInitialReading->isEnabled());
    QCOMPARE(f.dialog.focusWidget(), f.dialog.txtLastReading);
  }

  // Save and Close by keyboard alone: Enter on the last reading moves on to Save,
  // Tab goes on to Close, and each answers to Alt and its letter.
  void theKeyboardReachesSaveAndClose_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("consumption");
    QTest::addColumn<QStringList>("row");
    const QStringList saved{"1", "1500", "1350", "5001"};
    const QStringList unmarked{"0", "", "", ""};
    // The first Return after 1350 moves the focus to Save and the second one presses it.
    QTest::newRow("Enter after the last reading")
        << QStringList{"5001", "<Return>", "1500", "<Return>", "1350", "<Return>", "<Return>"} << int(QDialog::Accepted)
        << 150 << saved;
    QTest::newRow("Space on Save") << QStringList{"5001", "<Return>", "1500", "<Return>", "1350", "<Return>", "<Space>"}
                                   << int(QDialog::Accepted) << 150 << saved;
    // No Return follows 1350, so the save must work without the last reading's Enter check having
    // run.
    QTest::newRow("Alt+S in the last reading") << QStringList{"5001", "<Return>", "1500", "<Return>", "1350", "<Alt+S>"}
                                               << int(QDialog::Accepted) << 150 << saved;
    // There is one Return fewer, because the initial reading is already filled in: Return on the
    // tank leads straight to the last reading. The consumption is 1200 - 1050 = 150.
    QTest::newRow("a tank in use: Enter after the last reading")
        << QStringList{"1024", "<Return>", "1050", "<Return>", "<Return>"} << int(QDialog::Accepted) << 150
        << QStringList{"1", "1200", "1050", "1024"};
    QTest::newRow("Tab from Save to Close")
        << QStringList{"5001", "<Return>", "1500", "<Return>", "1350", "<Return>", "<Tab>", "<Return>"}
        << int(QDialog::Rejected) << 0 << unmarked;
    // Closing has to work from inside a box, and the 1500 already typed must not reach the row.
    QTest::newRow("Alt+C with the readings half typed")
        << QStringList{"5001", "<Return>", "1500", "<Alt+C>"} << int(QDialog::Rejected) << 0 << unmarked;
  }
  void theKeyboardReachesSaveAndClose() {
    QFETCH(QStringList, keys);
    QFETCH(int, result);
    QFETCH(int, consumption);
    QFETCH(QStringList, row);
    PSIFixture f;
    f.typeAtFocus(keys);
    // Alt and a letter press the button a moment later, as it shows pressed.
    QTRY_VERIFY(!f.dialog.isVisible());
    QCOMPARE(f.dialog.result(), result);
    QCOMPARE(int(f.dialog.consumption()), consumption);
    QCOMPARE(f.row(), row);
  }

  // A refused save leaves the dialog open with the focus where the fault is.
  void aRefusedKeyboardSaveStaysOpen() {
    PSIFixture f;
    // The Tab leaves the empty last reading without its Enter check and takes the focus off it.
    // The focus found there afterwards was therefore put back by the refused save.
    f.typeAtFocus({"5001", "<Return>", "1500", "<Return>", "<Tab>", "<Alt+S>"});
    QTRY_COMPARE(testsupport::lastMessage().text,
                 QString("INVALID Last Reading! It should be greater than zero or equal to zero(0)."));
    QVERIFY(f.dialog.isVisible());
    QCOMPARE(QApplication::focusWidget(), f.dialog.txtLastReading);
    QCOMPARE(f.row(), (QStringList{"1", "", "", ""}));
  }

  // Close after a save: the row is unmarked and no consumption stays.
  void closeUnmarksTheRow() {
    PSIFixture f;
    f.enter(f.dialog.txtTank, "5001");
    QTest::keyClicks(f.dialog.txtInitialReading, "1500");
    QTest::keyClicks(f.dialog.txtLastReading, "1350");
    f.dialog.Save();
    QCOMPARE(int(f.dialog.consumption()), 150);
    // The save has already hidden the dialog, so the method is called directly. It must undo what
    // Save wrote, the readings and the tank as well as the mark.
    f.dialog.CloseWithoutReadings();
    QCOMPARE(f.row(), (QStringList{"0", "", "", ""}));
    QCOMPARE(int(f.dialog.consumption()), 0);
  }
};

STATION_TEST(PSIReadingTest);
#include "PSIReadingTest.moc"
