/*
 * Holds the text entering a line edit to a character rule, dropping the characters refused and
 * letting the rest in. A guard filters the box's events and asks for the rule anew at each one
 * that may bring text. Paste, middle click, menu, drop and input method all lead to
 * CharacterRule::taken, which judges character by character against the text already there.
 * Ordinary typed keys pass the guard unjudged, and where nothing would be dropped the box does the
 * work itself.
 */
#include "ui/CharacterRule.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>

namespace ui {

namespace {

// ASCII digits only: those of other scripts are refused under Digits and let in under NoDigits.
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Line breaks, tabs and other control characters can never be typed into a box.
QString printable(const QString& text) {
  QString result;
  for (QChar c : text)
    if (c.isPrint()) result += c;
  return result;
}

// The box's text outside its selection, which new text keeps, and where the new text goes.
struct Insertion {
  QString kept;
  int at = 0;
};

// With "234" selected in "12345", kept is "15" and at is 1, because inserting replaces the
// selection.
Insertion insertionAtCursor(const QLineEdit& box) {
  if (!box.hasSelectedText()) return {box.text(), box.cursorPosition()};
  const int start = box.selectionStart();
  return {box.text().left(start) + box.text().mid(box.selectionEnd()), start};
}

bool bringsText(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::ContextMenu:
    case QEvent::Drop:
    case QEvent::MouseButtonRelease:
    case QEvent::InputMethod: return true;
    default: return false;
  }
}

class CharacterGuard : public QObject {
 public:
  CharacterGuard(QLineEdit* box, std::function<CharacterRule()> rule)
      : QObject(box), box_(box), rule_(std::move(rule)) {
    box->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Tested before rule_() runs, so the caller's function is not called for every paint or mouse
    // move. False hands the event on to the box; true ends it here.
    if (watched != box_ || !bringsText(event->type()) || box_->isReadOnly()) return false;
    const CharacterRule rule = rule_();
    if (!rule.refusesAny()) return false;
    switch (event->type()) {
      case QEvent::KeyPress:
        return static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste) && paste(rule, QClipboard::Clipboard);
      case QEvent::ContextMenu: showMenu(static_cast<QContextMenuEvent*>(event)->globalPos()); return true;
      case QEvent::Drop: return drop(rule, static_cast<QDropEvent*>(event));
      case QEvent::MouseButtonRelease: {
        if (static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton ||
            !QGuiApplication::clipboard()->supportsSelection())
          return false;
        // A middle click adds at the caret and replaces nothing, so the selection must be gone
        // before the kept text is worked out.
        box_->deselect();
        return paste(rule, QClipboard::Selection);
      }
      case QEvent::InputMethod: compose(rule, static_cast<QInputMethodEvent*>(event)); return false;
      default: return false;
    }
  }

 private:
  QString takenAtCursor(const CharacterRule& rule, const QString& arrived) const {
    const Insertion insertion = insertionAtCursor(*box_);
    return rule.taken(printable(arrived), insertion.kept, insertion.at);
  }

  // False when the clipboard's text goes in whole, so the box may paste it itself.
  bool paste(const CharacterRule& rule, QClipboard::Mode mode) {
    const QString arrived = QGuiApplication::clipboard()->text(mode);
    const QString taken = takenAtCursor(rule, arrived);
    // Compared with the raw clipboard text, so a stripped line break alone also counts as a
    // change: "12" and a line break goes in here as "12".
    if (taken == arrived) return false;
    // Nothing taken leaves a selection as it stands, as refused keys do.
    if (!taken.isEmpty()) box_->insert(taken);
    return true;
  }

