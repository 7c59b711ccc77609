// The operation chart of a posted operation: its layout by site and switches, the
// stored chart saved and read back into the window, the demo caesarean's chart, a
// posted operation without a chart, and an opening that fails.
#include "ChartRecord.h"
#include "CommonServices.h"
#include "DeliveryFixture.h"
#include "db/DbError.h"
#include "TestRegistry.h"
#include "frmChart.h"
#include "frmPatientIndex.h"
#include "db/DateText.h"
#include "ui/DateTimePicker.h"
#include "ui/FlexGrid.h"
#include "ui/ModalRunner.h"
#include "ui/OptionGroup.h"
#include "ui/ScreenFit.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>

namespace {

// The caesarean of 2612003 with its stored chart 4.
ChartKeys caesarean() {
  // Chart 4 is opened by its CurrentRecordNum; a test that wants this operation without a chart
  // sets the number to "0", as the layout rows do. HospNum and IDNum are replaced by opened() with
  // the stay it is given.
  return {.HospNum = "0041203",
          .IDNum = "2612003",
          .ProcedureID = "O001",
          .ProcedureName = "LOW SEGMENT CAESAREAN SECTION",
          .RefNum = "C1043D",
          .CurrentRecordNum = "4"};
}
// The dilatation and curettage of 2612009, without a chart.
ChartKeys curettage() {
  // A CurrentRecordNum of "0" means that no chart is stored. RefNum and ProcedureID match the
  // RefNum and PostedItem in keyedChart(), so a chart saved from those values can be found again
  // for this posted line.
  return {.HospNum = "0041209",
          .IDNum = "2612009",
          .ProcedureID = "O002",
          .ProcedureName = "DILATATION AND CURETTAGE",
          .RefNum = "C1045D",
          .CurrentRecordNum = "0"};
}

// Hidden tabs still count in count(), so each index is checked for visibility. The captions come
// back in tab order, which makes a comparison with the result check the order as well as the set.
QStringList visibleTabs(const QTabWidget& tabs) {
  QStringList captions;
  for (int i = 0; i < tabs.count(); ++i)
    if (tabs.isTabVisible(i)) captions << tabs.tabText(i);
  return captions;
}

// Reads the colour from the widget's palette, so it works for a label and a group box alike and
// needs no painting.
QColor captionColour(const QWidget* widget) { return widget->palette().color(QPalette::WindowText); }

// Opens a chart for any stay: the two numbers overwrite those in the local copy of the keys, while
// procedure, reference and chart number stay as given. Form_Load is called directly, without a
// modal run, and its result goes to shown when a pointer is passed. The window is returned even
// when loading failed, so a test can still look at it. It works on the fixture's own context, so
// the fixture has to be declared first and outlive it.
std::unique_ptr<frmChart> opened(DeliveryFixture& f, const QString& hospNum, const QString& idNum, ChartKeys keys,
                                 bool* shown = nullptr) {
  keys.HospNum = hospNum;
  keys.IDNum = idNum;
  auto window = std::make_unique<frmChart>(f.context, keys);
  const bool ok = window->Form_Load();
  if (shown) *shown = ok;
  return window;
}

// The window's five switches, those named on and the others off.
void setWindowSwitches(DeliveryFixture& f, const QStringList& on) {
  // All five switches are written on every call, so the values the fixture starts with don't
  // matter. An UPDATE adds no rows: a switch has to exist in tbNurseSetup already to take effect.
  for (const QString name : {"ORShowCompleteInc", "ORShowAnesthesiaDone", "ORDontRequirePHICCode",
                             "ORRequireChartCategory", "ClinicalOperationWithNoPostCharge"})
    f.run("UPDATE STATION..tbNurseSetup SET value = ? WHERE Field = ?", {on.contains(name) ? "1" : "0", name});
}

// There is no WHERE clause, so every row of the table gets the name. An empty name is a valid case
// too and is used by one layout row. Call it before the window is opened, since the layout is
// checked right after loading.
void setSite(DeliveryFixture& f, const QString& site) {
  f.run("UPDATE PATIENT_DATA..tbHospitalInfo SET clientname = ?", {site});
}

// The chart's values as a nurse keys them: apostrophes, a name with an accent,
// trailing blanks and a time at midnight.
chart::SaveValues keyedChart(const QString& category, const QString& spongeCount) {
  // OperatingNum "0" makes the save create a new chart; a later save sets the real number instead.
  // Category goes through CategoryCode(), while the sponge count is passed exactly as it is to be
  // stored, so a test can also send a lower-case or empty one.
  chart::SaveValues values;
  const QList<QPair<chart::Value, QVariant>> keyed{{chart::HospNum, "0041209"},
                                                   {chart::IDNum, "2612009"},
                                                   {chart::SavedAt, db::wallClock(QDate(2026, 12, 7), QTime(11, 5))},
                                                   {chart::UserID, "DR01"},
                                                   {chart::Surgeon, "1005"},
                                                   {chart::FirstAssistant, "1001"},
                                                   {chart::ScrubNurse1, "OR06"},
                                                   {chart::CirculatingNurse1, "DR02"},
                                                   {chart::Anesthesiologist, "1004"},
                                                   {chart::AnesthesiaType, "GENERAL ANESTHESIA "},
                                                   {chart::OperationDate, chart::StoredDate(QDate(2026, 12, 7))},
                                                   {chart::CuttingTime, chart::StoredTime(QTime(0, 0))},
                                                   {chart::ClosingTime, chart::StoredTime(QTime(10, 20, 15))},
                                                   {chart::ProcedureID, "O002"},
                                                   {chart::Category, chart::CategoryCode(category)},
                                                   {chart::SpongeCount, spongeCount},
                                                   {chart::PreOperativeDiagnosis, "INCOMPLETE ABORTION, PATIENT'S 2ND"},
                                                   {chart::Medicines, "Oxytocin 10 IU; Ketorolac 30 mg"},
                                                   {chart::PatientType, "I"},
                                                   {chart::StationCode, "DR"},
                                                   {chart::RefNum, "C1045D"},
                                                   {chart::PostedItem, "O002"},
                                                   {chart::OperatingNum, "0"},
                                                   {chart::TimeOpened, chart::StoredTime(QTime(9, 58))},
                                                   {chart::AnesthesiaTime, chart::StoredTime(QTime(10, 2))},
                                                   {chart::AROD, "1006"},
                                                   {chart::Remarks, "Seen by Dr. Peña's team"},
                                                   {chart::PhicCode, "58120"},
                                                   {chart::PatientIn, chart::StoredTime(QTime(9, 55))},
                                                   {chart::PatientOut, chart::StoredTime(QTime(10, 40))},
                                                   {chart::ORRoom, "MINOR PROCEDURE ROOM"},
                                                   {chart::OperativeFindings, "RETAINED PRODUCTS, O'NEIL TECHNIQUE"},
                                                   {chart::Nurse, "DR03"},
                                                   {chart::OtherCirculatingNurses, "STUDENT O'HARA"},
                                                   {chart::RVSPoints, "20"},
                                                   {chart::OtherSurgeons, "DR. D'SOUZA"}};
  // Only the listed parameters are set. The others keep what SaveValues gives them at
  // construction, and the read-back loop compares those as well.
  for (const auto& [number, value] : keyed) values.set(number, value);
  return values;
}

}  // namespace

