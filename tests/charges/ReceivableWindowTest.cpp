// The receivable window: opening from the menu, the patient picked in its own
// search, the entry grid's hints, department rules, keys and F3.
#include "../shell/StationFixture.h"
#include "ChargeFixture.h"
#include "ReportOpening.h"
#include "TestRegistry.h"
#include "TestUi.h"
#include "WindowRegistry.h"
#include "frmRecievable.h"
#include "frmSearchRecievable.h"
#include "db/Money.h"
#include "ui/EntryGridEditor.h"
#include "ui/FlexGrid.h"
#include "ui/MsgBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <QTreeWidget>

using namespace charges;

namespace {

// Picks the first stay the search lists for the number.
void pickInSearch(const QString& idNum, bool visit) {
  // The handler is only queued here. It runs when the window later opens its search, after this
  // function has returned, so the number and the flag are captured by copy. Call this first and
  // Command1_Click(3) after it. A handler that is never used fails the test in cleanup().
  testsupport::onDialog("frmSearchRecievable", [idNum, visit](QDialog& d) {
    auto& search = static_cast<frmSearchRecievable&>(d);
    // Option 0 lists admissions and option 1 visits, so the flag must match the kind of number
    // given, as with 2612012 for an admission and 2612105B for a visit.
    search.optPatientType[visit ? 1 : 0]->click();
    search.txtSearch[2]->setFocus();
    search.txtSearch[2]->setText(idNum);
    search.SearchReceivablePatients();
    // Row 0 is the heading, so row 1 is the first stay found. PickRow() acts on the current row,
    // which is why the row is set before it is called.
    search.mshflexList->setRow(1);
    search.PickRow();
    return search.result();
  });
}

}  // namespace

// Most tests build the window directly on the fixture's context with open(), then drive its
// controls and read back the grid, the header and the recorded messages. The two menu tests bring
// up a whole station instead. Buttons go by index throughout: Command1 0 is Save, 2 Exit, 3 Search
// Patient and 5 Refresh, while cmdOption 0 is Reprint and 1 is Revoke.
class ReceivableWindowTest : public QObject {
  Q_OBJECT

  std::unique_ptr<ChargeFixture> f;
  // Declared after the fixture so that it is destroyed first, because the window is built on the
  // fixture's context.
  std::unique_ptr<frmRecievable> w;

  // Shows the window without a stay loaded. Tests that need one queue a pick and call
  // Command1_Click(3) themselves, and the others work on an empty header. Settings made through
  // the fixture are put in place before this call, so the window starts with them.
  frmRecievable& open() {
    w = std::make_unique<frmRecievable>(f->context);
    w->resize(1000, 700);
    w->show();
    return *w;
  }
  ui::FlexGrid& grid() { return *w->mshflexEntry; }
  // Setting the row and column only moves the grid's current cell. EnterCell() is then called to
  // bring the editor to it, so the column's hint and the box's visibility can be checked
  // afterwards.
  void enter(int row, int col) {
    grid().setRow(row);
    grid().setCol(col);
    w->editor().EnterCell();
  }
  // Types into the cell's editor and presses Enter.
  void key(int row, int col, const QString& text) {
    enter(row, col);
    // The box may already hold the cell's value, so all of it is selected and the typing replaces
    // it. Without this, MD typed over DR would be added to the old code.
    w->txtEntry->selectAll();
    QTest::keyClicks(w->txtEntry, text);
    QTest::keyClick(w->txtEntry, Qt::Key_Return);
  }
  // Writes the cells straight into the grid, past the editor, so no lookup, question or refusal
  // runs. The line is consistent in itself, 1 x 1500 = 1500, and a test that changes the price or
  // quantity sets the amount to match. The list price and the AR code are not filled in, so a test
  // that needs them must set them.
  void line(int row, const QString& dept, const QString& code, const QString& description) {
    // Row 0 is the heading, so row 6 needs seven rows. The grid is only ever made larger here, and
    // rows already present keep their contents.
    if (grid().rows() <= row) grid().setRows(row + 1);
    grid().setTextMatrix(row, ColNumber, ui::EntryGridEditor::rowNumberText(row));
    grid().setTextMatrix(row, ColDept, dept);
    grid().setTextMatrix(row, ColCode, code);
    grid().setTextMatrix(row, ColDescription, description);
    grid().setTextMatrix(row, ColQuantity, "1");
    grid().setTextMatrix(row, ColUnitPrice, "1500");
    grid().setTextMatrix(row, ColAmount, "1500");
  }

 private slots:
  // Qt Test calls this before every data row as well as before every plain test, so each row
  // starts with its own fixture and an empty record of messages.
  void init() {
    ui::MsgBox::clearShown();
    f = std::make_unique<ChargeFixture>();
  }
  void cleanup() {
    // The window goes before the fixture whose context it was built on. The opposite order would
    // leave it holding a context that is gone.
    w.reset();
    f.reset();
    // An answer still queued means a question the test expected was not asked, and a handler still
    // queued means a dialog did not open. Both checks fail the test here even when its own
    // comparisons passed, so queue only what will be used.
    QCOMPARE(ui::MsgBox::pendingAnswers(), 0);
    QCOMPARE(ui::ModalRunner::pendingHandlers(), 0);
  }

