/*
 * Drives an entry grid editor, the single text box laid over the current cell of a grid, through
 * real key presses, clicks, pastes and drops, then checks cell, box, rows and messages. A dialog
 * with a small examination list supplies the window's side: its Enter hooks look up a code or
 * check a quantity, write the row and tell the editor to proceed or stop. Tests fill the grid
 * first, enter a cell so that the box shows it, and then play a script of keys. Two further tests
 * build a bare grid with other rules, to check the hooks by which a window opens cells, judges
 * rows and limits their number.
 */
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <memory>
#include <stdexcept>

#include "GridRows.h"
#include "TestRegistry.h"
#include "TestUi.h"
#include "TextArrival.h"
#include "ui/EntryGridEditor.h"
#include "ui/FlexGrid.h"

using ui::EnterResult;
using ui::EntryColumn;
using ui::EntryGridEditor;
using ui::EntryHooks;
using ui::EntryTable;
using ui::FlexGrid;

namespace {

// One examination the lookup can find. The amount is text with a leading blank, just as it lands
// in the grid, and maxQuantity decides both the quantity check and whether the quantity column
// opens at all.
struct Exam {
  QString code;
  QString name;
  QString amount;
  int maxQuantity;
};

// The limits differ on purpose for the cases below: 6 opens the quantity column, while 1 keeps it
// shut and sends Enter straight on to STAT.
const QList<Exam> kExams = {
    {"CBG", "CAPILLARY BLOOD GLUCOSE", " 120", 6},
    {"GTT", "GLUCOSE TOLERANCE TEST", " 350", 1},
    {"FBS", "FASTING BLOOD SUGAR", " 95", 3},
};

const QString kCodeHint =
    "Type the Examination Code or First Letter(s) of the Examination name then Press the <Enter> Key";
const QString kStatHint = "Type [Y]-YES if the Exam. is STAT and [N]-NO if it is Routine";

// Takes the first examination in list order whose code equals the text or whose name begins with
// it, so "CAP" gives CBG and "G" gives GTT. Case counts, which works because the code column
// upper-cases what is typed. The pointer goes into the constant list and stays valid.
const Exam* findExam(const QString& typed) {
  // Every name starts with the empty string, so without this line an empty box would look up the
  // first examination.
  if (typed.isEmpty()) return nullptr;
  for (const Exam& exam : kExams)
    if (exam.code == typed || exam.name.startsWith(typed)) return &exam;
  return nullptr;
}

// A laboratory request grid as a window lays it out: 14 columns, 8 of them in
// the editor's table, the code lookup and the quantity check as Enter hooks.
class RequestWindow : public QDialog {
 public:
  RequestWindow() {
    resize(760, 300);
    grid = new FlexGrid(this);
    grid->setGeometry(4, 12, 750, 240);
    grid->setCols(14);
    grid->setHeaders({" ", "CODE", "DESCRIPTION", "QTY", "AMOUNT", "SECTION", "STAT", "REMARKS"});
    // The columns of width 0, from 8 on, are hidden. They still hold text, which one test uses to
    // show that hidden text counts as an entry.
    const QList<int> widths = {150, 869, 4000, 869, 1, 1069, 869, 3519, 0, 0, 0, 0, 0, 0};
    for (int col = 0; col < widths.size(); ++col) grid->setColWidth(col, widths[col]);
    box = new QLineEdit(this);
    box->setFixedHeight(18);
    hint = new QLabel(this);
    hint->setGeometry(4, 260, 700, 20);

    // One entry for each grid column from 0 on: the longest text the box takes, the column's rules
    // and its hint. DESCRIPTION, QTY, AMOUNT and SECTION start exempt, and a successful lookup
    // replaces that list according to the examination found.
    EntryTable table;
    using Column = EntryColumn;
    table.columns = {
        {0, Column::Exempt},
        {10, Column::KeyColumn, kCodeHint},
        {45, Column::Exempt | Column::KeyColumn},
        {2, Column::DigitsOnly | Column::Decimals | Column::Exempt | Column::KeyColumn},
        {6, Column::Exempt | Column::KeyColumn},
        {3, Column::Exempt},
        {1, Column::StoresTypedText, kStatHint},
        {100, Column::StoresTypedText | Column::NoRowOnLeave, "Type additional Remarks."},
    };
    // CODE and QTY have no StoresTypedText rule, so their hooks write the cell themselves. STAT
    // and REMARKS have the rule and need no hook.
    table.columns[1].onEnter = [this](int row) { return lookUpCode(row); };
    table.columns[3].onEnter = [this](int row) { return checkQuantity(row); };
    EntryHooks hooks;
    hooks.rowDeleting = [this](int row) { deletedRows << row; };
    // An exception from a hook ends up here as text, so a test can tell a failed lookup from one
    // that found nothing.
    hooks.failed = [this](const std::exception& e) { failures << QString::fromUtf8(e.what()); };
    editor = std::make_unique<EntryGridEditor>(grid, box, hint, table, hooks);
  }

  // Enter in CODE. Fills the row from the examination found, then asks whether another row already
  // has the code. Proceed lets the editor move to the next open column; Stop keeps the cell, with
  // the box as this method leaves it.
  EnterResult lookUpCode(int row) {
    // Thrown before anything is written, so a failed lookup leaves the row as it was.
    if (failLookup) throw std::runtime_error("Lookup failed");
    const Exam* exam = findExam(editor->text().trimmed());
    // Nothing is written for an unknown code, so the box keeps the typed text and the row stays
    // unchanged.
    if (!exam) return EnterResult::Stop;
    editor->setText(exam->code);
    // Written again on each Enter, so confirming a code already there sets the quantity back to 1,
    // restores the list amount and puts STAT back to N. REMARKS is not touched.
    grid->setTextMatrix(row, 1, exam->code);
    grid->setTextMatrix(row, 2, exam->name);
    grid->setTextMatrix(row, 3, "1");
    grid->setTextMatrix(row, 4, exam->amount);
    grid->setTextMatrix(row, 6, "N");
    // Check_Code passes over the current row, so the code just written there does not count as its
    // own duplicate.
    if (editor->Check_Code(exam->code)) {
      ui::MsgBox::show("Can't Request the Same Examination!", ui::Buttons::Ok, ui::Icon::Warning, "Notification");
      // Takes back everything just filled in, along with the rest of the row up to column 11.
      // Column 0 is left out, so the row keeps its number.
      for (int col = 1; col <= 11; ++col) grid->setTextMatrix(row, col, QString());
      editor->setText(QString());
      return EnterResult::Stop;
    }
    // Column 3 is left off the list when more than one may be asked for, which opens it: CBG goes
    // on to QTY, GTT skips to STAT. This must be set before Proceed, as the editor picks the next
    // column by it.
    editor->setExemptColumns(exam->maxQuantity > 1 ? QList<int>{2, 4, 5} : QList<int>{2, 3, 4, 5});
    return EnterResult::Proceed;
  }

