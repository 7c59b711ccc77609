/*
 * Checks what the action bar and the keys F6, F7 and F11 do on the patient chart frmFinal: which
 * refusal comes first, which window opens and what it is handed. A test builds a ChartFixture,
 * registers simple windows in place of the real ones, opens a chart and presses. Modal windows are
 * answered by handlers that must be registered before the press. The charge and cash assessment
 * windows are not modal, so they stay open, are found by name with openWindow and are deleted by
 * closeWindows.
 */
#include "ChartFixture.h"
#include "ReportOpening.h"
#include "StationWindows.h"
#include "TestRegistry.h"
#include "frmPlaceholder.h"
#include "mdiDRMenu.h"
#include "ui/FlexGrid.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

const QString kClosed =
    "The patient's account has already been closed. \r\n\r\nIf you have transactions to make, please notify the "
    "Billing staff immediately for further instructions.";
const QString kPharmacyCleared =
    "Patient is already cleared by (Pharmacy Department). If you have requests to make, notify the Billing staff "
    "immediately for further instructions.";

// The charge and assessment windows opened as children of nothing (no main window).
QWidget* openWindow(const QString& name) {
  // Hidden windows are passed over, so a window that was closed but not deleted does not count as
  // open.
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->objectName() == name && top->isVisible()) return top;
  // Null is an ordinary answer: gateOrder uses it to prove that a refusal opened nothing.
  return nullptr;
}

// The post-charges and cash assessment windows as the chart sees them: a
// stand-in that keeps what it is handed, with lines keyed when a test says so.
class ChargeStandIn : public frmPlaceholder {
 public:
  using frmPlaceholder::frmPlaceholder;
  // While this answers true, the chart must not hand the window to another patient.
  // anotherPatientIsRefusedWhileLinesAreKeyed switches it on.
  bool hasKeyedLines() const override { return keyed; }
  bool keyed = false;
};

// The chart's own tests open stand-ins in place of the charges' (post charges,
// cash assessment) and the pharmacy and supply request windows, which keep the stay they were opened for.
void standInForCharges(ChartFixture& f) {
  for (const QString name : {"frmCharge", "frmCashAssessment"}) {
    // The factory runs later, when the chart opens the window, so it holds its own copy of the
    // name. Registering has to come before the press that opens the window.
    Windows(f.context).registerWindow(name, [name](StationContext&, const WindowArgs& args) {
      auto* window = new ChargeStandIn(name, args.caption, args.parent);
      // What the chart handed over can afterwards be read as properties such as txtId and
      // lvwDepartments, which outcomeOf and the tests rely on.
      window->takeArgs(args);
      return window;
    });
  }
  for (const char* name : {"frmPHEntry", "frmCSREntry"})
    Windows(f.context).registerWindow(name, [name](StationContext&, const WindowArgs& args) {
      auto* window = new frmPlaceholder(name, args.caption, args.parent);
      window->takeArgs(args);
      return window;
    });
}

void closeWindows() {
  // topLevelWidgets returns its own list, so deleting windows does not disturb the loop. Just
  // placeholders are deleted; the chart and the list stay.
  for (QWidget* top : QApplication::topLevelWidgets())
    if (qobject_cast<frmPlaceholder*>(top)) delete top;
}

// Runs one action bar entry (1-9), F6 (106) or F7 (107) on the chart.
void trigger(frmFinal& chart, int action) {
  // 106 and 107 are numbers of the test table alone. Action 106 becomes key code 117 (F6) and 107
  // becomes 118 (F7); the rest are used as button indexes.
  if (action == 106 || action == 107) {
    int key = action == 106 ? 117 : 118;
    chart.Form_KeyDown(key, 0);
    return;
  }
  chart.cmdNextPatient_Click(action);
}

