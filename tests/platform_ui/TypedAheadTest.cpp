// A dialog opened in the middle of a nurse's typing is answered only by a key
// typed after she saw it; the keys of her run are handed back to their box
// where the opener says so, else dropped and she is told.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QSignalSpy>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

#include "TestRegistry.h"
#include "TestUi.h"
#include "ui/ModalRunner.h"
#include "ui/TypedAhead.h"

#if __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>
#define TEST_HAS_XCB 1
#endif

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

// The nurse's main window, its box to key into.
struct MainOpener {
  MainOpener() : box(new QLineEdit(&window)) {
    window.setCentralWidget(box);
    window.show();
    window.activateWindow();
  }
  // Active, the focus in its box.
  bool active() {
    if (!QTest::qWaitForWindowActive(&window)) return false;
    box->setFocus();
    return true;
  }
  QMainWindow window;
  QLineEdit* box;
};

// One key as the window system hands it over: spontaneous and stamped.
void key(QObject* into, QEvent::Type type, int code, const QString& text, quint32 stamp,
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

// Where keys typed to the dialog go: its focused control, else the dialog.
QWidget* focusIn(QDialog& dialog) {
  QWidget* focus = QApplication::focusWidget();
  return focus && focus->window() == &dialog ? focus : &dialog;
}

// A click as the window system hands it over: pressed and let go, stamped.
void click(QWidget* on, quint32 stamp) {
  const QPointF at = QPointF(on->rect().center());
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, at, on->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    event.setTimestamp(stamp);
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(on, &event);
  }
}

// The posted-today warning: Yes, the default, and No, each with its letter.
class Warning : public QMessageBox {
 public:
  explicit Warning(QWidget* parent)
      : QMessageBox(QMessageBox::Critical, "Message ", "This Item has been POSTED TODAY! Do you wish to REPEAT it ?",
                    QMessageBox::Yes | QMessageBox::No, parent) {
    setObjectName("Warning");
    setDefaultButton(QMessageBox::Yes);
  }
  // The button it was answered with; none while it waits. A button's letter
  // clicks it a moment later.
  QMessageBox::StandardButton answered() {
    QTest::qWait(250);
    return clickedButton() ? standardButton(clickedButton()) : QMessageBox::NoButton;
  }
};

// The warning opens while "1" and Enter are on their way: neither is used.
void warnWhileTyping(QWidget* parent) {
  Warning warning(parent);
  testsupport::onDialog("Warning", [](QDialog&) {
    typeRun(QApplication::focusWidget(), "1\r@4990");
    return int(QDialog::Rejected);
  });
  ui::ModalRunner::exec(warning);
}

// The item list a code box opens: Enter on a row picks it and closes the list.
struct Picker {
  explicit Picker(QWidget* parent) : dialog(parent), list(new QListWidget(&dialog)) {
    dialog.setObjectName("Picker");
    list->addItems({"D002", "D005"});
    (new QVBoxLayout(&dialog))->addWidget(list);
    QObject::connect(list, &QListWidget::activated, &dialog, &QDialog::accept);
  }
  QDialog dialog;
  QListWidget* list;
};

// The sign-in: its user box, then its code box; Enter moves on.
struct SignIn {
  explicit SignIn(QWidget* parent) : dialog(parent), user(new QLineEdit(&dialog)), code(new QLineEdit(&dialog)) {
    dialog.setObjectName("SignIn");
    code->setEchoMode(QLineEdit::Password);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(user);
    layout->addWidget(code);
    QObject::connect(user, &QLineEdit::returnPressed, code, [this] { code->setFocus(); });
  }
  // When it shows: what its boxes held once the code was in, or two seconds had gone.
  void expect() {
    testsupport::onDialog("SignIn", [this](QDialog&) {
      user->setFocus();
      QDeadlineTimer deadline(2000);
      while (code->text().size() < 6 && !deadline.hasExpired()) QTest::qWait(10);
      typedUser = user->text();
      typedCode = code->text();
      return int(QDialog::Accepted);
    });
  }
  // Shown as a save shows it.
  void ask() { ui::ModalRunner::exec(dialog, {}, ui::TypedAhead::Takes::KeysAfterCommand); }
  QDialog dialog;
  QLineEdit* user;
  QLineEdit* code;
  QString typedUser;
  QString typedCode;
};

