/*
 * Rewrites, swallows or redirects key presses meant for one widget and its descendants. Each
 * KeyFilter listens on the whole application and uses covers to pick out its own events;
 * eventFilter first deals with Enter, then lets filteredText work out the permitted text and
 * retype deliver it. A separate application-wide filter makes Enter press the focused button in
 * dialogs. useStationKeyRules sets that up and needs an existing QApplication.
 */
#include "ui/KeyFilter.h"

#include "ui/AccessKeys.h"
#include "ui/OptionGroup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

namespace ui {

namespace {

constexpr QChar kApostrophe(u'\'');
// Marks a box whose filter keeps the apostrophe, so that a window-wide filter keeps it too.
constexpr char kKeepsApostrophe[] = "ui_KeyFilter_keepsApostrophe";

// The box's text outside its selection (the part a typed character keeps) and
// where the character goes.
struct EditState {
  // Together these describe the text as it will be once typing has replaced the selection. With
  // "12345" and "34" selected, kept is "125" and insertAt is 2.
  QString kept;
  int insertAt = 0;
};

EditState textCursorState(const QString& text, const QTextCursor& cursor) {
  return {text.left(cursor.selectionStart()) + text.mid(cursor.selectionEnd()), cursor.selectionStart()};
}

EditState editStateOf(QObject* receiver) {
  if (auto* line = qobject_cast<QLineEdit*>(receiver)) {
    if (!line->hasSelectedText()) return {line->text(), line->cursorPosition()};
    const int start = line->selectionStart();
    return {line->text().left(start) + line->text().mid(line->selectionEnd()), start};
  }
  if (auto* edit = qobject_cast<QTextEdit*>(receiver)) return textCursorState(edit->toPlainText(), edit->textCursor());
  if (auto* edit = qobject_cast<QPlainTextEdit*>(receiver))
    return textCursorState(edit->toPlainText(), edit->textCursor());
  // Other receivers have no text to look at, so a rule is judged as if the box were empty.
  return {};
}

bool isEnter(const QKeyEvent* key) {
  // Enter on the number pad carries the keypad modifier, which must not make it a different key.
  // With Shift, Ctrl or Alt it does not count as Enter.
  const auto modifiers = key->modifiers() & ~Qt::KeypadModifier;
  return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && modifiers == Qt::NoModifier;
}

bool isShortcut(const QKeyEvent* key) {
  return key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

// A widget with a focus proxy is skipped because focus would land on the proxy instead.
bool takesTabFocus(QWidget* candidate, QWidget* scope) {
  return (candidate->focusPolicy() & Qt::TabFocus) && !candidate->focusProxy() && candidate->isEnabled() &&
         candidate->isVisibleTo(scope) && scope->isAncestorOf(candidate);
}

// The first matching option wins: NoDigits, then NumberKeys, then DigitsOnly. AllowDecimalPoint
// and AllowMinus count only together with DigitsOnly.
CharacterRule characterRuleOf(KeyFilter::Options options) {
  if (options & KeyFilter::NoDigits) return {CharacterRule::NoDigits};
  if (options & KeyFilter::NumberKeys) return CharacterRule::numberKeys();
  if (!(options & KeyFilter::DigitsOnly)) return {};
  CharacterRule rule{CharacterRule::Digits};
  if (options & KeyFilter::AllowDecimalPoint) rule.options |= CharacterRule::OnePoint;
  if (options & KeyFilter::AllowMinus) rule.options |= CharacterRule::LeadingMinus;
  return rule;
}

void focusNextControl(QWidget* from) {
  QWidget* scope = KeyFilter::keyScope(from);
  // The focus chain is a ring through the whole window. Coming back to `from` ends the search with
  // the focus unchanged, and the scope test keeps it inside an embedded subwindow.
  for (QWidget* next = from->nextInFocusChain(); next != from; next = next->nextInFocusChain()) {
    if (takesTabFocus(next, scope)) {
      next->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

// The push or tool button a key reaches, when Enter on it should press it.
QAbstractButton* buttonEnterPresses(QObject* receiver, const QKeyEvent* key) {
  if (!isEnter(key)) return nullptr;
  auto* button = qobject_cast<QAbstractButton*>(receiver);
  // Check boxes and radio buttons are abstract buttons too, but Enter does not press them.
  if (!button || !(qobject_cast<QPushButton*>(button) || qobject_cast<QToolButton*>(button))) return nullptr;
  return button->isEnabled() ? button : nullptr;
}

class DialogButtonsOnEnter : public QObject {
 public:
  explicit DialogButtonsOnEnter(QObject* application) : QObject(application) { qApp->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    QAbstractButton* button = buttonEnterPresses(watched, static_cast<QKeyEvent*>(event));
    if (!button || !qobject_cast<QDialog*>(button->window())) return false;
    button->click();
    // Consuming the key keeps the dialog from also pressing its default button.
    return true;
  }
};

}  // namespace

void useStationKeyRules() {
  // Repeated calls share one filter. The pointer clears itself when the application deletes the
  // filter, so a later application gets a new one.
  static QPointer<DialogButtonsOnEnter> enter;
  if (!enter) enter = new DialogButtonsOnEnter(qApp);
  pageFirstAccessKeys();
  keepStrayControlsOut();
  altLettersTypeNothing();
  tabReachesTickedOption();
}

KeyFilter::KeyFilter(QWidget* target, Options options)
    : QObject(target), target_(target), options_(options), characters_(characterRuleOf(options)) {
  if (options & KeepApostrophe) target->setProperty(kKeepsApostrophe, true);
  // Application-wide, so the rules run before any handler of the target's controls.
  qApp->installEventFilter(this);
  if (auto* box = qobject_cast<QLineEdit*>(target); box && characters_.refusesAny())
    holdCharacterRule(box, characters_);
}

KeyFilter::~KeyFilter() {
  // The application object may already be gone when the target is destroyed.
  if (qApp) qApp->removeEventFilter(this);
}

// The filter is a child of the target and is deleted with it, so the caller need not keep the
// pointer.
KeyFilter* KeyFilter::install(QWidget* target, Options options) { return new KeyFilter(target, options); }

int KeyFilter::allUppers(int keyCode) {
  // Key codes beyond 0xFFFF, such as Qt's code for Return, do not fit in a single QChar and are
  // returned unchanged. 97 ('a') becomes 65 ('A').
  if (keyCode <= 0 || keyCode > 0xFFFF) return keyCode;
  return QChar(static_cast<char16_t>(keyCode)).toUpper().unicode();
}

bool KeyFilter::isNumber(int keyCode) { return keyCode >= '0' && keyCode <= '9'; }

// Climbs to the nearest window or embedded subwindow, or to the topmost parent. The widget must
// not be null.
QWidget* KeyFilter::keyScope(QWidget* widget) {
  QWidget* scope = widget;
  while (scope->parentWidget() && !scope->isWindow() && scope->windowType() != Qt::SubWindow)
    scope = scope->parentWidget();
  return scope;
}

// isAncestorOf stops at window borders, so a dialog opened with the target as parent is not
// covered.
bool KeyFilter::covers(QObject* receiver) const {
  if (!target_ || !receiver->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(receiver);
  return widget == target_ || target_->isAncestorOf(widget);
}

// Works through the characters one by one, passing those already accepted on to the rule so that
// several arriving in one event are judged together. With UpperCase and ApostropheToBackquote and
// no character rule, "it's" becomes "IT`S".
QString KeyFilter::filteredText(QObject* receiver, const QKeyEvent& key) const {
  const bool shortcut = isShortcut(&key);
  const bool ruled = characters_.refusesAny() && CharacterRule::judges(key);
  const bool upper = (options_ & UpperCase) && !shortcut;
  const EditState state = ruled ? editStateOf(receiver) : EditState{};
  const bool keepApostrophe = (options_ & KeepApostrophe) || receiver->property(kKeepsApostrophe).toBool();
  QString result;
  for (QChar c : key.text()) {
    // Handled ahead of the rule: an apostrophe that is not kept is replaced or dropped without
    // being judged.
    if (c == kApostrophe && !keepApostrophe) {
      if (options_ & ApostropheToBackquote) result += u'`';
      continue;
    }
    if (isControl(c)) {
      result += c;
    } else if (!ruled || characters_.takes(c, state.kept, state.insertAt, result)) {
      result += upper ? QChar(static_cast<char16_t>(allUppers(c.unicode()))) : c;
    }
  }
  return result;
}

bool KeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !covers(watched)) return false;
  auto* key = static_cast<QKeyEvent*>(event);

  // The station's buttons take no part in the dialog's default button, so that
  // Enter in a box never presses one; on the focused button itself it does.
  if (options_ & EnterPressesButton) {
    if (QAbstractButton* button = buttonEnterPresses(watched, key)) {
      button->click();
      return true;
    }
  }
  if ((options_ & EnterMovesFocus) && isEnter(key)) {
    // Judged by the focused control, also when an ignored Enter reaches its parents.
    auto* receiver = static_cast<QWidget*>(watched);
    QWidget* focused = receiver->window()->focusWidget();
    QWidget* control = focused && covers(focused) ? focused : receiver;
    // A focused button keeps its Enter: the event goes on and focus stays.
    if (qobject_cast<QAbstractButton*>(control)) return false;
    focusNextControl(control);
    return true;
  }
  // Keys that type nothing, such as the arrows, pass untouched.
  if (key->text().isEmpty()) return false;

  return retype(watched, key, filteredText(watched, *key));
}

// Returns false to let an unchanged key through, and true when the original must go no further. An
// empty text sends nothing, so the key is swallowed.
bool KeyFilter::retype(QObject* receiver, const QKeyEvent* key, const QString& text) {
  if (text == key->text()) return false;
  if (!text.isEmpty()) {
    QKeyEvent replacement(QEvent::KeyPress, key->key(), key->modifiers(), text, key->isAutoRepeat(), key->count());
    // The replacement passes through the application's filters again, this one included, and gets
    // through once filteredText leaves its text as it is.
    QCoreApplication::sendEvent(receiver, &replacement);
  }
  return true;
}

}  // namespace ui