// What the user sees of one press on the chart: the first message, else the
// window opened (with the patient it opened for), else the statement printed
// (admission number and room rate). A modal request entry expected is answered.
QString outcomeOf(const std::function<void()>& press, const QString& expected) {
  // Messages pile up over the whole test, so the count before the press marks where this press's
  // own messages begin.
  const int shownBefore = testsupport::messages().size();
  QString opened;
  for (const char* modal : {"frmPHEntry", "frmCSREntry"})
    if (expected.startsWith(modal))
      testsupport::onDialog(modal, [&opened, modal](QDialog& d) {
        opened = QString(modal) + " " + d.property("txtId").toString();
        return d.result();
      });
  // The recording has to be in place before the press, or the statement printed by F11 would not
  // be caught.
  ReportRecording recording;
  press();
  const QList<ui::ShownMessage> shown = testsupport::messages().mid(shownBefore);
  if (!shown.isEmpty()) return shown.first().text;
  if (QWidget* charge = openWindow("frmCharge")) opened = "frmCharge " + charge->property("txtId").toString();
  // The next press must start without a charge window, or it would find the one left by this
  // press.
  closeWindows();
  if (!opened.isEmpty()) return opened;
  if (!shownReports().isEmpty()) {
    const QVariantList p = shownReports().first().parameters;
    // For example, admission 2612003 in a room at 4500 gives "statement 2612003 4500".
    return "statement " + p[0].toString() + " " + p[10].toString();
  }
  return "nothing";
}

}  // namespace

class ActionBarTest : public QObject {
  Q_OBJECT

 private slots:
  // The fixture is a local of each test and is gone by now. Charge windows without a parent are
  // not deleted along with the chart, and openWindow would find them in the next test.
  void cleanup() { closeWindows(); }

  // Opened from the list inside the main window, the chart puts the focus on a
  // control the nurse sees on the page shown.
  void theOpenedChartFocusesItsPage() {
    ChartFixture f(true);
    mdiDRMenu& menu = f.withMainWindow();
    menu.resize(1024, 768);
    menu.show();
    menu.activateWindow();
    // Qt reports a focus widget just for an active window, so the main window has to be active
    // before the chart opens.
    QVERIFY(QTest::qWaitForWindowActive(&menu));
    OpenPatientChart(f.context, "0041201", "2612001", TabRequests);
    frmFinal& chart = *f.context.ChartWindow;
    QWidget* page = chart.tabSSTab1->currentWidget();
    // Focus may settle after OpenPatientChart has returned, so the check is repeated while events
    // are processed.
    QTRY_VERIFY(page->isAncestorOf(QApplication::focusWidget()));
    QVERIFY(QApplication::focusWidget()->isVisible() && QApplication::focusWidget()->isEnabled());
  }

  // The pharmacy menu opened by Alt and its button's letter hands the focus back
  // to that button when it closes, as one opened by a click does.
  void aMenuOpenedByItsLetterHandsTheFocusBackToItsButton() {
    ChartFixture f(true);
    f.context.CurrentPatientType = "I";
    frmFinal& chart = f.openChart("0041201", "2612001");
    bool opened = false;
    // This plain dialog takes the place of the request window and notes that the menu's action
    // really ran, without any pharmacy work.
    Windows(f.context).registerWindow("frmPharmacyRequest", [&opened](StationContext&, const WindowArgs& args) {
      opened = true;
      auto* dialog = new QDialog(args.parent);
      dialog->setObjectName("frmPharmacyRequest");
      return dialog;
    });
    testsupport::onDialog("frmPharmacyRequest", [](QDialog& d) { return d.result(); });
    chart.ShowChild();
    QVERIFY(QTest::qWaitForWindowActive(&chart));
    // The focus starts on the page, away from the button, so finding it on the button at the end
    // must be the menu's doing.
    chart.tabSSTab1->currentWidget()->setFocus();
    QWidget* before = QApplication::focusWidget();
    QVERIFY(before);
    QTest::keyClick(before, Qt::Key_P, Qt::AltModifier);
    // The key press may return before the menu has opened its window, hence the repeated check.
    QTRY_VERIFY(opened);
    // The chart's own focusWidget is asked, not the application's: it names the chart's focus
    // child even when another window is active.
    QCOMPARE(chart.focusWidget(), chart.cmdNextPatient.at(1));
  }

