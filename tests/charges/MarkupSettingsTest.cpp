// The mark-up settings window on the demo mark-ups N1, N2 and N3 (N3 inactive).
#include "ChargeFixture.h"
#include "EarlierWeights.h"
#include "TestDatabase.h"
#include "TestRegistry.h"
#include "TestUi.h"
#include "frmMarkUp.h"
#include "frmMarkupSettings.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace charges;

// Drives the mark-up settings window through its own boxes and buttons, then checks the outcome in
// the list grid, in the rows of tbDRMarkUp and in what a newly loaded picker offers. init gives
// every test a fresh fixture, and the test then calls open() for a window on that fixture's
// context. Saves can ask a yes/no question inside the click, so the answer is queued before
// cmdSave is clicked.
class MarkupSettingsTest : public QObject {
  Q_OBJECT
  std::unique_ptr<ChargeFixture> f_;
  // Built on the context of f_, so it has to go first; cleanup resets the two in that order.
  std::unique_ptr<frmMarkupSettings> w_;

  // Row 0 holds the headings, so reading starts at row 1 and entry i of the result stands in grid
  // row i + 1.
  static QStringList column(const ui::FlexGrid& g, int col) {
    QStringList out;
    for (int row = 1; row < g.rows(); ++row) out << g.textMatrix(row, col);
    return out;
  }
  // Needs f_ in place. A second call replaces the window, and references from the first call die
  // with it.
  frmMarkupSettings& open() {
    w_ = std::make_unique<frmMarkupSettings>(f_->context);
    w_->load_Normalvalues();
    w_->show();
    return *w_;
  }
  // Loads a new picker on each call, so it reflects the table as it stands after the latest save.
  // Column 1 is the description here, while in the settings list column 1 is the code.
  QStringList offeredByThePicker() {
    frmMarkUp picker(f_->context);
    picker.Form_Load();
    return column(*picker.mshFlexMarkUp, 1);
  }
  // Joins the four fields with bars, as in "50|NIGHT CALL|A|+". A missing code gives an empty
  // string, which a stored row can't give, because its three bars remain even when the fields are
  // blank.
  QString stored(const QString& code) {
    const db::Recordset r = f_->connection().open(
        "SELECT MarkUp, Description, Status, Operation FROM STATION..tbDRMarkUp WHERE MarkupID = ?", {code});
    return r.eof()
               ? QString()
               : QStringList{r.text("MarkUp"), r.text("Description"), r.text("Status"), r.text("Operation")}.join('|');
  }

 private slots:
  void init() {
    f_ = std::make_unique<ChargeFixture>();
    // Written before LoadHospitalInfo, so the setting is already there when the context is loaded.
    f_->setting("UseNewDRMarkUp", "1");
    LoadHospitalInfo(f_->context);
  }
  void cleanup() {
    w_.reset();
    f_.reset();
  }

  void theListShowsEveryMarkUp() {
    frmMarkupSettings& w = open();
    // N3 is inactive and still listed: this window shows what the picker hides.
    QCOMPARE(column(*w.grdListing, 1), QStringList({"N1", "N2", "N3"}));
    QCOMPARE(w.grdListing->textMatrix(0, 1), QString("Code"));
    QCOMPARE(w.grdListing->colWidth(3), 3000);
    QVERIFY(!w.txtDesc->isEnabled());
    QVERIFY(w.chkActive->isChecked());
  }

  void aNewMarkUpTakesTheNextCodeAndIsOffered() {
    frmMarkupSettings& w = open();
    w.cmdAdd->click();
    QCOMPARE(w.txtCode->text(), QString("NEW"));
    QVERIFY(!w.grdListing->isEnabled());
    // Typed key by key, so the box handles each character: letters turn to capitals and the
    // apostrophe is dropped.
    QTest::keyClicks(w.txtDesc, "anesthesiologist's call");
    QCOMPARE(w.txtDesc->text(), QString("ANESTHESIOLOGISTS CALL"));
    w.txtMarkup->setText("50");
    // This option is the one stored as "+" in Operation.
    w.optMarkup[1]->click();
    ui::MsgBox::queueAnswer(ui::Answer::Yes);
    w.cmdSave->click();
    QCOMPARE(testsupport::lastMessage().text, QString("Mark up successfully saved."));
    QCOMPARE(stored("N4"), QString("50|ANESTHESIOLOGISTS CALL|A|+"));
    // The code box said NEW until the save; the stored code follows the highest one, N3, and the
    // list is filled again with it.
    QCOMPARE(column(*w.grdListing, 1), QStringList({"N1", "N2", "N3", "N4"}));
    QVERIFY(w.txtCode->text().isEmpty());
    QVERIFY(w.cmdAdd->isEnabled());
    QVERIFY(offeredByThePicker().contains("ANESTHESIOLOGISTS CALL"));

    // Unticking Active takes it out of the picker.
    w.grdListing->setRow(4);
    // Row 4 is N4, the last of the four codes below the headings; Edit loads the record of the
    // selected row.
    w.cmdEdit->click();
    QCOMPARE(w.txtMarkup->text(), QString("50"));
    QVERIFY(w.optMarkup[1]->isChecked());
    w.chkActive->setChecked(false);
    ui::MsgBox::queueAnswer(ui::Answer::Yes);
    w.cmdSave->click();
    // Only the status moves from A to I; the row stays in the table.
    QCOMPARE(stored("N4"), QString("50|ANESTHESIOLOGISTS CALL|I|+"));
    QVERIFY(!offeredByThePicker().contains("ANESTHESIOLOGISTS CALL"));
  }