  // Exit with late charges keyed asks first, No being the default; an empty
  // grid closes at once.
  void exitWithKeyedLinesAsksFirst_data() {
    QTest::addColumn<bool>("keyed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    // An answer of -1 stands for no question expected: nothing is queued, and the message count
    // must not change.
    QTest::newRow("nothing keyed") << false << -1 << true;
    QTest::newRow("a line keyed, kept") << true << int(ui::Answer::No) << false;
    QTest::newRow("a line keyed, dropped") << true << int(ui::Answer::Yes) << true;
  }
  void exitWithKeyedLinesAsksFirst() {
    QFETCH(bool, keyed);
    QFETCH(int, answer);
    QFETCH(bool, closed);
    open();
    if (keyed) line(1, "DR", "D005", "NORMAL SPONTANEOUS DELIVERY ");
    // The count is taken after the line is written, so the difference measured later belongs to
    // the Exit click alone: 1 when a line is keyed and 0 when the grid is empty.
    const qsizetype shownBefore = ui::MsgBox::shown().size();
    if (answer >= 0) ui::MsgBox::queueAnswer(ui::Answer(answer));
    w->Command1[2]->click();
    // The window is still owned by the test after it closes, so its visibility tells whether Exit
    // went through.
    QCOMPARE(!w->isVisible(), closed);
    QCOMPARE(ui::MsgBox::shown().size() - shownBefore, qsizetype(answer >= 0 ? 1 : 0));
    if (answer >= 0) QCOMPARE(ui::MsgBox::shown().last().defaultButton, ui::Answer::No);
    if (keyed && !closed) QCOMPARE(grid().textMatrix(1, ColCode), QString("D005"));
  }

  void menuOpensTheWindowAndAPickKeepsTheListPatient() {
    // The station has its own context and main window. The fixture made in init() plays no part in
    // this test, so the patient is set on station.context.
    StationFixture station;
    QCOMPARE(station.start("DR01", "NURSE1"), mdiDRMenu::StartUp::Running);
    mdiDRMenu& menu = *station.window;
    // Switched on by hand first, so that finding them off at the end shows a change made since
    // this point and not merely their starting state.
    for (QAction* a : {menu.mnuInfo, menu.mnuLedger, menu.mnuRS}) a->setEnabled(true);
    station.context.CurrentIDNum = "2612001";
    station.context.CurrentRoomClassID = "C";
    // Opened with no patient, the window starts in the patient search, the keys in its first box.
    QString focusedInSearch;
    // The search opens while the menu action is being triggered, so the handler has to be queued
    // before that. Capturing the local by reference is sound because the handler runs before this
    // function ends. A dialog with no focused widget gives an empty name, which fails the
    // comparison with a readable value instead of crashing.
    testsupport::onDialog("frmSearchRecievable", [&focusedInSearch](QDialog& d) {
      focusedInSearch = d.focusWidget() ? d.focusWidget()->objectName() : QString();
      d.reject();
      return d.result();
    });
    menu.mnuRUpdate->trigger();
    QCOMPARE(focusedInSearch, QString("txtSearch(0)"));
    const QList<QMdiSubWindow*> children = menu.MdiArea->subWindowList();
    QCOMPARE(children.size(), 1);
    auto* window = qobject_cast<frmRecievable*>(children.first()->widget());
    QVERIFY(window);
    QCOMPARE(children.first()->windowTitle(), "Receivable Update");
    // The search was cancelled, so no stay is loaded and Save must be shut. The pick further down
    // opens it.
    QVERIFY(!window->Command1[0]->isEnabled());
    QVERIFY(window->lvwDepartments->topLevelItemCount() > 0);

    pickInSearch("2612012", false);
    window->Command1_Click(3);
    QCOMPARE(window->txtId->text(), "2612012");
    // The pick belongs to this window alone: it fills the header and opens Save, while the shared
    // context must still name 2612001 and room class C, the values set before the menu was used.
    QVERIFY(window->Command1[0]->isEnabled());
    // The list's patient and the menus printing it are left as they were.
    QCOMPARE(station.context.CurrentIDNum, "2612001");
    QCOMPARE(station.context.CurrentRoomClassID, "C");
    for (QAction* a : {menu.mnuInfo, menu.mnuLedger, menu.mnuRS}) QVERIFY(!a->isEnabled());
  }

  // On a 1366x768 screen the window opens inside the main window with every
  // button in sight, none reached only by scrolling; Search Patient has an
  // access key, none of the window's buttons sharing one.
  void fitsTheScreenWithItsButtonsShown() {
    StationFixture station;
    QCOMPARE(station.start("DR01", "NURSE1"), mdiDRMenu::StartUp::Running);
    mdiDRMenu& menu = *station.window;
    // Leaves 728 of the screen's 768 pixels for the main window, so the child window has to fit
    // inside less than the full height.
    menu.resize(1366, 768 - 40);
    menu.show();
    testsupport::onDialog("frmSearchRecievable", [](QDialog& d) {
      d.reject();
      return d.result();
    });
    menu.mnuRUpdate->trigger();
    // Showing and opening windows leaves layout and resize events waiting. They are run here so
    // that the geometry read below is the settled one.
    QCoreApplication::processEvents();
    auto* window = qobject_cast<frmRecievable*>(WindowRegistry::openInstance(station.context, "frmRecievable"));
    QVERIFY(window);
    // The MDI area wraps each child in a frame, and that frame is what has to fit. Its geometry is
    // in the coordinates of the area's viewport, so it can be compared with the viewport's own
    // rectangle directly.
    auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    QVERIFY(frame);
    QVERIFY2(menu.MdiArea->viewport()->rect().contains(frame->geometry()),
             qPrintable(QStringLiteral("%1x%2 in %3x%4")
                            .arg(frame->width())
                            .arg(frame->height())
                            .arg(menu.MdiArea->viewport()->width())
                            .arg(menu.MdiArea->viewport()->height())));
    QStringList keys;
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
      // Judged relative to the window, so a button hidden on purpose is skipped and needs neither
      // room nor an access key of its own.
      if (!button->isVisibleTo(window)) continue;
      // The button's rectangle is cut down by every widget around it, up to the frame, all in
      // frame coordinates. One lying partly outside a scrolling area comes out smaller than its
      // own size: a button 30 high with 10 pixels below the edge leaves 20 and fails.
      QRect shown(button->mapTo(frame, QPoint(0, 0)), button->size());
      for (QWidget* around = button->parentWidget(); around && around != frame; around = around->parentWidget())
        shown &= QRect(around->mapTo(frame, QPoint(0, 0)), around->size());
      QVERIFY2(shown.size() == button->size(), qPrintable(button->text() + " is not shown whole"));
      const QString text = button->text();
      // Qt takes the letter after an ampersand as the access key. Buttons without one add nothing
      // to the list, and the letter is made upper case so that s and S count as the same key.
      const qsizetype amp = text.indexOf(u'&');
      if (amp >= 0) keys << text.mid(amp + 1, 1).toUpper();
    }
    QVERIFY(window->Command1[3]->text().contains(u'&'));
    // A set drops duplicates, so the sizes agree only when no two visible buttons share a letter.
    QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
  }

  void searchPatientFillsTheHeader_data() {
    QTest::addColumn<QString>("idNum");
    QTest::addColumn<bool>("visit");
    QTest::addColumn<QString>("patient");
    QTest::addColumn<QString>("hospNum");
    QTest::addColumn<QString>("room");
    QTest::newRow("admission") << "2612012" << false << "RAMOS, LIZA MANALO"
                               << "0041212"
                               << "PV-204";
    // The patient column is left empty on purpose. The test then skips the name and checks the
    // number, the hospital number and the room text shown for a visit.
    QTest::newRow("visit") << "2612105B" << true << QString() << "0041216"
                           << "ER/OPD";
  }
  void searchPatientFillsTheHeader() {
    QFETCH(QString, idNum);
    QFETCH(bool, visit);
    QFETCH(QString, patient);
    QFETCH(QString, hospNum);
    QFETCH(QString, room);
    open();
    // Lines of the patient shown before.
    w->mshflexList->setRows(3);
    // Stands in for a list left by an earlier patient: a heading and two rows. After the pick only
    // the heading may remain, otherwise the old patient's charges would sit under the new header.
    w->mshflexList->setTextMatrix(1, 1, "0000123");
    // Both are opened first so that finding them shut after the pick proves that loading a stay
    // closes them. Left open, they could act on a line of the stay shown before.
    w->cmdOption[0]->setEnabled(true);
    w->cmdOption[1]->setEnabled(true);
    pickInSearch(idNum, visit);
    w->Command1_Click(3);
    QCOMPARE(w->txtId->text(), idNum);
    QCOMPARE(w->txtPno->text(), hospNum);
    QCOMPARE(w->txtRoom->text(), room);
    if (!patient.isEmpty()) QCOMPARE(w->txtPatient->text(), patient);
    QVERIFY(w->Command1[0]->isEnabled());
    QCOMPARE(w->pick().IDNum.trimmed(), idNum);
    QCOMPARE(w->mshflexList->rows(), 1);
    QVERIFY(!w->cmdOption[0]->isEnabled());
    QVERIFY(!w->cmdOption[1]->isEnabled());
  }