  // Each entry against demo patients: the first refusal of its gate order, or
  // the window it opens.
  void gateOrder_data() {
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("rights");  // empty: every right
    QTest::addColumn<QString>("idNum");
    QTest::addColumn<QString>("hospNum");
    QTest::addColumn<QString>("message");  // the first message shown; empty: none
    QTest::addColumn<QString>("window");   // the window opened; empty: none
    const QString all;
    // This patient's account is closed as well, as the next row shows, so the message proves that
    // the right is checked before the account.
    QTest::newRow("1 without right 1") << 1 << "|3|6|9"
                                       << "2612005"
                                       << "0041205"
                                       << "Sorry, you don't have access right to request medicines!"
                                       << "";
    // Patient 2612005 is both closed and cleared by the pharmacy. Entry 1 reports the closed
    // account, while F6 further down reports the clearance for the same patient: the two check in
    // opposite order.
    QTest::newRow("1 account closed before cleared") << 1 << all << "2612005"
                                                     << "0041205" << kClosed << "";
    QTest::newRow("1 pharmacy cleared") << 1 << all << "2612009"
                                        << "0041209" << kPharmacyCleared << "";
    // Both columns are filled because this message is a notice and not a refusal: the window opens
    // after it.
    QTest::newRow("1 own medicines, then opens") << 1 << all << "2612013"
                                                 << "0041217"
                                                 << "Records indicate that this Patient is under patients medicine."
                                                 << "frmPharmacyRequest";
    QTest::newRow("1 opens") << 1 << all << "2612001"
                             << "0041201"
                             << ""
                             << "frmPharmacyRequest";
    QTest::newRow("2 without right 1") << 2 << "|3"
                                       << "2612001"
                                       << "0041201"
                                       << "Sorry, you don't have access right to Request Central Supplies!"
                                       << "";
    // Entry 2 needs right 1 like entry 1, but the closed and cleared patient who is refused there
    // gets the window here.
    QTest::newRow("2 opens without gates") << 2 << all << "2612005"
                                           << "0041205"
                                           << ""
                                           << "frmPharmacyRequest";
    QTest::newRow("3 without right 6") << 3 << "|1"
                                       << "2612001"
                                       << "0041201"
                                       << "Sorry, you don't have access right to Post New Diet!"
                                       << "";
    QTest::newRow("3 opens") << 3 << all << "2612001"
                             << "0041201"
                             << ""
                             << "frmPostDiet";
    QTest::newRow("4 without 4 and 5")
        << 4 << "|1|6"
        << "2612001"
        << "0041201"
        << "Sorry, you don't have access right to Discharge and Transfer Room of Patient!"
        << "";
    // Either right is enough for entry 4: with "|5" it opens, with "|1|6" in the row above it is
    // refused.
    QTest::newRow("4 with 5 alone") << 4 << "|5"
                                    << "2612001"
                                    << "0041201"
                                    << ""
                                    << "frmDischargeMenu";
    QTest::newRow("5 without right 3") << 5 << "|1"
                                       << "2612001"
                                       << "0041201"
                                       << "Sorry, you don't have access right to Post Charges!"
                                       << "";
    QTest::newRow("5 account closed") << 5 << all << "2612005"
                                      << "0041205" << kClosed << "";
    QTest::newRow("5 DR cleared") << 5 << all << "2612011"
                                  << "0041211"
                                  << "Patient is already cleared by (DR Department). If you have charges to make, "
                                     "notify the Billing staff immediately for further instructions."
                                  << "";
    QTest::newRow("5 DR cash basis") << 5 << all << "2612004"
                                     << "0041204"
                                     << "The patient's account has been placed under cash basis for ( DR Charges ) by "
                                        "the Billing Officer. Please advice the patient/watcher to see the Billing "
                                        "staff immediately for further instructions"
                                     << "";
    // An admission number ending in B is an out-patient visit; gateOrder sets the patient type
    // from that letter.
    QTest::newRow("5 OPD cash visit") << 5 << all << "2612101B"
                                      << "0041213"
                                      << "The patient's OPD registration is tag as OPD Cash. Please use the Cash "
                                         "Assessment Entry Option to enter charges."
                                      << "";
    QTest::newRow("5 opens") << 5 << all << "2612001"
                             << "0041201"
                             << ""
                             << "frmCharge";
    QTest::newRow("6 without right 6") << 6 << "|1"
                                       << "2612001"
                                       << "0041201"
                                       << "Sorry, you don't have access right to Send Clearance/Discharge Order!"
                                       << "";
    QTest::newRow("6 opens") << 6 << all << "2612002"
                             << "0041202"
                             << ""
                             << "frmHBPS";
    QTest::newRow("7 without right 9") << 7 << "|3"
                                       << "2612004"
                                       << "0041204"
                                       << "Sorry, you don't have access right for Assessment Entry!"
                                       << "";
    // Entry 7 is the counterpart of entry 5. In-patient 2612004, on cash basis, is refused by 5
    // and admitted by 7, while 2612001, on account, is admitted by 5 and refused by 7. The
    // out-patient rows split cash and charge visits the same way.
    QTest::newRow("7 in-patient on account")
        << 7 << all << "2612001"
        << "0041201"
        << "The patient's account has not been placed under cash basis \r\n for ( DR Charges ). Please use the Post "
           "Charges Option to enter charges."
        << "";
    QTest::newRow("7 in-patient on cash basis, closed or not") << 7 << all << "2612004"
                                                               << "0041204"
                                                               << ""
                                                               << "frmCashAssessment";
    QTest::newRow("7 charge visit") << 7 << all << "2612102B"
                                    << "0041214"
                                    << "The patient's OPD registration is tag as OPD Charge. \r\n Please use the Post "
                                       "Charges Option to enter charges."
                                    << "";
    QTest::newRow("7 cash visit opens") << 7 << all << "2612101B"
                                        << "0041213"
                                        << ""
                                        << "frmCashAssessment";
    // Both columns are empty: the press must neither show a message nor open a charge window.
    QTest::newRow("8 does nothing") << 8 << all << "2612001"
                                    << "0041201"
                                    << ""
                                    << "";
    QTest::newRow("9 opens without right") << 9 << "|1"
                                           << "2612001"
                                           << "0041201"
                                           << ""
                                           << "frmAssessmentClinical";
    QTest::newRow("F6 cleared before closed") << 106 << all << "2612005"
                                              << "0041205" << kPharmacyCleared << "";
    // This patient is closed but not cleared by the pharmacy, so F6 gets past its first check to
    // the second. Its wording differs from kClosed and is compared in full.
    QTest::newRow("F6 closed, own wording")
        << 106 << all << "2612019"
        << "0041223"
        << "The patient's account has already been closed . If you have charges to make, notify the Billing staff "
           "immediately for further instructions."
        << "";
    QTest::newRow("F6 pharmacy cash basis")
        << 106 << all << "2612004"
        << "0041204"
        << "The patient's account has been placed under cash basis for ( Pharmacy Charges ) by the Billing Officer. "
           "Please advise the patient/watcher to see the Billing staff immediately for further instructions."
        << "";
    QTest::newRow("F6 opens the base entry") << 106 << all << "2612001"
                                             << "0041201"
                                             << ""
                                             << "frmPHEntry";
    QTest::newRow("F7 account closed") << 107 << all << "2612005"
                                       << "0041205" << kClosed << "";
    // F7 looks at the cash basis for supplies. Patient 2612004, on cash basis for the delivery
    // room and pharmacy, still gets the supply entry from F7 in the test after this one.
    QTest::newRow("F7 supplies cash basis")
        << 107 << all << "2612036"
        << "0041240"
        << "The patient's account has been placed under cash basis for ( Central Supply Charges ) by the Billing "
           "Officer. Please advice the patient/watcher to see the Billing staff immediately for further instructions"
        << "";
    QTest::newRow("F7 opens") << 107 << all << "2612001"
                              << "0041201"
                              << ""
                              << "frmCSREntry";
  }
  void gateOrder() {
    QFETCH(int, action);
    QFETCH(QString, rights);
    QFETCH(QString, idNum);
    QFETCH(QString, hospNum);
    QFETCH(QString, message);
    QFETCH(QString, window);
    ChartFixture f(true);
    standInForCharges(f);
    // Without a rights text the row the fixture gave DR01 stays as it is. Otherwise it is replaced
    // before the chart opens.
    if (!rights.isEmpty())
      f.run("UPDATE STATION..tbNurseUserRights SET EmployeeRights = ? WHERE EmployeeID = 'DR01'", {rights});
    f.context.CurrentPatientType = idNum.endsWith('B') ? "O" : "I";
    frmFinal& chart = f.openChart(hospNum, idNum);
    // Counted after the chart has opened, so that messages shown while opening it are not taken
    // for answers to the press.
    const int shownBefore = testsupport::messages().size();
    // Every window but the two charge windows runs modally here and needs a handler before the
    // press. For "frmPostDiet" this is true; for "frmCharge", or a row that opens nothing, it is
    // false.
    const bool modal = !window.isEmpty() && window != "frmCharge" && window != "frmCashAssessment";
    // The clinical window opens as its feature registered it (the pharmacy
    // windows are stood in for above).
    bool placeholder = false;
    if (modal)
      testsupport::onDialog(window, [&placeholder](QDialog& d) {
        placeholder = qobject_cast<frmPlaceholder*>(&d) != nullptr;
        return d.result();
      });

    // An exception becomes a failure of this row that carries the exception's text.
    try {
      trigger(chart, action);
    } catch (const std::exception& e) {
      QFAIL(e.what());
    }

    const QList<ui::ShownMessage> shown = testsupport::messages().mid(shownBefore);
    if (message.isEmpty()) {
      // The conditional keeps first() off an empty list; when a message did come up, its text is
      // shown as the reason for the failure.
      QVERIFY2(shown.isEmpty(), shown.isEmpty() ? "" : qPrintable(shown.first().text));
    } else {
      QVERIFY(!shown.isEmpty());
      // Just the first message is compared, since that is the one that tells which check came
      // first.
      QCOMPARE(shown.first().text, message);
      QCOMPARE(shown.first().title, QString("Notification"));
    }
    // Either of the two windows being open must agree with the row: a refusal may leave neither.
    // The next check then makes sure it is the right one.
    if (!modal)
      QCOMPARE(openWindow("frmCharge") != nullptr || openWindow("frmCashAssessment") != nullptr, !window.isEmpty());
    if (!window.isEmpty() && !modal) QVERIFY(openWindow(window));
    if (window == "frmAssessmentClinical") QVERIFY(!placeholder);
  }

