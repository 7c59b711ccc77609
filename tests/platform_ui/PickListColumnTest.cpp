// Pick-list columns of the entry grid editor, kept case, the date/time picker's
// earliest value and option groups that may have none selected.
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "TestRegistry.h"
#include "TestUi.h"
#include "ui/DateTimePicker.h"
#include "ui/EntryGridEditor.h"
#include "ui/FlexGrid.h"
#include "ui/OptionGroup.h"

namespace {

// Name (typed as it stands), kind (picked from a list), note.
struct ListWindow : QDialog {
  // The table's columns match the grid's by index, so the list serves grid column 2. Entry starts
  // at row 1, column 1.
  ListWindow() {
    resize(600, 300);
    grid = new ui::FlexGrid(this);
    grid->setGeometry(4, 4, 590, 200);
    grid->setCols(4);
    grid->setRows(3);
    box = new QLineEdit(this);
    kinds = new QListWidget(this);
    kinds->addItems({"Single", "Twins"});
    ui::EntryTable table;
    table.columns = {{0, ui::EntryColumn::Exempt},
                     {0, ui::EntryColumn::StoresTypedText | ui::EntryColumn::KeepsCase},
                     {0, ui::EntryColumn::StoresTypedText},
                     {0, ui::EntryColumn::StoresTypedText}};
    table.columns[2].pickList = kinds;
    ui::EntryHooks hooks;
    hooks.rowComplete = [](int) { return false; };
    // Column 1 is open on every row; the others open once the row's column 1 has text. In a fresh
    // grid (1, 1) is open while (1, 2) and (2, 2) are not. The hook reads grid through this, so
    // grid must be set before the editor can call it.
    hooks.cellOpens = [this](int row, int col) { return col == 1 || !grid->textMatrix(row, 1).isEmpty(); };
    editor = std::make_unique<ui::EntryGridEditor>(grid, box, nullptr, table, hooks);
  }
  ui::FlexGrid* grid;
  QLineEdit* box;
  QListWidget* kinds;
  // Members go before the QDialog base deletes its child widgets, so the editor is destroyed while
  // the grid, the box and the list still exist.
  std::unique_ptr<ui::EntryGridEditor> editor;
};

}  // namespace

class PickListColumnTest : public QObject {
  Q_OBJECT

 private slots:
  // Return writes the name to (1, 1) and moves to column 2, which opens because column 1 now has
  // text, and the list takes the box's place. Return in the list writes the pick and moves to
  // column 3, where the box comes back. The window is not shown here, so the checks use isHidden,
  // the widget's own state; isVisible would be false throughout.
  void theListOpensOverItsCellAndWritesThePick() {
    testsupport::UiTestMode mode;
    ListWindow w;
    QVERIFY(w.kinds->isHidden());
    QTest::keyClicks(w.box, "Baby Ana");
    QTest::keyClick(w.box, Qt::Key_Return);
    QCOMPARE(w.grid->textMatrix(1, 1), QString("Baby Ana"));
    QCOMPARE(w.grid->col(), 2);
    QVERIFY(!w.kinds->isHidden());
    QVERIFY(w.box->isHidden());
    w.kinds->setCurrentRow(1);
    QTest::keyClick(w.kinds, Qt::Key_Return);
    QCOMPARE(w.grid->textMatrix(1, 2), QString("Twins"));
    QVERIFY(w.kinds->isHidden());
    QCOMPARE(w.grid->col(), 3);
    QVERIFY(!w.box->isHidden());
    // Back on the cell, the list shows its entry selected; Escape does not close it.
    w.grid->setCol(2);
    QCOMPARE(w.kinds->currentItem()->text(), QString("Twins"));
    QTest::keyClick(w.kinds, Qt::Key_Escape);
    QVERIFY(!w.kinds->isHidden());
    w.kinds->setCurrentRow(0);
    // The signal is raised directly and must write the entry as Return does, here "Single" over
    // "Twins".
    emit w.kinds->itemDoubleClicked(w.kinds->currentItem());
    QCOMPARE(w.grid->textMatrix(1, 2), QString("Single"));
  }