  // Enter in QTY. The limit comes from the code in the row, not from the box. A row without a
  // known code has a limit of 0, so no quantity passes there.
  EnterResult checkQuantity(int row) {
    const Exam* exam = findExam(grid->textMatrix(row, 1).trimmed());
    const int maximum = exam ? exam->maxQuantity : 0;
    const std::optional<double> quantity = editor->number();
    // Text that is no number, such as "1/" or "..", gives an empty value and is refused like 0 or
    // 7 for an examination limited to 6. The empty value must be tested first, before it is read.
    if (!quantity || *quantity <= 0 || *quantity > maximum) {
      ui::MsgBox::show("Quantity should be > 0 and <= " + EntryGridEditor::rowNumberText(maximum) + "!",
                       ui::Buttons::Ok, ui::Icon::None, QString());
      // Entering the cell again puts its stored quantity back in the box: after a refused "7" the
      // box shows "1".
      editor->EnterCell();
      return EnterResult::Stop;
    }
    // Stored as typed, not as the number read, so ".5" stays ".5". The amount is not worked out
    // again.
    grid->setTextMatrix(row, 3, editor->text());
    return EnterResult::Proceed;
  }

  FlexGrid* grid;
  QLineEdit* box;
  QLabel* hint;
  // The grid, box and label belong to the dialog as its children and are deleted after the
  // dialog's members, so the editor is gone before the widgets it works on.
  std::unique_ptr<EntryGridEditor> editor;
  QList<int> deletedRows;
  QStringList failures;
  // Set by a test to make the next lookup throw.
  bool failLookup = false;
};

// Seven bars part eight empty cells, columns 0 to 7. A number put in front becomes column 0, and
// text added at the end becomes REMARKS.
const QString kBlank = "|||||||";
const QString kGlucose = "|CBG|CAPILLARY BLOOD GLUCOSE|1| 120||N|";
const QString kSugar = " 2|FBS|FASTING BLOOD SUGAR|2| 190||Y|AFTER BREAKFAST";
const QString kTolerance = "|GTT|GLUCOSE TOLERANCE TEST|1| 350||N|";

// Reads "row,column" but returns the column as x and the row as y, so "1,6" becomes the point (6,
// 1). Callers have to take y for the row.
QPoint cellOf(const QString& text) {
  const QStringList parts = text.split(u',');
  return {parts.value(1).toInt(), parts.value(0).toInt()};
}

// Columns 0 to 7 of every data row, "|" between cells.
QStringList entryRows(const FlexGrid& grid) { return testsupport::gridRows(grid, 7); }

// Rows and current cell first, texts after, so that the moves raise no events on filled rows.
void loadGrid(RequestWindow& window, const QStringList& rows, const QList<int>& exempt, const QPoint& start) {
  // One row more than the data, because row 0 holds the headings.
  window.grid->setRows(int(rows.size()) + 1);
  window.grid->setRow(start.y());
  window.grid->setCol(start.x());
  for (int row = 0; row < rows.size(); ++row) {
    const QStringList cells = rows[row].split(u'|');
    // A row given with fewer cells, such as " 3|GTT", leaves its remaining cells alone.
    for (int col = 0; col < cells.size(); ++col) window.grid->setTextMatrix(row + 1, col, cells[col]);
  }
  // The exempt columns come before the cell is entered, since they decide whether the box opens
  // there. Entering it last makes the box show the text just filled in.
  window.editor->setExemptColumns(exempt);
  window.editor->EnterCell();
}

// The window's own record of its focused child, which does not depend on the window being the
// active one. The window itself stands in where no child has the focus.
QWidget* focused(QWidget& window) {
  QWidget* widget = window.focusWidget();
  return widget ? widget : &window;
}

// Plain characters are typed; {Name} presses a key, {Click r,c} clicks a cell,
// {Col c} makes a column current from the program.
void play(RequestWindow& window, const QString& script) {
  // A name in braces is captured first and its numbers second; any other single character is
  // captured third. "{Click 1,6}" gives "Click" and "1,6", while "gtt{Enter}" gives three
  // characters and then a key.
  static const QRegularExpression token(QStringLiteral("\\{([A-Za-z0-9]+)(?: ([0-9,]+))?\\}|(.)"));
  const QMap<QString, Qt::Key> keys = {{"Enter", Qt::Key_Return}, {"Home", Qt::Key_Home},  {"End", Qt::Key_End},
                                       {"Up", Qt::Key_Up},        {"Down", Qt::Key_Down},  {"Left", Qt::Key_Left},
                                       {"Right", Qt::Key_Right},  {"Esc", Qt::Key_Escape}, {"Tab", Qt::Key_Tab},
                                       {"F3", Qt::Key_F3}};
  for (auto it = token.globalMatch(script); it.hasNext();) {
    const auto match = it.next();
    if (!match.captured(3).isEmpty()) {
      // The focused widget is asked for again at each step, because an Enter, a click or a row
      // deleted before it may have moved the focus or shut the box.
      QTest::keyClicks(focused(window), match.captured(3));
    } else if (match.captured(1) == "Click") {
      const QPoint cell = cellOf(match.captured(2));
      const QRect rect = window.grid->visualRect(window.grid->model()->index(cell.y(), cell.x()));
      QTest::mouseClick(window.grid->viewport(), Qt::LeftButton, {}, rect.center());
    } else if (match.captured(1) == "Col") {
      // Moves the current cell without any mouse or key event, as a window's own code would.
      window.grid->setCol(match.captured(2).toInt());
    } else {
      // A misspelt key name fails the test here, but the check leaves just this function: the
      // calling test still runs on to its own comparisons.
      QVERIFY2(keys.contains(match.captured(1)), qPrintable("unknown key " + match.captured(1)));
      QTest::keyClick(focused(window), keys.value(match.captured(1)));
    }
  }
}

// Department, item code, description, quantity, unit price, amount: the first
// two and the quantity keyed and stored as typed.
EntryTable chargeTable(FlexGrid& grid) {
  grid.setCols(7);
  using Column = EntryColumn;
  // Unlike the request grid, these columns store their text without a hook. A length of 0 does not
  // cut the text off: a unit price of "500" is stored whole.
  const Column::Rules typed = Column::KeyColumn | Column::StoresTypedText;
  EntryTable table;
  table.columns = {
      {0, Column::Exempt}, {3, typed},         {8, typed}, {0, Column::Exempt}, {0, typed | Column::DigitsOnly},
      {0, Column::Exempt}, {0, Column::Exempt}};
  return table;
}

}  // namespace