  // The list picks another patient and switches to out-patients while the
  // chart stays open: Post Charges, F6, F7 and F11 answer for the chart's
  // patient exactly as before.
  void theChartActsOnItsOwnPatientWhateverTheListPicks_data() {
    QTest::addColumn<QString>("idNum");
    QTest::addColumn<QString>("hospNum");
    QTest::addColumn<QStringList>("outcomes");  // Post Charges, F6, F7, F11
    // The four texts follow the order of the presses. Being closed stops Post Charges, F6 and F7,
    // each in its own wording, while F11 still prints the statement.
    QTest::newRow("account closed") << "2612019"
                                    << "0041223"
                                    << QStringList{kClosed,
                                                   "The patient's account has already been closed . If you have "
                                                   "charges to make, notify the Billing staff immediately for "
                                                   "further instructions.",
                                                   kClosed, "statement 2612019 1500"};
    // Cash basis here covers the delivery room and the pharmacy but not the supplies, so F7 opens
    // its window where the first two are refused.
    QTest::newRow("cash basis for the delivery room and pharmacy")
        << "2612004"
        << "0041204"
        << QStringList{
               "The patient's account has been placed under cash basis for ( DR Charges ) by the Billing "
               "Officer. Please advice the patient/watcher to see the Billing staff immediately for further "
               "instructions",
               "The patient's account has been placed under cash basis for ( Pharmacy Charges ) by the "
               "Billing Officer. Please advise the patient/watcher to see the Billing staff immediately for "
               "further instructions.",
               "frmCSREntry 2612004", "statement 2612004 1500"};
    // The rate of 4500 differs from the 1200 that the list leaves in the context later, so a
    // statement printed with the list's rate would be noticed.
    QTest::newRow("private room") << "2612003"
                                  << "0041203"
                                  << QStringList{"frmCharge 2612003", "frmPHEntry 2612003", "frmCSREntry 2612003",
                                                 "statement 2612003 4500"};
  }
  void theChartActsOnItsOwnPatientWhateverTheListPicks() {
    QFETCH(QString, idNum);
    QFETCH(QString, hospNum);
    QFETCH(QStringList, outcomes);
    ChartFixture f(true);
    standInForCharges(f);
    frmSearch& list = OpenPatientList(f.context);
    ui::FlexGrid& grid = *list.mshflexList;
    // Setting the row does not by itself pick the patient; the click handler is called for that,
    // as if the user had clicked the row.
    grid.setRow(grid.findRow(frmSearch::ColIDNum, idNum));
    list.mshflexList_Click();
    frmFinal& chart = f.openChart(hospNum, idNum);
    auto key = [&chart](int code) {
      // The code is copied into the inner function because these presses are kept in a list and
      // run twice, after key has returned.
      return [&chart, code] {
        int key = code;
        chart.Form_KeyDown(key, 0);
      };
    };
    const QList<std::function<void()>> presses{[&chart] { chart.cmdNextPatient.at(5)->click(); }, key(117), key(118),
                                               key(122)};
    auto pressAll = [&] {
      QStringList seen;
      // Each press is paired with the expected text at the same index, from which outcomeOf learns
      // which modal window to answer.
      for (int i = 0; i < presses.size(); ++i) seen << outcomeOf(presses[i], outcomes[i]);
      return seen;
    };
    // The first round runs while the list and the chart agree on the patient, and so gives the
    // answers that must not change.
    QCOMPARE(pressAll(), outcomes);

    grid.setRow(grid.findRow(frmSearch::ColIDNum, "2612001"));
    list.mshflexList_Click();
    list.optPatientType[1]->click();
    // These three checks make sure the shared context really moved to another patient, type and
    // rate. Without that, the second round would prove nothing.
    QCOMPARE(f.context.PatientSearch->Admission.IDNumber, QString("2612001"));
    QCOMPARE(f.context.CurrentPatientType, QString("O"));
    QCOMPARE(f.context.CurrentRoomRate, QString("1200"));

    // For 2612003 the statement must again read "statement 2612003 4500", not 2612001 or 1200 from
    // the list.
    QCOMPARE(pressAll(), outcomes);
    QCOMPARE(chart.txtId->text(), idNum);
  }