  // Enter on a list just opened over an empty cell takes the entry it shows
  // highlighted; over a filled cell, that cell's entry.
  void enterOnAFreshListTakesTheHighlightedEntry() {
    testsupport::UiTestMode mode;
    ListWindow w;
    w.show();
    w.box->setText("Baby Ñiño");
    QTest::keyClick(w.box, Qt::Key_Return);
    QVERIFY(!w.kinds->isHidden());
    // Current and selected are separate states in Qt: an item can be current without being
    // highlighted, so both are checked.
    QVERIFY(w.kinds->currentItem() && w.kinds->currentItem()->isSelected());
    QCOMPARE(w.kinds->currentItem()->text(), QString("Single"));
    QTest::keyClick(w.kinds, Qt::Key_Return);
    QCOMPARE(w.grid->textMatrix(1, 2), QString("Single"));
    w.grid->setTextMatrix(1, 2, "Twins");
    // Leaving the cell and coming back opens the list afresh over "Twins". Return without a pick
    // must keep it; a list that opened on its first entry would write "Single".
    w.grid->setCol(1);
    w.grid->setCol(2);
    QTest::keyClick(w.kinds, Qt::Key_Return);
    QCOMPARE(w.grid->textMatrix(1, 2), QString("Twins"));
  }

  // Row 2 has no name, so cellOpens refuses its column 2 and neither the list nor the box may
  // show.
  void aClosedCellKeepsItsListShut() {
    testsupport::UiTestMode mode;
    ListWindow w;
    w.grid->setRow(2);
    w.grid->setCol(2);
    QVERIFY(w.kinds->isHidden());
    QVERIFY(w.box->isHidden());
  }

  void lettersAreUpperCasedUnlessTheColumnKeepsThem() {
    testsupport::UiTestMode mode;
    ListWindow w;
    QTest::keyClicks(w.box, "Baby");
    QCOMPARE(w.box->text(), QString("Baby"));
    QTest::keyClick(w.box, Qt::Key_Return);
    w.kinds->setCurrentRow(0);
    QTest::keyClick(w.kinds, Qt::Key_Return);
    // The pick has moved the entry on to column 3, which lacks KeepsCase.
    QTest::keyClicks(w.box, "note");
    QCOMPARE(w.box->text(), QString("NOTE"));
  }

  void thePickerTakesTheStationsTexts_data() {
    QTest::addColumn<bool>("date");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("date") << true << "12/10/2026"
                          << "12/10/2026";
    QTest::newRow("date and time, date picker") << true << "12/10/2026 03:40:37 AM"
                                                << "12/10/2026";
    QTest::newRow("time") << false << "03:40:37 PM"
                          << "03:40:37 PM";
    // A text without a time gives a time picker the start of that day.
    QTest::newRow("midnight") << false << "12/10/2026"
                              << "12:00:00 AM";
  }
  void thePickerTakesTheStationsTexts() {
    QFETCH(bool, date);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    ui::DateTimePicker picker(date ? ui::DateTimePicker::Kind::Date : ui::DateTimePicker::Kind::TimeOfDay);
    QVERIFY(picker.setValueText(text));
    QCOMPARE(picker.valueText(), shown);
    // Month 13 and day 45 do not exist, so the text is refused and the earlier value stays.
    QVERIFY(!picker.setValueText("13/45/2026"));
    QCOMPARE(picker.valueText(), shown);
  }

  // setDate plays the user's change and is held to the bound; setValue is the program's and passes
  // it. Setting the bound later does not move a value already below it.
  void theEarliestValueBindsTheUserNotTheProgram() {
    ui::DateTimePicker picker(ui::DateTimePicker::Kind::Date);
    picker.setValue(QDateTime(QDate(2026, 12, 1), QTime(0, 0)));
    picker.setEarliest(QDateTime(QDate(2026, 12, 5), QTime(0, 0)));
    QCOMPARE(picker.date(), QDate(2026, 12, 1));
    // A refused date goes back to the last value, 1 December, not to the nearest allowed day, 5
    // December.
    picker.setDate(QDate(2026, 12, 3));
    QCOMPARE(picker.date(), QDate(2026, 12, 1));
    picker.setDate(QDate(2026, 12, 5));
    QCOMPARE(picker.date(), QDate(2026, 12, 5));
    picker.setValue(QDateTime(QDate(2026, 11, 30), QTime(0, 0)));
    QCOMPARE(picker.date(), QDate(2026, 11, 30));
  }