// Every test builds its own DeliveryFixture, so changes to switches, site or tables in one test
// are made on that test's fixture. Most checks open the window through opened() and read its
// controls directly; those about the launcher or the screen run it as a dialog and inspect it from
// a handler. A slot ending in _data supplies the rows for the slot of the same name.
class OperationChartTest : public QObject {
  Q_OBJECT

 private slots:
  // The record windows fit the screen they open on, and Save is in reach,
  // scrolled to inside the window where its layout is taller than the screen.
  void theRecordWindowsFitTheScreen_data() {
    // The one column picks the window: true opens the operation chart, false the delivery record.
    QTest::addColumn<bool>("operationChart");
    QTest::newRow("operation chart") << true;
    QTest::newRow("delivery record") << false;
  }
  void theRecordWindowsFitTheScreen() {
    QFETCH(bool, operationChart);
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    std::unique_ptr<QDialog> window;
    QPushButton* save = nullptr;
    if (operationChart) {
      auto chart = f.openCaesarean();
      // The button is fetched while the pointer still has the type frmChart, because QDialog has
      // no cmdOption. Moving the pointer hands over ownership only, so save stays valid for as
      // long as window does.
      save = chart->cmdOption[frmChart::Save];
      window = std::move(chart);
    } else {
      auto record = f.open(DeliveryFixture::caesarean());
      save = record->cmdOption[0];
      window = std::move(record);
    }
    QRect area;
    QSize shown;
    bool saveInReach = false;
    // The handler has to be registered before exec, which blocks until the dialog ends. Sizes and
    // visibility are taken while the dialog is open and copied out, because a closed dialog no
    // longer reports its buttons as visible.
    testsupport::onDialog(ui::ModalRunner::dialogName(*window), [&](QDialog& d) {
      area = ui::availableArea(d);
      shown = d.size();
      // The scroll area is optional: without one, the button must already lie inside the window.
      // Events are processed before measuring so that pending layout and scrolling have taken
      // effect.
      if (auto* scroll = d.findChild<QScrollArea*>("scrollContent")) scroll->ensureWidgetVisible(save);
      QCoreApplication::processEvents();
      // The button's rectangle is moved into dialog coordinates and must lie inside completely. In
      // a dialog 600 high, a button 24 high at y 590 ends at 613, beyond the last row 599, and so
      // is not in reach.
      saveInReach = save->isVisible() && d.rect().contains(QRect(save->mapTo(&d, QPoint(0, 0)), save->size()));
      return 0;
    });
    ui::ModalRunner::exec(*window);
    // This also catches a handler that never ran. The area would then still be empty, and the
    // unset size of -1 by -1 would pass the comparison below.
    QVERIFY(!area.isEmpty());
    QVERIFY2(shown.width() <= area.width() && shown.height() <= area.height(),
             qPrintable(QStringLiteral("%1x%2 on %3x%4")
                            .arg(shown.width())
                            .arg(shown.height())
                            .arg(area.width())
                            .arg(area.height())));
    QVERIFY(saveInReach);
  }