  // Lines priced for one stay stay under its header: while they are keyed a pick
  // of another stay is refused and says whose lines they are; the same stay, or
  // an empty grid, takes the pick.
  void aPickOfAnotherStayKeepsTheKeyedLines_data() {
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("second_visit");
    QTest::addColumn<bool>("keyed");
    QTest::addColumn<QString>("held");
    // The last column is the stay expected to be loaded after the second pick. The test derives
    // the refusal from it: held 2612012 against second 2612105B means refused with one message,
    // while equal values mean the pick was taken in silence.
    QTest::newRow("another stay, a line keyed") << "2612105B" << true << true << "2612012";
    QTest::newRow("another stay, nothing keyed") << "2612105B" << true << false << "2612105B";
    QTest::newRow("the same stay, a line keyed") << "2612012" << false << true << "2612012";
  }
  void aPickOfAnotherStayKeepsTheKeyedLines() {
    QFETCH(QString, second);
    QFETCH(bool, second_visit);
    QFETCH(bool, keyed);
    QFETCH(QString, held);
    f->hospital("IsShowMarkUp", 0);
    open();
    pickInSearch("2612012", false);
    w->Command1_Click(3);
    if (keyed) {
      // The line is keyed through the editor after the stay is loaded, so it carries a price
      // looked up for that stay. This is the line a change of stay must not carry along.
      key(1, ColDept, "DR");
      key(1, ColCode, "D002");
    }
    // Remembered so that the second pick can be shown not to price the line again, even when the
    // same stay is picked and accepted.
    const QString price = grid().textMatrix(1, ColUnitPrice);
    ui::MsgBox::clearShown();
    // The refusal comes after the search, not instead of it. The dialog still opens and uses up
    // this handler, and only then does the window compare the stay picked with the one it holds.
    pickInSearch(second, second_visit);
    w->Command1_Click(3);

    QCOMPARE(w->txtId->text(), held);
    QCOMPARE(w->heldStay(), held);
    const bool refused = held != second;
    QCOMPARE(testsupport::messages().size(), refused ? 1 : 0);
    if (refused)
      QCOMPARE(testsupport::lastMessage().text,
               QString("The Receivable Update window is still open for RAMOS, LIZA MANALO (2612012) with entries not "
                       "yet saved.\r\n\r\nSave or delete them before taking another patient."));
    QCOMPARE(grid().textMatrix(1, ColCode), keyed ? "D002" : "");
    QCOMPARE(grid().textMatrix(1, ColUnitPrice), price);
  }

  // The search keeps its option, texts and list from one opening to the next.
  void theSearchKeepsItsListBetweenOpenings() {
    open();
    pickInSearch("2612105B", true);
    w->Command1_Click(3);
    QStringList seen;
    // The second opening only reads what the search still shows and then cancels. The cancel must
    // also leave the stay already loaded in the header, which the last comparison checks.
    testsupport::onDialog("frmSearchRecievable", [&seen](QDialog& d) {
      auto& search = static_cast<frmSearchRecievable&>(d);
      seen << (search.optPatientType[1]->isChecked() ? "Out Patient" : "In Patient") << search.txtSearch[2]->text()
           << search.mshflexList->textMatrix(1, 2).trimmed();
      d.reject();
      return d.result();
    });
    w->Command1_Click(3);
    QCOMPARE(seen, QStringList({"Out Patient", "2612105B", "2612105B"}));
    QCOMPARE(w->txtId->text(), "2612105B");
  }

  // Covers three ways to be without a stay: the search cancelled, a stay not found on a fresh
  // window, and a stay not found after one was loaded. The last matters most, since Save left open
  // there would still look ready to post.
  void saveStaysOffWithoutALoadedStay() {
    open();
    testsupport::onDialog("frmSearchRecievable", [](QDialog& d) {
      d.reject();
      return int(QDialog::Rejected);
    });
    w->Command1_Click(3);
    QVERIFY(!w->Command1[0]->isEnabled());
    QCOMPARE(w->txtId->text(), "");
    // A stay gone since the pick: nothing to post to.
    w->LoadReceivablePatient({"0041212", "2699999", "PERSONAL"});
    QCOMPARE(w->txtId->text(), "");
    QVERIFY(!w->Command1[0]->isEnabled());
    // Once loaded, a later stay that is not found shuts Save again.
    w->LoadReceivablePatient({"0041212", "2612012", "PERSONAL"});
    QVERIFY(w->Command1[0]->isEnabled());
    w->LoadReceivablePatient({"0041212", "2699999", "PERSONAL"});
    QVERIFY(!w->Command1[0]->isEnabled());
  }