  // The box's own menu, its Paste going through the rule.
  void showMenu(const QPoint& at) {
    QMenu* menu = box_->createStandardContextMenu();
    // Disconnecting doubles as the test: it succeeds only where that connection existed. Both
    // forms are tried because a connection made by name is not found through the function pointer,
    // nor the other way round.
    for (QAction* action : menu->actions()) {
      // The menu is Qt's; its Paste action is the one wired to the box's paste.
      const bool pastes = QObject::disconnect(action, &QAction::triggered, box_, &QLineEdit::paste) ||
                          QObject::disconnect(action, SIGNAL(triggered()), box_, SLOT(paste()));
      if (!pastes) continue;
      connect(action, &QAction::triggered, this, [this] {
        // The menu outlives showMenu(), so the read-only state and the rule are looked up again
        // when Paste is chosen.
        if (!box_->isReadOnly() && !paste(rule_(), QClipboard::Clipboard)) box_->paste();
      });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(at);
  }

  // The drop goes on with only the characters taken; text dragged within the box is its own already.
  bool drop(const CharacterRule& rule, QDropEvent* event) {
    const QMimeData* data = event->mimeData();
    if (!data || !data->hasText() || event->source() == box_) return false;
    const QString arrived = data->text();
    // A drop lands under the pointer and not at the caret, so the box's whole text counts as kept.
    const QString taken =
        rule.taken(printable(arrived), box_->text(), box_->cursorPositionAt(event->position().toPoint()));
    if (taken == arrived) return false;
    QMimeData held;
    held.setText(taken);
    QDropEvent replacement(event->position(), event->possibleActions(), &held, event->buttons(), event->modifiers());
    replacement.setDropAction(event->dropAction());
    // The replacement passes through this filter again. Text already cut down by the same rule
    // comes out unchanged, so that second pass returns false and the box takes the drop.
    QCoreApplication::sendEvent(box_, &replacement);
    // The drag's source learns the outcome from the original event, so the box's answer is copied
    // back to it.
    event->setDropAction(replacement.dropAction());
    event->setAccepted(replacement.isAccepted());
    return true;
  }

  void compose(const CharacterRule& rule, QInputMethodEvent* event) {
    const QString arrived = event->commitString();
    // Still composing: only committed text is judged, and the event, altered in place, goes on to
    // the box.
    if (arrived.isEmpty()) return;
    const QString taken = takenAtCursor(rule, arrived);
    if (taken != arrived) event->setCommitString(taken, event->replacementStart(), event->replacementLength());
  }

  QPointer<QLineEdit> box_;
  std::function<CharacterRule()> rule_;
};

}  // namespace

bool CharacterRule::takes(QChar c, const QString& kept, int at, const QString& before) const {
  // NoDigits is decided first and overrides the other options; without Digits every character is
  // taken.
  if (options & NoDigits) return !isDigit(c);
  if (!(options & Digits) || isDigit(c)) return true;
  // OnePoint looks at the kept text and at what was taken so far: "1.2.3" into an empty box gives
  // "1.23", and into a box already holding a point "123".
  if (c == u'.') return (options & Points) || ((options & OnePoint) && !kept.contains(u'.') && !before.contains(u'.'));
  if (c == u'/') return options.testFlag(Slashes);
  // Only as the first character of the whole text: "-5-3" into an empty box gives "-53".
  if (c == u'-') return (options & LeadingMinus) && at == 0 && before.isEmpty() && !kept.startsWith(u'-');
  return false;
}

// Here at stays where the text begins; the growing result tells takes() what already stands before
// each character. Non-printing characters pass unjudged, which is why the guard strips them
// beforehand.
QString CharacterRule::taken(const QString& text, const QString& kept, int at) const {
  QString result;
  for (QChar c : text)
    if (!c.isPrint() || takes(c, kept, at, result)) result += c;
  return result;
}

bool CharacterRule::judges(const QKeyEvent& key) {
  // Ctrl and Ctrl+Shift combinations are commands, not text. Ctrl+Alt is still judged, since AltGr
  // characters can arrive that way.
  return key.modifiers() != Qt::ControlModifier && key.modifiers() != (Qt::ControlModifier | Qt::ShiftModifier);
}

// The box owns the guard returned; deleting it earlier ends the rule. Whatever the function
// captures must live as long as the guard.
QObject* holdCharacterRule(QLineEdit* box, std::function<CharacterRule()> rule) {
  return new CharacterGuard(box, std::move(rule));
}

QObject* holdCharacterRule(QLineEdit* box, CharacterRule rule) {
  return holdCharacterRule(box, [rule] { return rule; });
}

}  // namespace ui