  void theLayoutFollowsTheSiteAndTheSwitches_data() {
    // The rows spell out these rules. ORShowCompleteInc adds the third tab and hides the sponge
    // pair. JOQ has seven narratives, its own sponge captions and no AROD frame.
    // ORShowAnesthesiaDone shows the end time, ORDontRequirePHICCode turns the RVS captions black,
    // ORRequireChartCategory turns the category caption red, ClinicalOperationWithNoPostCharge
    // opens the procedure for editing, and Reset shows when the chart number is not "0".
    QTest::addColumn<QString>("site");
    QTest::addColumn<QStringList>("switches");
    QTest::addColumn<QString>("recordNum");
    QTest::addColumn<QStringList>("tabs");
    QTest::addColumn<QStringList>("narratives");
    QTest::addColumn<QStringList>("sponge");  // captions; empty when hidden
    QTest::addColumn<bool>("arod");
    QTest::addColumn<bool>("anesthesiaDone");
    QTest::addColumn<bool>("rvsRed");
    QTest::addColumn<bool>("categoryRed");
    QTest::addColumn<bool>("procedureEditable");
    QTest::addColumn<bool>("reset");

    const QStringList twoTabs{"Operation Details", "Others"};
    // tabText() returns the mnemonic marker with the caption, so the expected text keeps its
    // ampersand.
    const QStringList threeTabs{"Operation Details", "Others", "&Complete/Incomplete"};
    const QStringList nine{"Prep-Operative Diagnosis",
                           "Post-Operative Diagnosis",
                           "Prep-Operative Condition",
                           "Post-Operative Condition",
                           "Meds./ I. V.",
                           "Drains",
                           "Pathological Findings",
                           "Operation Techniques",
                           "Operative Findings"};
    // From the nine, JOQ drops the two conditions and the pathological findings and adds the
    // specific description at the end: 9 - 3 + 1 = 7.
    const QStringList seven{"Prep-Operative Diagnosis",
                            "Post-Operative Diagnosis",
                            "Meds./ I. V.",
                            "Drains",
                            "Operation Techniques",
                            "Operative Findings",
                            "Operation Done (Specific Description)"};
    const QStringList yesNo{"Yes", "No"};
    const QStringList complete{"Complete", "Incomplete"};
    QTest::newRow("JOQ, no switch, no chart") << "JOQ" << QStringList{} << "0" << twoTabs << seven << complete << false
                                              << false << true << false << false << false;
    QTest::newRow("KVT, counts and anesthesia done")
        << "KVT" << QStringList{"ORShowCompleteInc", "ORShowAnesthesiaDone"} << "4" << threeTabs << nine
        << QStringList{} << true << true << true << false << false << true;
    QTest::newRow("other site, no PHIC code, category required")
        << "DEMO" << QStringList{"ORDontRequirePHICCode", "ORRequireChartCategory"} << "4" << twoTabs << nine << yesNo
        << true << false << false << true << false << true;
    QTest::newRow("empty site, operation without posted charge")
        << "" << QStringList{"ClinicalOperationWithNoPostCharge"} << "0" << twoTabs << nine << yesNo << true << false
        << true << false << true << false;
    // The switch for the counts wins over the site here: the sponge pair is hidden although JOQ
    // has its own captions for it.
    QTest::newRow("JOQ, every switch") << "JOQ"
                                       << QStringList{"ORShowCompleteInc", "ORShowAnesthesiaDone",
                                                      "ORDontRequirePHICCode", "ORRequireChartCategory",
                                                      "ClinicalOperationWithNoPostCharge"}
                                       << "4" << threeTabs << seven << QStringList{} << false << true << false << true
                                       << true << true;
  }
  void theLayoutFollowsTheSiteAndTheSwitches() {
    QFETCH(QString, site);
    QFETCH(QStringList, switches);
    QFETCH(QString, recordNum);
    QFETCH(QStringList, tabs);
    QFETCH(QStringList, narratives);
    QFETCH(QStringList, sponge);
    QFETCH(bool, arod);
    QFETCH(bool, anesthesiaDone);
    QFETCH(bool, rvsRed);
    QFETCH(bool, categoryRed);
    QFETCH(bool, procedureEditable);
    QFETCH(bool, reset);
    DeliveryFixture f;
    // Site and switches are written before the window is opened, because Form_Load lays the window
    // out and nothing here asks it to do so again.
    setSite(f, site);
    setWindowSwitches(f, switches);
    ChartKeys keys = caesarean();
    keys.CurrentRecordNum = recordNum;
    bool shown = false;
    auto window = opened(f, "0041203", "2612003", keys, &shown);
    QVERIFY(shown);
    window->show();

    QCOMPARE(visibleTabs(*window->SSTab2), tabs);
    QCOMPARE(window->SSTab2->currentIndex(), 0);
    QCOMPARE(visibleTabs(*window->SSTab1), narratives);
    // The list stays empty when the pair is hidden, which matches the empty list in the data row.
    // isVisibleTo() asks whether the control would show with the window, so hiding a parent in
    // between counts too.
    QStringList spongeShown;
    if (window->optSponge[0]->isVisibleTo(window.get()))
      spongeShown << window->optSponge[0]->text() << window->optSponge[1]->text();
    QCOMPARE(spongeShown, sponge);
    QCOMPARE(window->lblSponge->isVisibleTo(window.get()), !sponge.isEmpty());
    QCOMPARE(window->Frame8->isVisibleTo(window.get()), arod);
    // The caption is compared in every row, also in those where the label is hidden.
    QCOMPARE(window->lblOperation[8]->text(), QString("Anes. Done:"));
    QCOMPARE(window->lblOperation[8]->isVisibleTo(window.get()), anesthesiaDone);
    QCOMPARE(window->dtpAnesDone->isVisibleTo(window.get()), anesthesiaDone);
    for (QLabel* label : window->Label1) QCOMPARE(captionColour(label), rvsRed ? QColor(255, 0, 0) : QColor(0, 0, 0));
    QCOMPARE(captionColour(window->lblCategory), categoryRed ? QColor(255, 0, 0) : QColor(0, 0, 0));
    // Unlike the captions above, this frame's caption is red in every row, whatever the site and
    // the switches.
    QCOMPARE(captionColour(window->findChild<QGroupBox*>("Frame1")), QColor(255, 0, 0));
    QCOMPARE(window->txtOPerformed->isReadOnly(), !procedureEditable);
    QCOMPARE(window->cmdReset->isVisibleTo(window.get()), reset);
  }