  void pharmacyAndSuppliesTellTheMenuItsRevenue() {
    ChartFixture f(true);
    standInForCharges(f);
    f.context.CurrentPatientType = "I";
    frmFinal& chart = f.openChart("0041201", "2612001");
    QString revenue;
    Windows(f.context).registerWindow("frmPharmacyRequest", [&revenue](StationContext&, const WindowArgs& args) {
      // Entries 1 and 2 open the same window, so this value is what tells it that supplies were
      // asked for. It is noted while the window is being made.
      revenue = args.values.value("SetRevenue").toString();
      return new QDialog(args.parent);
    });
    testsupport::onDialog("frmPharmacyRequest", [](QDialog& d) { return d.result(); });
    chart.cmdNextPatient_Click(2);
    QCOMPARE(revenue, QString("CS"));
  }

  void postChargesHandsTheHeaderAndDepartments() {
    ChartFixture f(true);
    standInForCharges(f);
    f.context.CurrentPatientType = "I";
    // Switched off first, so that finding it on after the press shows that the press did it.
    f.context.ViewerPrintEnabled = false;
    frmFinal& chart = f.openChart("0041201", "2612001");
    chart.cmdNextPatient.at(5)->click();
    QWidget* window = openWindow("frmCharge");
    QVERIFY(window);
    QVERIFY(f.context.ViewerPrintEnabled);
    QCOMPARE(window->windowTitle(), QString("POST CHARGES"));
    QCOMPARE(window->property("lblDeptCode").toString(), QString("DR"));
    // Each name stands both for a box on the chart and for the property handed to the window, so
    // one loop can compare the two sides.
    for (const char* box : {"txtPatient", "txtDoctor2", "txtId", "txtPno", "txtDateAdmitted", "txtRoom", "txtAdiet"})
      QCOMPARE(window->property(box).toString(), chart.findChild<QLineEdit*>(box)->text());
    // The loop above would also pass if both sides were blank. This pins one box to a real value.
    QCOMPARE(window->property("txtId").toString(), QString("2612001"));
    const QStringList departments = window->property("lvwDepartments").toStringList();
    // A department is handed over as code, tab and name. The laboratory must be missing from the
    // list.
    QVERIFY(departments.contains("DR\tDELIVERY ROOM"));
    QVERIFY(departments.contains("PH\tPHARMACY"));
    QVERIFY(!departments.contains("LB\tLABORATORY"));
  }