  // Refused saves keep the entry being edited and store nothing.
  void refusedSaves_data() {
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    QTest::newRow("blank description") << ""
                                       << "50"
                                       << "Can't save blank description.";
    // A leading number isn't enough: "50 PESOS" is refused as a whole.
    QTest::newRow("value not a number") << "NIGHT CALL"
                                        << "50 PESOS"
                                        << "Please notify your IT department.";
  }
  void refusedSaves() {
    QFETCH(QString, description);
    QFETCH(QString, value);
    QFETCH(QString, message);
    frmMarkupSettings& w = open();
    w.cmdAdd->click();
    w.txtDesc->setText(description);
    w.txtMarkup->setText(value);
    // The answer is Yes for both rows, so a missing N4 comes from the refusal and not from a
    // declined save.
    ui::MsgBox::queueAnswer(ui::Answer::Yes);
    w.cmdSave->click();
    QVERIFY(testsupport::lastMessage().text.endsWith(message));
    QCOMPARE(stored("N4"), QString());
    QCOMPARE(w.txtCode->text(), QString("NEW"));
    QVERIFY(w.txtDesc->isEnabled());
  }

  void decliningTheSaveKeepsTheEntry() {
    frmMarkupSettings& w = open();
    w.cmdAdd->click();
    w.txtDesc->setText("NIGHT CALL");
    ui::MsgBox::queueAnswer(ui::Answer::No);
    w.cmdSave->click();
    QCOMPARE(w.txtDesc->text(), QString("NIGHT CALL"));
    // N4 is the code a save would have given, as N1 to N3 are taken.
    QCOMPARE(stored("N4"), QString());
  }

  // The search text is a prefix taken literally; no match leaves the list as it was.
  void searchIsALiteralPrefix_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("codes");
    QTest::newRow("prefix") << "EMER" << QStringList{"N2"};
    QTest::newRow("percent is a letter") << "%CALL" << QStringList{"N1", "N2", "N3"};
    QTest::newRow("underscore is a letter") << "_TAT" << QStringList{"N1", "N2", "N3"};
  }
  void searchIsALiteralPrefix() {
    QFETCH(QString, typed);
    QFETCH(QStringList, codes);
    frmMarkupSettings& w = open();
    // Counted before the search, so the last check shows that a search without a match brings up
    // no message.
    const qsizetype shown = testsupport::messages().size();
    w.txtSearch->setText(typed);
    w.cmdSearch->click();
    QCOMPARE(column(*w.grdListing, 1), codes);
    QCOMPARE(testsupport::messages().size(), shown);
  }

  // On a folder an earlier station left with the code N9 stored twice, told
  // apart only by a mark that shows nothing: picking either is refused in
  // words naming both, never shown as the other.
  void aCodeTwoMarkUpsShareIsRefusedInWords() {
    // The folder has to be filled before a fixture starts on it, so the one from init is dropped
    // and init runs again while left is alive.
    f_.reset();
    {
      const testsupport::LeftFolders left([](const QString& folder) {
        testsupport::writeUnderEarlierWeights(
            folder + "/STATION.sqlite",
            {"INSERT INTO tbDRMarkUp (MarkupID, MarkUp, Description, Status, Operation) VALUES "
             "('N9', '1.10', 'TWIN PLAIN', 'A', '*'), ('N" +
             QString(QChar(0x200B)) + "9', '1.20', 'TWIN MARKED', 'A', '*')"});
      });
      init();
    }
    frmMarkupSettings& w = open();
    // Found by description, since the two codes look alike on screen. A missing row gives -1 + 1 =
    // 0, which the next check catches.
    const int marked = int(column(*w.grdListing, 3).indexOf("TWIN MARKED")) + 1;
    QVERIFY(marked > 0);
    w.grdListing->setRow(marked);
    w.cmdEdit->click();
    const QString told = testsupport::lastMessage().text;
    // The invisible character has to be spelled out as <U+200B>, or the two codes would read the
    // same in the message.
    for (const QString& named : {QString("The mark-up code N<U+200B>9 matches more than one record"),
                                 QString("\"N9\" (TWIN PLAIN)"), QString("\"N<U+200B>9\" (TWIN MARKED)")})
      QVERIFY2(told.contains(named), qPrintable(told));
    QCOMPARE(w.txtDesc->text(), QString());
    QVERIFY(!w.txtDesc->isEnabled());
  }

  void editWithoutACodeIsRefused() {
    f_->run("DELETE FROM STATION..tbDRMarkUp");
    frmMarkupSettings& w = open();
    w.cmdEdit->click();
    QCOMPARE(testsupport::lastMessage().text, QString("Sorry, no code to edit."));
    QVERIFY(!w.txtDesc->isEnabled());
  }
};

STATION_TEST(MarkupSettingsTest);
#include "MarkupSettingsTest.moc"
