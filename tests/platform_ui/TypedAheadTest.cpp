// Keys typed before a dialog became the active window never reach it: they
// wait, and land in the box they were typed into once the step is over.
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "TestRegistry.h"
#include "TestUi.h"
#include "ui/ModalRunner.h"
#include "ui/TypedAhead.h"

namespace {

// A dialog with one box, as the doctors' meal dialog has its Amount.
class AmountDialog : public QDialog {
 public:
  explicit AmountDialog(QWidget* parent) : QDialog(parent), amount(new QLineEdit("0", this)) {
    setObjectName("AmountDialog");
    (new QVBoxLayout(this))->addWidget(amount);
  }
  QLineEdit* amount;
};

// The nurse's window: the box she keys into has the focus.
struct Opener {
  Opener() : box(new QLineEdit(&window)) {
    (new QVBoxLayout(&window))->addWidget(box);
    window.show();
    window.activateWindow();
    box->setFocus();
  }
  QWidget window;
  QLineEdit* box;
};

}  // namespace

class TypedAheadTest : public QObject {
  Q_OBJECT

 private slots:
  // The dialog became active at 5000 on the server's clock: keys typed before
  // it, and those of the same run a moment after, before anyone can have
  // read it, wait for the nurse's box; a run that begins after it is hers
  // for the dialog.
  void aKeyStampedBeforeTheDialogWaitsForItsBox_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<quint32>("stamp");
    QTest::addColumn<QString>("soon");
    QTest::addColumn<QString>("late");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("opener");
    QTest::newRow("typed ahead, Enter included") << "10011\r" << 4990u << ""
                                                 << ""
                                                 << "0"
                                                 << "10011";
    QTest::newRow("in the same millisecond") << "7" << 5000u << ""
                                             << ""
                                             << "0"
                                             << "7";
    QTest::newRow("a run going on a moment after it showed") << "P" << 4999u << "H"
                                                             << ""
                                                             << "0"
                                                             << "PH";
    QTest::newRow("a moment after, nothing typed before") << "" << 0u << "7"
                                                          << ""
                                                          << "07"
                                                          << "";
    QTest::newRow("once it could be read") << "P" << 4999u << ""
                                           << "25"
                                           << "025"
                                           << "P";
  }
  void aKeyStampedBeforeTheDialogWaitsForItsBox() {
    QFETCH(QString, before);
    QFETCH(quint32, stamp);
    QFETCH(QString, soon);
    QFETCH(QString, late);
    QFETCH(QString, amount);
    QFETCH(QString, opener);
    testsupport::UiTestMode testMode;
    const testsupport::ServerClock clock(5000);
    Opener nurse;
    QVERIFY(QTest::qWaitForWindowActive(&nurse.window));
    AmountDialog dialog(&nurse.window);
    testsupport::onDialog("AmountDialog", [&](QDialog&) {
      dialog.amount->setFocus();
      dialog.amount->end(false);
      testsupport::typeStamped(dialog.amount, before, stamp);
      testsupport::typeStamped(dialog.amount, soon, 5100);
      testsupport::typeStamped(dialog.amount, late, 5001 + ui::TypedAhead::kReadingMs);
      return int(QDialog::Accepted);
    });
    ui::ModalRunner::exec(dialog);
    QCOMPARE(dialog.amount->text(), amount);
    // Back where they were typed once the step that opened the dialog is over.
    QCOMPARE(nurse.box->text(), QString());
    QCoreApplication::processEvents();
    QCOMPARE(nurse.box->text(), opener);
  }

  // The server's clock is 32 bits of milliseconds; the dialog became active
  // 256 ms before it wraps to 0, and the nurse's run began before it.
  void theServersClockWraps_data() {
    QTest::addColumn<quint32>("next");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("opener");
    QTest::newRow("a moment after, past the wrap") << 0x00000010u << ""
                                                   << "12";
    QTest::newRow("once it could be read, past the wrap") << 0x00000100u << "2"
                                                          << "1";
  }
  void theServersClockWraps() {
    QFETCH(quint32, next);
    QFETCH(QString, amount);
    QFETCH(QString, opener);
    testsupport::UiTestMode testMode;
    const testsupport::ServerClock clock(0xFFFFFF00u);
    Opener nurse;
    AmountDialog dialog(&nurse.window);
    testsupport::onDialog("AmountDialog", [&](QDialog&) {
      dialog.amount->clear();
      testsupport::typeStamped(dialog.amount, "1", 0xFFFFFEF0u);
      testsupport::typeStamped(dialog.amount, "2", next);
      return int(QDialog::Accepted);
    });
    ui::ModalRunner::exec(dialog);
    QCoreApplication::processEvents();
    QCOMPARE(dialog.amount->text(), amount);
    QCOMPARE(nurse.box->text(), opener);
  }

  // A step that opens a question and then another dialog: what was typed
  // before the first waits through both, and lands once, in order.
  void keysWaitThroughEveryDialogOfTheStep() {
    testsupport::UiTestMode testMode;
    const testsupport::ServerClock clock(5000);
    Opener nurse;
    QVERIFY(QTest::qWaitForWindowActive(&nurse.window));
    AmountDialog question(&nurse.window);
    AmountDialog meal(&nurse.window);
    testsupport::onDialog("AmountDialog", [&](QDialog&) {
      testsupport::typeStamped(question.amount, "PH\r", 4990);
      return int(QDialog::Accepted);
    });
    testsupport::onDialog("AmountDialog", [&](QDialog&) {
      // The first dialog's keys come back while this one is up.
      QCoreApplication::processEvents();
      testsupport::typeStamped(meal.amount, "100", 4995);
      return int(QDialog::Accepted);
    });
    ui::ModalRunner::exec(question);
    ui::ModalRunner::exec(meal);
    QCOMPARE(question.amount->text(), QString("0"));
    QCOMPARE(meal.amount->text(), QString("0"));
    QStringList enters;
    connect(nurse.box, &QLineEdit::returnPressed, this, [&] { enters << nurse.box->text(); });
    QCoreApplication::processEvents();
    QCOMPARE(enters, QStringList{"PH"});
    QCOMPARE(nurse.box->text(), QString("PH100"));
  }

  // A button opened the dialog and the nurse typed on: Space and Enter never
  // press the button again once the dialog has closed.
  void keysTypedAheadOfAButtonAreDropped() {
    testsupport::UiTestMode testMode;
    QWidget window;
    auto* button = new QPushButton("Save", &window);
    (new QVBoxLayout(&window))->addWidget(button);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    button->setFocus();
    QSignalSpy pressed(button, &QAbstractButton::clicked);
    for (const int key : {int(Qt::Key_Space), int(Qt::Key_Return)})
      for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QCoreApplication::postEvent(
            button, new QKeyEvent(type, key, Qt::NoModifier, key == Qt::Key_Space ? QString(" ") : QString("\r")));
    AmountDialog dialog(&window);
    testsupport::onDialog("AmountDialog", [](QDialog& d) { return d.result(); });
    ui::ModalRunner::exec(dialog);
    QCoreApplication::processEvents();
    QCOMPARE(pressed.count(), 0);
    QCOMPARE(dialog.amount->text(), QString("0"));
  }

  // Keys a program sends carry no stamp and are never held.
  void keysWithoutAStampReachTheDialog() {
    testsupport::UiTestMode testMode;
    const testsupport::ServerClock clock(5000);
    Opener nurse;
    AmountDialog dialog(&nurse.window);
    testsupport::onDialog("AmountDialog", [&](QDialog&) {
      dialog.amount->clear();
      QTest::keyClicks(dialog.amount, "42");
      return int(QDialog::Accepted);
    });
    ui::ModalRunner::exec(dialog);
    QCoreApplication::processEvents();
    QCOMPARE(dialog.amount->text(), QString("42"));
    QCOMPARE(nurse.box->text(), QString());
  }
};

STATION_TEST(TypedAheadTest);
#include "TypedAheadTest.moc"
