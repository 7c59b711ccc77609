/*
 * Checks the helpers that put text into boxes and lists too narrow for it: what is shown, where
 * the cursor stands, and whether a tool tip gives the rest. The box tests dirty a real widget with
 * keys, undo, a selection or a moved cursor, call the helper, then compare the state with a
 * freshly set box. The list test takes a builder from each row, shows the view it makes and asks
 * for the tip over one cell. Widgets are sized and shown before anything is measured, since what
 * counts as cut depends on their real width.
 */
#include "TestRegistry.h"
#include "TestUi.h"
#include "ui/TextFit.h"
#include "ui/TickList.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QHeaderView>
#include <QTreeWidget>
#include <functional>

namespace {

// A list of one kind holding one text (and, when given, its own tool tip), its
// cell for that text, shown 300 pixels wide.
struct ListOfKind {
  // Owns the list. The cell beside it points into this view's model, so it is good only while the
  // view lives.
  std::unique_ptr<QAbstractItemView> view;
  QModelIndex cell;
};
using MakeList = std::function<ListOfKind(const QString& text, const QString& ownTip)>;

// Builds a three-column tree with the text under test in column `col` and a short "DR" in the
// other two. At 300 pixels wide, columns 0 and 1 take 140 + 80 = 220, so column 2 starts at 220
// and only about 80 of its 400 pixels can be seen. That makes the list's edge, not the column's
// width, the thing that cuts its text.
ListOfKind treeColumn(int col, const QString& text, const QString& ownTip) {
  auto tree = std::make_unique<QTreeWidget>();
  tree->setColumnCount(3);
  tree->setHeaderLabels({"Patient", "Room", "Nurse"});
  // The last column runs past the list's edge.
  tree->header()->setStretchLastSection(false);
  tree->setColumnWidth(0, 140);
  tree->setColumnWidth(1, 80);
  tree->setColumnWidth(2, 400);
  auto* row = new QTreeWidgetItem(tree.get());
  for (int c = 0; c < 3; ++c) row->setText(c, c == col ? text : QString("DR"));
  // The icon takes part of column 0's 140 pixels, so the text there has less room than the
  // column's width suggests.
  row->setIcon(0, QApplication::style()->standardIcon(QStyle::SP_FileIcon));
  if (!ownTip.isEmpty()) row->setToolTip(col, ownTip);
  const QModelIndex cell = tree->model()->index(0, col);
  ui::tipCutTexts(*tree);
  // Moving the pointer leaves the tree itself where it is, so the index taken from its model still
  // holds.
  return {std::move(tree), cell};
}

// The tool tip the list shows over the cell's middle.
QString tipOver(QAbstractItemView& view, const QModelIndex& cell) {
  // The cell is clipped to the viewport before its middle is taken. Column 2 runs from 220 to 620,
  // so its own middle, 420, lies outside a 300 pixel list; the middle of the visible part is near
  // 260.
  return testsupport::toolTipAt(*view.viewport(), view.visualRect(cell).intersected(view.viewport()->rect()).center());
}

}  // namespace

// Lets a MakeList travel through a test table's column and QFETCH. It has to stand at global scope
// because the macro specializes a Qt template.
Q_DECLARE_METATYPE(MakeList)

class TextFitTest : public QObject {
  Q_OBJECT

 private slots:
  void aBoxShowsTheStartOfALongValue() {
    QLineEdit box;
    box.setReadOnly(true);
    box.resize(80, box.sizeHint().height());
    box.show();
    const QString diagnosis = "G1P0 PREGNANCY UTERINE 37 WEEKS AOG, CEPHALIC, NOT IN LABOR, GESTATIONAL HYPERTENSION";
    ui::showStart(box, diagnosis);
    QCOMPARE(box.text(), diagnosis);
    QCOMPARE(box.cursorPosition(), 0);
    QCOMPARE(box.toolTip(), diagnosis);
    // An empty value must also take away the tip of the value before it, or the box would go on
    // naming the old diagnosis.
    ui::showStart(box, QString());
    QCOMPARE(box.toolTip(), QString());
  }

