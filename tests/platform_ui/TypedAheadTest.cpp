// A dialog opened in the middle of a nurse's typing is answered only by a key
// typed after she saw it; the keys of her run are handed back to their box
// where the opener says so, else dropped and she is told.
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

#include "TestRegistry.h"
#include "TestUi.h"
#include "ui/ModalRunner.h"
#include "ui/TypedAhead.h"

namespace {

// A dialog with one box, as the doctors' meal dialog has its Amount, and an OK.
class AmountDialog : public QDialog {
 public:
  explicit AmountDialog(QWidget* parent)
      : QDialog(parent), amount(new QLineEdit("0", this)), ok(new QPushButton("OK", this)) {
    setObjectName("AmountDialog");
    setWindowTitle("Doctors' Meals");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(amount);
    layout->addWidget(ok);
    ok->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  }
  QLineEdit* amount;
  QPushButton* ok;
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

// One key as the window system hands it over: spontaneous and stamped.
void key(QWidget* into, QEvent::Type type, int code, const QString& text, quint32 stamp,
         Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false) {
  QKeyEvent event(type, code, modifiers, text, autoRepeat);
  event.setTimestamp(stamp);
  QSpontaneKeyEvent::setSpontaneous(&event);
  qApp->notify(into, &event);
}

// A run of keys written "text@stamp" apart by blanks: each character of the
// text pressed and let go at that stamp; "Enter" for Enter, "Shift" for the
// Shift key alone, a trailing "*" for a key the keyboard repeats, a leading
// "^" for a key let go alone.
void typeRun(QWidget* into, const QString& run) {
  for (const QString& token : run.split(u' ', Qt::SkipEmptyParts)) {
    QString text = token.section(u'@', 0, 0);
    const quint32 stamp = token.section(u'@', 1).remove(u'*').toUInt();
    const bool repeated = token.endsWith(u'*');
    if (text == "Shift") {
      key(into, QEvent::KeyPress, Qt::Key_Shift, {}, stamp, Qt::ShiftModifier);
      continue;
    }
    if (text.startsWith(u'^')) {
      key(into, QEvent::KeyRelease, text.at(1).toUpper().unicode(), text.mid(1), stamp);
      continue;
    }
    if (text == "Enter") text = "\r";
    for (const QChar c : text) {
      const int code = c == u'\r' ? int(Qt::Key_Return) : int(c.toUpper().unicode());
      key(into, QEvent::KeyPress, code, QString(c), stamp, Qt::NoModifier, repeated);
      if (!repeated) key(into, QEvent::KeyRelease, code, QString(c), stamp);
    }
  }
}

// "P@4700 H@4850" for a run of `text` at `pace` ms a key, its first at `from`.
QString runAt(const QString& text, quint32 from, quint32 pace) {
  QStringList tokens;
  for (qsizetype i = 0; i < text.size(); ++i) tokens << QString("%1@%2").arg(text.at(i)).arg(from + i * pace);
  return tokens.join(u' ');
}

// The note at the foot of the window, when it shows.
QString noteIn(const QWidget& window) {
  const auto* note = window.findChild<QLabel*>("keysNotUsed");
  return note && note->isVisible() ? note->text() : QString();
}

bool showsHint() { return QToolTip::isVisible() && QToolTip::text() == ui::TypedAhead::refusedHint(); }

}  // namespace

class TypedAheadTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { QToolTip::hideText(); }

