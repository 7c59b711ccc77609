/*
 * Tests the helpers that put a text into a box so that nothing of its earlier use is left, and a
 * label that shortens text too long for it. Most tests bring a widget into a used state by typing,
 * undoing, selecting or moving the cursor, then call the helper and look at text, cursor,
 * selection and undo history. Where the result should equal that of a Qt setter, a second widget
 * may go through the same steps for comparison.
 */
#include "TestRegistry.h"
#include "ui/TextFit.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

class TextFitTest : public QObject {
  Q_OBJECT

 private slots:
  void aBoxShowsTheStartOfALongValue() {
    QLineEdit box;
    box.setReadOnly(true);
    // Too narrow for the diagnosis below. A QLineEdit leaves its cursor at the end after setText
    // and scrolls to it, so the start shows only if the cursor is brought back to 0.
    box.resize(80, box.sizeHint().height());
    box.show();
    const QString diagnosis = "G1P0 PREGNANCY UTERINE 37 WEEKS AOG, CEPHALIC, NOT IN LABOR, GESTATIONAL HYPERTENSION";
    ui::showStart(box, diagnosis);
    QCOMPARE(box.text(), diagnosis);
    QCOMPARE(box.cursorPosition(), 0);
    QCOMPARE(box.toolTip(), diagnosis);
    // An empty value must clear the tip too, or the box would still show the previous diagnosis on
    // hover.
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
    const QString name = "DELA CRUZ, MARIA ÑIEVES O'NEIL  ";
    QTest::newRow("same value, untouched") << name << QString() << false << false << name;
    QTest::newRow("another patient's value") << name << QString() << false << false << "REYES, ANA";
    QTest::newRow("keyed") << name << "X" << false << false << name;
    // Here the text already equals the new value but a redo step is left over. A helper that
    // returns early on equal text would pass the untouched row and fail this one, or the selected
    // row below.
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
    // setTextAtStart must leave this tip alone, while showStart replaces the tip with the value.
    plain.setToolTip("MANNER OF ADMISSION");
    for (QLineEdit* edit : {&box, &plain}) {
      edit->resize(80, edit->sizeHint().height());
      edit->show();
      ui::setTextAtStart(*edit, before);
      // Puts the cursor at the end, so that keys are added after the value and position 0 later is
      // the helper's doing.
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
      // Undo after the box is shown again could bring back what was typed for the value before, so
      // both directions must be empty.
      QVERIFY(!edit->isUndoAvailable());
      QVERIFY(!edit->isRedoAvailable());
      QVERIFY(!edit->isModified());
    }
    QCOMPARE(box.toolTip(), shown);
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
    // Typing the same hour again leaves the text equal, but with an undo step and the modified
    // mark set. Equal text alone does not mean that there is nothing to reset.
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
      box->addItems({"9:00:00 AM", "2:00:00 PM"});
      box->show();
      box->setEditText(before);
      if (!keyed.isEmpty()) {
        // With everything selected, the first key replaces the line, so the text afterwards is
        // exactly what was keyed.
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), keyed);
        QCOMPARE(box->currentText(), keyed);
        if (undone) box->lineEdit()->undo();
      }
      // Moves the cursor without selecting, so that its place at the start is the only thing to
      // put right.
      if (home) box->lineEdit()->home(false);
    }
    set.setEditText(shown);
    ui::showEditText(again, shown);
    const QLineEdit& line = *again.lineEdit();
    QCOMPARE(again.currentText(), shown);
    QCOMPARE(line.cursorPosition(), set.lineEdit()->cursorPosition());
    // Checked against a number as well as the other box, so that two boxes with the same wrong
    // cursor cannot pass.
    QCOMPARE(line.cursorPosition(), int(shown.size()));
    QVERIFY(!line.hasSelectedText());
    QVERIFY(!line.isUndoAvailable());
    QVERIFY(!line.isRedoAvailable());
    QVERIFY(!line.isModified());
    // The line can show a text that is not the current item, so the index is compared with the box
    // that setEditText filled.
    QCOMPARE(again.currentIndex(), set.currentIndex());
  }

  // A box shown again must look as setPlainText leaves it: the text from its
  // start, nothing to undo or redo, not modified, whatever the nurse did before.
  void aPlainTextBoxShowsOnlyTheNewText_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("keyed");
    QTest::addColumn<bool>("undone");
    QTest::addColumn<QString>("shown");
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
    // Small, so that a long text does not fit and the view has to scroll when the cursor goes to
    // its end.
    box.resize(120, 40);
    box.show();
    box.setPlainText(before);
    if (!keyed.isEmpty()) {
      // setPlainText leaves the cursor at the start. Without this move the keys would go in front
      // of the text.
      box.moveCursor(QTextCursor::End);
      QTest::keyClicks(&box, keyed);
      QCOMPARE(box.toPlainText(), before + keyed);
      // Keys typed in a row join into one undo step, so a single undo takes away all of them and
      // leaves a redo behind.
      if (undone) box.undo();
      QCOMPARE(box.toPlainText(), undone ? before : before + keyed);
    }
    // Done in the untouched rows as well, so that cursor and scroll bar have to be brought back to
    // 0 even when the text is the same.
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
    // The panel is narrower than the long text. The label must accept this width and not ask the
    // layout for room for its full text.
    panel.setFixedWidth(120);
    panel.show();
    label->setText(text);
    // Changing the text only posts a layout request, which has to be handled before sizes are
    // read.
    QCoreApplication::processEvents();
    const int oneLine = label->height();
    QCOMPARE(label->text(), text);
    QVERIFY(label->width() <= 120);
    // text() keeps the full text and shownText() is what fits, so the two differ exactly when the
    // label had to cut.
    QCOMPARE(label->shownText() != text, cut);
    if (cut) QVERIFY(label->shownText().endsWith(QChar(0x2026)));
    QCOMPARE(label->height(), oneLine);

    // Sends the event that hovering would cause, without waiting for the tip's delay.
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), label->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(label, &help);
    // Only a cut label gives a tip, with the full text. For a text that fits, the tip would say
    // nothing new.
    QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), cut ? text : QString());
    // The application has one tip for all its widgets, so it is put away before the next row looks
    // at it.
    QToolTip::hideText();
  }
};

STATION_TEST(TextFitTest);
#include "TextFitTest.moc"