  void repeatingPostChargesDoesNotDuplicateDepartments() {
    ChartFixture f(true);
    standInForCharges(f);
    f.context.CurrentPatientType = "I";
    frmFinal& chart = f.openChart("0041201", "2612001");
    chart.cmdNextPatient_Click(5);
    // The list after the first press is kept as the yardstick; it must not be empty, or the
    // comparison at the end would say nothing.
    const QStringList first = openWindow("frmCharge")->property("lvwDepartments").toStringList();
    QVERIFY(!first.isEmpty());
    chart.cmdNextPatient_Click(5);
    int windows = 0;
    // Hidden windows are counted too, unlike in openWindow, so a second window that was made but
    // not shown would still be noticed.
    for (QWidget* top : QApplication::topLevelWidgets()) windows += top->objectName() == "frmCharge" ? 1 : 0;
    QCOMPARE(windows, 1);
    QCOMPARE(openWindow("frmCharge")->property("lvwDepartments").toStringList(), first);
  }

  void anotherPatientReplacesAnIdleWindow() {
    ChartFixture f(true);
    standInForCharges(f);
    f.context.CurrentPatientType = "I";
    frmFinal& chart = f.openChart("0041201", "2612001");
    chart.cmdNextPatient_Click(5);
    const int count = openWindow("frmCharge")->property("lvwDepartments").toStringList().size();
    // openChart loads the other patient into the same chart window, so the reference chart stays
    // valid and now acts for 2612002.
    f.openChart("0041202", "2612002");
    chart.cmdNextPatient_Click(5);
    QWidget* window = openWindow("frmCharge");
    QCOMPARE(window->property("txtId").toString(), QString("2612002"));
    // An equal count shows that the departments were not added a second time when the window
    // changed hands.
    QCOMPARE(window->property("lvwDepartments").toStringList().size(), count);
  }