  void aSavedChartLoadsIntoTheWindow_data() {
    QTest::addColumn<bool>("completeInc");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("stored");  // the sponge count as stored
    QTest::addColumn<QString>("shownCategory");
    // In both pairs 0 is the first button, 1 the second and -1 no choice.
    QTest::addColumn<int>("sponge");       // element of the Yes/No pair
    QTest::addColumn<int>("spongeCount");  // element of the Complete/Incomplete pair
    QTest::newRow("Medium, complete") << false << "Medium"
                                      << "Y"
                                      << "Medium" << 0 << -1;
    QTest::newRow("Major, not complete") << false << "Major"
                                         << "N"
                                         << "Major" << 1 << -1;
    // "Minorish" is no category of the list, so none is shown. Without the counts only a capital Y
    // selects Yes; the lower-case y ends at element 1, No.
    QTest::newRow("no category, lower-case y reads No") << false << "Minorish"
                                                        << "y"
                                                        << "" << 1 << -1;
    // With the counts switched on, the stored value drives the Complete/Incomplete pair: Y gives
    // 0, N gives 1 and an empty value gives -1. The Yes/No pair stays at 0 in all three of these
    // rows.
    QTest::newRow("counts: complete") << true << "Open Heart"
                                      << "Y"
                                      << "Open Heart" << 0 << 0;
    QTest::newRow("counts: incomplete") << true << "Minor"
                                        << "N"
                                        << "Minor" << 0 << 1;
    QTest::newRow("counts: not said") << true << ""
                                      << ""
                                      << "" << 0 << -1;
  }
  void aSavedChartLoadsIntoTheWindow() {
    QFETCH(bool, completeInc);
    QFETCH(QString, category);
    QFETCH(QString, stored);
    QFETCH(QString, shownCategory);
    QFETCH(int, sponge);
    QFETCH(int, spongeCount);
    DeliveryFixture f;
    // The end of anesthesia is switched on in both cases, because its time is checked for every
    // row; only the counts differ.
    setWindowSwitches(f, completeInc ? QStringList{"ORShowCompleteInc", "ORShowAnesthesiaDone"}
                                     : QStringList{"ORShowAnesthesiaDone"});
    db::Connection& connection = f.connection();
    const chart::SaveValues values = keyedChart(category, stored);
    chart::SaveDRChart(connection, values);
    // The save is not asked for the new number. It is looked up by stay, reference and posted
    // item, and "0" would mean that no chart was found for the line.
    const QString number = chart::PostedLineChart(connection, "2612009", "C1045D", "O002");
    QVERIFY(number != "0");
    // These columns are not among the values keyed for the save, so they are written one by one
    // afterwards, once the number of the chart is known.
    const QList<QPair<chart::Column, QVariant>> columns{
        {chart::Column::ProphyLaxis, "CEFAZOLIN 2 G, PATIENT'S OWN"},
        {chart::Column::OperationDateEnd, chart::StoredDate(QDate(2026, 12, 8))},
        {chart::Column::SpecificDesc, "D&C UNDER IV SEDATION"},
        {chart::Column::Instrument, "N"},
        {chart::Column::Sutures, "Y"},
        {chart::Column::AnesthesiaEndTime, chart::StoredTime(QTime(10, 35))}};
    for (const auto& [column, value] : columns) chart::UpdateChartColumn(connection, number, "2612009", column, value);

    // What the save stored comes back under its column, as it was sent.
    const db::Recordset record = chart::LoadDRChart(connection, "0041209", "2612009", number);
    QVERIFY(!record.eof());
    for (int i = 0; i < chart::kValueCount; ++i) {
      const QString column = chart::kValueColumns[i];
      // A parameter with an empty column name has no column to be read back from and is passed
      // over.
      if (column.isEmpty()) continue;
      // The column names are indexed from 0 and the parameters from 1, so the column at index 0
      // belongs to Value 1.
      const QVariant sent = values.at(chart::Value(i + 1));
      // Dates and times are compared as QDateTime, so the check does not hang on how either side
      // would write them as text.
      if (sent.typeId() == QMetaType::QDateTime)
        QCOMPARE(record.field(column).toDateTime(), sent.toDateTime());
      else
        QCOMPARE(record.text(column), sent.toString());
    }
    // An apostrophe comes back as a backtick in the diagnosis, the remarks and the prophylaxis,
    // but unchanged in the other circulating nurses and the other surgeons. The accented letter in
    // the remarks must survive as well.
    QCOMPARE(record.text("prod"), QString("INCOMPLETE ABORTION, PATIENT`S 2ND"));
    QCOMPARE(record.text("Remarks"), QString("Seen by Dr. Peña`s team"));
    QCOMPARE(record.text("CNOthers"), QString("STUDENT O'HARA"));
    QCOMPARE(record.text("OtherSurgeons"), QString("DR. D'SOUZA"));
    QCOMPARE(record.text("ProphyLaxis"), QString("CEFAZOLIN 2 G, PATIENT`S OWN"));
    // The record carries the nurse twice: the keyed ID under CnurseID1 and the name that belongs
    // to it under CNurse1. The window shows both further down.
    QCOMPARE(record.text("CNurse1"), QString("SALVADOR, MARK ANTHONY"));
    QCOMPARE(record.text("CnurseID1"), QString("DR02"));

    ChartKeys keys = curettage();
    keys.CurrentRecordNum = number;
    bool shown = false;
    auto window = opened(f, "0041209", "2612009", keys, &shown);
    QVERIFY(shown);
    QCOMPARE(window->cboCategory->currentText(), shownCategory);
    QCOMPARE(window->spongeGroup->selected(), sponge);
    QCOMPARE(window->spongeCountGroup->selected(), spongeCount);
    // Instruments were stored as N and sutures as Y, so they select elements 1 and 0. With the
    // counts switched off, both groups stay without a choice although the columns are filled.
    QCOMPARE(window->instrumentsGroup->selected(), completeInc ? 1 : -1);
    QCOMPARE(window->suturesGroup->selected(), completeInc ? 0 : -1);
    QCOMPARE(window->txtEntry[0]->toPlainText(), QString("INCOMPLETE ABORTION, PATIENT`S 2ND"));
    QCOMPARE(window->txtEntry[9]->toPlainText(), QString("D&C UNDER IV SEDATION"));
    QCOMPARE(window->txtProphylaxis->text(), QString("CEFAZOLIN 2 G, PATIENT`S OWN"));
    // The two dates come from different columns, OperationDate and OperationDateEnd, and are a day
    // apart here so that a mix-up would show.
    QCOMPARE(window->dtpOp->date(), QDate(2026, 12, 7));
    QCOMPARE(window->dtpOut->date(), QDate(2026, 12, 8));
    // Midnight is a real cutting time and must not be taken for a missing one.
    QCOMPARE(window->dtpOperation[1]->time(), QTime(0, 0));
    QCOMPARE(window->dtpOperation[2]->time(), QTime(10, 20, 15));
    QCOMPARE(window->dtpAnesDone->time(), QTime(10, 35));
    QCOMPARE(window->lblInfo[0]->text(), QString("FERRER, LOURDES"));
    QCOMPARE(window->lblInfo[5]->text(), QString("SALVADOR, MARK ANTHONY"));
    QCOMPARE(window->txtCNurse[0]->text(), QString("DR02"));
    QCOMPARE(window->txtPhicCode->text(), QString("58120"));
    QCOMPARE(window->lblInfo[15]->text(), QString("20"));

    // A second save of that number changes that chart and adds none.
    chart::SaveValues again = values;
    // The first save carried "0" and created the chart. With the number found above, the same call
    // updates that row, so the stay still has one chart afterwards.
    again.set(chart::OperatingNum, number);
    again.set(chart::Remarks, "Reviewed");
    chart::SaveDRChart(connection, again);
    QCOMPARE(f.count("SELECT COUNT(*) FROM STATION..tbDRChart WHERE IDNUM = '2612009'"), 1);
    QCOMPARE(chart::LoadDRChart(connection, "0041209", "2612009", number).text("Remarks"), QString("Reviewed"));
  }

