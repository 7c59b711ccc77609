// Where the keys are after a charge grid's question: No at the department
// change and a delete leave them in the line's department cell, never on a
// control beside the grid (Stat Patient reprices the lines at a Space).
#include "AssessmentFixture.h"
#include "TestRegistry.h"
#include "TestUi.h"
#include "frmRecievable.h"
#include "ui/MsgBox.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace charges;

namespace {

enum class LineStep { DepartmentNo, DepartmentEnter, DeleteYes, DeleteNo };
enum class LineWindow { PostCharges, ReceivableUpdate, CashAssessment, WalkIn };

// A charge window of the fixture's station, shown: its grid's editor and its
// Delete button; Post Charges' window itself.
struct LineWindowShown {
  std::unique_ptr<frmCharge> charge;
  std::unique_ptr<frmRecievable> receivable;
  QWidget* shown = nullptr;
  ui::EntryGridEditor* editor = nullptr;
  QPushButton* deleteButton = nullptr;
};

LineWindowShown showLineWindow(AssessmentFixture& f, LineWindow which) {
  LineWindowShown w;
  switch (which) {
    case LineWindow::PostCharges:
      w.charge = OpenChargeWindow(f.context, "0041201", "2612001");
      w.shown = w.charge.get();
      w.editor = &w.charge->editor();
      w.deleteButton = w.charge->Command1[4];
      break;
    case LineWindow::ReceivableUpdate:
      w.receivable = std::make_unique<frmRecievable>(f.context);
      w.receivable->resize(1000, 700);
      w.receivable->show();
      w.shown = w.receivable.get();
      w.editor = &w.receivable->editor();
      w.deleteButton = w.receivable->Command1[4];
      break;
    case LineWindow::CashAssessment:
      f.openCash("0041201", "2612001");
      w.shown = f.cash.get();
      w.editor = &f.entry().editor();
      w.deleteButton = f.cash->Command1[4];
      break;
    case LineWindow::WalkIn:
      f.openWalkIn();
      w.shown = f.walkIn.get();
      w.editor = &f.entry().editor();
      w.deleteButton = f.walkIn->Command1[4];
      break;
  }
  return w;
}

}  // namespace

class KeysInTheLineTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { ui::MsgBox::clearShown(); }
  void cleanup() {
    QCOMPARE(ui::MsgBox::pendingAnswers(), 0);
    QCOMPARE(ui::ModalRunner::pendingHandlers(), 0);
  }

  // Two priced lines; the question is asked on line `row`; after it the box
  // is open over the department of the line now at `row`, with the keys, and
  // a Space typed there changes no amount.
  void afterTheQuestionTheKeysAreInTheLine_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");       // the cell the box is open on afterwards
    QTest::addColumn<QString>("text");  // what it holds: the cell's own text
    const QList<std::pair<LineWindow, const char*>> windows{{LineWindow::PostCharges, "Post Charges"},
                                                            {LineWindow::ReceivableUpdate, "Receivable Update"},
                                                            {LineWindow::CashAssessment, "Cash Assessment"}};
    for (const auto& [which, window] : windows) {
      const int kind = int(which);
      QTest::addRow("%s, No to the department change", window)
          << kind << int(LineStep::DepartmentNo) << 1 << int(ColDept) << "DR";
      QTest::addRow("%s, Enter at the department change", window)
          << kind << int(LineStep::DepartmentEnter) << 1 << int(ColDept) << "DR";
      QTest::addRow("%s, Yes to the delete", window) << kind << int(LineStep::DeleteYes) << 1 << int(ColDept) << "PH";
      QTest::addRow("%s, No to the delete", window) << kind << int(LineStep::DeleteNo) << 2 << int(ColQuantity) << "2";
    }
  }
  void afterTheQuestionTheKeysAreInTheLine() {
    QFETCH(int, window);
    QFETCH(int, step);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, text);
    testsupport::UiTestMode mode;
    AssessmentFixture f;
    LineWindowShown w = showLineWindow(f, LineWindow(window));
    frmCharge* charge = w.charge.get();
    QWidget* shown = w.shown;
    ui::EntryGridEditor* editor = w.editor;
    QPushButton* deleteButton = w.deleteButton;
    shown->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(shown));
    ui::FlexGrid& grid = *editor->grid();
    // The lines' own cells only: the cash grid has no columns past the entry's.
    Line fee = kRoomFee;
    Line cefazolin = kCefazolin;
    fee.more.clear();
    cefazolin.more.clear();
    PutLines(grid, {fee, cefazolin});
    const auto amounts = [&grid] {
      QStringList all;
      for (int r = 1; r < grid.rows(); ++r) all << grid.textMatrix(r, ColAmount);
      return all.join('|');
    };
    const QString before = amounts();
    const bool statBefore = charge && charge->optStat[0]->isChecked();

    switch (LineStep(step)) {
      case LineStep::DepartmentNo:
      case LineStep::DepartmentEnter:
        if (LineStep(step) == LineStep::DepartmentNo) testsupport::queueAnswers({ui::Answer::No});
        KeyCell(*editor, 1, ColDept, "EQ");
        QCOMPARE(testsupport::lastMessage().text,
                 QString("This will remove DELIVERY ROOM FEE.\r\n\r\nAre you sure you want to continue?"));
        break;
      case LineStep::DeleteYes:
      case LineStep::DeleteNo:
        grid.setRow(row);
        grid.setCol(ColQuantity);
        editor->EnterCell();
        testsupport::queueAnswers({LineStep(step) == LineStep::DeleteYes ? ui::Answer::Yes : ui::Answer::No});
        deleteButton->setFocus();
        deleteButton->click();
        break;
    }
    QCoreApplication::processEvents();

    QLineEdit* box = editor->box();
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));
    QVERIFY(box->isVisible());
    QCOMPARE(grid.row(), row);
    QCOMPARE(grid.col(), col);
    QCOMPARE(box->text(), text);
    QCOMPARE(grid.textMatrix(row, col), text);
    // A Space and an arrow typed next reprice nothing.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    if (LineStep(step) != LineStep::DeleteYes) QCOMPARE(amounts(), before);
    if (charge) QCOMPARE(charge->optStat[0]->isChecked(), statBefore);
  }

  // Tab takes the keys out of the box without an Enter: the line keeps what it
  // holds, and so does what shows. The box shows its cell's text again, not
  // what was typed; in Post Charges, after No to a department change, Tab into
  // Stat Patient lands on the ticked NO, where a Space changes nothing.
  void tabOutOfTheBoxShowsWhatIsStored_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<bool>("afterNo");
    QTest::newRow("Post Charges, after No to the department change") << int(LineWindow::PostCharges) << true;
    QTest::newRow("Post Charges, typed over the department") << int(LineWindow::PostCharges) << false;
    QTest::newRow("Receivable Update, typed over the department") << int(LineWindow::ReceivableUpdate) << false;
    QTest::newRow("Cash Assessment, typed over the department") << int(LineWindow::CashAssessment) << false;
    QTest::newRow("walk-in, typed over the department") << int(LineWindow::WalkIn) << false;
  }
  void tabOutOfTheBoxShowsWhatIsStored() {
    QFETCH(int, window);
    QFETCH(bool, afterNo);
    testsupport::UiTestMode mode;
    AssessmentFixture f;
    LineWindowShown w = showLineWindow(f, LineWindow(window));
    frmCharge* charge = w.charge.get();
    QWidget* shown = w.shown;
    ui::EntryGridEditor* editor = w.editor;
    shown->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(shown));
    ui::FlexGrid& grid = *editor->grid();
    Line fee = kRoomFee;
    fee.more.clear();
    PutLines(grid, {fee});
    QLineEdit* box = editor->box();
    if (afterNo) {
      testsupport::queueAnswers({ui::Answer::No});
      KeyCell(*editor, 1, ColDept, "EQ");
    } else {
      grid.setRow(1);
      grid.setCol(ColDept);
      editor->EnterCell();
      box->selectAll();
      QTest::keyClicks(box, "eq");
      QCOMPARE(box->text(), QString("EQ"));
    }
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));
    QTest::keyClick(box, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != box);
    QCOMPARE(box->text(), QString("DR"));
    QCOMPARE(grid.textMatrix(1, ColDept), QString("DR"));
    if (!charge) return;
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(charge->optStat[1]));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(charge->optStat[1]->isChecked());
    QCOMPARE(grid.textMatrix(1, ColAmount), QString("4000"));
  }
};

STATION_TEST(KeysInTheLineTest);
#include "KeysInTheLineTest.moc"
