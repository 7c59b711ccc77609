// The vital-signs tab: the range questions on Enter, the keys the boxes take,
// the stay's readings, a signed save and one that fails, and the printout.
#include "DocumentationFixture.h"
#include "TestRegistry.h"
#include "TextArrival.h"
#include "VitalSignsPage.h"
#include "reports/RenderedReport.h"
#include "reports/Report.h"
#include "reports/ReportRenderer.h"
#include "ui/FlexGrid.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using documentation::VitalSignsPage;

namespace {

// Selecting the tab lists the stay's readings, so a test that needs a certain reading in the list
// has to store it before calling this.
VitalSignsPage& vitalSigns(frmFinal& chart) {
  chart.selectTab(TabVitalSigns);
  return ChartFixture::page<VitalSignsPage>(chart, TabVitalSigns);
}

// Looks a box up by its object name, which for the two pressure boxes includes the index, as in
// "txtBloodPressure(0)". An unknown name ends the run here, so callers can use the pointer without
// checking it.
QLineEdit* box(VitalSignsPage& page, const QString& name) {
  auto* found = page.widget()->findChild<QLineEdit*>(name);
  if (!found) qFatal("no box %s", qPrintable(name));
  return found;
}

// The text is set in one go and only the Enter is a real key press, because the range questions
// hang on that key.
void enter(QLineEdit* box, const QString& text) {
  box->setText(text);
  QTest::keyClick(box, Qt::Key_Return);
}

// "BloodPressure|Temperature|UserID|OxygenSaturation|MonitoringProfile|ProfileID|Status" of the stay's last reading.
QString lastReading(DocumentationFixture& f, const QString& idNum) {
  // Takes the reading stored last, by ReadingID, which need not be the one with the latest time.
  // The pulse stands third and the time of the reading last in the joined text, so parts 0 to 3
  // are pressure, temperature, pulse and user.
  const db::Recordset r = f.connection().open(
      "SELECT TOP 1 BloodPressure, Temperature, PulseRate, UserID, OxygenSaturation, MonitoringProfile, ProfileID, "
      "Status, TransDate FROM STATION..tbNurseVitalSigns WHERE IDNum = ? ORDER BY ReadingID DESC",
      {idNum});
  // A stay without readings gives an empty string, with no bars in it.
  if (r.eof()) return {};
  return QStringList{r.text("BloodPressure"),
                     r.text("Temperature"),
                     r.text("PulseRate"),
                     r.text("UserID"),
                     r.text("OxygenSaturation"),
                     r.text("MonitoringProfile"),
                     r.text("ProfileID"),
                     r.text("Status"),
                     r.field("TransDate").toDateTime().toString("yyyy-MM-dd HH:mm:ss")}
      .join('|');
}

int readings(DocumentationFixture& f, const QString& idNum) {
  return f.count("SELECT COUNT(*) FROM STATION..tbNurseVitalSigns WHERE IDNum = ?", {idNum});
}

// The next reading due, as the stay's list shows it, after the one reading stored.
QString dueAfterOnlyReading(const QVariant& profile, const QString& taken) {
  // Uses a fixture of its own and stores the reading before the chart is opened, so the list has
  // it on the first load. Stay 2612007 has no readings in the demo data.
  DocumentationFixture f;
  // The profile's text names no interval, so the due time can only come from the ProfileID, which
  // is the value under test.
  f.run(
      "INSERT INTO STATION..tbNurseVitalSigns (IDNum, TransDate, BloodPressure, Temperature, PulseRate, "
      "RespiratoryRate, OxygenSaturation, UserID, MonitoringProfile, ProfileID, Status) VALUES ('2612007', ?, "
      "'120/80', '36.8', '82', '18', '98', 'DR02', 'SET BY THE PROFILE', ?, 'DONE')",
      {taken, profile});
  VitalSignsPage& page = vitalSigns(f.openStay("2612007"));
  const ui::FlexGrid& grid = *page.mshflexProcessed.at(3);
  // Two rows are the heading and the one reading. Otherwise the count is returned as text, which
  // can match no due time and so names the trouble in the failed comparison.
  if (grid.rows() != 2) return QStringLiteral("%1 readings listed").arg(grid.rows() - 1);
  return grid.textMatrix(1, 12);
}

// Fills the two values a save cannot do without. The diastolic box is left alone, so the pressure
// is stored with nothing after its slash, as "120/".
void fill(VitalSignsPage& page, const QString& systolic, const QString& temperature) {
  page.txtBloodPressure[0]->setText(systolic);
  page.txtTemperature->setText(temperature);
}

}  // namespace

