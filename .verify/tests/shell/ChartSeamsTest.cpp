/*
 * Checks how a patient chart works with the parts around it: windows opened by name through a
 * WindowRegistry, pages hosted on its tabs, child windows of the main window, and the patient
 * list. A case registers fake windows or a logging page before it opens the chart, drives the
 * chart through its handlers, and then compares what the fakes wrote into the case's own
 * variables. Modal dialogs are answered by handlers and queued answers that must be set up before
 * the action that opens them. The patients come with the fixture when it is built with true.
 */
#include "ChartFixture.h"
#include "TestRegistry.h"
#include "WindowRegistry.h"
#include "frmPlaceholder.h"
#include "mdiDRMenu.h"
#include "reports/ReportViewer.h"
#include "ui/FlexGrid.h"
#include "ui/ModalRunner.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

namespace {

// The header boxes as the user reads them.
QStringList headerTexts(const frmFinal& chart) {
  // Each entry is written as name=value, so a differing list names the box at fault. The numbers
  // in txtId and txtPno are included, which makes the headers of two patients differ even if their
  // other boxes agree.
  QStringList texts;
  for (const char* name : {"txtId", "txtPno", "txtPatient", "txtSex", "txtStatus", "txtDob", "txtAge", "txtBloodType",
                           "txtRoom", "txtPxAccount", "txtDateAdmitted", "txtDateDischarged", "txtMannerOfAdmission",
                           "txtDoctor1", "txtDoctor2", "txtDoctor3", "txtDiagnosis", "txtAdiet"})
    texts << QString(name) + "=" + ChartFixture::control<QLineEdit>(chart, name).text();
  // The admitting information moved to the profile tab.
  for (const char* name : {"txtADMDiagnosis", "txtChiefComplaints", "txtImpression"})
    texts << QString(name) + "=" + ChartFixture::control<QPlainTextEdit>(chart, name).toPlainText();
  // The result holds copies of the texts, so it can be kept and compared after the chart has been
  // reloaded or deleted.
  return texts;
}

// What a fake window was handed when it opened.
struct Opened {
  // Counts how often the window was built, not how often it came forward; bringing an open window
  // to the front leaves it unchanged.
  int count = 0;
  WindowArgs args;
};

// A post-charges window that keeps what it was handed.
void registerFakeCharges(StationContext& context, Opened& opened) {
  // The factory writes through a reference to the caller's Opened and keeps a copy of the latest
  // arguments. It returns a bare QWidget, which lets a case tell it from the placeholder.
  Windows(context).registerWindow("frmCharge", [&opened](StationContext&, const WindowArgs& args) {
    ++opened.count;
    opened.args = args;
    return new QWidget;
  });
}

// A page that logs what the chart tells it; its rights check lets the tab open or not.
class LoggingPage : public ChartPage {
 public:
  // The label is made without a parent and this class keeps just the pointer; the chart puts it
  // inside the page's tab, as aRegisteredPageIsHostedAndToldWhatHappensToTheChart checks. The
  // object name makes it recognisable there.
  explicit LoggingPage(QStringList& log, bool allowed = true)
      : log_(log), allowed_(allowed), widget_(new QLabel("notes")) {
    widget_->setObjectName("LoggingPage");
  }
  QWidget* widget() override { return widget_; }
  void chartOpened() override { log_ << "opened"; }
  // Logs before it answers, so a refused tab also leaves its trace and a case can check the order
  // of building, checking and selecting.
  bool maySelect() override {
    log_ << "checked";
    return allowed_;
  }
  // The stay number goes into the log so that a page told about the wrong patient is noticed.
  void chartLoaded(const ChartPatient& patient) override { log_ << "loaded " + patient.IDNum; }
  void tabSelected() override { log_ << "selected"; }
  void chartActivated() override { log_ << "activated"; }
  void chartClosed() override { log_ << "closed"; }