  // The dialog became active at 5000 on the server's clock, in the middle of
  // the nurse's run; she answers once she has read it.
  void onlyAKeyAfterAQuietKeyboardAnswers_data() {
    QTest::addColumn<QString>("run");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<bool>("hinted");
    QTest::addColumn<int>("unused");
    const quint32 gap = ui::TypedAhead::kTypingGapMs;
    // At each pace: "PH" typed up to the dialog, "10011" after it, then her
    // answer "7" one gap after her last key, or a moment sooner.
    for (const quint32 pace : {0u, 50u, 150u, 400u}) {
      const QString run = runAt("PH", 5000 - pace, pace) + ' ' + runAt("10011", 5000 + pace, pace);
      const quint32 last = 5000 + 5 * pace;
      QTest::addRow("%u ms a key, answered a gap after the last key", pace)
          << run + QString(" 7@%1").arg(last + gap) << "07" << (pace > 0) << 7;
      QTest::addRow("%u ms a key, answered a moment before the gap", pace)
          << run + QString(" 7@%1").arg(last + gap - 1) << "0" << true << 8;
    }
    QTest::newRow("keys further apart than the gap are the dialog's")
        << QString("P@4990 1@%1 0@%2").arg(4990 + gap).arg(4990 + gap + 100) << "010" << false << 1;
    QTest::newRow("never a key within the reading time, even on a quiet keyboard") << "7@5299"
                                                                                   << "0" << true << 1;
    QTest::newRow("a key held down never answers and keeps the run going")
        << QString("P@4990 P@5200* P@5500* P@5800* 7@%1").arg(5800 + gap - 1) << "0" << true << 5;
    QTest::newRow("the key after the repeats stop answers")
        << QString("P@4990 P@5200* P@5500* P@5800* 7@%1").arg(5800 + gap) << "07" << true << 4;
    QTest::newRow("a modifier carries no run on")
        << QString("P@4990 Shift@5400 7@%1").arg(4990 + gap) << "07" << false << 1;
    QTest::newRow("a key let go carries no run on")
        << QString("P@4990 ^P@5400 7@%1").arg(4990 + gap) << "07" << false << 1;
    // A barcode reaches the dialog whole, its keys a few ms apart.
    QTest::newRow("a scan begun after the quiet gap is the dialog's whole")
        << QString("P@4990 %1").arg(runAt("4800123", 4990 + gap, 4)) << "04800123" << false << 1;
  }
  void onlyAKeyAfterAQuietKeyboardAnswers() {
    QFETCH(QString, run);
    QFETCH(QString, amount);
    QFETCH(bool, hinted);
    QFETCH(int, unused);
    testsupport::UiTestMode testMode;
    const testsupport::ServerClock clock(5000);
    Opener nurse;
    QVERIFY(QTest::qWaitForWindowActive(&nurse.window));
    AmountDialog dialog(&nurse.window);
    bool hintShown = false;
    testsupport::onDialog("AmountDialog", [&](QDialog&) {
      dialog.amount->setFocus();
      dialog.amount->end(false);
      typeRun(dialog.amount, run);
      hintShown = showsHint();
      return int(QDialog::Accepted);
    });
    ui::ModalRunner::exec(dialog);
    QCOMPARE(dialog.amount->text(), amount);
    QCOMPARE(hintShown, hinted);
    // Every key that reached neither the dialog nor its box is counted once.
    QCOMPARE(noteIn(nurse.window), unused > 0 ? ui::TypedAhead::droppedNote(unused, dialog.windowTitle()) : QString());
  }

  // A click on the dialog's button answers at once, in the middle of the run.
  void aClickAnswersAtOnce() {
    testsupport::UiTestMode testMode;
    const testsupport::ServerClock clock(5000);
    Opener nurse;
    AmountDialog dialog(&nurse.window);
    testsupport::onDialog("AmountDialog", [&](QDialog& d) {
      typeRun(dialog.amount, runAt("100\r", 5100, 150));
      QTest::mouseClick(dialog.ok, Qt::LeftButton);
      return d.isVisible() ? int(QDialog::Rejected) : d.result();
    });
    QCOMPARE(ui::ModalRunner::exec(dialog), int(QDialog::Accepted));
    QCOMPARE(dialog.amount->text(), QString("0"));
  }

  // Keys of the run stamped before the dialog go back to their box only where
  // the opener says its answer kept their path; otherwise the nurse is told.
  void keysTypedBeforeGoBackOnlyWhereTheAnswerKeptTheirPath_data() {
    QTest::addColumn<bool>("keepsPath");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("accessCode");
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("note");
    const QString dropped = ui::TypedAhead::droppedNote(6, "Doctors' Meals");
    QTest::newRow("kept, any answer") << true << int(QDialog::Rejected) << false << "10011" << QString();
    QTest::newRow("not said") << false << int(QDialog::Accepted) << false << "" << dropped;
    QTest::newRow("an answer that left the path") << true << int(QDialog::Accepted) << false << "" << dropped;
    QTest::newRow("typed for an access code") << true << int(QDialog::Rejected) << true << "" << dropped;
  }
  void keysTypedBeforeGoBackOnlyWhereTheAnswerKeptTheirPath() {
    QFETCH(bool, keepsPath);
    QFETCH(int, answer);
    QFETCH(bool, accessCode);
    QFETCH(QString, opener);
    QFETCH(QString, note);
    testsupport::UiTestMode testMode;
    const testsupport::ServerClock clock(5000);
    Opener nurse;
    if (accessCode) nurse.box->setEchoMode(QLineEdit::Password);
    QVERIFY(QTest::qWaitForWindowActive(&nurse.window));
    AmountDialog dialog(&nurse.window);
    testsupport::onDialog("AmountDialog", [&](QDialog&) {
      typeRun(dialog.amount, "10011\r@4990");
      return answer;
    });
    ui::ModalRunner::exec(dialog, [keepsPath](int result) { return keepsPath && result == QDialog::Rejected; });
    QCOMPARE(dialog.amount->text(), QString("0"));
    // Back where they were typed once the step that opened the dialog is over.
    QCOMPARE(nurse.box->text(), QString());
    QCoreApplication::processEvents();
    QCOMPARE(nurse.box->text(), opener);
    QCOMPARE(noteIn(nurse.window), note);
  }