class VitalSignsTest : public QObject {
  Q_OBJECT

 private slots:
  void enterAsksAboutValuesOutsideTheNormalRange_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("question");  // empty: none asked
    QTest::addColumn<QString>("title");
    // Both pressure boxes share this wording. The other boxes differ from it in capitals, and
    // temperature also in a blank and in its title; the test compares these texts exactly.
    const QString bp = "Is this entry correct?";
    // The limits themselves pass: 70 and 200 bring no question, 69 and 201 do. An empty systolic
    // is asked about as well.
    for (const auto& [value, asked] : {std::pair{"200", false}, {"201", true}, {"70", false}, {"69", true}, {"", true}})
      QTest::newRow(qPrintable("systolic " + QString(value)))
          << "txtBloodPressure(0)" << value << (asked ? bp : "") << "Confirmation";
    for (const auto& [value, asked] : {std::pair{"150", false}, {"151", true}, {"50", false}, {"49", true}})
      QTest::newRow(qPrintable("diastolic " + QString(value)))
          << "txtBloodPressure(1)" << value << (asked ? bp : "") << "Confirmation";
    // The values just past the limits differ by a tenth, so a comparison that dropped the decimals
    // would take 41.1 for 41 and ask nothing.
    for (const auto& [value, asked] : {std::pair{"41", false}, {"41.1", true}, {"35", false}, {"34.9", true}})
      QTest::newRow(qPrintable("temperature " + QString(value)))
          << "txtTemperature" << value << (asked ? "Is this Entry Correct ?" : "") << "Notification";
    for (const auto& [value, asked] : {std::pair{"110", false}, {"111", true}, {"50", false}, {"49", true}})
      QTest::newRow(qPrintable("pulse " + QString(value)))
          << "txtPulserate" << value << (asked ? "Is this Entry Correct?" : "") << "Confirmation";
    // Zero passes without a question, so unlike the other measurements this one is given no lower
    // limit here.
    for (const auto& [value, asked] : {std::pair{"100", false}, {"101", true}, {"0", false}})
      QTest::newRow(qPrintable("respiratory " + QString(value)))
          << "txtRespiratoryrate" << value << (asked ? "Is this Entry Correct?" : "") << "Confirmation";
  }
  void enterAsksAboutValuesOutsideTheNormalRange() {
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(QString, question);
    QFETCH(QString, title);
    DocumentationFixture f;
    VitalSignsPage& page = vitalSigns(f.openStay("2612001"));
    // The diastolic test after its range passes against the highest systolic.
    page.txtBloodPressure[0]->setText("200");
    // An answer is queued only where a question is expected. The answer is No, and the value must
    // still stand in the box afterwards.
    if (!question.isEmpty()) testsupport::queueAnswers({ui::Answer::No});
    enter(box(page, name), value);
    if (question.isEmpty()) {
      QVERIFY2(testsupport::messages().isEmpty(), qPrintable(testsupport::lastMessage().text));
    } else {
      // Exactly one message. A diastolic of 151 is asked about for its range, but being under the
      // systolic of 200 it must not bring the second complaint too.
      QCOMPARE(testsupport::messages().size(), 1);
      QCOMPARE(testsupport::lastMessage().text, question);
      QCOMPARE(testsupport::lastMessage().title, title);
    }
    QCOMPARE(box(page, name)->text(), value);
  }

  void theDiastolicMayNotExceedTheSystolic_data() {
    QTest::addColumn<QString>("diastolic");
    QTest::addColumn<bool>("refused");
    QTest::newRow("81 over 80") << "81" << true;
    QTest::newRow("80 over 80") << "80" << false;
  }
  void theDiastolicMayNotExceedTheSystolic() {
    QFETCH(QString, diastolic);
    QFETCH(bool, refused);
    DocumentationFixture f;
    VitalSignsPage& page = vitalSigns(f.openStay("2612001"));
    // With 80 as the systolic, both 81 and 80 lie within the diastolic's own range of 50 to 150.
    // Any message can therefore only come from comparing the two, and equal values are accepted.
    page.txtBloodPressure[0]->setText("80");
    enter(page.txtBloodPressure[1], diastolic);
    QCOMPARE(testsupport::messages().size(), refused ? 1 : 0);
    if (refused)
      QCOMPARE(testsupport::lastMessage().text, QString("Invalid entry. Diastolic must not be highter than systolic."));
  }

  // Letters and signs never reach a measurement; the oxygen box takes any text.
  void theMeasurementBoxesTakeOnlyNumbers() {
    DocumentationFixture f;
    VitalSignsPage& page = vitalSigns(f.openStay("2612001"));
    // The keys go through the box one at a time: the letter and the blank are dropped and 37.5 is
    // left.
    QTest::keyClicks(page.txtTemperature, "3a7 .5");
    QCOMPARE(page.txtTemperature->text(), QString("37.5"));
    QTest::keyClicks(page.txtBloodPressure[0], "1x2/");
    // The slash is let through in a pressure box, while the letter between the digits is not.
    QCOMPARE(page.txtBloodPressure[0]->text(), QString("12/"));
    QTest::keyClicks(page.txtO2Sat, "98 %");
    QCOMPARE(page.txtO2Sat->text(), QString("98 %"));
    // Reads the number at the start and stops at the first character that cannot continue it, so
    // "120/80" counts as 120 and a second decimal point ends the value. An empty text counts as 0.
    QCOMPARE(documentation::LeadingNumber("120/80"), 120.0);
    QCOMPARE(documentation::LeadingNumber("37.5.1"), 37.5);
    QCOMPARE(documentation::LeadingNumber(""), 0.0);
  }

  // Pasted, dropped or typed alike, letters, blanks and apostrophes reach neither
  // a measurement box nor the stored reading.
  void aMeasurementKeepsItsCharactersHoweverTheyArrive_data() {
    QTest::addColumn<QString>("arrival");
    for (const QString& arrival : testsupport::kTextArrivals) QTest::newRow(qPrintable(arrival)) << arrival;
  }
  void aMeasurementKeepsItsCharactersHoweverTheyArrive() {
    QFETCH(QString, arrival);
    DocumentationFixture f;
    VitalSignsPage& page = vitalSigns(f.openStay("2612001"));
    // Each text mixes allowed and refused characters. What is refused is taken out and the rest
    // kept, so "36.8 C" becomes 36.8 and "-88" becomes 88, without its sign.
    testsupport::arriveText(page.txtBloodPressure[0], arrival, "1a'");
    testsupport::arriveText(page.txtBloodPressure[1], arrival, "8o'/");
    testsupport::arriveText(page.txtTemperature, arrival, "36.8 C");
    testsupport::arriveText(page.txtPulserate, arrival, "-88");
    QCOMPARE(page.txtBloodPressure[0]->text(), QString("1"));
    QCOMPARE(page.txtBloodPressure[1]->text(), QString("8/"));
    QCOMPARE(page.txtTemperature->text(), QString("36.8"));
    QCOMPARE(page.txtPulserate->text(), QString("88"));
    signAs("DR02", "NURSE2");
    page.cmdSaveVitalSign->click();
    // The two pressure boxes are joined by a slash. With "1" and "8/" that gives "1/8/", the
    // second slash being the one typed.
    QCOMPARE(lastReading(f, "2612001").section('|', 0, 3), QString("1/8/|36.8|88|DR02"));
  }

  // Save serves an in-patient; a checked pulse enables it for anyone.
  void aVisitSavesOnlyAfterACheckedPulse() {
    DocumentationFixture f;
    VitalSignsPage& page = vitalSigns(f.openStay("2612102B"));
    // This stay is a visit, so Save is off until Enter has been pressed on a pulse within its
    // range.
    QVERIFY(!page.cmdSaveVitalSign->isEnabled());
    enter(page.txtPulserate, "80");
    QVERIFY(page.cmdSaveVitalSign->isEnabled());
    // The admission has Save on with no pulse entered. The page of the visit is not read again
    // after the chart has moved to this stay.
    VitalSignsPage& admitted = vitalSigns(f.openStay("2612001"));
    QVERIFY(admitted.cmdSaveVitalSign->isEnabled());
  }

  void theStayListsItsReadingsInTimeOrder() {
    DocumentationFixture f;
    VitalSignsPage& page = vitalSigns(f.openStay("2612003"));
    const ui::FlexGrid& grid = *page.mshflexProcessed.at(3);
    QCOMPARE(grid.rows() - 1, readings(f, "2612003"));
    QCOMPARE(grid.textMatrix(1, 1), QString("12/09/2026 03:00:00 PM"));
    QCOMPARE(grid.textMatrix(2, 1), QString("12/09/2026 07:00:00 PM"));
    QCOMPARE(grid.textMatrix(2, 5), QString("118"));
    QCOMPARE(grid.textMatrix(2, 9), QString("Every 4 hours"));
    // Column 12 is the time the next reading is due: 7 PM and the four hours of the profile in
    // column 9 give 11 PM.
    QCOMPARE(grid.textMatrix(2, 12), QString("12/09/2026 11:00:00 PM"));
    // The heading is trimmed because blanks around it do not matter here.
    QCOMPARE(grid.textMatrix(0, 1).trimmed(), QString("Date / Time"));
    QVERIFY(page.cmdPrintVitalSigns->isEnabled());
  }

  // Each monitoring profile sets when the next reading is due, past midnight too;
  // a reading without a profile has none.
  void theNextReadingIsDueByTheProfile_data() {
    QTest::addColumn<QVariant>("profile");
    QTest::addColumn<QString>("taken");
    QTest::addColumn<QString>("due");
    // The profile numbers do not follow the length of the interval: 1 is eight hours, 2 one hour,
    // 3 two hours, 4 four hours, 5 fifteen minutes and 6 thirty minutes.
    QTest::newRow("every 8 hours") << QVariant(1) << "2026-12-09 06:00:00"
                                   << "12/09/2026 02:00:00 PM";
    QTest::newRow("every hour") << QVariant(2) << "2026-12-09 11:30:15"
                                << "12/09/2026 12:30:15 PM";
    QTest::newRow("every 2 hours") << QVariant(3) << "2026-12-09 00:00:00"
                                   << "12/09/2026 02:00:00 AM";
    QTest::newRow("every 4 hours, past midnight") << QVariant(4) << "2026-12-09 22:30:00"
                                                  << "12/10/2026 02:30:00 AM";
    QTest::newRow("every 15 minutes") << QVariant(5) << "2026-12-09 23:50:00"
                                      << "12/10/2026 12:05:00 AM";
    // Fifteen minutes before midnight on the last day of the year, so the half hour has to carry
    // day, month and year.
    QTest::newRow("every 30 minutes") << QVariant(6) << "2026-12-31 23:45:00"
                                      << "01/01/2027 12:15:00 AM";
    // A reading stored with no profile and one with an unknown number both leave the due cell
    // empty.
    QTest::newRow("no profile") << QVariant() << "2026-12-09 10:00:00"
                                << "";
    QTest::newRow("unknown profile") << QVariant(9) << "2026-12-09 10:00:00"
                                     << "";
  }
  void theNextReadingIsDueByTheProfile() {
    QFETCH(QVariant, profile);
    QFETCH(QString, taken);
    QFETCH(QString, due);
    QCOMPARE(dueAfterOnlyReading(profile, taken), due);
  }

  // The nights the clocks change, the next reading is due at the later of the
  // wall clock's count and the time really gone by: never sooner than its
  // profile asks, never at or before the reading itself, never at a time the
  // clock skips. Going back, that is the wall clock's count as on any other
  // night; going forward, the hours gone by. Zones north and south, by an hour
  // and by half of one.
  void theNextReadingIsDueNoSoonerWhenTheClocksChange_data() {
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QVariant>("profile");
    QTest::addColumn<QString>("taken");
    QTest::addColumn<QString>("due");
    const QByteArray york = "America/New_York";
    // At 2 AM the clock goes back to 1 AM. An hour after the first 1:30 it shows 1:30 again, no
    // later than the reading itself, so the wall clock's count of 2:30 is taken.
    QTest::newRow("back: every hour") << york << QVariant(2) << "2025-11-02 01:30:00"
                                      << "11/02/2025 02:30:00 AM";
    QTest::newRow("back: every 15 minutes") << york << QVariant(5) << "2025-11-02 01:50:00"
                                            << "11/02/2025 02:05:00 AM";
    // Half an hour after the first 1:45 the clock shows 1:15, which looks earlier than the
    // reading. The wall clock's count gives 2:15.
    QTest::newRow("back: every 30 minutes, the hour twice") << york << QVariant(6) << "2025-11-02 01:45:00"
                                                            << "11/02/2025 02:15:00 AM";
    QTest::newRow("back: every 4 hours, over the change") << york << QVariant(4) << "2025-11-01 23:30:00"
                                                          << "11/02/2025 03:30:00 AM";
    QTest::newRow("back: every 8 hours, over the change") << york << QVariant(1) << "2025-11-01 22:00:00"
                                                          << "11/02/2025 06:00:00 AM";
    // The clock jumps from 2 AM to 3 AM, so 2:30 does not exist that night. One hour after 1:30
    // the clock shows 3:30.
    QTest::newRow("forward: every hour") << york << QVariant(2) << "2025-03-09 01:30:00"
                                         << "03/09/2025 03:30:00 AM";
    QTest::newRow("forward: every 15 minutes") << york << QVariant(5) << "2025-03-09 01:50:00"
                                               << "03/09/2025 03:05:00 AM";
    QTest::newRow("forward: every 2 hours, over the change") << york << QVariant(3) << "2025-03-09 00:30:00"
                                                             << "03/09/2025 03:30:00 AM";
    // Here the wall clock's count, 3:00, is a time that exists, but only one hour has passed by
    // then. Two full hours end at 4:00.
    QTest::newRow("forward: every 2 hours, to the skipped hour's end") << york << QVariant(3) << "2025-03-09 01:00:00"
                                                                       << "03/09/2025 04:00:00 AM";
    QTest::newRow("forward: every 4 hours, over the change") << york << QVariant(4) << "2025-03-08 23:30:00"
                                                             << "03/09/2025 04:30:00 AM";
    // Counting on the clock would give 6 AM after only seven hours, so the eighth puts it at 7 AM.
    QTest::newRow("forward: every 8 hours, over the change") << york << QVariant(1) << "2025-03-08 22:00:00"
                                                             << "03/09/2025 07:00:00 AM";
    // The reading is taken after the jump, so both ways of counting agree on 4:10.
    QTest::newRow("forward: every hour, after the change") << york << QVariant(2) << "2025-03-09 03:10:00"
                                                           << "03/09/2025 04:10:00 AM";
    const QByteArray london = "Europe/London";
    QTest::newRow("London forward: every 4 hours") << london << QVariant(4) << "2025-03-29 23:30:00"
                                                   << "03/30/2025 04:30:00 AM";
    QTest::newRow("London back: every 4 hours") << london << QVariant(4) << "2025-10-25 23:30:00"
                                                << "10/26/2025 03:30:00 AM";
    const QByteArray sydney = "Australia/Sydney";
    // In the south the clocks go forward in October and back in April, so the rule must follow the
    // zone's own change and not the month.
    QTest::newRow("Sydney forward: every 4 hours") << sydney << QVariant(4) << "2025-10-04 23:30:00"
                                                   << "10/05/2025 04:30:00 AM";
    QTest::newRow("Sydney back: every 4 hours") << sydney << QVariant(4) << "2025-04-05 23:30:00"
                                                << "04/06/2025 03:30:00 AM";
    const QByteArray lordHowe = "Australia/Lord_Howe";
    // The clock jumps from 2:00 to 2:30. Half an hour after 1:45 would be 2:15, which is skipped,
    // so the reading is due at 2:45.
    QTest::newRow("half an hour forward: every 30 minutes") << lordHowe << QVariant(6) << "2025-10-05 01:45:00"
                                                            << "10/05/2025 02:45:00 AM";
    // The wall clock's count is 3:30, but half an hour of it was skipped, so four hours have
    // passed only at 4:00.
    QTest::newRow("half an hour forward: every 4 hours") << lordHowe << QVariant(4) << "2025-10-04 23:30:00"
                                                         << "10/05/2025 04:00:00 AM";
    // The clock goes from 2:00 back to 1:30, so an hour after 1:15 it shows 1:45. The wall clock's
    // count of 2:15 is later and is taken.
    QTest::newRow("half an hour back: every hour") << lordHowe << QVariant(2) << "2025-04-06 01:15:00"
                                                   << "04/06/2025 02:15:00 AM";
  }
  void theNextReadingIsDueNoSoonerWhenTheClocksChange() {
    QFETCH(QByteArray, zone);
    QFETCH(QVariant, profile);
    QFETCH(QString, taken);
    QFETCH(QString, due);
    // Without the zone's data the test would run under some other time rule and prove nothing, so
    // the row is skipped.
    if (!QFileInfo::exists("/usr/share/zoneinfo/" + zone)) QSKIP("this system has no zone of that name");
    // qgetenv returns an empty value both for a variable that is not set and for one set to
    // nothing. The separate flag lets the old state be put back exactly.
    const bool wasSet = qEnvironmentVariableIsSet("TZ");
    const QByteArray saved = qgetenv("TZ");
    // Set before the helper builds its fixture, so that storing, loading and counting all happen
    // in the zone under test.
    qputenv("TZ", zone);
    const QString listed = dueAfterOnlyReading(profile, taken);
    if (wasSet)
      qputenv("TZ", saved);
    else
      qunsetenv("TZ");
    // Compared only after the zone has been put back, since a failing QCOMPARE leaves the function
    // at once and would otherwise leave the changed zone to the tests that follow.
    QCOMPARE(listed, due);
  }

  // What the nurse typed and did not save survives another visit of the tab and Refresh.
  void listingAgainKeepsTheTypedValues() {
    DocumentationFixture f;
    frmFinal& chart = f.openStay("2612001");
    VitalSignsPage& page = vitalSigns(chart);
    fill(page, "120", "36.8");
    page.txtO2Sat->setText("98");
    chart.selectTab(TabNotes);
    chart.selectTab(TabVitalSigns);
    // Button 1 of this group is Refresh; it reads the list again and must leave the entry boxes
    // alone.
    page.cmdVitalExit.at(1)->click();
    QCOMPARE(page.txtBloodPressure[0]->text(), QString("120"));
    QCOMPARE(page.txtTemperature->text(), QString("36.8"));
    QCOMPARE(page.txtO2Sat->text(), QString("98"));
    QCOMPARE(page.mshflexProcessed.at(3)->rows() - 1, readings(f, "2612001"));
  }

  void aStayWithoutReadingsShowsOneEmptyRow() {
    DocumentationFixture f;
    VitalSignsPage& page = vitalSigns(f.openStay("2612007"));
    // The heading and one blank row. The row count alone therefore does not tell an empty list
    // from one with a single reading, which is why the cell is looked at too.
    QCOMPARE(page.mshflexProcessed.at(3)->rows(), 2);
    QVERIFY(page.mshflexProcessed.at(3)->textMatrix(1, 1).isEmpty());
    QVERIFY(!page.cmdPrintVitalSigns->isEnabled());
  }

  void aSignedSaveAddsTheReadingAndEmptiesTheBoxes() {
    DocumentationFixture f;
    VitalSignsPage& page = vitalSigns(f.openStay("2612001"));
    const int before = readings(f, "2612001");
    fill(page, "120", "36.8");
    page.txtPulserate->setText("88");
    page.txtO2Sat->setText("98");
    page.cmbProfile->setCurrentText("Every Hour");
    signAs("DR02", "NURSE2");
    page.cmdSaveVitalSign->click();
    QCOMPARE(readings(f, "2612001"), before + 1);
    // No diastolic was entered, so the pressure ends at its slash. "Every Hour" is stored along
    // with its number 2, and the time is the test's fixed clock.
    QCOMPARE(lastReading(f, "2612001"), QString("120/|36.8|88|DR02|98|Every Hour|2|DONE|2026-12-12 09:30:00"));
    for (QLineEdit* b : {page.txtBloodPressure[0], page.txtBloodPressure[1], page.txtTemperature, page.txtPulserate,
                         page.txtRespiratoryrate, page.txtO2Sat})
      QVERIFY2(b->text().isEmpty(), qPrintable(b->objectName()));
    // The boxes are emptied by the save, but the chosen profile stays for the next reading.
    QCOMPARE(page.cmbProfile->currentText(), QString("Every Hour"));
    const ui::FlexGrid& grid = *page.mshflexProcessed.at(3);
    QCOMPARE(grid.rows() - 1, before + 1);
    QCOMPARE(grid.textMatrix(grid.rows() - 1, 7), QString("DR02"));

    // Without a profile the last matched one goes with the reading, without a number.
    page.cmbProfile->setCurrentIndex(-1);
    fill(page, "118", "37");
    // A signature set up this way serves one validation dialog only, so the second save needs its
    // own.
    signAs("DR02", "NURSE2");
    page.cmdSaveVitalSign->click();
    // The pulse and oxygen parts are empty because the first save cleared their boxes and they
    // were not filled again.
    QCOMPARE(lastReading(f, "2612001"), QString("118/|37||DR02||Every Hour||DONE|2026-12-12 09:30:00"));
  }

  // After the save the list is read again with the new reading current and in
  // sight, on a stay whose list is longer than the tab shows, wherever the
  // reading's time puts it.
  void theSavedReadingIsShownInTheList_data() {
    QTest::addColumn<QString>("later");
    QTest::newRow("after every reading") << "";
    // This reading is later than the 9:30 AM at which the save takes place, so the new one does
    // not end up in the last row. A list that simply jumped to its end would fail here.
    QTest::newRow("before a later reading") << "2026-12-12 13:00:00";
  }
  void theSavedReadingIsShownInTheList() {
    QFETCH(QString, later);
    DocumentationFixture f;
    if (!later.isEmpty())
      f.run(
          "INSERT INTO STATION..tbNurseVitalSigns (IDNum, TransDate, BloodPressure, Temperature, PulseRate, "
          "RespiratoryRate, OxygenSaturation, UserID, MonitoringProfile, ProfileID, Status) VALUES "
          "('2612003', ?, '118/78', '37.0', '86', '20', '99', 'DR03', 'Every 4 hours', 4, 'DONE')",
          {later});
    frmFinal& chart = f.openStay("2612003");
    // The window gets a fixed size and is really shown, because row positions and the height of
    // the viewport mean something only once the layout has been done.
    chart.resize(1024, 600);
    chart.show();
    VitalSignsPage& page = vitalSigns(chart);
    const ui::FlexGrid& grid = *page.mshflexProcessed.at(3);
    QCoreApplication::processEvents();
    // The last row must start below the visible part, or the new reading would be in sight without
    // scrolling.
    QVERIFY2(grid.rowViewportPosition(grid.rows() - 1) > grid.viewport()->height(), "the list fits the tab");
    fill(page, "126", "36.6");
    page.txtO2Sat->setText("97");
    signAs("DR02", "NURSE2");
    page.cmdSaveVitalSign->click();
    QCoreApplication::processEvents();
    // The saved reading is looked for through the grid's current row, so the save has to make it
    // current, wherever it was sorted in.
    const int row = grid.row();
    QCOMPARE(grid.textMatrix(row, 2), QString("126/"));
    QCOMPARE(grid.textMatrix(row, 3), QString("36.6"));
    QCOMPARE(grid.textMatrix(row, 1), QString("12/12/2026 09:30:00 AM"));
    const int top = grid.rowViewportPosition(row);
    // The whole row has to be visible: its top not above the viewport and its bottom not below it.
    QVERIFY2(top >= 0 && top + grid.verticalHeader()->sectionSize(row) <= grid.viewport()->height(),
             qPrintable(QStringLiteral("row %1 at %2 of %3").arg(row).arg(top).arg(grid.viewport()->height())));
  }

  // On a stay longer than the tab shows, the list scrolled to its last reading
  // still shows its headings above the readings, drawn as they were at the top.
  void theHeadingsStayInSightAtTheLastReading_data() {
    QTest::addColumn<bool>("byKey");
    QTest::newRow("scroll bar at its end") << false;
    QTest::newRow("Ctrl+End") << true;
  }
  void theHeadingsStayInSightAtTheLastReading() {
    QFETCH(bool, byKey);
    DocumentationFixture f;
    frmFinal& chart = f.openStay("2612003");
    chart.resize(1024, 600);
    chart.show();
    VitalSignsPage& page = vitalSigns(chart);
    ui::FlexGrid& grid = *page.mshflexProcessed.at(3);
    QCoreApplication::processEvents();
    const int last = grid.rows() - 1;
    QVERIFY2(grid.rowViewportPosition(last) > grid.viewport()->height(), "the list fits the tab");
    const auto headings = [&grid] {
      QStringList texts;
      for (int col = 0; col < grid.cols(); ++col) texts << grid.textMatrix(0, col);
      return texts;
    };
    const QStringList before = headings();
    QCOMPARE(before.at(1).trimmed(), QString("Date / Time"));
    const int frame = grid.frameWidth();
    // The heading is row 0 of the grid, as high as that row and as wide as the viewport. The
    // rectangle starts inside the frame, because grab counts from the widget's outer corner.
    const QRect strip(frame, frame, grid.viewport()->width(), grid.verticalHeader()->sectionSize(0));
    // Taken before any scrolling, as the picture to compare with afterwards.
    const QImage atTop = grid.grab(strip).toImage();

    if (byKey) {
      grid.setFocus();
      QTest::keyClick(&grid, Qt::Key_End, Qt::ControlModifier);
      // Ctrl+End also moves the current row to the last reading; dragging the scroll bar does not,
      // so this is checked for the key alone.
      QCOMPARE(grid.row(), last);
    } else {
      grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
    }
    QCoreApplication::processEvents();
    const int lastTop = grid.rowViewportPosition(last);
    // Shows that the list really did scroll to its end. Without it, headings that never moved
    // would pass the next check for the wrong reason.
    QVERIFY2(lastTop >= 0 && lastTop + grid.verticalHeader()->sectionSize(last) <= grid.viewport()->height(),
             qPrintable(QStringLiteral("last row at %1 of %2").arg(lastTop).arg(grid.viewport()->height())));
    // The pictures are compared, since the cell texts would be the same even with the headings out
    // of sight.
    QVERIFY2(grid.grab(strip).toImage() == atTop, "the headings scrolled out of sight");
    QCOMPARE(headings(), before);
  }

  void anIncompleteOrUnsignedReadingIsNotSaved_data() {
    QTest::addColumn<QString>("systolic");
    QTest::addColumn<QString>("temperature");
    QTest::addColumn<bool>("signs");
    QTest::newRow("no temperature") << "120"
                                    << "" << true;
    QTest::newRow("no systolic") << ""
                                 << "36.5" << true;
    QTest::newRow("nobody signs") << "120"
                                  << "36.5" << false;
  }
  void anIncompleteOrUnsignedReadingIsNotSaved() {
    QFETCH(QString, systolic);
    QFETCH(QString, temperature);
    QFETCH(bool, signs);
    DocumentationFixture f;
    VitalSignsPage& page = vitalSigns(f.openStay("2612001"));
    const int before = readings(f, "2612001");
    fill(page, systolic, temperature);
    const bool complete = !systolic.isEmpty() && !temperature.isEmpty();
    // An incomplete reading is refused before anybody is asked to sign, so a signature is set up
    // only for a complete one. With an empty id the dialog is left unsigned.
    if (complete) signAs(signs ? "DR02" : "", "NURSE2");
    page.cmdSaveVitalSign->click();
    QCOMPARE(readings(f, "2612001"), before);
    // An unsigned save ends without a message, while an incomplete one says why it was refused. In
    // both cases the typed values stay.
    QCOMPARE(testsupport::lastMessage().text, complete ? QString() : QString("Can't save incomplete Vital Signs."));
    QCOMPARE(page.txtBloodPressure[0]->text(), systolic);
    QCOMPARE(page.txtTemperature->text(), temperature);
  }

  // The reading's write fails: nothing stays written, the error comes after the
  // rollback, and what the nurse typed is still there.
  void aFailedSaveKeepsTheTypedValues() {
    DocumentationFixture f;
    VitalSignsPage& page = vitalSigns(f.openStay("2612001"));
    // Dropped after the tab has read its list, so that the save is the first to fail.
    f.run("DROP TABLE STATION..tbNurseVitalSigns");
    f.db.driver().schemaChanged();
    fill(page, "120", "36.8");
    page.txtO2Sat->setText("97");
    signAs("DR02", "NURSE2");
    page.cmdSaveVitalSign->click();
    // A transaction still open here would mean that the failed save had not been rolled back.
    QVERIFY(!f.connection().inTransaction());
    QVERIFY2(testsupport::lastMessage().text.endsWith("Please notify your IT department."),
             qPrintable(testsupport::lastMessage().text));
    QCOMPARE(page.txtBloodPressure[0]->text(), QString("120"));
    QCOMPARE(page.txtTemperature->text(), QString("36.8"));
    QCOMPARE(page.txtO2Sat->text(), QString("97"));
  }

  void printOpensTheStaysReadings() {
    DocumentationFixture f;
    ReportRecording recording;
    frmFinal& chart = f.openStay("2612003");
    VitalSignsPage& page = vitalSigns(chart);
    page.cmdPrintVitalSigns->click();
    QCOMPARE(shownReports().size(), 1);
    const ShownReport shown = shownReports().first();
    QCOMPARE(shown.fileName(), QString("Vital Signs.rpt"));
    QCOMPARE(shown.caption, QString("Vital Signs"));
    const ChartPatient& p = chart.patient();
    // The stay's number is handed over twice, in first and fourth place. The values are compared
    // by position, so their order is part of what is checked.
    QCOMPARE(shown.parameters,
             (QVariantList{"2612003", p.PatientName, p.DateAdmitted, "2612003", "0041203", p.Room, p.Sex, p.Age}));
  }

  // The printout lists the stay's readings oldest first with who took them.
  void theReportPrintsTheReadingsInTimeOrder() {
    DocumentationFixture f;
    const auto report = reports::Report::open(QCoreApplication::applicationDirPath() + "/Reports/Vital Signs.rpt");
    // Follows the order in which the tab hands over its values, with fixed texts in place of the
    // chart's patient.
    report->setParameterValues(
        {"2612003", "VILLANUEVA, KRISTINE MAE", "12/09/2026", "2612003", "0041203", "PV-202", "F", "35"});
    const QString text = reports::renderReport(*report, f.connection(), testsupport::kTestNow)->text();
    const int first = text.indexOf("12/09/2026 03:00 PM");
    const int second = text.indexOf("12/09/2026 07:00 PM");
    // The times are printed without seconds, unlike in the grid. A missing first reading gives -1
    // and fails, and the second has to stand further down in the text.
    QVERIFY2(first >= 0 && second > first, qPrintable(text));
    for (const QString& shown : QStringList{"VITAL SIGNS", "VILLANUEVA, KRISTINE MAE", "118", "SALVADOR, MARK ANTHONY"})
      QVERIFY2(text.contains(shown), qPrintable(shown + " missing in:\n" + text));
    QVERIFY2(!text.contains("12/10/2026 10:30 PM"), "another stay's reading printed");
  }
};
STATION_TEST(VitalSignsTest);
#include "VitalSignsTest.moc"