  // A value the database refuses fails the column, which keeps what it held (the
  // save around it rolls back and shows the error); a column is written only on the
  // chart of its own stay.
  // The chart opens with the keys in the first control of its first page, not on
  // its tab strip.
  void theChartOpensOnItsFirstPagesFirstControl() {
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    // Both openers are run through member pointers, so the rule is checked for a window without a
    // stored chart and for one with it.
    for (const auto& open : {&DeliveryFixture::openCurettage, &DeliveryFixture::openCaesarean}) {
      std::unique_ptr<frmChart> w = (f.*open)();
      // focusWidget() gives null while no window of the application is active, so the test has to
      // activate the window and wait before it asks.
      w->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(w.get()));
      QWidget* focus = QApplication::focusWidget();
      QVERIFY(focus);
      // The strip of SSTab2 is not inside its first page, so focus on it fails here. The next
      // check also rules out the strip of a tab widget nested in that page.
      QVERIFY2(w->SSTab2->widget(0)->isAncestorOf(focus), qPrintable(focus->objectName()));
      QVERIFY(!qobject_cast<QTabBar*>(focus));
    }
  }

  void aRefusedColumnFailsAndKeepsTheColumn() {
    DeliveryFixture f;
    db::Connection& connection = f.connection();
    QString refusal;
    try {
      // February 30 does not exist. The date is passed as text, so the refusal comes from the
      // database's conversion. If nothing were thrown, refusal would stay empty and the check
      // after the block would fail.
      chart::UpdateChartColumn(connection, "4", "2612003", chart::Column::OperationDateEnd, "02/30/2026");
    } catch (const db::DbError& e) {
      refusal = e.description();
    }
    QVERIFY2(refusal.contains("Conversion failed"), qPrintable(refusal));
    // Read straight from the table: the end date is still the one chart 4 held before the refused
    // write.
    QCOMPARE(f.connection()
                 .open("SELECT OperationDateEnd FROM STATION..tbDRChart WHERE OPERATINGNUM = 4")
                 .field(0)
                 .toDateTime(),
             db::wallClock(QDate(2026, 12, 9), QTime(0, 0)));
    // Chart 4 belongs to stay 2612003, so with stay 2612009 the update matches no row and raises
    // no error. The count of 0 also shows that no chart held N beforehand, so the 1 counted
    // further down comes from the write with the right stay.
    chart::UpdateChartColumn(connection, "4", "2612009", chart::Column::Sutures, "N");
    QCOMPARE(f.count("SELECT COUNT(*) FROM STATION..tbDRChart WHERE Sutures = 'N'"), 0);
    chart::UpdateChartColumn(connection, "4", "2612003", chart::Column::Sutures, "N");
    QCOMPARE(f.count("SELECT COUNT(*) FROM STATION..tbDRChart WHERE Sutures = 'N'"), 1);
  }

  void aResultWithoutTheOptionalColumnsLoads() {
    DeliveryFixture f;
    bool shown = false;
    auto window = opened(f, "0041209", "2612009", curettage(), &shown);
    QVERIFY(shown);
    // A text set by hand shows whether loading touches the box: it must survive when the record
    // has no SpecificDesc column.
    window->txtEntry[9]->setPlainText("KEPT");
    // The names are selected as empty strings because the table is read without its lookups. What
    // matters is which columns are present, and the check below makes sure that the two optional
    // ones are really absent.
    const db::Recordset record = f.connection().open(
        "SELECT SurgeonID1, SurgeonID2, SurgeonID3, '' AS Surgeon1, '' AS Surgeon2, '' AS Surgeon3, OtherSurgeons, "
        "AnestheID, '' AS Anesthesiologist, Anesth1, Anesth2, '' AS Anesth1Name, '' AS Anesth2Name, Anesthesia, "
        "CnurseID1, CnurseID2, '' AS CNurse1, '' AS CNurse2, CNOthers, SnurseID1, SnurseID2, '' AS SNurse1, "
        "'' AS SNurse2, SNOthers, Nurse3, '' AS Nurse3Name, AROD, '' AS ARODoctor, ProcedureID AS Procedures, "
        "ORNumber, Remarks, prod, psod, procnd, psoc, meds, drains, pf, ot, Opfindings, OperationDate, "
        "OperationDateEnd, PatientIn, PatientOut, AnesthesiaTime, OperationTime1, OperationTime2, AnesthesiaEndTime, "
        "Category, SC, Instrument, Sutures, PHICCode FROM STATION..tbDRChart WHERE OPERATINGNUM = 4");
    QVERIFY(!record.hasField("Prophylaxis") && !record.hasField("SpecificDesc"));
    QVERIFY(RunGuarded(nullptr, [&] { window->LoadChartRecord(record); }));
    QCOMPARE(window->txtEntry[9]->toPlainText(), QString("KEPT"));
    QCOMPARE(window->txtProphylaxis->text(), QString());
    // The window was opened without a chart, so this category can only come from the record. It
    // proves that the other columns were loaded despite the absent ones.
    QCOMPARE(window->cboCategory->currentText(), QString("Medium"));
  }

  void theDemoCaesareanOpensWithItsStoredChart() {
    DeliveryFixture f;
    auto launcher = std::make_unique<frmPatientIndex>(f.context, 1);
    launcher->txtHospNum->setText("0041203");
    // Setting the text from code does not run the validation that fills the admission list, so it
    // is called by hand.
    launcher->txtHospNum_Validate();
    // Column 6 of the list holds the number of the stored chart, which the double-click then
    // opens.
    QCOMPARE(launcher->grdAdmissionList->textMatrix(1, 6), QString("4"));
    QVariantMap seen;
    // The values are collected in a map and compared after the dialog has closed, because a
    // failing QCOMPARE returns without a value, which does not fit a handler that returns an int.
    // If the dialog never opened, the map stays empty and the comparisons fail.
    testsupport::onDialog("frmChart", [&](QDialog& d) {
      auto& window = dynamic_cast<frmChart&>(d);
      seen["patient"] = window.txtPatient->text();
      seen["admitted"] = window.txtDateAdmitted->text();
      seen["surgeon"] = window.txtSurgeon[0]->text() + "/" + window.lblInfo[0]->text();
      seen["circulating"] = window.txtCNurse[0]->text() + "/" + window.lblInfo[5]->text();
      seen["category"] = window.cboCategory->currentText();
      seen["sponge"] = window.optSponge[0]->text() + ":" + QString::number(window.spongeGroup->selected());
      seen["room"] = window.cboORRoom->currentText();
      seen["rooms"] = window.cboORRoom->count();
      seen["rvs"] =
          window.txtPhicCode->text() + "/" + window.txtRVSDescription->text() + "/" + window.lblInfo[15]->text();
      seen["procedure"] = window.txtOPerformed->text() + "/" + window.lblInfo[9]->text();
      seen["cutting"] = window.dtpOperation[1]->time();
      seen["in"] = window.dtpOperation[7]->time();
      seen["date"] = window.dtpOp->date();
      seen["remarks"] = window.txtRemarks->toPlainText();
      seen["others"] = window.txtOtherSurgeons->text();
      seen["reset"] = window.cmdReset->isVisibleTo(&window);
      return 0;
    });
    // The signal carries no row, so the current row has to be set before it is emitted.
    launcher->grdAdmissionList->setRow(1);
    emit launcher->grdAdmissionList->dblClick();
    QCOMPARE(seen.value("patient").toString(), QString("VILLANUEVA, KRISTINE MAE LOPEZ"));
    QCOMPARE(seen.value("admitted").toString(), QString("12/09/2026 02:05:00 PM"));
    QCOMPARE(seen.value("surgeon").toString(), QString("1002/BAUTISTA, EMMANUEL"));
    QCOMPARE(seen.value("circulating").toString(), QString("DR02/SALVADOR, MARK ANTHONY"));
    QCOMPARE(seen.value("category").toString(), QString("Medium"));
    QCOMPARE(seen.value("sponge").toString(), QString("Yes:0"));
    // The stored room is shown although it is none of the three in the list, which are OR 1, OR 2
    // and the minor procedure room. Opening an old chart must not lose a room that is no longer
    // offered.
    QCOMPARE(seen.value("room").toString(), QString("OR 3 - OLD WING"));
    QCOMPARE(seen.value("rooms").toInt(), 3);
    // The parts are the code, its description and the RVS points. At the sites JOQ and KVT the
    // same chart shows other values in these boxes.
    QCOMPARE(seen.value("rvs").toString(), QString("59510/CAESAREAN SECTION/60"));
    QCOMPARE(seen.value("procedure").toString(), QString("O001/LOW SEGMENT CAESAREAN SECTION"));
    QCOMPARE(seen.value("cutting").toTime(), QTime(17, 52));
    QCOMPARE(seen.value("in").toTime(), QTime(17, 35));
    QCOMPARE(seen.value("date").toDate(), QDate(2026, 12, 9));
    QCOMPARE(seen.value("remarks").toString(), QString("BABY BOY OUT AT 17:58, GOOD CRY"));
    QCOMPARE(seen.value("others").toString(), QString("DR. PEÑA (FELLOW)"));
    QVERIFY(seen.value("reset").toBool());
  }

  void theCountsOfTheDemoChartShowComplete() {
    DeliveryFixture f;
    // Without this switch the same chart shows its sponge count in the Yes/No pair; with it, the
    // three groups of the counts are filled from the chart instead.
    setWindowSwitches(f, {"ORShowCompleteInc"});
    auto window = opened(f, "0041203", "2612003", caesarean());
    QCOMPARE(window->spongeCountGroup->selected(), 0);
    QCOMPARE(window->instrumentsGroup->selected(), 0);
    QCOMPARE(window->suturesGroup->selected(), 0);
    QCOMPARE(window->optSpongeCount[0]->text(), QString("Complete"));
  }

  void anOperationWithoutAChartOpensWithTodaysDefaults() {
    DeliveryFixture f;
    setWindowSwitches(f, {"ORShowAnesthesiaDone"});
    // The log-in's clock, long past: the window reads the server clock itself.
    f.context.ServerDate = db::wallClock(QDate(2026, 1, 1), QTime(6, 0));
    bool shown = false;
    auto window = opened(f, "0041209", "2612009", curettage(), &shown);
    QVERIFY(shown);
    // Taken after the opening, because Form_Load replaces the clock in the shared context. The
    // next check proves that, since the date set above would otherwise still be there.
    const QDateTime now = f.context.ServerDate;
    QVERIFY(now.date() != QDate(2026, 1, 1));
    QCOMPARE(window->dtpOp->date(), now.date());
    QCOMPARE(window->dtpOut->date(), now.date());
    // The earliest date allowed is the day of admission of this stay, not today.
    QCOMPARE(window->dtpOperation[0]->earliest()->date(), QDate(2026, 12, 6));
    for (int i : {1, 2, 3, 4, 7, 8}) QCOMPARE(window->dtpOperation[i]->time(), now.time());
    QCOMPARE(window->dtpAnesDone->time(), now.time());
    QCOMPARE(window->txtOPerformed->text(), QString("O002"));
    QCOMPARE(window->lblInfo[9]->text(), QString("DILATATION AND CURETTAGE"));
    QCOMPARE(window->txtPhicCode->text(), QString());
    QCOMPARE(window->lblInfo[15]->text(), QString());
    // The empty chart gets dates, times and the posted procedure, but no category, room or code.
    // These stay blank for the nurse to choose, although the room list itself is filled.
    QCOMPARE(window->cboCategory->currentIndex(), -1);
    QCOMPARE(window->cboORRoom->currentText(), QString());
    QStringList rooms;
    for (int i = 0; i < window->cboORRoom->count(); ++i) rooms << window->cboORRoom->itemText(i);
    QCOMPARE(rooms, (QStringList{"OR 1 - MAIN", "OR 2 - OBSTETRIC", "MINOR PROCEDURE ROOM"}));
    window->show();
    QVERIFY(!window->cmdReset->isVisible());

    // sendEvent() delivers the move at once, so the tooltip can be read on the next line. An empty
    // label gets no tooltip, while a filled one shows its own text.
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCOMPARE(window->lblInfo[0]->toolTip(), QString());
    QApplication::sendEvent(window->lblInfo[0], &move);
    QCOMPARE(window->lblInfo[0]->toolTip(), QString());
    QApplication::sendEvent(window->lblInfo[9], &move);
    QCOMPARE(window->lblInfo[9]->toolTip(), QString("DILATATION AND CURETTAGE"));
  }

  void theHeaderShowsTheStay_data() {
    QTest::addColumn<QString>("hospNum");
    QTest::addColumn<QString>("idNum");
    QTest::addColumn<QString>("patientType");
    QTest::addColumn<QString>("patient");
    QTest::addColumn<QString>("birthDate");
    QTest::addColumn<QString>("room");
    QTest::addColumn<QString>("admitted");
    QTest::addColumn<QString>("discharged");
    QTest::addColumn<QString>("admittingDoctor");
    QTest::newRow("admission, not discharged") << "0041203"
                                               << "2612003"
                                               << "I"
                                               << "VILLANUEVA, KRISTINE MAE LOPEZ"
                                               << "11/05/1991"
                                               << "PV-202"
                                               << "12/09/2026 02:05:00 PM"
                                               << ""
                                               << "BAUTISTA";
    // An empty patient name or birth date in a row means that the box is not compared.
    QTest::newRow("admission, discharged") << "0041212"
                                           << "2612012"
                                           << "I"
                                           << ""
                                           << ""
                                           << "PV-204"
                                           << "12/05/2026 03:00:00 PM"
                                           << "12/11/2026 10:30:00 AM"
                                           << "BAUTISTA";
    // A visit shows its dates without a time and has patient type O, where the admissions above
    // have I.
    QTest::newRow("visit: dates without the time") << "0041201"
                                                   << "2612103B"
                                                   << "O"
                                                   << "REYES, MARIA LOURDES SANTOS"
                                                   << "03/14/1996"
                                                   << "OPD"
                                                   << "12/03/2026"
                                                   << "12/03/2026"
                                                   << "ALCANTARA";
  }
  void theHeaderShowsTheStay() {
    QFETCH(QString, hospNum);
    QFETCH(QString, idNum);
    QFETCH(QString, patientType);
    QFETCH(QString, patient);
    QFETCH(QString, birthDate);
    QFETCH(QString, room);
    QFETCH(QString, admitted);
    QFETCH(QString, discharged);
    QFETCH(QString, admittingDoctor);
    DeliveryFixture f;
    bool shown = false;
    // The keys of the curettage are used for every stay, because the header depends only on the
    // two numbers that opened() puts in.
    auto window = opened(f, hospNum, idNum, curettage(), &shown);
    QVERIFY(shown);
    QCOMPARE(window->ChartValues("DR01").at(chart::PatientType).toString(), patientType);
    QCOMPARE(window->txtId->text(), idNum);
    QCOMPARE(window->txtPno->text(), hospNum);
    if (!patient.isEmpty()) QCOMPARE(window->txtPatient->text(), patient);
    if (!birthDate.isEmpty()) QCOMPARE(window->txtDob->text(), birthDate);
    QCOMPARE(window->txtRoom->text(), room);
    QCOMPARE(window->txtDateAdmitted->text(), admitted);
    QCOMPARE(window->txtDateDischarged->text(), discharged);
    QVERIFY(window->txtDoctor1->text().contains(admittingDoctor));
    // The first ten characters are the date: "12/09/2026 02:05:00 PM" gives 12/09/2026, and a
    // visit's text is already just that long.
    QCOMPARE(window->dtpOperation[0]->earliest()->date(), QDate::fromString(admitted.left(10), "MM/dd/yyyy"));
    // Every header box shows its value from the start, a long diagnosis included.
    for (QLineEdit* box : window->findChildren<QLineEdit*>())
      if (box->parentWidget() == window->txtId->parentWidget())
        QVERIFY2(box->cursorPosition() == 0, qPrintable(box->objectName()));
  }

  // A visit the component cannot find leaves no admission date: the opening fails,
  // and the patient type is the visit's.
  void aVisitNotFoundFailsTheOpening() {
    DeliveryFixture f;
    // Starts as true, so the check below passes only if Form_Load really reported a failure.
    bool shown = true;
    auto window = opened(f, "0041201", "2612999B", curettage(), &shown);
    QVERIFY(!shown);
    QCOMPARE(window->ChartValues("DR01").at(chart::PatientType).toString(), QString("O"));
    QVERIFY(testsupport::lastMessage().text.endsWith("Please notify your IT department."));
  }

  void aRoomListThatCannotBeReadStillOpensTheChart() {
    DeliveryFixture f;
    // Dropping the table makes reading the room list fail while the rest of the opening can go on.
    f.run("DROP TABLE SCHEDULE..tbORRoom");
    bool shown = false;
    auto window = opened(f, "0041203", "2612003", caesarean(), &shown);
    QVERIFY(shown);
    QVERIFY(testsupport::lastMessage().text.endsWith("Please notify your IT department."));
    // The list is empty, yet the room of the stored chart is still shown, because its text does
    // not depend on the list.
    QCOMPARE(window->cboORRoom->count(), 0);
    QCOMPARE(window->cboORRoom->currentText(), QString("OR 3 - OLD WING"));
  }

  void atJoqAndKvtTheCodeIsThePostedProcedure_data() {
    QTest::addColumn<QString>("site");
    QTest::newRow("JOQ") << "JOQ";
    QTest::newRow("KVT") << "KVT";
  }
  void atJoqAndKvtTheCodeIsThePostedProcedure() {
    QFETCH(QString, site);
    DeliveryFixture f;
    setSite(f, site);
    auto window = opened(f, "0041203", "2612003", caesarean());
    // At these two sites the boxes take the posted procedure's ID and name from the keys and leave
    // the points empty. At the fixture's own site the same chart shows 59510, CAESAREAN SECTION
    // and 60.
    QCOMPARE(window->txtPhicCode->text(), QString("O001"));
    QCOMPARE(window->txtRVSDescription->text(), QString("LOW SEGMENT CAESAREAN SECTION"));
    QCOMPARE(window->lblInfo[15]->text(), QString());
  }

  void aFailedOpeningShowsTheErrorAndTheLauncherGoesOn() {
    DeliveryFixture f;
    auto launcher = std::make_unique<frmPatientIndex>(f.context, 1);
    launcher->txtHospNum->setText("0041203");
    launcher->txtHospNum_Validate();
    // The stay disappears from the component's reach after the list was made.
    f.run("UPDATE PATIENT_DATA..tbPatient SET IDNum = '2612903' WHERE IDNum = '2612003'");
    launcher->grdAdmissionList->setRow(1);
    emit launcher->grdAdmissionList->dblClick();
    // The failure has to come before the window is run as a dialog, so its name must not be among
    // those shown.
    QVERIFY(!ui::ModalRunner::shownDialogs().contains("frmChart"));
    const ui::ShownMessage error = testsupport::lastMessage();
    QVERIFY(error.text.endsWith("Please notify your IT department."));
    QCOMPARE(error.title, QString("Notification"));
    // The launcher must stay usable after the error: its list is enabled and still holds the row,
    // with the procedure in column 3.
    QVERIFY(launcher->grdAdmissionList->isEnabled());
    QCOMPARE(launcher->grdAdmissionList->textMatrix(1, 3), QString("O001"));
  }
};

// Registers the class with the test program. The moc output is included below because a class with
// Q_OBJECT that is defined in a source file needs it in the same translation unit.
STATION_TEST(OperationChartTest);
#include "OperationChartTest.moc"