 private:
  // The case owns the list and reads it while the chart writes to it, so the page must share it
  // and not hold a copy.
  QStringList& log_;
  const bool allowed_;
  QWidget* widget_;
};

// The factory runs when the chart builds the page for the notes tab, not at registration. The log
// is captured by reference, so the case sees the entries, and the rights answer by value.
void registerLoggingPage(StationContext& context, QStringList& log, bool allowed = true) {
  Windows(context).registerChartPage(
      TabNotes, [&log, allowed](StationContext&, ChartHost&) { return std::make_unique<LoggingPage>(log, allowed); });
}

// Removes the fake charges window and any placeholder that is still a top-level window.
// topLevelWidgets returns a list of its own, so the loop does not walk a list that its deletions
// change.
void closeOpenedWindows() {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->objectName() == "frmCharge" || qobject_cast<frmPlaceholder*>(top)) delete top;
}

}  // namespace

class ChartSeamsTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this after each case and each data row. The case's fixture, being a local
  // variable, is already destroyed by then, and a window left open would otherwise be found by the
  // next case.
  void cleanup() { closeOpenedWindows(); }

  // The window must receive the patient the chart shows, plus the department values it needs, and
  // a second click must reuse the window.
  void theActionBarOpensARegisteredWindowWithTheChartPatient() {
    ChartFixture f(true);
    f.context.CurrentPatientType = "I";
    Opened opened;
    registerFakeCharges(f.context, opened);
    // The fake is registered first, since the click below looks the window up by name.
    frmFinal& chart = f.openChart("0041201", "2612001");
    chart.cmdNextPatient_Click(5);

    QCOMPARE(opened.count, 1);
    QVERIFY(opened.args.patient);
    // Most fields are compared with the chart's boxes and not with fixed texts, so the window must
    // be given what the user sees. The literal name below makes sure that those boxes are not
    // simply empty.
    const ChartPatient& handed = *opened.args.patient;
    QCOMPARE(handed.IDNum, chart.txtId->text());
    QCOMPARE(handed.HospNum, chart.txtPno->text());
    QCOMPARE(handed.PatientName, chart.txtPatient->text());
    QCOMPARE(handed.PatientName, QString("REYES, MARIA LOURDES SANTOS"));
    QCOMPARE(handed.Room, chart.txtRoom->text());
    // The attending doctor is shown in the second doctor box, not the first.
    QCOMPARE(handed.AttendingDoctor1, chart.txtDoctor2->text());
    QCOMPARE(handed.DateAdmitted, chart.txtDateAdmitted->text());
    QCOMPARE(opened.args.caption, QString("POST CHARGES"));
    QCOMPARE(opened.args.values.value("lblDeptCode").toString(), QString("DR"));
    // Each department is one string with the code and the name separated by a tab.
    QVERIFY(opened.args.values.value("lvwDepartments").toStringList().contains("DR\tDELIVERY ROOM"));
    QCOMPARE(opened.args.chart, static_cast<ChartHost*>(&chart));
    // The registry must know the window as open under its name, as the second click depends on
    // finding it there.
    QWidget* window = WindowRegistry::openInstance(f.context, "frmCharge");
    QVERIFY(window);
    QVERIFY(!qobject_cast<frmPlaceholder*>(window));

    // The open instance is handed back: the same patient brings it forward.
    chart.cmdNextPatient_Click(5);
    // The factory counts what it builds, so a count still at 1 means that no second window was
    // made.
    QCOMPARE(opened.count, 1);
  }

  // Checks both directions of a modal window: the patient goes in through the arguments, and the
  // result comes back through a property of the dialog.
  void aRegisteredDialogGetsThePatientAndHandsBackItsResult() {
    ChartFixture f(true);
    f.context.CurrentPatientType = "I";
    QString handedId;
    Windows(f.context).registerWindow("frmPostDiet", [&handedId](StationContext&, const WindowArgs& args) {
      handedId = args.patient->IDNum;
      return new QDialog(args.parent);
    });
    frmFinal& chart = f.openChart("0041202", "2612002");
    // The handler stands in for the user: it sets the property the dialog would leave behind and
    // returns the result code. It must be installed before the click that shows the dialog.
    testsupport::onDialog("frmPostDiet", [](QDialog& d) {
      d.setProperty("DietID", "REG");
      return int(QDialog::Accepted);
    });
    chart.cmdNextPatient_Click(3);
    QCOMPARE(handedId, QString("2612002"));

    testsupport::onDialog("frmPostDiet", [](QDialog& d) {
      d.setProperty("DietID", "SOFT");
      return int(QDialog::Accepted);
    });
    // showModal returns the dialog's values by property name. SOFT is expected and not REG, so the
    // second handler must have replaced the first.
    QCOMPARE(Windows(f.context).showModal(f.context, "frmPostDiet", WindowArgs::Plain("", &chart)).value("DietID"),
             QVariant("SOFT"));
  }

  // An MDI child is told of its activation whenever it comes forward, also
  // while the program itself stays active.
  void aChildWindowHearsEachActivationInTheMainWindow() {
    ChartFixture f(true);
    f.withMainWindow().show();
    QApplication::processEvents();
    // Counts window activations and passes every event on to QWidget, so the child otherwise
    // behaves like an ordinary widget.
    struct Counting : QWidget {
      int activations = 0;
      bool event(QEvent* e) override {
        if (e->type() == QEvent::WindowActivate) ++activations;
        return QWidget::event(e);
      }
    };
    Windows(f.context).registerWindow("frmCharge", [](StationContext&, const WindowArgs&) { return new Counting; });
    auto* counting = static_cast<Counting*>(Windows(f.context).showChild(f.context, "frmCharge", WindowArgs{}));
    QApplication::processEvents();
    // How many activations the first showing brings is not fixed, so the later checks compare with
    // this number and not with 1.
    const int first = counting->activations;
    QVERIFY(first >= 1);
    Windows(f.context).registerWindow("frmOtherChild", [](StationContext&, const WindowArgs&) { return new Counting; });
    Windows(f.context).showChild(f.context, "frmOtherChild", WindowArgs{});
    QApplication::processEvents();
    // Opening another child takes the front place and must not count as an activation of the first
    // one.
    QCOMPARE(counting->activations, first);
    // The same name is shown again and the check uses the old pointer, so the open window must
    // come forward; a newly built one would leave this count unchanged.
    Windows(f.context).showChild(f.context, "frmCharge", WindowArgs{});
    QApplication::processEvents();
    QVERIFY(counting->activations > first);
  }

  // Ctrl+F4 closes the window in front, also from a report viewer's zoom box,
  // and brings back the one used before it.
  void ctrlF4ClosesTheWindowInFront() {
    ChartFixture f(true);
    mdiDRMenu& menu = f.withMainWindow();
    menu.show();
    // Keyboard focus and shortcuts need an active window, so the case cannot go on until the main
    // window is active.
    QVERIFY(QTest::qWaitForWindowActive(&menu));
    Windows(f.context).registerWindow("frmCharge", [](StationContext&, const WindowArgs&) { return new QWidget; });
    Windows(f.context).registerWindow("frmOtherChild",
                                      [](StationContext&, const WindowArgs&) { return new reports::ReportViewer; });
    // Opened first, so that the report viewer shown next is the active one, and this is the window
    // that must return once the viewer closes.
    QWidget* first = Windows(f.context).showChild(f.context, "frmCharge", WindowArgs{});
    Windows(f.context).showChild(f.context, "frmOtherChild", WindowArgs{});
    QCOMPARE(menu.MdiArea->subWindowList().size(), 2);
    auto* viewer = qobject_cast<reports::ReportViewer*>(menu.MdiArea->activeSubWindow()->widget());
    viewer->cboZoom->setFocus();
    // The key goes to the widget that has the focus, the zoom box, because a combo box handles
    // keys itself and could keep this one from the main window.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier);
    // The wait allows for a child window that leaves the list a little after the key press.
    QTRY_COMPARE(menu.MdiArea->subWindowList().size(), 1);
    QCOMPARE(menu.MdiArea->activeSubWindow()->widget(), first);
  }

  // The chart opens its windows by name: in a registry where no feature
  // registered the clinical window, its action opens the placeholder.
  void unregisteredNamesOpenThePlaceholder() {
    ChartFixture f(true);
    // An empty registry replaces the filled one before the chart is built, so both the chart and
    // its action look names up in the new one.
    f.context.Registry = std::make_shared<WindowRegistry>();
    QVERIFY(!Windows(f.context).hasWindow("frmAssessmentClinical"));
    f.context.CurrentPatientType = "I";
    frmFinal& chart = f.openChart("0041201", "2612001");
    QVariantMap held;
    // The dialog can be examined while it is being shown, so the handler copies what is needed
    // into held and the checks run after the click.
    testsupport::onDialog("frmAssessmentClinical", [&held](QDialog& d) {
      held.insert("placeholder", qobject_cast<frmPlaceholder*>(&d) != nullptr);
      held.insert("txtId", d.property("txtId"));
      held.insert("txtPatient", d.property("txtPatient"));
      // The lookup by object name relies on the placeholder having a label called lblMessage.
      held.insert("message", d.findChild<QLabel*>("lblMessage")->text());
      return d.result();
    });
    chart.cmdNextPatient_Click(9);
    QVERIFY(held.value("placeholder").toBool());
    QCOMPARE(held.value("txtId").toString(), QString("2612001"));
    QCOMPARE(held.value("txtPatient").toString(), chart.txtPatient->text());
    QVERIFY(held.value("message").toString().contains("This window is not available yet."));
  }

  // The second patient is opened in the same chart, then a stay that does not exist. After each
  // step the boxes, the record and the arguments for other windows must belong to the stay asked
  // for last.
  void twoChartsOneAfterTheOtherNeverMixPatients() {
    ChartFixture f(true);
    f.context.CurrentPatientType = "I";
    Opened opened;
    registerFakeCharges(f.context, opened);
    frmFinal& first = f.openChart("0041201", "2612001");
    // Has to be taken before the next openChart: first and second refer to the same object, so the
    // first patient's texts are gone afterwards.
    const QStringList firstHeader = headerTexts(first);
    frmFinal& second = f.openChart("0041202", "2612002");
    QCOMPARE(&second, &first);
    QCOMPARE(second.patient().IDNum, QString("2612002"));
    QCOMPARE(second.txtPatient->text(), QString("SANTOS, JENNIFER DIZON"));
    QCOMPARE(second.txtPno->text(), QString("0041202"));
    QCOMPARE(second.txtBloodType->text(), QString("A+"));
    QVERIFY(headerTexts(second) != firstHeader);
    second.cmdNextPatient_Click(5);
    // The charges window was not opened for the first patient, so this is its first building and
    // it has to carry the second patient.
    QCOMPARE(opened.count, 1);
    QCOMPARE(opened.args.patient->IDNum, QString("2612002"));
    QCOMPARE(opened.args.patient->PatientName, QString("SANTOS, JENNIFER DIZON"));

    // A stay that cannot be read keeps nothing of the patient before.
    f.openChart("0041201", "2699999");
    QCOMPARE(second.patient().PatientName, QString());
    QCOMPARE(second.txtPatient->text(), QString());
    // The number asked for stays visible although no patient belongs to it.
    QCOMPARE(second.txtId->text(), QString("2699999"));
  }

  void f5ShowsTheSameHeader() {
    ChartFixture f(true);
    f.context.CurrentPatientType = "I";
    frmFinal& chart = f.openChart("0041201", "2612001");
    const QStringList before = headerTexts(chart);
    int f5 = 116;
    chart.Form_KeyDown(f5, 0);
    // Proves that the key started a reload. Without this check, equal headers could also mean that
    // nothing happened.
    QVERIFY(chart.Timer1.isActive());
    QTRY_VERIFY(!chart.Timer1.isActive());
    QCOMPARE(headerTexts(chart), before);
  }

  void theListOpensTheChartWithTheSameHeader() {
    ChartFixture f(true);
    f.context.CurrentPatientType = "I";
    const QStringList direct = headerTexts(f.openChart("0041201", "2612001"));
    // The first chart is removed so that the list has to open one of its own and cannot bring
    // forward a chart that already has the right header.
    delete f.context.ChartWindow;

    frmSearch& list = OpenPatientList(f.context);
    // The row is found by stay number, so the order of the list does not matter. The click on the
    // row must come before the click on lblProcedures, which opens the chart for the chosen
    // patient.
    list.mshflexList->setRow(list.mshflexList->findRow(frmSearch::ColIDNum, "2612001"));
    list.mshflexList_Click();
    list.lblProcedures_Click(0);
    frmFinal* chart = f.context.ChartWindow;
    QVERIFY(chart);
    // Opening through the list does not wait for the load as openChart does, so the case waits for
    // the timer before it reads the header.
    QTRY_VERIFY(!chart->Timer1.isActive());
    QCOMPARE(headerTexts(*chart), direct);
  }

  void aWindowRunsTheChartsDocumentedActions() {
    ChartFixture f(true);
    f.context.CurrentPatientType = "I";
    // Held as ChartHost, the interface that windows and pages are given, so the actions are
    // reached by name as they would reach them.
    ChartHost& chart = f.openChart("0041205", "2612005");
    // Counting from here shows that the action adds exactly one message, whatever was recorded
    // before.
    const int before = testsupport::messages().size();
    chart.runChartAction("CSR");
    QCOMPARE(testsupport::messages().size(), before + 1);
    QVERIFY(testsupport::lastMessage().text.startsWith("The patient's account has already been closed."));
    // An unknown action name has to fail loudly, so that a misspelt one in a window is noticed.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, chart.runChartAction("PostEverything"));
  }

  // Follows one page through the chart's life: built, loaded, selected, activated and closed.
  void aRegisteredPageIsHostedAndToldWhatHappensToTheChart() {
    ChartFixture f(true);
    f.context.CurrentPatientType = "I";
    QStringList log;
    registerLoggingPage(f.context, log);
    frmFinal& chart = f.openChart("0041201", "2612001");
    // Asking for the page builds it and lets it catch up with the loaded patient, but does not
    // switch to its tab; that is why the log below has no selected entry.
    QWidget* page = chart.page(TabNotes).widget();
    QCOMPARE(page->objectName(), QString("LoggingPage"));
    QVERIFY(chart.tabSSTab1->widget(frmFinal::TabNotes)->isAncestorOf(page));
    QCOMPARE(chart.tabSSTab1->tabText(frmFinal::TabNotes), QString("&Nurses Notes"));
    QCOMPARE(chart.tabSSTab1->currentIndex(), int(frmFinal::TabRequests));
    QCOMPARE(log, QStringList({"opened", "loaded 2612001"}));
    chart.tabSSTab1->setCurrentIndex(frmFinal::TabNotes);
    QCOMPARE(log.last(), QString("selected"));
    chart.Form_Activate();
    QCOMPARE(log.last(), QString("activated"));
    // Leaving the chart asks for confirmation, and the answer must be queued before the question
    // appears.
    testsupport::queueAnswers({ui::Answer::Yes});
    QVERIFY(chart.cmdExit_Click());
    QCOMPARE(log.last(), QString("closed"));
  }

  void aPagesRightsCheckDecidesWhetherItsTabOpens_data() {
    QTest::addColumn<bool>("allowed");
    QTest::newRow("allowed") << true;
    QTest::newRow("refused") << false;
  }
  // The page is told of its selection after its rights check has passed; a refusal leaves the
  // chart on the request tab.
  void aPagesRightsCheckDecidesWhetherItsTabOpens() {
    QFETCH(bool, allowed);
    ChartFixture f(true);
    QStringList log;
    registerLoggingPage(f.context, log, allowed);
    frmFinal& chart = f.openChart("0041201", "2612001");
    // Whatever opening the chart logged is dropped. As the expected list begins with opened, the
    // page must be built by the selectTab call that follows.
    log.clear();
    chart.selectTab(TabNotes);
    // Its first showing builds the page, which catches up with the chart before its rights check.
    const QStringList built{"opened", "loaded 2612001", "checked"};
    QCOMPARE(log, allowed ? built + QStringList{"selected"} : built);
    QCOMPARE(chart.tabSSTab1->currentIndex(), int(allowed ? TabNotes : TabRequests));
  }

  // A window that moved the patient elsewhere closes the chart without its
  // question; the patient list is not told.
  void theChartUnloadsWithoutItsQuestion() {
    // Compares with the ordinary exit, which asks first: here the chart must go although an order
    // is waiting.
    ChartFixture f(true);
    QStringList log;
    registerLoggingPage(f.context, log);
    frmFinal& chart = f.openChart("0041201", "2612001");
    // A department in the first order row counts as an unsent order, so the chart has something it
    // could ask about.
    ChartFixture::control<ui::FlexGrid>(chart, "mshflexOrders").setTextMatrix(1, 1, "LB");
    QSignalSpy closed(&chart, &frmFinal::closed);
    // Called through ChartHost, as a window holding the chart would call it. The chart leaves the
    // context here, so the checks after it use the log, the context and the spy and no longer the
    // chart.
    static_cast<ChartHost&>(chart).unloadChart();
    QCOMPARE(log.last(), QString("closed"));
    QVERIFY(!f.context.ChartWindow);
    QVERIFY(testsupport::messages().isEmpty());
    QVERIFY(ui::ModalRunner::shownDialogs().isEmpty());
    // The closed signal is what would tell the patient list, so it must not be sent on this way
    // out.
    QCOMPARE(closed.count(), 0);
  }

  // Without any feature every tab shows that it is not available yet, and the
  // chart still loads, reloads, switches tabs and closes.
  void aChartWithoutFeaturesShowsEmptyPages() {
    ChartFixture f(true);
    f.context.Registry = std::make_shared<WindowRegistry>();
    frmFinal& chart = f.openChart("0041201", "2612001");
    QCOMPARE(chart.tabSSTab1->count(), int(ChartTabCount));
    // Runs over every tab from the first to the last, so a tab added to the enumeration is covered
    // too.
    for (int tab = TabRequests; tab < ChartTabCount; ++tab) {
      chart.selectTab(tab);
      QCOMPARE(chart.tabSSTab1->currentIndex(), tab);
      auto* notice = chart.tabSSTab1->widget(tab)->findChild<QLabel*>();
      QVERIFY(notice);
      QCOMPARE(notice->text(), QString("This page is not available yet."));
    }
    QCOMPARE(chart.txtPatient->text(), QString("REYES, MARIA LOURDES SANTOS"));
    // No status lists hold the discharge order back.
    testsupport::onDialog("frmHBPS", [](QDialog& d) { return d.result(); });
    chart.cmdNextPatient_Click(6);
    // Exactly one dialog has been shown: button 6 went straight to it with nothing in between.
    QCOMPARE(ui::ModalRunner::shownDialogs(), QStringList{"frmHBPS"});
    testsupport::queueAnswers({ui::Answer::Yes});
    QVERIFY(chart.cmdExit_Click());
    // The same list as before, so the exit opened no further dialog.
    QCOMPARE(ui::ModalRunner::shownDialogs(), QStringList{"frmHBPS"});
  }

  // The request page must sit inside its own tab, contain the controls the chart looks up by name,
  // and report its unsent orders to the chart.
  void theRequestTabHostsTheRequestPage() {
    ChartFixture f(true);
    f.context.CurrentPatientType = "I";
    frmFinal& chart = f.openChart("0041201", "2612001");
    QWidget* page = chart.page(TabRequests).widget();
    QVERIFY(chart.tabSSTab1->widget(frmFinal::TabRequests)->isAncestorOf(page));
    for (const char* name : {"lstListLaboratory", "mshflexOrders", "mshflexProfileList", "cmdSave", "cmdDelete"})
      QVERIFY2(page->findChild<QWidget*>(name), name);
    // Checked before the grid is touched, so the change to true can be put down to the one cell
    // written next, the department in row 1.
    QVERIFY(!chart.hasUnsentOrders());
    ChartFixture::control<ui::FlexGrid>(chart, "mshflexOrders").setTextMatrix(1, 1, "LB");
    QVERIFY(chart.hasUnsentOrders());
  }
};

STATION_TEST(ChartSeamsTest);
#include "ChartSeamsTest.moc"