  void columnsShowTheirHints_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("hint");
    QTest::newRow("department") << int(ColDept) << "Type the Charging Code..(See Department Codes for the list)";
    QTest::newRow("item") << int(ColCode)
                          << "Type the Service Code or First letters of Service Name then Press the <Enter> Key";
    QTest::newRow("quantity") << int(ColQuantity) << "Type how many quantity to charge.";
    QTest::newRow("amount") << int(ColAmount) << "Type the total amount to charge.";
  }
  void columnsShowTheirHints() {
    QFETCH(int, col);
    QFETCH(QString, hint);
    f->hospital("IsShowAmount", 1);
    f->hospital("isAllowEditAmount", 1);
    open();
    // The department goes through the editor so that the department's own rules run. The rest of
    // the line is then written directly, which avoids a lookup and its price.
    key(1, ColDept, "DR");
    line(1, "DR", "D001", "NORMAL DELIVERY ROOM FEE");
    // Keying the department may already have shown a hint. It is cleared so that the text found
    // below can only come from entering the tested column.
    w->lblMessage->clear();
    enter(1, col);
    QCOMPARE(w->lblMessage->text(), hint);
    QVERIFY(w->txtEntry->isVisible());
  }

  // The unit price has no hint: the one the last column showed stays.
  void theUnitPriceKeepsThePreviousHint() {
    f->hospital("IsShowAmount", 1);
    f->hospital("isAllowEditAmount", 0);
    open();
    key(1, ColDept, "MD");
    line(1, "MD", "1001", "DELA CRUZ, JOSE");
    // The order matters: the quantity puts its hint up, and the unit price must then leave it
    // alone. Department MD is used because a doctor's price can be typed even while the amount
    // cannot.
    enter(1, ColQuantity);
    enter(1, ColUnitPrice);
    QCOMPARE(grid().col(), int(ColUnitPrice));
    QVERIFY(w->txtEntry->isVisible());
    QCOMPARE(w->lblMessage->text(), "Type how many quantity to charge.");
  }

  void unlistedDepartmentKeepsTheOldCode() {
    open();
    key(1, ColDept, "DR");
    // The refusal puts DR back in both the cell and the box and stays on the column, so pressing
    // Enter again keeps the old code. A refused quantity is handled differently: the box keeps
    // what was typed and is hidden.
    key(1, ColDept, "zz");
    QCOMPARE(testsupport::lastMessage().text, "Department code does not exist.");
    QCOMPARE(testsupport::lastMessage().title, "Notification");
    QCOMPARE(grid().textMatrix(1, ColDept), "DR");
    QCOMPARE(w->txtEntry->text(), "DR");
    QCOMPARE(grid().col(), int(ColDept));
  }

  void changingADescribedRowsDepartmentAsks_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes empties the row") << true;
    QTest::newRow("no puts the old code back") << false;
  }
  void changingADescribedRowsDepartmentAsks() {
    QFETCH(bool, yes);
    open();
    // The trailing spaces are deliberate. The question must show the description trimmed, with the
    // full stop directly after the last word, and the apostrophe must come through unchanged.
    line(1, "DR", "D001", "O'BRIEN DELIVERY SET  ");
    // A cell that line() does not fill. It shows that Yes empties the whole row and not just the
    // code, and that No touches nothing.
    grid().setTextMatrix(1, ColDosage, "12");
    testsupport::queueAnswers({yes ? ui::Answer::Yes : ui::Answer::No});
    key(1, ColDept, "MD");
    QCOMPARE(testsupport::lastMessage().text,
             "This will remove O'BRIEN DELIVERY SET.\r\n\r\nAre you sure you want to continue?");
    QCOMPARE(testsupport::lastMessage().title, "Confirmation");
    QCOMPARE(grid().textMatrix(1, ColDept), yes ? "MD" : "DR");
    QCOMPARE(grid().textMatrix(1, ColCode), yes ? "" : "D001");
    QCOMPARE(grid().textMatrix(1, ColDosage), yes ? "" : "12");
    // Either way the keys stay in the line's cell: No shows its old code there.
    QVERIFY(w->txtEntry->isVisible());
    if (!yes) QCOMPARE(w->txtEntry->text(), "DR");
  }

  // The description decides whether the question is asked. A row with a code but no description
  // changes department at once, keeps its code and moves on to the code column.
  void changingAnUndescribedRowsDepartmentAsksNothing() {
    open();
    grid().setTextMatrix(1, ColDept, "DR");
    grid().setTextMatrix(1, ColCode, "D001");
    key(1, ColDept, "MD");
    QVERIFY(testsupport::messages().isEmpty());
    QCOMPARE(grid().textMatrix(1, ColDept), "MD");
    QCOMPARE(grid().textMatrix(1, ColCode), "D001");
    QCOMPARE(grid().col(), int(ColCode));
  }

  // (amount editable, department, cell, key) -> cell. Amounts shown; row 1
  // holds a described line and row 2 a department only.
  void keysMoveTheEditor_data() {
    // The last cell that can be reached depends on two things. With the amount not editable, a DR
    // row ends at the quantity and an MD row at the unit price; with it editable, the DR row ends
    // at the amount. Enter on a doctor's quantity still ends the row, although End goes on to the
    // price.
    QTest::addColumn<bool>("editAmount");
    QTest::addColumn<QString>("dept");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("toRow");
    QTest::addColumn<int>("toCol");
    QTest::newRow("home skips the description")
        << false << "DR" << 1 << int(ColQuantity) << int(Qt::Key_Home) << 1 << int(ColCode);
    QTest::newRow("home on the department stays")
        << false << "DR" << 1 << int(ColDept) << int(Qt::Key_Home) << 1 << int(ColDept);
    QTest::newRow("end skips the description")
        << false << "DR" << 1 << int(ColCode) << int(Qt::Key_End) << 1 << int(ColQuantity);
    QTest::newRow("end past the quantity of a service stays")
        << false << "DR" << 1 << int(ColQuantity) << int(Qt::Key_End) << 1 << int(ColQuantity);
    QTest::newRow("end reaches a doctor's price")
        << false << "MD" << 1 << int(ColQuantity) << int(Qt::Key_End) << 1 << int(ColUnitPrice);
    QTest::newRow("end reaches the typed amount")
        << true << "DR" << 1 << int(ColQuantity) << int(Qt::Key_End) << 1 << int(ColAmount);
    QTest::newRow("end never lands on the hidden columns")
        << true << "DR" << 1 << int(ColAmount) << int(Qt::Key_End) << 1 << int(ColAmount);
    QTest::newRow("up from the first row stays")
        << false << "DR" << 1 << int(ColCode) << int(Qt::Key_Up) << 1 << int(ColCode);
    QTest::newRow("down to the next row")
        << false << "DR" << 1 << int(ColDept) << int(Qt::Key_Down) << 2 << int(ColDept);
    QTest::newRow("down from the last row stays")
        << false << "DR" << 2 << int(ColDept) << int(Qt::Key_Down) << 2 << int(ColDept);
    QTest::newRow("enter on the amount ends the row")
        << true << "DR" << 1 << int(ColAmount) << int(Qt::Key_Return) << 2 << int(ColDept);
    QTest::newRow("enter on the quantity goes on to the amount")
        << true << "DR" << 1 << int(ColQuantity) << int(Qt::Key_Return) << 1 << int(ColAmount);
    QTest::newRow("amount not typed: enter on the quantity ends the row")
        << false << "MD" << 1 << int(ColQuantity) << int(Qt::Key_Return) << 2 << int(ColDept);
  }
  void keysMoveTheEditor() {
    QFETCH(bool, editAmount);
    QFETCH(QString, dept);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(int, key);
    QFETCH(int, toRow);
    QFETCH(int, toCol);
    f->hospital("IsShowAmount", 1);
    f->hospital("isAllowEditAmount", editAmount ? 1 : 0);
    open();
    // The fetched integer named key hides the helper of the same name, so the helper has to be
    // called through this.
    this->key(1, ColDept, dept);
    line(1, dept, "D001", "NORMAL DELIVERY ROOM FEE");
    line(2, "DR", "", "");
    // line() also writes a quantity, a price and an amount, so everything after the department is
    // blanked again. Row 2 is then a row with only its department, and it gives Down and Enter
    // somewhere to go.
    for (int c = ColCode; c < grid().cols(); ++c) grid().setTextMatrix(2, c, QString());
    enter(row, col);
    QTest::keyClick(w->txtEntry, Qt::Key(key));
    QCOMPARE(grid().row(), toRow);
    QCOMPARE(grid().col(), toCol);
    QVERIFY(w->txtEntry->isVisible());
  }

  // (unit price, quantity, typed amount, procedure totals allowed) -> message,
  // amount, unit price. A described "DR" line with the amount typed.
  void amountEntry_data() {
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("procedureTotals");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("unitPrice");
    const QString floor = "Total Amount should be greater than or equal to QTY * Unit Price!";
    QTest::newRow("above the floor") << "12.5"
                                     << "2"
                                     << "30" << false << ""
                                     << "30"
                                     << "12.5";
    QTest::newRow("the floor") << "12.5"
                               << "2"
                               << "25" << false << ""
                               << "25"
                               << "12.5";
    // The floor is 2 x 12.5 = 25. The typed 24.99 is below it, so it is refused and the cell keeps
    // 25.
    QTest::newRow("a cent below") << "12.5"
                                  << "2"
                                  << "24.99" << false << floor << "25"
                                  << "12.5";
    // 24.996 rounds to 25.00 and so meets the floor of 25. The rounding serves only the
    // comparison, since the cell keeps 24.996 as typed.
    QTest::newRow("equal once rounded to the cent") << "12.5"
                                                    << "2"
                                                    << "24.996" << false << ""
                                                    << "24.996"
                                                    << "12.5";
    QTest::newRow("zero") << "12.5"
                          << "2"
                          << "0" << false << "Amount should be greater than zero(0)."
                          << "25"
                          << "12.5";
    // With a unit price of 0 there is no floor to hold the amount to, so the price is worked out
    // backwards: 300 / 2 = 150.
    QTest::newRow("no unit price: the price follows") << "0"
                                                      << "2"
                                                      << "300" << false << ""
                                                      << "300"
                                                      << "150";
    // Working the price out means dividing by the quantity, so an empty or zero quantity has to be
    // refused first. The amount and the price both stay at 0.
    QTest::newRow("no unit price, no quantity") << "0"
                                                << ""
                                                << "300" << false << "Quantity should be greater than zero(0)!"
                                                << "0"
                                                << "0";
    // The usual floor would be 2 x 6000 = 12000. With procedure totals allowed the typed 300 is
    // taken as the whole charge, and the unit price is lowered to 300 / 2 = 150.
    QTest::newRow("procedure total") << "6000"
                                     << "2"
                                     << "300" << true << ""
                                     << "300"
                                     << "150";
    QTest::newRow("procedure total, zero quantity") << "6000"
                                                    << "0"
                                                    << "300" << true << "Quantity should be greater than zero(0)!"
                                                    << "0"
                                                    << "6000";
  }
  void amountEntry() {
    QFETCH(QString, price);
    QFETCH(QString, quantity);
    QFETCH(QString, typed);
    QFETCH(bool, procedureTotals);
    QFETCH(QString, message);
    QFETCH(QString, amount);
    QFETCH(QString, unitPrice);
    f->hospital("IsShowAmount", 1);
    f->hospital("isAllowEditAmount", 1);
    f->hospital("IsAllowZeroAmountForORProcedures", procedureTotals ? 1 : 0);
    open();
    key(1, ColDept, "DR");
    line(1, "DR", procedureTotals ? "D001" : "D005", "NON-STRESS TEST");
    grid().setTextMatrix(1, ColQuantity, quantity);
    grid().setTextMatrix(1, ColUnitPrice, price);
    // The starting amount follows from the row's own figures, so a refused entry has a known value
    // to fall back to: 2 x 12.5 gives 25, and an empty quantity reads as 0 and gives 0.
    grid().setTextMatrix(1, ColAmount, (db::Money::leading(quantity) * db::Money::leading(price)).text());
    ui::MsgBox::clearShown();
    key(1, ColAmount, typed);
    QCOMPARE(testsupport::lastMessage().text, message);
    QCOMPARE(grid().textMatrix(1, ColAmount), amount);
    QCOMPARE(grid().textMatrix(1, ColUnitPrice), unitPrice);
    if (message.isEmpty()) {
      // The amount is the last cell that can be typed in, so an accepted one ends the row and
      // moves to the next. A refused one stays on the amount with the box still open.
      QCOMPARE(grid().row(), 2);
    } else {
      QCOMPARE(testsupport::lastMessage().title, QString("Notification"));
      QCOMPARE(testsupport::lastMessage().icon, ui::Icon::Information);
      QCOMPARE(grid().col(), int(ColAmount));
      QVERIFY(w->txtEntry->isVisible());
      if (message.startsWith("Total")) QCOMPARE(w->txtEntry->text(), amount);
    }
  }

  // A refused quantity only hides the box; neither the box's text nor the cell changes.
  void refusedQuantityOnlyHidesTheEditor_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("fraction") << "1.5"
                              << "You are only allowed to enter whole number for quantity.";
    QTest::newRow("zero") << "0"
                          << "Quantity should be greater than zero(0)!";
    // The first value past the limit. 9999999999 still passes this check, as the next test shows,
    // and is stopped there only by the size of its amount.
    QTest::newRow("past the quantity column") << "10000000000"
                                              << "Quantity should be less than 10,000,000,000!";
    QTest::newRow("more digits than an amount holds") << "1000000000000000"
                                                      << "Quantity should be less than 10,000,000,000!";
  }
  void refusedQuantityOnlyHidesTheEditor() {
    QFETCH(QString, typed);
    QFETCH(QString, message);
    open();
    key(1, ColDept, "DR");
    line(1, "DR", "D005", "NON-STRESS TEST");
    key(1, ColQuantity, typed);
    QCOMPARE(testsupport::lastMessage().text, message);
    QVERIFY(!w->txtEntry->isVisible());
    QCOMPARE(w->txtEntry->text(), typed);
    QCOMPARE(grid().textMatrix(1, ColQuantity), "1");
    QCOMPARE(grid().textMatrix(1, ColAmount), "1500");
  }

  // 335395346795 x 5500 wrapped round to 1544.8384 and was posted; a quantity
  // the column holds can still take an amount past the money range.
  void quantityPastTheMoneyRangeIsRefused() {
    open();
    key(1, ColDept, "DR");
    line(1, "DR", "D005", "NON-STRESS TEST");
    grid().setTextMatrix(1, ColUnitPrice, "5500");
    grid().setTextMatrix(1, ColAmount, "5500");
    key(1, ColQuantity, "335395346795");
    QCOMPARE(testsupport::lastMessage().text, "Quantity should be less than 10,000,000,000!");
    QCOMPARE(grid().textMatrix(1, ColQuantity), "1");
    QCOMPARE(grid().textMatrix(1, ColAmount), "5500");
    grid().setTextMatrix(1, ColUnitPrice, "100000");
    grid().setTextMatrix(1, ColAmount, "100000");
    // The quantity itself fits its column, but 9999999999 x 100000 = 999,999,999,900,000 is beyond
    // 922,337,203,685,477.5807, the most a signed 64-bit amount with four decimals can hold. The
    // product has to be checked as well as the quantity.
    key(1, ColQuantity, "9999999999");
    QCOMPARE(testsupport::lastMessage().text, "The quantity is too large: its amount cannot be charged.");
    QCOMPARE(grid().textMatrix(1, ColQuantity), "1");
    QCOMPARE(grid().textMatrix(1, ColAmount), "100000");
    grid().setTextMatrix(1, ColUnitPrice, "5500");
    grid().setTextMatrix(1, ColQuantity, "100");
    grid().setTextMatrix(1, ColAmount, "550000");
    // The same guard from the price's side: 99999999999999 x 100 is far past the range, so the
    // price and the amount both keep their old values. The amount typed next is too large on its
    // own, without any multiplication.
    key(1, ColUnitPrice, "99999999999999");
    QCOMPARE(testsupport::lastMessage().text, "The unit price is too large: its amount cannot be charged.");
    QCOMPARE(grid().textMatrix(1, ColUnitPrice), "5500");
    QCOMPARE(grid().textMatrix(1, ColAmount), "550000");
    key(1, ColAmount, "1000000000000000");
    QCOMPARE(testsupport::lastMessage().text, "The amount is too large to be charged.");
    QCOMPARE(grid().textMatrix(1, ColAmount), "550000");
  }

  // Late charges take no stat/holiday surcharge: the amount is quantity x price.
  void quantityAsksNoStatQuestion() {
    f->hospital("isstat", 1);
    open();
    key(1, ColDept, "DR");
    line(1, "DR", "D005", "NON-STRESS TEST");
    grid().setTextMatrix(1, ColUnitPrice, "12.5");
    ui::MsgBox::clearShown();
    // The stat setting is on, yet no message may appear and the amount must be the plain 2 x 12.5
    // = 25.
    key(1, ColQuantity, "2");
    QCOMPARE(ui::MsgBox::shown().size(), 0);
    QCOMPARE(grid().textMatrix(1, ColQuantity), "2");
    QCOMPARE(grid().textMatrix(1, ColAmount), "25");
  }

  // (typed price) -> message, price. A doctor's line listed at 800; commas are not dropped.
  void unitPriceFloor_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("price");
    QTest::newRow("the list price") << "800"
                                    << ""
                                    << "800";
    QTest::newRow("a cent below") << "799.99"
                                  << "Unit Price should be greater >= 800"
                                  << "800";
    // Reading stops at the comma, so 1,000 counts as 1, which is below 800 and refused. The user
    // sees the list price come back instead of a charge of 1.
    QTest::newRow("thousands separator reads as 1") << "1,000"
                                                    << "Unit Price should be greater >= 800"
                                                    << "800";
    QTest::newRow("above") << "950.5"
                           << ""
                           << "950.5";
  }
  void unitPriceFloor() {
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, price);
    open();
    key(1, ColDept, "MD");
    line(1, "MD", "DR001", "DELA CRUZ, JOSÉ");
    grid().setTextMatrix(1, ColUnitPrice, "800");
    grid().setTextMatrix(1, ColAmount, "800");
    // The floor is the list price kept in the row, not the unit price currently in the cell, so a
    // price raised earlier can come down again as far as 800.
    grid().setTextMatrix(1, ColListPrice, "800");
    ui::MsgBox::clearShown();
    key(1, ColUnitPrice, typed);
    QCOMPARE(testsupport::lastMessage().text, message);
    QCOMPARE(grid().textMatrix(1, ColUnitPrice), price);
    if (!message.isEmpty()) {
      QCOMPARE(testsupport::lastMessage().title, QString("Notification"));
      QCOMPARE(testsupport::lastMessage().icon, ui::Icon::Information);
      QCOMPARE(w->txtEntry->text(), price);
    } else {
      // The quantity is 1, so the amount has to equal the newly accepted price: 950.5 typed gives
      // 950.5 in both cells.
      QCOMPARE(grid().textMatrix(1, ColAmount), price);
    }
  }

  // (stay, department, typed code, quantity before) -> code, quantity, unit price, AR code, message.
  void lookUpPricesForTheStay_data() {
    QTest::addColumn<QString>("idNum");
    QTest::addColumn<bool>("visit");
    QTest::addColumn<QString>("dept");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("quantityBefore");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("arCode");
    QTest::addColumn<QString>("message");
    // The code is typed in lower case and must be stored as D002. The quantity of 2 left from
    // before must go back to 1, so the amount equals the unit price of 5500 and not twice that.
    QTest::newRow("service at the room's class, quantity 1 after pricing") << "2612012" << false << "DR"
                                                                           << "d002"
                                                                           << "2"
                                                                           << "D002"
                                                                           << "5500"
                                                                           << "4100-DR"
                                                                           << "";
    // The same D002 costs 4000 here against 5500 for the admission, which shows that the price
    // comes from the stay loaded and not from the service alone.
    QTest::newRow("service of a visit at the visit's class") << "2612105B" << true << "DR"
                                                             << "D002"
                                                             << ""
                                                             << "D002"
                                                             << "4000"
                                                             << "4100-DR"
                                                             << "";
    QTest::newRow("medicine under the receivable AR code") << "2612012" << false << "PH"
                                                           << "10011"
                                                           << ""
                                                           << "10011"
                                                           << "12.75"
                                                           << "4390-PH"
                                                           << "";
    QTest::newRow("unknown medicine") << "2612012" << false << "PH"
                                      << "99999"
                                      << ""
                                      << ""
                                      << ""
                                      << ""
                                      << "Code does not exist.";
  }
  void lookUpPricesForTheStay() {
    QFETCH(QString, idNum);
    QFETCH(bool, visit);
    QFETCH(QString, dept);
    QFETCH(QString, typed);
    QFETCH(QString, quantityBefore);
    QFETCH(QString, code);
    QFETCH(QString, price);
    QFETCH(QString, arCode);
    QFETCH(QString, message);
    f->hospital("IsShowMarkUp", 0);
    // Gives the medicine revenue a distinct AR code in the OR section, so finding 4390-PH on the
    // medicine line proves that this is the row the window reads.
    f->run("UPDATE BUILD_FILE..tbCoARCode SET ARCode = '4390-PH' WHERE RevenueID = 'PH' AND Section = 'OR'");
    open();
    // The stay has to be loaded before any code is typed, because the lookup prices the line for
    // the stay held at that moment.
    pickInSearch(idNum, visit);
    w->Command1_Click(3);
    key(1, ColDept, dept);
    grid().setTextMatrix(1, ColQuantity, quantityBefore);
    ui::MsgBox::clearShown();
    key(1, ColCode, typed);
    QCOMPARE(testsupport::lastMessage().text, message);
    QCOMPARE(grid().textMatrix(1, ColCode), code);
    // An unknown code leaves the code cell empty, so there is no priced line left to check.
    if (code.isEmpty()) return;
    QCOMPARE(grid().textMatrix(1, ColQuantity), "1");
    QCOMPARE(grid().textMatrix(1, ColUnitPrice), price);
    QCOMPARE(grid().textMatrix(1, ColAmount), price);
    QCOMPARE(grid().textMatrix(1, ColListPrice), price);
    QCOMPARE(grid().textMatrix(1, ColARCode), arCode);
    QCOMPARE(grid().textMatrix(1, ColORSection), "");
  }

  // The same service twice, and a doctor without fee rows: refused with the window's texts.
  void lookUpRefusals_data() {
    QTest::addColumn<QString>("dept");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("same service") << "DR"
                                  << "D002"
                                  << "Can't charge the same Service!";
    QTest::newRow("doctor without fees, never priced from the rate")
        << "MD"
        << "1006"
        << "No Record(s) found in the Doctor's Fee table! \r\nPlease contact EDP for further assistance.";
  }
  void lookUpRefusals() {
    QFETCH(QString, dept);
    QFETCH(QString, code);
    QFETCH(QString, message);
    f->hospital("IsShowAmount", 1);
    f->hospital("IsShowMarkUp", 0);
    open();
    pickInSearch("2612012", false);
    w->Command1_Click(3);
    // For DR a first line is keyed and accepted, and the row moves on to 2, where the same code is
    // a duplicate. The doctor case needs no earlier line and is refused on row 1. Either way the
    // refused row must be left without price or amount.
    int row = 1;
    if (dept == "DR") {
      key(row, ColDept, dept);
      key(row++, ColCode, code);
    }
    key(row, ColDept, dept);
    key(row, ColCode, code);
    QCOMPARE(testsupport::lastMessage().text, message);
    QCOMPARE(grid().textMatrix(row, ColUnitPrice), "");
    QCOMPARE(grid().textMatrix(row, ColAmount), "");
  }

  // Refresh lists the stay's late charges, newest first; loading a stay alone does not.
  void refreshListsTheLateCharges() {
    open();
    pickInSearch("2612012", false);
    w->Command1_Click(3);
    // Only the heading is there after the pick. The charges are read when Refresh is clicked.
    QCOMPARE(w->mshflexList->rows(), 1);
    w->Command1[5]->click();
    QVERIFY(w->mshflexList->isEnabled());
    QCOMPARE(w->mshflexList->textMatrix(1, 2), "D005");
    QCOMPARE(w->mshflexList->textMatrix(2, 2), "PH00210");
    QCOMPARE(w->mshflexList->textMatrix(1, 6), "C1035D");
    // Listing the charges is not enough to reprint or revoke. The buttons open when a line is
    // clicked, so there is always a chosen line for them to act on.
    QVERIFY(!w->cmdOption[0]->isEnabled());
    QVERIFY(!w->cmdOption[1]->isEnabled());
  }

  // (DRNoPreprinted, answer) -> report. The question is always asked, Yes the default.
  void reprintAlwaysAsks_data() {
    QTest::addColumn<bool>("noPreprinted");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("report");
    QTest::newRow("preprinted") << false << true << "Charge_Slip_New.RPT";
    QTest::newRow("blank paper") << false << false << "Charge_Slip_BlankForm.RPT";
    QTest::newRow("asked even with blank paper set") << true << true << "Charge_Slip_New.RPT";
  }
  void reprintAlwaysAsks() {
    QFETCH(bool, noPreprinted);
    QFETCH(bool, yes);
    QFETCH(QString, report);
    // Reprint opens on a line click only when the hospital prints charge slips. Without this
    // setting the click on the button would do nothing.
    f->hospital("IsPrintChargeSlip", 1);
    f->run(QStringLiteral("UPDATE STATION..tbNursing_Settings SET DRNoPreprinted = %1").arg(noPreprinted ? 1 : 0));
    open();
    pickInSearch("2612012", false);
    w->Command1_Click(3);
    w->ListPostedCharges();
    w->mshflexList->setRow(2);
    w->mshflexList_Click();
    ui::MsgBox::clearShown();
    ui::MsgBox::queueAnswer(yes ? ui::Answer::Yes : ui::Answer::No);
    // The recording has to exist before the button is clicked, since the report is opened during
    // that click and read back afterwards.
    ReportRecording recording;
    w->cmdOption[0]->click();
    const ui::ShownMessage question = testsupport::lastMessage();
    QCOMPARE(question.text, "Reprint Charge Slip! [YES] Preprinted Form [NO] Blank Paper");
    QCOMPARE(question.title, "Confirmation");
    QCOMPARE(question.defaultButton, ui::Answer::Yes);
    const QList<ShownReport> shown = shownReports();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].fileName(), report);
    QCOMPARE(shown[0].caption, "Reprint ChargeSlip");
    const QVariantList p = shown[0].parameters;
    QCOMPARE(p[0].toString(), "C1035D");
    QCOMPARE(p[2].toString(), "0041212");
    // The loaded stay's values, not the patient list's.
    QCOMPARE(p[4].toString(), w->header().Membership);
    QCOMPARE(p[5].toString(), w->pick().AccountName);
    QCOMPARE(p[11].toString(), w->header().ADMType);
    QVERIFY(!p[5].toString().isEmpty());
    QCOMPARE(p[8].toString(), "12/11/2026 02:00:00 PM");
    QCOMPARE(p[15].toString(), "REPRINTED COPY");
    // The slip's stock line, then its billed service: every line posted under it.
    QStringList printed;
    for (const QVariantList& line : shown[0].givenRows.value("")) printed << line.value(0).toString();
    // Only row 2, the stock line, was chosen, yet both lines must be printed because both were
    // posted under slip C1035D. The choice of a line serves to find its slip.
    QCOMPARE(printed, (QStringList{"PH00210", "D005"}));
  }

  // 2612012 is cleared and billed: the post-charges gates would refuse; here the
  // late charge is revoked, its reversal dated as the line was posted, and a
  // second revoke finds nothing left to take back.
  void revokeTakesBackALateCharge() {
    f->hospital("IsAllowSupervisorCodeForCancellationOfCharges", 0);
    f->context.DrugLookup->Drug.StationID = "DR";
    open();
    pickInSearch("2612012", false);
    w->Command1_Click(3);
    w->ListPostedCharges();
    QCOMPARE(w->mshflexList->textMatrix(1, 2), "D005");
    // The row is set first and the click handler called after it, because the click works on the
    // current row. Moving the row alone would leave the buttons as they were.
    w->mshflexList->setRow(1);
    w->mshflexList_Click();
    ui::MsgBox::clearShown();
    ui::MsgBox::queueAnswer(ui::Answer::Yes);
    signCancellation("DR01", "NURSE1", "CHARGED TWICE");
    w->cmdOption[1]->click();
    QCOMPARE(ui::MsgBox::shown().value(0).text, "Are you sure you want to revoke this charge?");
    // The reversal is a new row and the original stays untouched: quantity -1 and amount -1000
    // under the same slip, room and patient type, with the original posting time rather than the
    // time of the revoke.
    QCOMPARE(f->rows("SELECT Quantity, Amount, RefNum, PatientType, RoomID, strftime('%Y-%m-%d %H:%M:%S', TransDate) "
                     "FROM BILLING..tbBillDailyBill WHERE IDNum = '2612012' AND ItemID = 'D005' AND Amount < 0"),
             "-1|-1000|C1035D|I|PV-204|2026-12-11 14:05:00");
    // The list was read again: the reversal is a line of its own.
    QCOMPARE(w->mshflexList->textMatrix(1, 5), "-1000");

    // The list now holds the reversal too, so the original is no longer at a known position and is
    // looked up by its amount, 1000 against -1000. The check after the loop makes sure the current
    // row is a real line and not the heading.
    const int original = w->mshflexList->rows() - 1;
    for (int row = 1; row < w->mshflexList->rows(); ++row)
      if (w->mshflexList->textMatrix(row, 5) == "1000") w->mshflexList->setRow(row);
    QVERIFY(w->mshflexList->row() > 0 && w->mshflexList->row() <= original);
    w->mshflexList_Click();
    // No answer is queued for this second attempt, because the refusal must come before the
    // confirmation question. The count below shows that there is still just one reversal.
    w->cmdOption[1]->click();
    QCOMPARE(testsupport::lastMessage().text, "Can't cancel these Charges. This line was already revoked!");
    QCOMPARE(testsupport::lastMessage().icon, ui::Icon::Critical);
    QCOMPARE(f->rows("SELECT COUNT(*) FROM BILLING..tbBillDailyBill WHERE IDNum = '2612012' AND Amount < 0"), "1");
  }

  // A revoke that ends without a change leaves Reprint shut and Revoke open, as the
  // post-charges window's does.
  void aRefusedRevokeLeavesReprintShut() {
    f->hospital("IsPrintChargeSlip", 1);
    open();
    pickInSearch("2612012", false);
    w->Command1_Click(3);
    w->ListPostedCharges();
    w->mshflexList->setRow(1);
    w->mshflexList_Click();
    QVERIFY(w->cmdOption[0]->isEnabled());
    // Answering No ends the revoke without a change, but Reprint is shut all the same and opens
    // again only with another click on a line. Revoke stays open, so the user can try again at
    // once.
    ui::MsgBox::queueAnswer(ui::Answer::No);
    w->cmdOption[1]->click();
    QCOMPARE(testsupport::lastMessage().text, "Are you sure you want to revoke this charge?");
    QVERIFY(!w->cmdOption[0]->isEnabled());
    QVERIFY(w->cmdOption[1]->isEnabled());
  }

  // A line whose posting date cannot be read is refused with the standard error, nothing written.
  void revokeRefusesALineWithoutADate() {
    open();
    pickInSearch("2612012", false);
    w->Command1_Click(3);
    w->ListPostedCharges();
    w->mshflexList->setRow(1);
    // Column 7 holds the posting date, which the reversal would take over. It is spoiled in the
    // grid before the line is clicked, so the window works with the unreadable text.
    w->mshflexList->setTextMatrix(1, 7, "11th of December");
    w->mshflexList_Click();
    // Both the count and the sum are taken, since a charge and its reversal would leave the sum
    // unchanged but not the count. The stock card count is joined on, so a single comparison
    // covers billing and inventory.
    const QString before = f->rows("SELECT COUNT(*), SUM(Amount) FROM BILLING..tbBillDailyBill") +
                           f->rows("SELECT COUNT(*) FROM INVENTORY..tbInvStockcard");
    ui::MsgBox::clearShown();
    w->cmdOption[1]->click();
    // Exactly one message means the date was refused before the confirmation was asked. No answer
    // is queued for that question.
    QCOMPARE(ui::MsgBox::shown().size(), 1);
    QVERIFY(ui::MsgBox::shown().value(0).text.contains("11th of December"));
    QVERIFY(ui::MsgBox::shown().value(0).text.endsWith("Please notify your IT department."));
    QCOMPARE(f->rows("SELECT COUNT(*), SUM(Amount) FROM BILLING..tbBillDailyBill") +
                 f->rows("SELECT COUNT(*) FROM INVENTORY..tbInvStockcard"),
             before);
  }

  // The first row is emptied where it stands instead of being removed, so the grid keeps its three
  // rows, heading included, and the second line does not move up. The row number goes as well.
  void f3EmptiesTheFirstRowWithItsNumber() {
    open();
    line(1, "DR", "D001", "NORMAL DELIVERY ROOM FEE");
    line(2, "DR", "D002", "PERINEAL CARE");
    enter(1, ColDept);
    QTest::keyClick(w->txtEntry, Qt::Key_F3);
    QCOMPARE(grid().rows(), 3);
    for (int c = ColNumber; c < grid().cols(); ++c) QCOMPARE(grid().textMatrix(1, c), "");
    QCOMPARE(grid().textMatrix(2, ColCode), "D002");
  }

  void f3RemovesAnyOtherRow() {
    open();
    // Six lines make seven rows with the heading. F3 on row 4 leaves six, D005 moves up into the
    // gap, and the lines above it keep their places.
    for (int row = 1; row <= 6; ++row) line(row, "DR", QStringLiteral("D00%1").arg(row), "ITEM");
    enter(4, ColDept);
    const int before = grid().rows();
    QTest::keyClick(w->txtEntry, Qt::Key_F3);
    QCOMPARE(grid().rows(), before - 1);
    QStringList codes;
    for (int row = 1; row <= 5; ++row) codes << grid().textMatrix(row, ColCode);
    QCOMPARE(codes, QStringList({"D001", "D002", "D003", "D005", "D006"}));
    QCOMPARE(grid().textMatrix(1, ColNumber), " 1");
  }

  void listClickOffersReprintOnlyWhenSlipsPrint_data() {
    QTest::addColumn<bool>("printSlip");
    QTest::newRow("slips printed") << true;
    QTest::newRow("no slips") << false;
  }
  void listClickOffersReprintOnlyWhenSlipsPrint() {
    QFETCH(bool, printSlip);
    f->hospital("IsPrintChargeSlip", printSlip ? 1 : 0);
    open();
    // Called with no stay loaded and no charges listed, which isolates the setting: it alone
    // decides about Reprint, while Revoke opens in both cases.
    w->mshflexList_Click();
    QCOMPARE(w->cmdOption[0]->isEnabled(), printSlip);
    QVERIFY(w->cmdOption[1]->isEnabled());
  }
};

// Registers the class with the test runner. The moc file is included after it because a class with
// Q_OBJECT that is defined in a source file needs its generated code in the same file.
STATION_TEST(ReceivableWindowTest);
#include "ReceivableWindowTest.moc"