  // The server's clock is 32 bits of milliseconds; the dialog became active
  // 256 ms before it wraps to 0, and the nurse's run began before it.
  void theServersClockWraps_data() {
    QTest::addColumn<quint32>("next");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("opener");
    QTest::newRow("in the run, past the wrap") << 0x00000010u << ""
                                               << "1";
    QTest::newRow("a gap later, past the wrap") << 0x00000300u << "2"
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
      typeRun(dialog.amount, QString("1@%1 2@%2").arg(0xFFFFFEF0u).arg(next));
      return int(QDialog::Accepted);
    });
    ui::ModalRunner::exec(dialog, [](int) { return true; });
    QCoreApplication::processEvents();
    QCOMPARE(dialog.amount->text(), amount);
    QCOMPARE(nurse.box->text(), opener);
  }

  // A step that opens a question and then another dialog: what was typed
  // before the first waits through both, never answers the second, and lands
  // once, in order.
  void keysHandedBackNeverAnswerAFurtherDialog() {
    testsupport::UiTestMode testMode;
    const testsupport::ServerClock clock(5000);
    Opener nurse;
    QVERIFY(QTest::qWaitForWindowActive(&nurse.window));
    AmountDialog question(&nurse.window);
    AmountDialog meal(&nurse.window);
    testsupport::onDialog("AmountDialog", [&](QDialog&) {
      typeRun(question.amount, "PH\r@4990");
      return int(QDialog::Accepted);
    });
    QString mealShown;
    testsupport::onDialog("AmountDialog", [&](QDialog&) {
      // The first dialog's keys come back while this one is up.
      QCoreApplication::processEvents();
      typeRun(meal.amount, "100@4995");
      mealShown = meal.amount->text();
      return int(QDialog::Accepted);
    });
    const auto kept = [](int) { return true; };
    ui::ModalRunner::exec(question, kept);
    ui::ModalRunner::exec(meal, kept);
    QCOMPARE(question.amount->text(), QString("0"));
    QCOMPARE(mealShown, QString("0"));
    QStringList enters;
    connect(nurse.box, &QLineEdit::returnPressed, this, [&] { enters << nurse.box->text(); });
    QCoreApplication::processEvents();
    QCOMPARE(enters, QStringList{"PH"});
    QCOMPARE(nurse.box->text(), QString("PH100"));
  }

  // Alt+S asks for a sign-in; the nurse types her code straight after it,
  // before the sign-in has appeared: it reaches the sign-in's boxes, in order.
  void aSignInTypedStraightAfterAltSReachesTheSignIn_data() {
    QTest::addColumn<quint32>("pace");
    for (const quint32 pace : {0u, 50u, 150u, 400u}) QTest::addRow("%u ms a key", pace) << pace;
  }
  void aSignInTypedStraightAfterAltSReachesTheSignIn() {
    QFETCH(quint32, pace);
    testsupport::UiTestMode testMode;
    const testsupport::ServerClock clock(5000);
    QWidget window;
    auto* note = new QLineEdit(&window);
    auto* save = new QPushButton("&Save", &window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(note);
    layout->addWidget(save);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    note->setFocus();
    QDialog signIn(&window);
    signIn.setObjectName("SignIn");
    auto* user = new QLineEdit(&signIn);
    auto* code = new QLineEdit(&signIn);
    code->setEchoMode(QLineEdit::Password);
    (new QVBoxLayout(&signIn))->addWidget(user);
    signIn.layout()->addWidget(code);
    connect(user, &QLineEdit::returnPressed, code, [code] { code->setFocus(); });
    connect(save, &QPushButton::clicked, this, [&] { ui::ModalRunner::exec(signIn); });
    QString typedUser;
    QString typedCode;
    testsupport::onDialog("SignIn", [&](QDialog&) {
      user->setFocus();
      QDeadlineTimer deadline(2000);
      while (code->text().size() < 6 && !deadline.hasExpired()) QTest::qWait(10);
      typedUser = user->text();
      typedCode = code->text();
      return int(QDialog::Accepted);
    });
    // Alt+S clicks Save a moment later; the code is on its way meanwhile.
    QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier);
    typeRun(QApplication::focusWidget(), runAt("DR01\rNURSE1", 4000, pace));
    QTRY_COMPARE(ui::ModalRunner::pendingHandlers(), 0);
    QCOMPARE(typedUser, QString("DR01"));
    QCOMPARE(typedCode, QString("NURSE1"));
    QCOMPARE(note->text(), QString());
  }

  // A button opened the dialog and the nurse typed on: Space and Enter never
  // press the button again once the dialog has closed, and she is told.
  void keysTypedAheadOfAButtonAreDroppedAndTold() {
    testsupport::UiTestMode testMode;
    QWidget window;
    auto* button = new QPushButton("Save", &window);
    (new QVBoxLayout(&window))->addWidget(button);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    button->setFocus();
    QSignalSpy pressed(button, &QAbstractButton::clicked);
    for (const int code : {int(Qt::Key_Space), int(Qt::Key_Return)})
      for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QCoreApplication::postEvent(
            button, new QKeyEvent(type, code, Qt::NoModifier, code == Qt::Key_Space ? QString(" ") : QString("\r")));
    AmountDialog dialog(&window);
    testsupport::onDialog("AmountDialog", [](QDialog& d) { return d.result(); });
    ui::ModalRunner::exec(dialog, [](int) { return true; });
    QCOMPARE(noteIn(window), ui::TypedAhead::droppedNote(2, "Doctors' Meals"));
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