  // Between an admission at 10 PM and today: the bound days themselves count.
  void theLatestValueBindsTheUserNotTheProgram() {
    ui::DateTimePicker picker(ui::DateTimePicker::Kind::Date);
    picker.setEarliest(QDateTime(QDate(2026, 12, 5), QTime(22, 0)));
    picker.setLatest(QDateTime(QDate(2026, 12, 12), QTime(9, 30)));
    picker.setValue(QDateTime(QDate(2026, 12, 20), QTime(0, 0)));
    QCOMPARE(picker.date(), QDate(2026, 12, 20));
    picker.setDate(QDate(2026, 12, 13));
    QCOMPARE(picker.date(), QDate(2026, 12, 20));
    picker.setDate(QDate(2026, 12, 12));
    QCOMPARE(picker.date(), QDate(2026, 12, 12));
    picker.setDate(QDate(2026, 12, 13));
    QCOMPARE(picker.date(), QDate(2026, 12, 12));
    // Midnight on the 5th comes before the bound's 10 PM, so this passes only if the bounds
    // compare days and leave the time out.
    picker.setDate(QDate(2026, 12, 5));
    QCOMPARE(picker.date(), QDate(2026, 12, 5));
    picker.setDate(QDate(2026, 12, 4));
    QCOMPARE(picker.date(), QDate(2026, 12, 5));
  }

  // A value the program sets again shows as set, over whatever was typed since,
  // and tells its listeners each time.
  void aValueSetAgainShowsAsSet_data() {
    QTest::addColumn<int>("backspaces");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("before");
    QTest::newRow("untouched") << 0 << ""
                               << "12/10/2026";
    // Two backspaces take the 26 off 2026 and leave two blanks, so the text is no longer a full
    // date.
    QTest::newRow("year half erased") << 2 << ""
                                      << "12/10/20  ";
    QTest::newRow("another year typed and taken") << 4 << "2027\n"
                                                  << "12/10/2027";
  }
  void aValueSetAgainShowsAsSet() {
    QFETCH(int, backspaces);
    QFETCH(QString, typed);
    QFETCH(QString, before);
    ui::DateTimePicker picker(ui::DateTimePicker::Kind::Date);
    const QDateTime midnight(QDate(2026, 12, 10), QTime(0, 0));
    picker.setValue(midnight);
    int told = 0;
    connect(&picker, &ui::DateTimePicker::valueChanged, &picker, [&told] { ++told; });
    // The caret goes behind the year's last digit, so the backspaces erase the year from its end.
    picker.setCurrentSection(QDateTimeEdit::YearSection);
    QTest::keyClick(&picker, Qt::Key_End);
    for (int i = 0; i < backspaces; ++i) QTest::keyClick(&picker, Qt::Key_Backspace);
    // A digit's character code equals its Qt::Key value. A newline's does not, so it is mapped to
    // Return, which makes the picker take the typed year.
    for (QChar c : typed) QTest::keyClick(&picker, c == u'\n' ? Qt::Key_Return : Qt::Key(c.unicode()), {}, 0);
    QCOMPARE(picker.text(), before);
    // Typing may notify several times or not at all, so only what setValue adds is counted. In the
    // untouched row the value stays equal, yet one valueChanged must still come.
    const int toldByTyping = told;
    picker.setValue(midnight);
    QCOMPARE(picker.text(), QString("12/10/2026"));
    QCOMPARE(picker.date(), QDate(2026, 12, 10));
    QCOMPARE(told, toldByTyping + 1);
  }

  // A click cannot untick an exclusive radio button, so going back to none is done from code with
  // select(-1). The group is declared after parent and is gone before parent deletes the buttons.
  void anOptionGroupGoesBackToNone() {
    QWidget parent;
    QList<QRadioButton*> buttons{new QRadioButton("A", &parent), new QRadioButton("B", &parent)};
    ui::OptionGroup group(buttons, &parent);
    QCOMPARE(group.selected(), -1);
    int clicked = -1;
    connect(&group, &ui::OptionGroup::clicked, &parent, [&](int index) { clicked = index; });
    buttons[1]->click();
    QCOMPARE(clicked, 1);
    QCOMPARE(group.selected(), 1);
    group.select(0);
    QCOMPARE(group.selected(), 0);
    QVERIFY(!buttons[1]->isChecked());
    group.select(-1);
    QCOMPARE(group.selected(), -1);
    QVERIFY(!buttons[0]->isChecked());
    // There is no button 5; such an index leaves none selected.
    group.select(5);
    QCOMPARE(group.selected(), -1);
  }
};

STATION_TEST(PickListColumnTest);
#include "PickListColumnTest.moc"