class EntryGridEditorTest : public QObject {
  Q_OBJECT

 private slots:
  // A click on another control of the window, or its access key, leaves the
  // box without an Enter as Tab does: the box shows its cell's text again, and
  // the button's action meets the line as the box shows it. Another window
  // taking the keys leaves the box as she left it.
  void leavingTheBoxShowsWhatTheLineHolds_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("shows");
    QTest::newRow("a click on another box of the window") << "click"
                                                          << "N";
    QTest::newRow("a button's access key") << "access key"
                                           << "N";
    QTest::newRow("another window takes the keys") << "window"
                                                   << "Y";
  }
  void leavingTheBoxShowsWhatTheLineHolds() {
    QFETCH(QString, way);
    QFETCH(QString, shows);
    testsupport::UiTestMode uiTest;
    RequestWindow window;
    auto* other = new QLineEdit(&window);
    other->setGeometry(4, 280, 100, 18);
    auto* save = new QPushButton("&Save", &window);
    save->setGeometry(120, 280, 80, 22);
    QString seenBySave;
    // Records what the box shows at the moment of the button's action, which is what a save would
    // meet. Reading the box after the test's key press would not prove that order.
    QObject::connect(save, &QPushButton::clicked, [&] { seenBySave = window.box->text(); });
    QWidget elsewhere;
    window.show();
    window.activateWindow();
    // The application has a focus widget only while one of its windows is active, so the focus
    // checks below depend on this wait.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    loadGrid(window, {kGlucose}, {2, 3, 4, 5}, cellOf("1,6"));
    // Typed but not confirmed: the box shows "Y" while the cell still holds "N". The two differ,
    // so the box tells whether the typed text was dropped or kept.
    play(window, "y");
    QCOMPARE(window.box->text(), QString("Y"));
    if (way == "click") {
      QTest::mouseClick(other, Qt::LeftButton);
      QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(other));
    } else if (way == "access key") {
      QTest::keyClick(window.box, Qt::Key_S, Qt::AltModifier);
      // The button clicks itself a moment after its access key.
      QTRY_COMPARE(seenBySave, shows);
    } else {
      elsewhere.show();
      elsewhere.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    }
    QCOMPARE(window.box->text(), shows);
    // In none of the three ways does the unconfirmed "Y" reach the cell.
    QCOMPARE(window.grid->textMatrix(1, 6), QString("N"));
  }

  // The box shut while it has the keys (a question's answer, a refusal) hands
  // them to its grid, never to the next control of the window, which may be
  // one that reprices the lines at a Space or an arrow.
  void aShutBoxHandsTheKeysToItsGrid() {
    RequestWindow window;
    // Created after the window's own widgets, so it follows the box in the focus order. Qt passes
    // the focus of a hidden widget to the next one in that order, and a Space would then check
    // this button.
    auto* stat = new QRadioButton("YES", &window);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.editor->EnterCell();
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window.box));
    window.box->hide();
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window.grid));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(!stat->isChecked());
  }

  // Each case gives the rows, the exempt columns, the starting cell and a script, then the
  // expected cell, box text, rows and last message. Cells are written "row,column", and an empty
  // message means that none is expected.
  void keySequences_data() {
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QList<int>>("exempt");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<QStringList>("expectedRows");
    QTest::addColumn<QString>("message");

    const QList<int> qtyShut = {2, 3, 4, 5};
    const QList<int> qtyOpen = {2, 4, 5};
    const QString glucoseQty2 = "|CBG|CAPILLARY BLOOD GLUCOSE|2| 120||N|";
    const QString numbered2 = " 2" + kBlank;
    const QString numbered3 = " 3" + kBlank;
    // The number is written with a leading blank, as row numbers are, which is why two blanks
    // stand before the 6.
    const QString maxSix = "Quantity should be > 0 and <=  6!";

    // typing
    QTest::newRow("code upper-cased, apostrophe dropped") << QStringList{kBlank} << qtyShut << "1,1"
                                                          << "o'ra"
                                                          << "1,1"
                                                          << "ORA" << QStringList{kBlank} << "";
    QTest::newRow("code stops at ten characters") << QStringList{kBlank} << qtyShut << "1,1"
                                                  << "glucose tolerance"
                                                  << "1,1"
                                                  << "GLUCOSE TO" << QStringList{kBlank} << "";
    // The box starts with the cell's "1" selected. The refused letter, blank, minus and comma
    // leave that selection alone, the typed "1" replaces it, and the slash fills the second and
    // last place.
    QTest::newRow("quantity takes digits and slash only") << QStringList{kGlucose} << qtyOpen << "1,3"
                                                          << "a -,1/"
                                                          << "1,3"
                                                          << "1/" << QStringList{kGlucose} << "";
    QTest::newRow("remarks upper-cased without apostrophe") << QStringList{kGlucose} << qtyShut << "1,7"
                                                            << "pt's own"
                                                            << "1,7"
                                                            << "PTS OWN" << QStringList{kGlucose} << "";

    // Enter in CODE
    QTest::newRow("name found, quantity open: to QTY, row added") << QStringList{kBlank} << qtyShut << "1,1"
                                                                  << "cap{Enter}"
                                                                  << "1,3"
                                                                  << "1" << QStringList{kGlucose, numbered2} << "";
    // Starts with the quantity open, so the jump to STAT can come only from the exempt list the
    // lookup sets for GTT, whose limit is 1.
    QTest::newRow("single-quantity exam: straight to STAT") << QStringList{kBlank} << qtyOpen << "1,1"
                                                            << "gtt{Enter}"
                                                            << "1,6"
                                                            << "N" << QStringList{kTolerance, numbered2} << "";
    QTest::newRow("nothing found: stays with the typed text") << QStringList{kBlank} << qtyShut << "1,1"
                                                              << "xyz{Enter}"
                                                              << "1,1"
                                                              << "XYZ" << QStringList{kBlank} << "";
    // The refusal selects the text. Without that the three letters would be added to it and the
    // box would read "XYZCBG".
    QTest::newRow("a refused code stays selected: the next one typed replaces it")
        << QStringList{kBlank} << qtyShut << "1,1"
        << "xyz{Enter}cbg"
        << "1,1"
        << "CBG" << QStringList{kBlank} << "";
    // The lookup fills row 2 and then empties it again, so the rows come out as they went in, the
    // number in column 0 included.
    QTest::newRow("code of another row refused")
        << QStringList{kGlucose, numbered2} << qtyShut << "2,1"
        << "cbg{Enter}"
        << "2,1"
        << "" << QStringList{kGlucose, numbered2} << "Can't Request the Same Examination!";
    // The row goes back to quantity 1, amount 120 and N, and keeps its remark. The cell moves to
    // QTY although the case starts with that column shut, because the lookup opens it for CBG.
    QTest::newRow("own code again is no duplicate")
        << QStringList{"|CBG|CAPILLARY BLOOD GLUCOSE|2| 240||Y|FASTING", numbered2} << qtyShut << "1,1"
        << "{Enter}"
        << "1,3"
        << "1" << QStringList{"|CBG|CAPILLARY BLOOD GLUCOSE|1| 120||N|FASTING", numbered2} << "";

    // Enter in QTY
    QTest::newRow("quantity accepted: to STAT") << QStringList{kGlucose, numbered2} << qtyOpen << "1,3"
                                                << "2{Enter}"
                                                << "1,6"
                                                << "N" << QStringList{glucoseQty2, numbered2} << "";
    QTest::newRow("quantity 0 refused, box shows the row's quantity") << QStringList{kGlucose} << qtyOpen << "1,3"
                                                                      << "0{Enter}"
                                                                      << "1,3"
                                                                      << "1" << QStringList{kGlucose} << maxSix;
    QTest::newRow("quantity over the maximum refused") << QStringList{kGlucose} << qtyOpen << "1,3"
                                                       << "7{Enter}"
                                                       << "1,3"
                                                       << "1" << QStringList{kGlucose} << maxSix;
    // The key rule lets a slash into the box, so it is the number check at Enter that refuses it.
    QTest::newRow("quantity with a slash refused") << QStringList{kGlucose} << qtyOpen << "1,3"
                                                   << "1/{Enter}"
                                                   << "1,3"
                                                   << "1" << QStringList{kGlucose} << maxSix;
    QTest::newRow("quantity of two points refused") << QStringList{kGlucose} << qtyOpen << "1,3"
                                                    << "..{Enter}"
                                                    << "1,3"
                                                    << "1" << QStringList{kGlucose} << maxSix;
    QTest::newRow("half a unit accepted")
        << QStringList{kGlucose} << qtyOpen << "1,3"
        << ".5{Enter}"
        << "1,6"
        << "N" << QStringList{"|CBG|CAPILLARY BLOOD GLUCOSE|.5| 120||N|", numbered2} << "";

    // Enter in STAT and REMARKS
    QTest::newRow("STAT stored as typed, to REMARKS")
        << QStringList{kGlucose, numbered2} << qtyShut << "1,6"
        << "y{Enter}"
        << "1,7"
        << "" << QStringList{"|CBG|CAPILLARY BLOOD GLUCOSE|1| 120||Y|", numbered2} << "";
    // Enter adds a row from REMARKS although the column has the NoRowOnLeave rule. That rule shows
    // in the mouse case below, where leaving the same cell by a click adds none.
    QTest::newRow("REMARKS of the complete last row: new row, its CODE")
        << QStringList{kGlucose} << qtyShut << "1,7"
        << "fasting 8 hrs{Enter}"
        << "2,1"
        << "" << QStringList{"|CBG|CAPILLARY BLOOD GLUCOSE|1| 120||N|FASTING 8 HRS", numbered2} << "";
    // The remark is stored, but the missing code keeps the row incomplete, so no row is added and
    // the box returns to the CODE of the same row.
    QTest::newRow("REMARKS of an incomplete last row: its own CODE") << QStringList{kBlank} << qtyShut << "1,7"
                                                                     << "x{Enter}"
                                                                     << "1,1"
                                                                     << "" << QStringList{"|||||||X"} << "";
    QTest::newRow("REMARKS with a row below: that row's CODE")
        << QStringList{kGlucose, kSugar, numbered3} << qtyShut << "1,7"
        << "{Enter}"
        << "2,1"
        << "FBS" << QStringList{kGlucose, kSugar, numbered3} << "";

    // Home, End, Up, Down, Left, Right, Esc, Tab
    QTest::newRow("Home in CODE stays, typed text dropped") << QStringList{kBlank} << qtyShut << "1,1"
                                                            << "ab{Home}"
                                                            << "1,1"
                                                            << "" << QStringList{kBlank} << "";
    // Home goes back one open column, not to the start of the row. It also leaves a complete last
    // row, which adds row 2.
    QTest::newRow("Home in STAT to QTY when open") << QStringList{kGlucose} << qtyOpen << "1,6"
                                                   << "{Home}"
                                                   << "1,3"
                                                   << "1" << QStringList{kGlucose, numbered2} << "";
    QTest::newRow("Home in STAT to CODE when QTY shut") << QStringList{kGlucose} << qtyShut << "1,6"
                                                        << "{Home}"
                                                        << "1,1"
                                                        << "CBG" << QStringList{kGlucose, numbered2} << "";
    QTest::newRow("End in CODE to QTY when open") << QStringList{kGlucose} << qtyOpen << "1,1"
                                                  << "{End}"
                                                  << "1,3"
                                                  << "1" << QStringList{kGlucose, numbered2} << "";
    QTest::newRow("End in REMARKS stays") << QStringList{kGlucose} << qtyShut << "1,7"
                                          << "{End}"
                                          << "1,7"
                                          << "" << QStringList{kGlucose} << "";
    // Row 0 holds the headings, so row 1 is the top for the box.
    QTest::newRow("Up on row 1 stays") << QStringList{kGlucose, numbered2} << qtyShut << "1,6"
                                       << "{Up}"
                                       << "1,6"
                                       << "N" << QStringList{kGlucose, numbered2} << "";
    QTest::newRow("Down on the last row adds none") << QStringList{kGlucose, numbered2} << qtyShut << "2,1"
                                                    << "{Down}"
                                                    << "2,1"
                                                    << "" << QStringList{kGlucose, numbered2} << "";
    QTest::newRow("Down keeps the column") << QStringList{kGlucose, kSugar, numbered3} << qtyShut << "1,7"
                                           << "{Down}"
                                           << "2,7"
                                           << "AFTER BREAKFAST" << QStringList{kGlucose, kSugar, numbered3} << "";
    // The cell does not move, yet the box reads the cell's "N" again. Esc in the next case
    // differs: it leaves the typed "Y" standing.
    QTest::newRow("Right drops what was typed") << QStringList{kGlucose} << qtyShut << "1,6"
                                                << "y{Right}"
                                                << "1,6"
                                                << "N" << QStringList{kGlucose} << "";
    QTest::newRow("Esc changes nothing") << QStringList{kGlucose} << qtyShut << "1,6"
                                         << "y{Esc}"
                                         << "1,6"
                                         << "Y" << QStringList{kGlucose} << "";
    QTest::newRow("Tab moves no cell, writes nothing and shows the cell's text")
        << QStringList{kGlucose} << qtyShut << "1,6"
        << "y{Tab}"
        << "1,6"
        << "N" << QStringList{kGlucose} << "";

    // F3
    QTest::newRow("F3 on row 1 of three empties it") << QStringList{kGlucose, kSugar, numbered3} << qtyShut << "1,3"
                                                     << "{F3}"
                                                     << "3,1"
                                                     << "" << QStringList{kBlank, kSugar, numbered3} << "";
    // The row below moves up and keeps its number, so the second row now reads " 3". The box goes
    // to the CODE of what is then the last row.
    QTest::newRow("F3 on row 2 removes it, no renumbering")
        << QStringList{kGlucose, kSugar, numbered3} << qtyShut << "2,6"
        << "{F3}"
        << "2,1"
        << "" << QStringList{kGlucose, numbered3} << "";
    // The lookup fills the row that moved up, still numbered " 3". The row added after it is the
    // third and is numbered by its place, so two rows show the same number.
    QTest::newRow("after F3 Enter confirms the cell the box shows")
        << QStringList{kGlucose, kSugar, numbered3} << qtyShut << "2,6"
        << "{F3}gtt{Enter}"
        << "2,6"
        << "N" << QStringList{kGlucose, " 3|GTT|GLUCOSE TOLERANCE TEST|1| 350||N|", numbered3} << "";

    // leaving a cell by mouse or program
    QTest::newRow("leaving a complete last row adds a numbered row") << QStringList{kGlucose} << qtyOpen << "1,3"
                                                                     << "{Click 1,6}"
                                                                     << "1,6"
                                                                     << "N" << QStringList{kGlucose, numbered2} << "";
    QTest::newRow("leaving REMARKS adds none") << QStringList{kGlucose} << qtyShut << "1,7"
                                               << "{Click 1,6}"
                                               << "1,6"
                                               << "N" << QStringList{kGlucose} << "";
    // Whether a row is added depends on the last row: it is still blank here, so there is already
    // a place for the next entry.
    QTest::newRow("completing an earlier row adds none while the last is blank")
        << QStringList{kGlucose, numbered2} << qtyShut << "1,6"
        << "{Click 2,7}"
        << "2,7"
        << "" << QStringList{kGlucose, numbered2} << "";
    QTest::newRow("leaving drops what was typed") << QStringList{kGlucose, numbered2} << qtyShut << "1,7"
                                                  << "urgent{Click 2,7}"
                                                  << "2,7"
                                                  << "" << QStringList{kGlucose, numbered2} << "";
    // Column 10 has width 0. The request to make it current is turned down and the box stays in
    // REMARKS.
    QTest::newRow("hidden columns are never current") << QStringList{kGlucose} << qtyShut << "1,7"
                                                      << "{Col 10}"
                                                      << "1,7"
                                                      << "" << QStringList{kGlucose} << "";
  }
  void keySequences() {
    QFETCH(QStringList, rows);
    QFETCH(QList<int>, exempt);
    QFETCH(QString, start);
    QFETCH(QString, keys);
    QFETCH(QString, cell);
    QFETCH(QString, boxText);
    QFETCH(QStringList, expectedRows);
    QFETCH(QString, message);
    // Some cases bring up a message. The guard stands before the window so that it covers the
    // whole run, and the message is read back at the end.
    testsupport::UiTestMode uiTest;
    RequestWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    loadGrid(window, rows, exempt, cellOf(start));

    play(window, keys);

    QCOMPARE(QStringLiteral("%1,%2").arg(window.grid->row()).arg(window.grid->col()), cell);
    QCOMPARE(window.box->text(), boxText);
    QCOMPARE(entryRows(*window.grid), expectedRows);
    QCOMPARE(testsupport::lastMessage().text, message);
    // A dialog closes on Esc by default, so this catches an Esc that gets past the box to the
    // window.
    QVERIFY(window.isVisible());
    // The editor hands a hook's exception to the window instead of letting it out, so without this
    // line a throwing lookup could pass for an ordinary refusal.
    QVERIFY(window.failures.isEmpty());
  }

  void boxOpensOnlyOnEntryColumnsWithTheirHint_data() {
    QTest::addColumn<QString>("cell");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<QString>("hint");
    QTest::newRow("CODE") << "1,1" << true << "CBG" << kCodeHint;
    QTest::newRow("QTY, open, without hint") << "1,3" << true << "1"
                                             << "";
    QTest::newRow("STAT") << "1,6" << true << "N" << kStatHint;
    // A shut box still takes over the cell's text. The hint is the one left from STAT, the cell
    // the test starts in, whereas QTY, an open column with no hint of its own, empties the label.
    QTest::newRow("DESCRIPTION, exempt: shut, hint kept") << "1,2" << false << "CAPILLARY BLOOD GLUCOSE" << kStatHint;
  }
  void boxOpensOnlyOnEntryColumnsWithTheirHint() {
    QFETCH(QString, cell);
    QFETCH(bool, shown);
    QFETCH(QString, boxText);
    QFETCH(QString, hint);
    RequestWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    loadGrid(window, {kGlucose}, {2, 4, 5}, cellOf("1,6"));

    play(window, "{Click " + cell + "}");

    QCOMPARE(window.box->isVisible(), shown);
    QCOMPARE(window.box->text(), boxText);
    QCOMPARE(window.hint->text(), hint);
    if (shown) {
      const QPoint at = cellOf(cell);
      const QRect rect = window.grid->visualRect(window.grid->model()->index(at.y(), at.x()));
      // The box is a child of the window and the cell's rectangle is in the coordinates of the
      // grid's viewport, so the corner has to be translated before the two can be compared. The
      // box sits 2 pixels in from it each way.
      const QPoint topLeft = window.grid->viewport()->mapTo(&window, rect.topLeft());
      QCOMPARE(window.box->pos(), topLeft + QPoint(2, 2));
      QCOMPARE(window.focusWidget(), window.box);
    }
  }

  void keyedTextLongerThanTheColumnStaysWhole() {
    RequestWindow window;
    // 24 characters five times make 120, more than the 100 the column takes. A line edit cuts text
    // set beyond its maximum length, so the limit has to give way to what the cell already holds.
    const QString remarks = QString("FOR REPEAT IF HEMOLYZED ").repeated(5);
    loadGrid(window, {kGlucose + remarks}, {2, 3, 4, 5}, cellOf("1,7"));
    QCOMPARE(window.box->text(), remarks);
  }

  // Pasted text is held to the column's length as typed text is, and stored so.
  void pastedTextIsHeldToTheColumnLength_data() {
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("stored");
    // 52 characters three times make 156, so the paste is cut at 100. Lower case and the
    // apostrophe stay as pasted, although typed remarks are upper-cased and lose theirs.
    const QString remarks = QString("Ñiña O'Brien: repeat if hemolyzed, fasting 8 hours. ").repeated(3);
    QTest::newRow("STAT takes one character") << "1,6"
                                              << "YES"
                                              << "Y";
    QTest::newRow("REMARKS take a hundred") << "1,7" << remarks << remarks.left(100);
    QTest::newRow("a short remark whole") << "1,7"
                                          << "after breakfast "
                                          << "after breakfast ";
  }
  void pastedTextIsHeldToTheColumnLength() {
    QFETCH(QString, cell);
    QFETCH(QString, pasted);
    QFETCH(QString, stored);
    testsupport::UiTestMode uiTest;
    RequestWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    loadGrid(window, {kGlucose}, {2, 3, 4, 5}, cellOf(cell));
    QGuiApplication::clipboard()->setText(pasted);

    QTest::keyClick(window.box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(window.box->text(), stored);
    play(window, "{Enter}");

    QCOMPARE(window.grid->textMatrix(1, cellOf(cell).x()), stored);
  }

  // The quantity column takes no sign, letter or apostrophe however the text
  // arrives, and what it takes is held to its two characters; "12" is more
  // than the exam allows, so the cell keeps its quantity.
  void theQuantityTakesDigitsHoweverTextArrives_data() {
    QTest::addColumn<QString>("arrival");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<QString>("stored");
    for (const QString& arrival : testsupport::kTextArrivals) {
      // The minus is refused without using up a place, so "12" fits the two characters. Enter then
      // refuses 12 as more than 6, and the cell keeps "1".
      QTest::addRow("-12345, %s", qPrintable(arrival)) << arrival << "-12345"
                                                       << "12"
                                                       << "1";
      QTest::addRow("-4', %s", qPrintable(arrival)) << arrival << "-4'"
                                                    << "4"
                                                    << "4";
    }
  }
  void theQuantityTakesDigitsHoweverTextArrives() {
    QFETCH(QString, arrival);
    QFETCH(QString, text);
    QFETCH(QString, boxText);
    QFETCH(QString, stored);
    testsupport::UiTestMode uiTest;
    RequestWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    loadGrid(window, {kGlucose}, {2, 4, 5}, cellOf("1,3"));
    // A drop does not replace the selected text, so with the cell's "1" still in the box it would
    // end differently from typing. Emptied first, every way of arriving starts alike.
    window.box->clear();

    testsupport::arriveText(window.box, arrival, text);
    QCOMPARE(window.box->text(), boxText);
    play(window, "{Enter}");
    QCOMPARE(window.grid->textMatrix(1, 3), stored);
  }

  // What the cell held stays whole, but neither typing nor pasting makes it longer.
  void anOverLongCellGrowsByNothingKeyed() {
    testsupport::UiTestMode uiTest;
    RequestWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString remarks = QString("FOR REPEAT IF HEMOLYZED ").repeated(5);
    loadGrid(window, {kGlucose + remarks}, {2, 3, 4, 5}, cellOf("1,7"));
    // Puts the cursor at the end and drops the selection. Otherwise the paste would replace the
    // whole remark instead of trying to lengthen it.
    window.box->end(false);
    QGuiApplication::clipboard()->setText("AM");

    QTest::keyClick(window.box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClicks(window.box, "X");
    QCOMPARE(window.box->text(), remarks);
    // 120 less 21 leaves 99 characters, one below the limit. Of the pasted "AM" just the "A" fits,
    // and the typed "X" finds no room.
    for (int i = 0; i < 21; ++i) QTest::keyClick(window.box, Qt::Key_Backspace);
    QTest::keyClick(window.box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClicks(window.box, "X");
    QCOMPARE(window.box->text(), remarks.left(99) + "A");
  }

  // Complete means that CODE, DESCRIPTION, QTY and AMOUNT, the key columns, are not empty, and a
  // single blank will do. Qualified means that some column other than the row number holds more
  // than blanks. Neither follows from the other, as the cases show.
  void completeAndQualifiedRows_data() {
    QTest::addColumn<QString>("row");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<bool>("qualified");
    QTest::newRow("looked up") << kGlucose << true << true;
    QTest::newRow("blank") << kBlank << false << false;
    QTest::newRow("one blank counts as filled, not as an entry") << "| | | | ||||" << true << false;
    QTest::newRow("no amount") << "|CBG|CAPILLARY BLOOD GLUCOSE|1|||N|" << false << true;
    QTest::newRow("remarks only") << "|||||||STAT" << false << true;
    QTest::newRow("number only") << " 2|||||||" << false << false;
  }
  void completeAndQualifiedRows() {
    QFETCH(QString, row);
    QFETCH(bool, complete);
    QFETCH(bool, qualified);
    RequestWindow window;
    loadGrid(window, {row}, {2, 3, 4, 5}, cellOf("1,1"));
    QCOMPARE(window.editor->CompleteRow(1), complete);
    QCOMPARE(window.editor->QualifiedRow(1), qualified);
  }

  void hiddenColumnTextMakesARowQualified() {
    RequestWindow window;
    loadGrid(window, {kBlank}, {2, 3, 4, 5}, cellOf("1,1"));
    // Column 13 is hidden and lies past the eight columns of the editor's table, yet its text
    // counts.
    window.grid->setTextMatrix(1, 13, "POST-OP CHECK");
    QVERIFY(window.editor->QualifiedRow(1));
  }

  // Check_Code looks for the code in the rows other than the current one. The bottom row holds no
  // more than a number and a code, to show that an incomplete row is searched too.
  void checkCode_data() {
    QTest::addColumn<int>("currentRow");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("expected");
    // rows: 1 CBG, 2 "FBS ", 3 GTT (the last row)
    QTest::newRow("in another row") << 3 << "CBG" << true;
    QTest::newRow("trailing blanks ignored") << 1 << "FBS" << true;
    QTest::newRow("case counts") << 3 << "cbg" << false;
    QTest::newRow("only in the current row") << 1 << "CBG" << false;
    QTest::newRow("in the bottom row, still incomplete") << 1 << "GTT" << true;
    QTest::newRow("nowhere") << 1 << "HBA1C" << false;
  }
  void checkCode() {
    QFETCH(int, currentRow);
    QFETCH(QString, code);
    QFETCH(bool, expected);
    RequestWindow window;
    loadGrid(window, {kGlucose, " 2|FBS |FASTING BLOOD SUGAR|1| 95||N|", " 3|GTT"}, {2, 3, 4, 5},
             QPoint(1, currentRow));
    QCOMPARE(window.editor->Check_Code(code), expected);
  }

  void wellFormedNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("decimals");
    QTest::addColumn<QVariant>("expected");
    // An invalid variant stands for text that is no number.
    const QVariant none;
    QTest::newRow("whole") << "2" << false << QVariant(2.0);
    QTest::newRow("decimal") << "1.5" << true << QVariant(1.5);
    QTest::newRow("leading point") << ".5" << true << QVariant(0.5);
    QTest::newRow("point in a whole column") << "1.5" << false << none;
    QTest::newRow("two points") << "2.5.1" << true << none;
    QTest::newRow("fraction") << "1/2" << true << none;
    QTest::newRow("point alone") << "." << true << none;
    QTest::newRow("empty") << "" << true << none;
    // Blanks around the figure are accepted, but a sign is not, nor a point where the column takes
    // whole numbers.
    QTest::newRow("blanks around") << " 3 " << false << QVariant(3.0);
    QTest::newRow("sign") << "-1" << true << none;
  }
  void wellFormedNumber() {
    QFETCH(QString, text);
    QFETCH(bool, decimals);
    QFETCH(QVariant, expected);
    const std::optional<double> number = EntryGridEditor::wellFormedNumber(text, decimals);
    QCOMPARE(number.has_value(), expected.isValid());
    if (number) QCOMPARE(*number, expected.toDouble());
  }

  void f3TellsTheWindowWhichRowGoes() {
    RequestWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    loadGrid(window, {kGlucose, kSugar, " 3" + kBlank}, {2, 3, 4, 5}, cellOf("2,1"));
    play(window, "{F3}");
    // After the first F3 the box is in the last row, now row 2, so Up reaches row 1. That row is
    // emptied and not removed, but the window is told of it all the same.
    play(window, "{Up}{F3}");
    QCOMPARE(window.deletedRows, (QList<int>{2, 1}));
    QCOMPARE(entryRows(*window.grid), (QStringList{kBlank, " 3" + kBlank}));
  }

  void f3ReachesTheEditorFromTheGrid() {
    RequestWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // DESCRIPTION is exempt, so the box is shut and the grid itself gets the key. F3 must work
    // from there too.
    loadGrid(window, {kGlucose, kSugar, " 3" + kBlank}, {2, 3, 4, 5}, cellOf("2,2"));
    QVERIFY(window.box->isHidden());
    QTest::keyClick(window.grid, Qt::Key_F3);
    QCOMPARE(entryRows(*window.grid), (QStringList{kGlucose, " 3" + kBlank}));
  }

  void f3StaysInsideItsMdiChild() {
    QMdiArea area;
    RequestWindow* charges = new RequestWindow;
    RequestWindow* receivables = new RequestWindow;
    // A dialog is a window of its own by default. As plain widgets both can be placed in the area,
    // which then owns them through their subwindows and deletes them.
    charges->setWindowFlags(Qt::Widget);
    receivables->setWindowFlags(Qt::Widget);
    area.addSubWindow(charges);
    area.addSubWindow(receivables);
    area.resize(900, 700);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    loadGrid(*charges, {kGlucose, kSugar, " 3" + kBlank}, {2, 3, 4, 5}, cellOf("2,1"));
    loadGrid(*receivables, {kGlucose, kSugar, " 3" + kBlank}, {2, 3, 4, 5}, cellOf("2,1"));

    // Both editors live in one top-level window, so a key watched for the whole window would reach
    // the two of them. The second grid has to keep its rows.
    QTest::keyClick(charges->box, Qt::Key_F3);

    QCOMPARE(entryRows(*charges->grid), (QStringList{kGlucose, " 3" + kBlank}));
    QCOMPARE(entryRows(*receivables->grid), (QStringList{kGlucose, kSugar, " 3" + kBlank}));
  }

  // Row rules of a charge-style window: the department decides on entry whether
  // the unit price opens, a zero quantity leaves the row incomplete, and the
  // window caps the rows.
  void windowRulesDecideExemptColumnsAndRows() {
    FlexGrid grid;
    grid.setRows(2);
    auto* box = new QLineEdit(&grid);
    EntryTable table = chargeTable(grid);
    // Opens the unit price in the table and has it stored as typed. From then on the entering hook
    // decides for each row whether it stays open.
    table.columns[5] = {0, EntryColumn::StoresTypedText};
    EntryHooks hooks;
    EntryGridEditor* editor = nullptr;
    // The hook holds the variable by reference and uses it without a test, so no cell may be
    // entered until the editor is assigned below. The first EnterCell comes after that.
    hooks.enteringCell = [&](int row, int) {
      editor->setExemptColumns(grid.textMatrix(row, 1) == "MD" ? QList<int>{3, 6} : QList<int>{3, 5, 6});
    };
    hooks.rowComplete = [&grid](int row) {
      return !grid.textMatrix(row, 1).isEmpty() && !grid.textMatrix(row, 2).isEmpty() &&
             grid.textMatrix(row, 4).toDouble() > 0;
    };
    // Asked before a row is added, with the heading row counted: at 2 rows one more is allowed, at
    // 3 it is refused, which leaves two data rows.
    hooks.mayAddRow = [&grid] { return grid.rows() <= 2; };
    editor = new EntryGridEditor(&grid, box, nullptr, table, hooks, &grid);
    editor->EnterCell();

    const auto key = [box](const QString& typed) {
      QTest::keyClicks(box, typed);
      QTest::keyClick(box, Qt::Key_Return);
    };
    key("md");
    key("dr01");
    QCOMPARE(grid.col(), 4);
    key("0");
    QCOMPARE(grid.col(), 5);   // a doctor's fee opens the unit price
    QCOMPARE(grid.rows(), 2);  // quantity 0: not complete
    // The amount is exempt, so the unit price is the last open column. The row is incomplete with
    // a quantity of 0, so Enter stores the price and returns to column 1 of the same row.
    key("500");
    QCOMPARE(grid.row(), 1);
    QCOMPARE(grid.col(), 1);
    QCOMPARE(grid.textMatrix(1, 5), QString("500"));

    grid.setCol(4);
    // The quantity makes the row complete, so leaving it adds row 2, while the box goes on to the
    // unit price of row 1.
    key("2");
    QCOMPARE(grid.rows(), 3);
    QCOMPARE(grid.textMatrix(2, 0), QString(" 2"));
    QCOMPARE(grid.row(), 1);
    QCOMPARE(grid.col(), 5);

    grid.setRow(2);
    grid.setCol(1);
    key("lb");
    key("cbg");
    QCOMPARE(grid.col(), 4);  // not a doctor: the unit price stays shut
    // The row is complete and the unit price shut, so Enter would go to a new row. The cap refuses
    // one, and the box returns to the start of row 2.
    key("1");
    QCOMPARE(grid.rows(), 3);  // the window's cap of two rows
    QCOMPARE(grid.row(), 2);
    QCOMPARE(grid.col(), 1);
  }

  void failingEnterHookIsReportedAndStopsTheKey() {
    RequestWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    loadGrid(window, {kBlank}, {2, 3, 4, 5}, cellOf("1,1"));
    window.failLookup = true;
    play(window, "cbg{Enter}");
    QCOMPARE(window.failures, QStringList{"Lookup failed"});
    QCOMPARE(window.grid->col(), 1);
    // The typed code stays in the box, so Enter can be pressed again once the lookup works.
    QCOMPARE(window.box->text(), QString("CBG"));
    QCOMPARE(entryRows(*window.grid), QStringList{kBlank});
  }

  // A charge-style grid: the box stays shut on a row without a department, and
  // the quantity is the last column keyed.
  void windowHooksSteerTheBox() {
    FlexGrid grid;
    grid.setRows(3);
    auto* box = new QLineEdit(&grid);
    const EntryTable table = chargeTable(grid);
    EntryHooks hooks;
    // Column 1 is always open, or a row without a department could never be given one.
    hooks.cellOpens = [&grid](int row, int col) { return col == 1 || !grid.textMatrix(row, 1).isEmpty(); };
    hooks.lastColumn = [](int, int col) { return col == 4; };
    EntryGridEditor editor(&grid, box, nullptr, table, hooks);
    grid.setTextMatrix(1, 1, "LB");
    grid.setCol(2);
    // The grid is never shown in this test, so isVisible would be false even for an open box.
    // isHidden tells whether the box itself was shut.
    QVERIFY(!box->isHidden());

    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(grid.row(), 1);  // row 2 has no department
    QTest::keyClicks(box, "cbg");
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(grid.col(), 4);
    QTest::keyClicks(box, "2");
    QTest::keyClick(box, Qt::Key_Return);
    // The quantity ends the row, and column 1 of the next row opens although that row has no
    // department yet.
    QCOMPARE(grid.row(), 2);
    QCOMPARE(grid.col(), 1);
    QCOMPARE(grid.rows(), 3);  // the last row was blank: no row added
    QCOMPARE(grid.textMatrix(1, 4), QString("2"));
    grid.setCol(2);
    // Row 2 is still without a department, so moving to its item code shuts the box.
    QVERIFY(box->isHidden());
  }
};

STATION_TEST(EntryGridEditorTest);
#include "EntryGridEditorTest.moc"