const quint32 kPaces[] = {0u, 50u, 150u, 400u};

#if TEST_HAS_XCB
// "1" pressed, as the X server hands it over addressed to window `to`: the
// window the station leaves it addressed to once its filter has seen it, 0
// when the filter kept it back.
xcb_window_t serverKeyTo(xcb_window_t to) {
  xcb_key_press_event_t key{};
  key.response_type = XCB_KEY_PRESS;
  key.detail = 10;
  key.time = 5750;
  key.event = to;
  qintptr result = 0;
  const bool kept =
      QAbstractEventDispatcher::instance()->filterNativeEvent(QByteArrayLiteral("xcb_generic_event_t"), &key, &result);
  return kept ? 0 : key.event;
}
#endif

}  // namespace

class TypedAheadTest : public QObject {
  Q_OBJECT

 private slots:
  // The guard's queued steps end with the test that began them.
  void cleanup() {
    QToolTip::hideText();
    QCoreApplication::processEvents();
  }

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
  // before anything has appeared. It reaches the sign-in's boxes, in order,
  // when the sign-in is the first dialog the save opens; a doctor's dialog
  // that opens first takes none of it, nor does the sign-in after it: the
  // access code is in no box, and the nurse is told.
  void keysTypedAfterACommandReachOnlyTheSignIn_data() {
    QTest::addColumn<quint32>("pace");
    QTest::addColumn<bool>("doctorFirst");
    for (const quint32 pace : kPaces) {
      QTest::addRow("%u ms a key, the sign-in first", pace) << pace << false;
      QTest::addRow("%u ms a key, the doctor first", pace) << pace << true;
    }
  }
  void keysTypedAfterACommandReachOnlyTheSignIn() {
    QFETCH(quint32, pace);
    QFETCH(bool, doctorFirst);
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
    AmountDialog doctor(&window);
    doctor.setWindowTitle("Enter Requesting Doctor");
    SignIn signIn(&window);
    QString doctorShown;
    if (doctorFirst)
      testsupport::onDialog("AmountDialog", [&](QDialog&) {
        QTest::qWait(50);
        doctorShown = doctor.amount->text();
        return int(QDialog::Accepted);
      });
    signIn.expect();
    connect(save, &QPushButton::clicked, this, [&] {
      if (doctorFirst) ui::ModalRunner::exec(doctor);
      signIn.ask();
    });
    // Alt+S clicks Save a moment later; the code is on its way meanwhile.
    QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier);
    typeRun(QApplication::focusWidget(), runAt("DR01\rNURSE1", 4000, pace));
    QTRY_COMPARE(ui::ModalRunner::pendingHandlers(), 0);
    QCOMPARE(note->text(), QString());
    if (doctorFirst) {
      QCOMPARE(doctorShown, QString("0"));
      QCOMPARE(signIn.typedUser, QString());
      QCOMPARE(signIn.typedCode, QString());
      QCOMPARE(noteIn(window), QString("11 keys typed while \"Enter Requesting Doctor\" opened were not used."));
    } else {
      QCOMPARE(signIn.typedUser, QString("DR01"));
      QCOMPARE(signIn.typedCode, QString("NURSE1"));
    }
  }

  // A question never takes a key of the run it opened in, whatever opened
  // it: Enter on a list's row, a click, a letter answering the question
  // before, Alt and a letter. The quantity typed on ("1", Enter) answers
  // nothing, and the nurse is told.
  void aQuestionTakesNoKeyOfTheRunThatOpenedIt_data() {
    QTest::addColumn<QString>("opener");
    QTest::addColumn<quint32>("pace");
    for (const char* opener : {"picked row", "click", "letter answer", "command"})
      for (const quint32 pace : kPaces) QTest::addRow("%s, %u ms a key", opener, pace) << QString(opener) << pace;
  }
  void aQuestionTakesNoKeyOfTheRunThatOpenedIt() {
    QFETCH(QString, opener);
    QFETCH(quint32, pace);
    testsupport::UiTestMode testMode;
    const testsupport::ServerClock clock(5000);
    QWidget window;
    auto* list = new QListWidget(&window);
    list->addItems({"D002", "D005"});
    auto* post = new QPushButton("&Post", &window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(list);
    layout->addWidget(post);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    list->setFocus();
    list->setCurrentRow(1);
    // The last key before the opener, long before it (a stamp of its own in each row).
    typeRun(list, QString("X@%1").arg(4000 + pace));
    Warning warning(&window);
    QMessageBox::StandardButton answer = QMessageBox::NoButton;
    const quint32 from = opener == "letter answer" ? 5400 : 4990;
    const QString quantity = QString("1@%1 \r@%2").arg(from + pace).arg(from + 2 * pace);
    const auto expectWarning = [&] {
      testsupport::onDialog("Warning", [&](QDialog&) {
        if (opener == "picked row" || opener == "click") typeRun(QApplication::focusWidget(), quantity);
        answer = warning.answered();
        return int(QDialog::Rejected);
      });
    };
    const auto warn = [&] { ui::ModalRunner::exec(warning); };
    connect(list, &QListWidget::activated, this, warn);
    connect(post, &QPushButton::clicked, this, warn);
    if (opener == "picked row") {
      expectWarning();
      typeRun(list, "\r@4990");
    } else if (opener == "click") {
      expectWarning();
      click(post, 4990);
    } else if (opener == "letter answer") {
      // The save's question, answered Yes by its letter once read, and the
      // quantity straight after it.
      QMessageBox question(QMessageBox::Question, "Important Message", "Do you want to proceed in saving?",
                           QMessageBox::Yes | QMessageBox::No, &window);
      question.setObjectName("Question");
      testsupport::onDialog("Question", [&](QDialog&) {
        typeRun(focusIn(question), "y@5400 " + quantity);
        QTest::qWait(250);
        return question.result();
      });
      expectWarning();
      if (ui::ModalRunner::exec(question) == QMessageBox::Yes) warn();
    } else {
      expectWarning();
      QTest::keyClick(&window, Qt::Key_P, Qt::AltModifier);
      typeRun(QApplication::focusWidget(), quantity);
    }
    QTRY_COMPARE(ui::ModalRunner::pendingHandlers(), 0);
    QCOMPARE(answer, QMessageBox::NoButton);
    QCOMPARE(noteIn(window), QString("2 keys typed while \"Message\" opened were not used."));
  }

  // A run begun after a quiet keyboard answers a question only when its
  // first key is one the question can use; a digit or a letter that is none
  // of its buttons' keys was meant for the box behind: the question takes no
  // key of that run, its default least of all, and waits for the next run.
  void aRunBegunWithAKeyTheQuestionCannotUseIsRefusedWhole_data() {
    QTest::addColumn<QString>("run");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("unused");
    const quint32 gap = ui::TypedAhead::kTypingGapMs;
    for (const quint32 pace : kPaces) {
      const QString no = QString(" n@%1").arg(5700 + pace + gap);
      QTest::addRow("%u ms a key, a digit begins it", pace)
          << runAt("1\r", 5700, pace) + no << int(QMessageBox::No) << 2;
      QTest::addRow("%u ms a key, a letter of no button begins it", pace)
          << runAt("x\r", 5700, pace) + no << int(QMessageBox::No) << 2;
    }
    QTest::newRow("Enter answers") << "\r@5700" << int(QMessageBox::Yes) << 0;
    QTest::newRow("a button's letter answers") << "n@5700" << int(QMessageBox::No) << 0;
  }
  void aRunBegunWithAKeyTheQuestionCannotUseIsRefusedWhole() {
    QFETCH(QString, run);
    QFETCH(int, answer);
    QFETCH(int, unused);
    testsupport::UiTestMode testMode;
    const testsupport::ServerClock clock(5000);
    Opener nurse;
    QVERIFY(QTest::qWaitForWindowActive(&nurse.window));
    typeRun(nurse.box, "D@4700");
    Warning warning(&nurse.window);
    QMessageBox::StandardButton answered = QMessageBox::NoButton;
    testsupport::onDialog("Warning", [&](QDialog&) {
      typeRun(focusIn(warning), run);
      answered = warning.answered();
      return int(QDialog::Rejected);
    });
    ui::ModalRunner::exec(warning);
    QCOMPARE(int(answered), answer);
    QCOMPARE(noteIn(nurse.window), unused ? ui::TypedAhead::droppedNote(unused, "Message") : QString());
  }

  // A letter answering the save's question ends the run as a command does:
  // the sign-in typed straight after it reaches the sign-in the answer opens.
  void aLetterAnswerEndsTheRun_data() {
    QTest::addColumn<quint32>("pace");
    for (const quint32 pace : kPaces) QTest::addRow("%u ms a key", pace) << pace;
  }
  void aLetterAnswerEndsTheRun() {
    QFETCH(quint32, pace);
    testsupport::UiTestMode testMode;
    const testsupport::ServerClock clock(5000);
    Opener nurse;
    QVERIFY(QTest::qWaitForWindowActive(&nurse.window));
    typeRun(nurse.box, "D@4700");
    QMessageBox question(QMessageBox::Question, "Important Message", "Do you want to proceed in saving?",
                         QMessageBox::Yes | QMessageBox::No, &nurse.window);
    question.setObjectName("Question");
    testsupport::onDialog("Question", [&](QDialog&) {
      typeRun(focusIn(question), runAt("yDR01\rNURSE1", 5400, pace));
      QTest::qWait(250);
      return question.result();
    });
    SignIn signIn(&nurse.window);
    signIn.expect();
    QCOMPARE(ui::ModalRunner::exec(question), int(QMessageBox::Yes));
    signIn.ask();
    QCOMPARE(signIn.typedUser, QString("DR01"));
    QCOMPARE(signIn.typedCode, QString("NURSE1"));
    QCOMPARE(nurse.box->text(), QString("D"));
  }

  // Enter picked a row and closed the list; the quantity typed straight after
  // it never reaches the closing list: it goes where the step left the focus.
  void keysTypedAfterAPickReachWhereTheStepLeftTheFocus() {
    testsupport::UiTestMode testMode;
    const testsupport::ServerClock clock(5000);
    Opener nurse;
    QVERIFY(QTest::qWaitForWindowActive(&nurse.window));
    typeRun(nurse.box, "D@4000");
    Picker picker(&nurse.window);
    QListWidget* list = picker.list;
    QStringList enters;
    connect(nurse.box, &QLineEdit::returnPressed, this, [&] { enters << nurse.box->text(); });
    testsupport::onDialog("Picker", [&](QDialog&) {
      list->setFocus();
      list->setCurrentRow(1);
      typeRun(list, "\r@5700 1@5750 \r@5800");
      return picker.dialog.result();
    });
    QCOMPARE(ui::ModalRunner::exec(picker.dialog), int(QDialog::Accepted));
    QCOMPARE(list->currentRow(), 1);
    QTRY_COMPARE(enters, QStringList{"D1"});
  }

  // Enter picked a row and the list closed at once; "1" and Enter, typed
  // straight after, were addressed by the server to the list and reach the
  // station only once it is gone. Qt drops a key for a window it no longer
  // has, unseen: they go to the window that takes keys now, where the guard
  // holds them and tells the nurse, or they reach her box.
  void keysAddressedToAClosedListReachTheWindowTakingKeys_data() {
    QTest::addColumn<bool>("questionUp");
    QTest::newRow("the nurse's window") << false;
    QTest::newRow("the question the pick opened") << true;
  }
  void keysAddressedToAClosedListReachTheWindowTakingKeys() {
#if !TEST_HAS_XCB
    QSKIP("built without the X headers");
#else
    QFETCH(bool, questionUp);
    testsupport::UiTestMode testMode;
    const testsupport::ServerClock clock(5000);
    MainOpener nurse;
    QVERIFY(nurse.active());
    QMainWindow& window = nurse.window;
    const auto nurseWindow = static_cast<xcb_window_t>(window.winId());
    xcb_window_t listWindow = 0;
    {
      QDialog picker(&window);
      picker.setObjectName("Picker");
      testsupport::onDialog("Picker", [&](QDialog& list) {
        listWindow = static_cast<xcb_window_t>(list.winId());
        return int(QDialog::Accepted);
      });
      ui::ModalRunner::exec(picker);
    }
    QVERIFY(listWindow != 0 && listWindow != nurseWindow);
    QCOMPARE(serverKeyTo(nurseWindow), nurseWindow);
    if (!questionUp) {
      QCOMPARE(serverKeyTo(listWindow), nurseWindow);
      return;
    }
    Warning warning(&window);
    xcb_window_t questionWindow = 0;
    xcb_window_t reached = 0;
    testsupport::onDialog("Warning", [&](QDialog& question) {
      questionWindow = static_cast<xcb_window_t>(question.winId());
      // Before it is active the guard keeps keys back until it is.
      if (QTest::qWaitForWindowActive(&question)) reached = serverKeyTo(listWindow);
      return int(QMessageBox::No);
    });
    ui::ModalRunner::exec(warning);
    QCOMPARE(reached, questionWindow);
#endif
  }

  // On a loaded machine the window manager can take seconds to make the
  // sign-in a step opens active; a key the server sends meanwhile reaches the
  // window the sign-in blocks, which drops it unseen, so the code arrived with
  // keys missing and was refused. The keys wait for the sign-in however long
  // it takes; held for one that closed without ever being active, they were
  // not used and the nurse is told.
  void keysWaitForASlowSignIn() {
#if !TEST_HAS_XCB
    QSKIP("built without the X headers");
#else
    testsupport::UiTestMode testMode;
    const testsupport::ServerClock clock(5000);
    MainOpener nurse;
    QVERIFY(nurse.active());
    SignIn signIn(&nurse.window);
    signIn.dialog.setWindowTitle("Access Code Entry");
    // Shown, and never made active (the test platform activates every window but a tip).
    signIn.dialog.setWindowFlags(Qt::ToolTip);
    QList<xcb_window_t> reached;
    testsupport::onDialog("SignIn", [&](QDialog& dialog) {
      for (const int ms : {100, 1300, 2500}) {
        QTest::qWait(ms);
        if (dialog.isActiveWindow()) return int(QDialog::Rejected);
        reached << serverKeyTo(static_cast<xcb_window_t>(nurse.window.winId()));
      }
      return int(QDialog::Rejected);
    });
    signIn.ask();
    QCOMPARE(reached, (QList<xcb_window_t>{0, 0, 0}));
    QCOMPARE(nurse.box->text(), QString());
    QCOMPARE(noteIn(nurse.window), QString("3 keys typed while \"Access Code Entry\" opened were not used."));
#endif
  }

  // Enter picked a row, and "1" and Enter followed in the same millisecond,
  // as keys typed at full speed come: each reaches the closing list's window
  // from the window system and is kept for the question the pick opens, which
  // takes neither; the nurse is told of both.
  void keysOfOneMillisecondAfterAPickAreEachTold() {
    testsupport::UiTestMode testMode;
    const testsupport::ServerClock clock(5000);
    Opener nurse;
    QVERIFY(QTest::qWaitForWindowActive(&nurse.window));
    typeRun(nurse.box, "D@4000");
    Picker picker(&nurse.window);
    QListWidget* list = picker.list;
    QSignalSpy picked(list, &QListWidget::activated);
    testsupport::onDialog("Picker", [&](QDialog&) {
      list->setFocus();
      list->setCurrentRow(1);
      for (const auto& [code, text] :
           {std::pair{int(Qt::Key_Return), QString("\r")}, std::pair{int(Qt::Key_1), QString("1")},
            std::pair{int(Qt::Key_Return), QString("\r")}})
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
          key(picker.dialog.windowHandle(), type, code, text, 5700);
      return picker.dialog.result();
    });
    QCOMPARE(ui::ModalRunner::exec(picker.dialog), int(QDialog::Accepted));
    Warning warning(&nurse.window);
    testsupport::onDialog("Warning", [](QDialog&) { return int(QMessageBox::No); });
    ui::ModalRunner::exec(warning);
    QCOMPARE(picked.count(), 1);
    QCOMPARE(noteIn(nurse.window), ui::TypedAhead::droppedNote(2, "Message"));
  }

  // The log-in is opened for typing: the keys typed as it shows are its own,
  // within the reading time too.
  void theLogInTakesTheKeysTypedAsItShows_data() {
    QTest::addColumn<quint32>("pace");
    for (const quint32 pace : kPaces) QTest::addRow("%u ms a key", pace) << pace;
  }
  void theLogInTakesTheKeysTypedAsItShows() {
    QFETCH(quint32, pace);
    testsupport::UiTestMode testMode;
    const testsupport::ServerClock clock(5000);
    SignIn logIn(nullptr);
    testsupport::onDialog("SignIn", [&](QDialog&) {
      logIn.user->setFocus();
      typeRun(logIn.user, runAt("DR01", 5000 + pace, pace));
      typeRun(logIn.code, runAt("NURSE1", 5000 + 5 * pace, pace));
      return int(QDialog::Accepted);
    });
    ui::ModalRunner::exec(logIn.dialog, {}, ui::TypedAhead::Takes::EveryKey);
    QCOMPARE(logIn.user->text(), QString("DR01"));
    QCOMPARE(logIn.code->text(), QString("NURSE1"));
  }

  // A refused run's note sits above the window's status bar, whose text it
  // would hide.
  void theNoteLeavesTheStatusBarShowing() {
    testsupport::UiTestMode testMode;
    const testsupport::ServerClock clock(5000);
    QMainWindow window;
    auto* box = new QLineEdit(&window);
    window.setCentralWidget(box);
    window.statusBar()->showMessage("DR01 - NURSE ONE");
    window.resize(600, 400);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    warnWhileTyping(&window);
    const auto* note = window.findChild<QLabel*>("keysNotUsed");
    QVERIFY(note && note->isVisible());
    QVERIFY2(note->geometry().bottom() < window.statusBar()->geometry().top(),
             qPrintable(QString("note ends at %1, status bar begins at %2")
                            .arg(note->geometry().bottom())
                            .arg(window.statusBar()->geometry().top())));
  }

  // The note about a dialog's keys stays while the same step opens the next
  // dialog, and goes when a later step's dialog asks.
  void aNoteGoesWhenALaterStepsDialogAsks_data() {
    QTest::addColumn<bool>("laterStep");
    QTest::newRow("the same step") << false;
    QTest::newRow("a later step") << true;
  }
  void aNoteGoesWhenALaterStepsDialogAsks() {
    QFETCH(bool, laterStep);
    testsupport::UiTestMode testMode;
    const testsupport::ServerClock clock(5000);
    Opener nurse;
    QVERIFY(QTest::qWaitForWindowActive(&nurse.window));
    warnWhileTyping(&nurse.window);
    QCOMPARE(noteIn(nurse.window), ui::TypedAhead::droppedNote(2, "Message"));
    if (laterStep) QCoreApplication::processEvents();
    AmountDialog next(&nurse.window);
    QString noteWhileAsked;
    testsupport::onDialog("AmountDialog", [&](QDialog&) {
      noteWhileAsked = noteIn(nurse.window);
      return int(QDialog::Rejected);
    });
    ui::ModalRunner::exec(next);
    QCOMPARE(noteWhileAsked, laterStep ? QString() : ui::TypedAhead::droppedNote(2, "Message"));
  }

  // Enter answered the question and the nurse typed on. Her keys go where
  // the focus is while it stays in her window; once the step took it to
  // another (a report viewer opened), they are dropped and she is told.
  void keysTypedOnAfterAnAnswerReachNoOtherWindowUntold_data() {
    QTest::addColumn<bool>("viewerOpened");
    QTest::newRow("the focus stayed") << false;
    QTest::newRow("a viewer opened") << true;
  }
  void keysTypedOnAfterAnAnswerReachNoOtherWindowUntold() {
    QFETCH(bool, viewerOpened);
    testsupport::UiTestMode testMode;
    const testsupport::ServerClock clock(5000);
    Opener nurse;
    QVERIFY(QTest::qWaitForWindowActive(&nurse.window));
    typeRun(nurse.box, "D@4700");
    Warning warning(&nurse.window);
    testsupport::onDialog("Warning", [&](QDialog&) {
      typeRun(focusIn(warning), "\r@5700");
      return warning.result();
    });
    QCOMPARE(ui::ModalRunner::exec(warning), int(QMessageBox::Yes));
    QWidget viewer;
    auto* page = new QLineEdit(&viewer);
    if (viewerOpened) {
      viewer.show();
      viewer.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&viewer));
      page->setFocus();
    }
    typeRun(QApplication::focusWidget(), "12@5750");
    QCOMPARE(page->text(), QString());
    QCOMPARE(nurse.box->text(), viewerOpened ? QString("D") : QString("D12"));
    QCOMPARE(noteIn(viewerOpened ? viewer : nurse.window),
             viewerOpened ? ui::TypedAhead::droppedNote(2, "Message") : QString());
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