  // A header box shown again looks as setText leaves it, whatever the nurse did in
  // it: the value from its start, nothing selected, nothing to undo or redo.
  void aBoxShownAgainKeepsNothingKeyed_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("keyed");
    QTest::addColumn<bool>("undone");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("shown");
    // The trailing blanks and the Ñ must come back unchanged: the value is compared exactly, not
    // trimmed.
    const QString name = "DELA CRUZ, MARIA ÑIEVES O'NEIL  ";
    QTest::newRow("same value, untouched") << name << QString() << false << false << name;
    QTest::newRow("another patient's value") << name << QString() << false << false << "REYES, ANA";
    QTest::newRow("keyed") << name << "X" << false << false << name;
    // After the undo the text equals the value to be shown, yet a redo is still waiting. Comparing
    // texts alone would take this box for an untouched one.
    QTest::newRow("keyed then undone to the same value") << name << "X" << true << false << name;
    QTest::newRow("same value, selected") << name << QString() << false << true << name;
    QTest::newRow("empty box emptied") << QString() << QString() << false << false << QString();
  }
  void aBoxShownAgainKeepsNothingKeyed() {
    QFETCH(QString, before);
    QFETCH(QString, keyed);
    QFETCH(bool, undone);
    QFETCH(bool, selected);
    QFETCH(QString, shown);
    // The same steps on a box shown with its tip and on one set without a tip.
    QLineEdit box;
    QLineEdit plain;
    plain.setToolTip("MANNER OF ADMISSION");
    for (QLineEdit* edit : {&box, &plain}) {
      edit->resize(80, edit->sizeHint().height());
      edit->show();
      ui::setTextAtStart(*edit, before);
      // Puts the cursor at the end without selecting, so keys are appended and `before + keyed`
      // holds. It also means that a cursor found at 0 later was moved there by the helper.
      edit->end(false);
      if (!keyed.isEmpty()) {
        QTest::keyClicks(edit, keyed);
        QCOMPARE(edit->text(), before + keyed);
        if (undone) edit->undo();
      }
      if (selected) edit->selectAll();
    }

    ui::showStart(box, shown);
    ui::setTextAtStart(plain, shown);
    for (const QLineEdit* edit : {&box, &plain}) {
      QCOMPARE(edit->text(), shown);
      QCOMPARE(edit->cursorPosition(), 0);
      QVERIFY(!edit->hasSelectedText());
      QVERIFY(!edit->isUndoAvailable());
      QVERIFY(!edit->isRedoAvailable());
      QVERIFY(!edit->isModified());
    }
    QCOMPARE(box.toolTip(), shown);
    // setTextAtStart leaves the tool tip alone, while showStart replaces it with the value.
    QCOMPARE(plain.toolTip(), QString("MANNER OF ADMISSION"));
  }

  // An editable box's line shown again looks as setEditText leaves it, whatever the
  // nurse did in it: the text, the cursor at its end, nothing selected, nothing to
  // undo or redo.
  void anEditTextShownAgainKeepsNothingKeyed_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("keyed");  // typed over the whole line
    QTest::addColumn<bool>("undone");
    QTest::addColumn<bool>("home");  // the cursor taken to the line's start
    QTest::addColumn<QString>("shown");
    const QString hour = "9:00:00 AM";
    QTest::newRow("same text, untouched") << hour << QString() << false << false << hour;
    QTest::newRow("another hour") << hour << QString() << false << false << "2:00:00 PM";
    // Typing the hour over itself leaves the same text but also an undo history and a modified
    // mark, which must both be gone afterwards.
    QTest::newRow("the same text keyed") << hour << hour << false << false << hour;
    QTest::newRow("keyed then undone to the same text") << hour << "2:30 pm" << true << false << hour;
    QTest::newRow("same text, cursor at its start") << hour << QString() << false << true << hour;
    QTest::newRow("empty line emptied") << QString() << QString() << false << false << QString();
    QTest::newRow("keyed line emptied") << QString() << "O'CLOCK Ñ" << false << false << QString();
  }
  void anEditTextShownAgainKeepsNothingKeyed() {
    QFETCH(QString, before);
    QFETCH(QString, keyed);
    QFETCH(bool, undone);
    QFETCH(bool, home);
    QFETCH(QString, shown);
    // The same steps on two boxes: one set by setEditText, the other shown again.
    QComboBox set;
    QComboBox again;
    for (QComboBox* box : {&set, &again}) {
      box->setEditable(true);
      box->setInsertPolicy(QComboBox::NoInsert);
      // Adding items to an empty combo box makes the first one current, so both boxes start at
      // index 0 before their line is set.
      box->addItems({"9:00:00 AM", "2:00:00 PM"});
      box->show();
      box->setEditText(before);
      if (!keyed.isEmpty()) {
        // With the whole line selected the first key replaces it, so the line ends up holding
        // `keyed` alone rather than `before + keyed`.
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), keyed);
        QCOMPARE(box->currentText(), keyed);
        if (undone) box->lineEdit()->undo();
      }
      if (home) box->lineEdit()->home(false);
    }
    set.setEditText(shown);
    ui::showEditText(again, shown);
    const QLineEdit& line = *again.lineEdit();
    QCOMPARE(again.currentText(), shown);
    QCOMPARE(line.cursorPosition(), set.lineEdit()->cursorPosition());
    // The end, not the start as for the header boxes: "9:00:00 AM" must leave the cursor at 10,
    // even in the row that took it to 0 first.
    QCOMPARE(line.cursorPosition(), int(shown.size()));
    QVERIFY(!line.hasSelectedText());
    QVERIFY(!line.isUndoAvailable());
    QVERIFY(!line.isRedoAvailable());
    QVERIFY(!line.isModified());
    // setEditText changes the line and not the chosen item. Showing "2:00:00 PM", which is also
    // item 1, must therefore leave index 0 current.
    QCOMPARE(again.currentIndex(), set.currentIndex());
  }

  // A box shown again must look as setPlainText leaves it: the text from its
  // start, nothing to undo or redo, not modified, whatever the nurse did before.
  void aPlainTextBoxShowsOnlyTheNewText_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("keyed");
    QTest::addColumn<bool>("undone");
    QTest::addColumn<QString>("shown");
    // Has a line break, a letter outside ASCII and trailing blanks, and is too long for a box of
    // 120 by 40 pixels, so it can scroll.
    const QString complaint = "LABOR PAINS SINCE 3 AM,\nWATERY DISCHARGE (Ñ O'NEIL'S REFERRAL)  ";
    QTest::newRow("same text, untouched") << complaint << QString() << false << complaint;
    QTest::newRow("another patient's text") << complaint << QString() << false << "PREGNANCY IN LABOR";
    QTest::newRow("keyed text") << complaint << " AND FEVER" << false << complaint;
    QTest::newRow("keyed then undone to the same text") << complaint << " AND FEVER" << true << complaint;
    QTest::newRow("empty box emptied") << QString() << QString() << false << QString();
    QTest::newRow("keyed remarks cleared") << QString() << "FOR CS" << false << QString();
  }
  void aPlainTextBoxShowsOnlyTheNewText() {
    QFETCH(QString, before);
    QFETCH(QString, keyed);
    QFETCH(bool, undone);
    QFETCH(QString, shown);
    QPlainTextEdit box;
    box.resize(120, 40);
    box.show();
    box.setPlainText(before);
    if (!keyed.isEmpty()) {
      // setPlainText leaves the cursor at the start; without this move the keys would land in
      // front of the text.
      box.moveCursor(QTextCursor::End);
      QTest::keyClicks(&box, keyed);
      QCOMPARE(box.toPlainText(), before + keyed);
      if (undone) box.undo();
      // One undo has to take back the whole typed run, " AND FEVER" included; otherwise the undone
      // row would not start from the same text.
      QCOMPARE(box.toPlainText(), undone ? before : before + keyed);
    }
    // Done in untouched rows too, so that a long text is scrolled down and the later checks for
    // cursor 0 and scroll bar 0 have something to prove.
    box.moveCursor(QTextCursor::End);

    ui::showPlainText(box, shown);
    QCOMPARE(box.toPlainText(), shown);
    QCOMPARE(box.textCursor().position(), 0);
    QVERIFY(!box.textCursor().hasSelection());
    QVERIFY(!box.document()->isUndoAvailable());
    QVERIFY(!box.document()->isRedoAvailable());
    QVERIFY(!box.document()->isModified());
    QCOMPARE(box.verticalScrollBar()->value(), 0);
  }

  // Every kind of list the windows show texts in: a text its column or the list's
  // edge cuts shows whole in its tool tip, a text shown whole shows none, and an
  // item's own tool tip stands.
  void aListShowsACutTextWholeInItsToolTip_data() {
    // Rows carry a builder rather than a list, because a ListOfKind owns its view through a
    // unique_ptr and cannot be copied into a table. The test calls each builder three times, for a
    // long text, a short one and a long one with its own tip.
    QTest::addColumn<MakeList>("make");
    QTest::newRow("a tree's column with an icon")
        << MakeList([](const QString& text, const QString& tip) { return treeColumn(0, text, tip); });
    QTest::newRow("a tree's middle column")
        << MakeList([](const QString& text, const QString& tip) { return treeColumn(1, text, tip); });
    QTest::newRow("a tree's last column, at the list's edge")
        << MakeList([](const QString& text, const QString& tip) { return treeColumn(2, text, tip); });
    QTest::newRow("a plain list") << MakeList([](const QString& text, const QString& tip) {
      auto list = std::make_unique<QListWidget>();
      auto* line = new QListWidgetItem(text, list.get());
      if (!tip.isEmpty()) line->setToolTip(tip);
      ui::tipCutTexts(*list);
      const QModelIndex cell = list->model()->index(0, 0);
      return ListOfKind{std::move(list), cell};
    });
    // No tipCutTexts call here, unlike the other builders: a TickList has to show its tips without
    // one. A given `tip` only adds a second line, and the cell stays on row 0.
    QTest::newRow("a tick list") << MakeList([](const QString& text, const QString& tip) {
      auto list = std::make_unique<ui::TickList>();
      list->addLine({text, {}});
      // A tick list's lines carry no tool tip of their own.
      if (!tip.isEmpty()) list->addLine({"ZZ", {}});
      const QModelIndex cell = list->model()->index(0, 0);
      return ListOfKind{std::move(list), cell};
    });
  }
  void aListShowsACutTextWholeInItsToolTip() {
    QFETCH(MakeList, make);
    const QString longName = "DELA CRUZ-MAGBANUA Y O'BRIEN, MARÍA THERESA CONCEPCIÓN JR";
    for (const QString& text : {longName, QString("SY, ANA")}) {
      ListOfKind list = make(text, QString());
      list.view->resize(300, 120);
      list.view->show();
      // The cell's place and the visible area are read from the shown list, so the test waits
      // until the window is really on screen.
      QVERIFY(QTest::qWaitForWindowExposed(list.view.get()));
      QCOMPARE(tipOver(*list.view, list.cell), text == longName ? text : QString());
      QCOMPARE(ui::cutItemText(*list.view, list.cell), text == longName ? text : QString());
    }
    ListOfKind withTip = make(longName, "Admitted 12/10/2026");
    withTip.view->resize(300, 120);
    withTip.view->show();
    QVERIFY(QTest::qWaitForWindowExposed(withTip.view.get()));
    const QString own = withTip.cell.data(Qt::ToolTipRole).toString();
    // Where the item has its own tip, that one wins over the cut text. An item without one, as in
    // the tick list, falls back to the whole name.
    QCOMPARE(tipOver(*withTip.view, withTip.cell), own.isEmpty() ? longName : own);
  }

  void aLabelKeepsToItsWidth_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("cut");
    QTest::newRow("short") << " NON-PHIC" << false;
    QTest::newRow("long") << " EMPLOYED-GOVERNMENT, OVERSEAS FILIPINO WORKER, SPONSORED MEMBER" << true;
  }
  void aLabelKeepsToItsWidth() {
    QFETCH(QString, text);
    QFETCH(bool, cut);
    QWidget panel;
    auto* layout = new QHBoxLayout(&panel);
    auto* label = new ui::ElidedLabel(&panel);
    layout->addWidget(label);
    panel.setFixedWidth(120);
    panel.show();
    label->setText(text);
    // Setting the text asks for a new layout through a posted event; it must run before the
    // label's size and shown text are read.
    QCoreApplication::processEvents();
    const int oneLine = label->height();
    QCOMPARE(label->text(), text);
    QVERIFY(label->width() <= 120);
    // text() keeps the whole string while shownText() is what fits, so the two differ exactly when
    // the label is cut.
    QCOMPARE(label->shownText() != text, cut);
    if (cut) QVERIFY(label->shownText().endsWith(QChar(0x2026)));
    QCOMPARE(label->height(), oneLine);

    // Sent straight to the label, so the tip is decided before the next line and no hover delay
    // has to be waited out.
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), label->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(label, &help);
    QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), cut ? text : QString());
    // The tool tip is shared by the whole application, so it is taken down before the next row
    // looks at it.
    QToolTip::hideText();
  }
};

STATION_TEST(TextFitTest);
#include "TextFitTest.moc"