  void anotherPatientIsRefusedWhileLinesAreKeyed() {
    ChartFixture f(true);
    standInForCharges(f);
    f.context.CurrentPatientType = "I";
    frmFinal& chart = f.openChart("0041201", "2612001");
    chart.cmdNextPatient_Click(5);
    QWidget* window = openWindow("frmCharge");
    const QString firstPatient = window->property("txtPatient").toString();
    // The cast holds because standInForCharges registered ChargeStandIn under this name. From here
    // on the window counts as in use.
    static_cast<ChargeStandIn*>(window)->keyed = true;
    f.openChart("0041202", "2612002");
    const int before = testsupport::messages().size();
    chart.cmdNextPatient_Click(5);
    QCOMPARE(testsupport::messages().size(), before + 1);
    // The message has to name the patient the window is still open for, with the admission number,
    // and not the one now on the chart.
    QVERIFY(testsupport::lastMessage().text.contains("still open for " + firstPatient.trimmed() + " (2612001)"));
    // After the refusal the window must still belong to the first patient, or the keyed lines
    // would end up under the second.
    QCOMPARE(window->property("txtId").toString(), QString("2612001"));
    QCOMPARE(window->property("txtPatient").toString(), firstPatient);
  }

  void sendClearanceIsRefusedWhileRequestsArePending() {
    ChartFixture f(true);
    standInForCharges(f);
    f.context.CurrentPatientType = "I";
    frmFinal& chart = f.openChart("0041201", "2612001");
    ui::FlexGrid& pending = ChartFixture::control<ui::FlexGrid>(chart, "mshflexProcessed(1)");
    pending.setRows(2);
    pending.setCols(3);
    // The request is written straight into the chart's grid and not into the database, so the
    // refusal must come from what the grid holds. A text in row 1, column 1 is enough to count as
    // pending.
    pending.setTextMatrix(1, 1, "COMPLETE BLOOD COUNT");
    chart.cmdNextPatient_Click(6);
    QCOMPARE(testsupport::lastMessage().text,
             QString("You can`t send discharge order at this time.There are still pending requests."));
  }

  void changeDietReloadsTheDiet() {
    ChartFixture f(true);
    standInForCharges(f);
    f.context.CurrentPatientType = "I";
    frmFinal& chart = f.openChart("0041201", "2612001");
    testsupport::onDialog("frmPostDiet", [&](QDialog& d) {
      // The handler changes the diet in the database and tells the chart nothing. The chart can
      // show the new diet just by reading it again once the dialog has closed.
      f.run("UPDATE PATIENT_DATA..tbPatient2 SET DietID = 'REG' WHERE IDNum = '2612001'");
      return d.result();
    });
    chart.cmdNextPatient_Click(3);
    // The expected name is read from the diet table, so the test does not depend on how the demo
    // data words it.
    const db::Recordset diet = f.connection().open("SELECT Diet FROM BUILD_FILE..tbCoDiet WHERE DietID = 'REG'");
    QCOMPARE(chart.txtAdiet->text(), diet.text("Diet"));
  }
};

// The .moc include after this has to follow the class: Q_OBJECT is used in a .cpp, and the
// generated code needs the full class.
STATION_TEST(ActionBarTest);
#include "ActionBarTest.moc"
