#include "TestUi.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QToolTip>
#include <optional>

#include "ui/TestMode.h"
#include "ui/TypedAhead.h"

namespace testsupport {

UiTestMode::UiTestMode() { ui::setTestMode(true); }

UiTestMode::~UiTestMode() {
  const int answers = ui::MsgBox::pendingAnswers();
  const int handlers = ui::ModalRunner::pendingHandlers();
  // A queued answer that met a box without that button threw inside the window,
  // and the error guard showed it: the test went down a path it did not mean.
  QString mismatch;
  for (const ui::ShownMessage& shown : ui::MsgBox::shown())
    if (shown.text.startsWith("MsgBox: queued answer")) mismatch = shown.text;
  const QStringList inTransaction = ui::shownInTransaction();
  ui::setTestMode(false);
  // A test that already failed stopped early; its leftovers say nothing new.
  if ((answers > 0 || handlers > 0) && !QTest::currentTestFailed()) {
    const QByteArray message = QStringLiteral("%1 queued message-box answer(s) and %2 dialog handler(s) were not used")
                                   .arg(answers)
                                   .arg(handlers)
                                   .toUtf8();
    QTest::qFail(message.constData(), __FILE__, __LINE__);
  }
  if (!mismatch.isEmpty() && !QTest::currentTestFailed())
    QTest::qFail(mismatch.section('\n', 0, 0).toUtf8().constData(), __FILE__, __LINE__);
  // The database stays locked for every other station while the nurse reads it.
  if (!inTransaction.isEmpty() && !QTest::currentTestFailed())
    QTest::qFail(("shown while a transaction was open: " + inTransaction.join("; ")).toUtf8().constData(), __FILE__,
                 __LINE__);
}

void queueAnswers(std::initializer_list<ui::Answer> answers) {
  for (ui::Answer answer : answers) ui::MsgBox::queueAnswer(answer);
}

QList<ui::ShownMessage> messages() { return ui::MsgBox::shown(); }

ui::ShownMessage lastMessage() {
  const QList<ui::ShownMessage> shown = ui::MsgBox::shown();
  return shown.isEmpty() ? ui::ShownMessage{} : shown.last();
}

void onDialog(const QString& dialogClassOrObjectName, ui::ModalRunner::Handler handler) {
  ui::ModalRunner::queueHandler(dialogClassOrObjectName, std::move(handler));
}

ServerClock::ServerClock(quint32 activeAt) {
  ui::TypedAhead::setActivationClock([activeAt](const QDialog&) { return std::optional<quint32>(activeAt); });
}

ServerClock::~ServerClock() { ui::TypedAhead::setActivationClock({}); }

void typeStamped(QWidget* into, const QString& text, quint32 stamp) {
  for (const QChar c : text) {
    const bool enter = c == u'\r';
    const int key = enter ? int(Qt::Key_Return) : int(c.toUpper().unicode());
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent event(type, key, Qt::NoModifier, QString(c));
      event.setTimestamp(stamp);
      QSpontaneKeyEvent::setSpontaneous(&event);
      qApp->notify(into, &event);
    }
  }
}

QString toolTipAt(QWidget& widget, const QPoint& at) {
  // Qt lets a tip go a moment after it is told to: its label is closed at once.
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->inherits("QTipLabel")) window->close();
  QHelpEvent help(QEvent::ToolTip, at, widget.mapToGlobal(at));
  QCoreApplication::sendEvent(&widget, &help);
  return QToolTip::isVisible() ? QToolTip::text() : QString();
}

}  // namespace testsupport
