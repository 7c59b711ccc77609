/*
 * Shows a message and returns the button chosen, through a blocking QMessageBox or, in test mode,
 * from the answers queued in the shared test state. Both ways rest on one table of the answers
 * each kind of box offers, which also gives the default and the meaning of a box closed without a
 * button. The default is checked before the mode is looked at, so a wrong one throws in either. In
 * test mode the box is noted, then answered, then recorded, so a show() that throws on its queued
 * answer adds nothing to the messages.
 */
#include "ui/MsgBox.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QMetaEnum>
#include <QScreen>
#include <stdexcept>

#include "ui/TestMode.h"
#include "ui/TestState.h"
#include "ui/TypedAhead.h"

namespace ui {

namespace {

// The order counts: the first answer is the default when the caller names none, so OkCancel gives
// Ok and AbortRetryIgnore gives Abort.
QList<Answer> offeredAnswers(Buttons buttons) {
  switch (buttons) {
    case Buttons::Ok: return {Answer::Ok};
    case Buttons::OkCancel: return {Answer::Ok, Answer::Cancel};
    case Buttons::YesNo: return {Answer::Yes, Answer::No};
    case Buttons::YesNoCancel: return {Answer::Yes, Answer::No, Answer::Cancel};
    case Buttons::RetryCancel: return {Answer::Retry, Answer::Cancel};
    case Buttons::AbortRetryIgnore: return {Answer::Abort, Answer::Retry, Answer::Ignore};
  }
  return {Answer::Ok};
}

template <typename E>
const char* enumName(E value) {
  // Needs an enum registered with Q_ENUM. A value without a key gives null, which QLatin1String
  // takes as empty text.
  return QMetaEnum::fromType<E>().valueToKey(static_cast<int>(value));
}

QMessageBox::Icon qtIcon(Icon icon) {
  switch (icon) {
    case Icon::None: return QMessageBox::NoIcon;
    case Icon::Information: return QMessageBox::Information;
    case Icon::Warning: return QMessageBox::Warning;
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButton qtButton(Answer answer) {
  switch (answer) {
    case Answer::Ok: return QMessageBox::Ok;
    case Answer::Cancel: return QMessageBox::Cancel;
    case Answer::Yes: return QMessageBox::Yes;
    case Answer::No: return QMessageBox::No;
    case Answer::Retry: return QMessageBox::Retry;
    case Answer::Abort: return QMessageBox::Abort;
    case Answer::Ignore: return QMessageBox::Ignore;
  }
  return QMessageBox::Ok;
}

QMessageBox::StandardButtons qtButtons(Buttons buttons) {
  QMessageBox::StandardButtons result;
  for (Answer answer : offeredAnswers(buttons)) result |= qtButton(answer);
  return result;
}

Answer answerFor(QMessageBox::StandardButton button, Buttons buttons) {
  for (Answer answer : offeredAnswers(buttons))
    if (qtButton(answer) == button) return answer;
  // Closed without a button: the box's escape answer.
  const QList<Answer> offered = offeredAnswers(buttons);
  // YesNoCancel gives Cancel, YesNo gives No, and AbortRetryIgnore, which has neither, gives
  // Abort.
  if (offered.contains(Answer::Cancel)) return Answer::Cancel;
  if (offered.contains(Answer::No)) return Answer::No;
  return offered.first();
}

// The window a message belongs to, which gets it back when it closes: the
// caller's, else the active one, else the one the focus was last in, else the
// application's main window.
QWidget* ownerOf(QWidget* parent) {
  if (parent) return parent;
  if (QWidget* active = QApplication::activeWindow()) return active;
  if (QWidget* focus = QApplication::focusWidget()) return focus->window();
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible() && qobject_cast<QMainWindow*>(window)) return window;
  return nullptr;
}

// Centres the message on its window as Qt would, by the window's place as Qt
// keeps it: asked of the window system, a window without a frame answers the
// screen's corner, and the message would open there.
void centreOn(QMessageBox& box, QWidget* owner) {
  const QWidget* window = owner ? owner->window() : nullptr;
  // Where both ways of asking agree on the window's place, the box is left for Qt to centre.
  if (!window || !window->isVisible() || window->mapToGlobal(QPoint(0, 0)) == window->geometry().topLeft()) return;
  QRect place(QPoint(), box.sizeHint());
  place.moveCenter(window->geometry().center());
  if (const QScreen* screen = window->screen()) {
    const QRect area = screen->availableGeometry();
    // Keeps the box on the screen: with an area from 0 to 1919 and a box 400 wide, left stays
    // within 0 to 1519. For a box wider than the area, qMax keeps the upper bound from falling
    // below the lower, and the box starts at the left edge.
    place.moveLeft(qBound(area.left(), place.left(), qMax(area.left(), area.right() - place.width())));
    place.moveTop(qBound(area.top(), place.top(), qMax(area.top(), area.bottom() - place.height())));
  }
  // An explicit move before showing also stops QDialog from placing the box itself.
  box.move(place.topLeft());
}

Answer showBlocking(const QString& text, Buttons buttons, Icon icon, const QString& title, QWidget* parent,
                    Answer defaultButton) {
  QMessageBox box(qtIcon(icon), title.isEmpty() ? QApplication::applicationDisplayName() : title,
                  QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")), qtButtons(buttons),
                  ownerOf(parent));
  // Text that looks like markup, such as a value in angle brackets, is shown as written.
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(qtButton(defaultButton));
  centreOn(box, box.parentWidget());
  // Made before exec() because it deals with keys typed before the box; it lives until the answer
  // has been read.
  const TypedAhead typedBefore(box);
  box.exec();
  // A null clickedButton() becomes NoButton, which matches no offered answer, so answerFor() falls
  // back to the escape answer.
  return answerFor(box.standardButton(box.clickedButton()), buttons);
}

Answer answerFromQueue(const QString& text, Buttons buttons, Answer defaultButton) {
  detail::TestState& state = detail::testState();
  if (state.answers.isEmpty()) return defaultButton;
  // Taken off the queue before the check, so an answer that does not fit the box is used up even
  // though show() throws.
  const Answer answer = state.answers.dequeue();
  if (!offeredAnswers(buttons).contains(answer))
    throw std::logic_error(QStringLiteral("MsgBox: queued answer %1 is not a button of %2 box \"%3\"")
                               .arg(QLatin1String(enumName(answer)), QLatin1String(enumName(buttons)), text)
                               .toStdString());
  return answer;
}

}  // namespace

Answer MsgBox::show(const QString& text, Buttons buttons, Icon icon, const QString& title, QWidget* parent) {
  return show(text, buttons, icon, title, parent, defaultAnswer(buttons));
}

Answer MsgBox::show(const QString& text, Buttons buttons, Icon icon, const QString& title, QWidget* parent,
                    Answer defaultButton) {
  if (!offeredAnswers(buttons).contains(defaultButton))
    throw std::logic_error(QStringLiteral("MsgBox: default %1 is not a button of %2 box \"%3\"")
                               .arg(QLatin1String(enumName(defaultButton)), QLatin1String(enumName(buttons)), text)
                               .toStdString());
  if (!testMode()) return showBlocking(text, buttons, icon, title, parent, defaultButton);
  detail::noteShown(QStringLiteral("message box \"%1\"").arg(text));
  const Answer answer = answerFromQueue(text, buttons, defaultButton);
  detail::testState().messages.append(ShownMessage{text, title, icon, buttons, answer, defaultButton});
  return answer;
}

// The ui:: is needed: the bare name would find this member and call itself without end.
void MsgBox::setTestMode(bool on) { ui::setTestMode(on); }

void MsgBox::queueAnswer(Answer answer) { detail::testState().answers.enqueue(answer); }

int MsgBox::pendingAnswers() { return static_cast<int>(detail::testState().answers.size()); }

QList<ShownMessage> MsgBox::shown() { return detail::testState().messages; }

void MsgBox::clearShown() { detail::testState().messages.clear(); }

Answer MsgBox::defaultAnswer(Buttons buttons) { return offeredAnswers(buttons).first(); }

}  // namespace ui
