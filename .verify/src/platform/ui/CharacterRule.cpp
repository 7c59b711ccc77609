#include "ui/CharacterRule.h"

#include "ui/KeyFilter.h"

#include <QAbstractScrollArea>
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
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QValidator>
#include <algorithm>

namespace ui {

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// A line edit takes no line break, tab or other control character from a paste
// or a drop; letters beyond the basic plane and direction marks are text.
QString withoutControls(const QString& text) {
  QString result;
  for (QChar c : text)
    if (!isControl(c)) result += c;
  return result;
}

// The box's text outside its selection, which new text keeps, and where the new text goes.
struct Insertion {
  QString kept;
  int at = 0;
};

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

// Sends receiver a drop of `text` in event's place and hands its answer back to event.
void dropInstead(QObject* receiver, QDropEvent* event, const QString& text) {
  QMimeData held;
  held.setText(text);
  QDropEvent replacement(event->position(), event->possibleActions(), &held, event->buttons(), event->modifiers());
  replacement.setDropAction(event->dropAction());
  QCoreApplication::sendEvent(receiver, &replacement);
  event->setDropAction(replacement.dropAction());
  event->setAccepted(replacement.isAccepted());
}

class CharacterGuard : public QObject {
 public:
  CharacterGuard(QLineEdit* box, std::function<CharacterRule()> rule)
      : QObject(box), box_(box), rule_(std::move(rule)) {
    box->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Judged by the event first: a box being destroyed still sends focus events
    // through here, and is no longer a line edit to compare with.
    if (!bringsText(event->type()) || watched != parent() || box_->isReadOnly()) return false;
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
    return rule.taken(withoutControls(arrived), insertion.kept, insertion.at);
  }

  // False when the clipboard's text goes in whole, so the box may paste it itself.
  bool paste(const CharacterRule& rule, QClipboard::Mode mode) {
    const QString arrived = QGuiApplication::clipboard()->text(mode);
    const QString taken = takenAtCursor(rule, arrived);
    if (taken == arrived) return false;
    // Nothing taken leaves a selection as it stands, as refused keys do.
    if (!taken.isEmpty()) box_->insert(taken);
    return true;
  }

  // The box's own menu, its Paste going through the rule.
  void showMenu(const QPoint& at) {
    QMenu* menu = box_->createStandardContextMenu();
    for (QAction* action : menu->actions()) {
      // The menu is Qt's; its Paste action is the one wired to the box's paste.
      const bool pastes = QObject::disconnect(action, &QAction::triggered, box_, &QLineEdit::paste) ||
                          QObject::disconnect(action, SIGNAL(triggered()), box_, SLOT(paste()));
      if (!pastes) continue;
      connect(action, &QAction::triggered, this, [this] {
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
    const QString taken =
        rule.taken(withoutControls(arrived), box_->text(), box_->cursorPositionAt(event->position().toPoint()));
    if (taken == arrived) return false;
    dropInstead(box_, event, taken);
    return true;
  }

  void compose(const CharacterRule& rule, QInputMethodEvent* event) {
    const QString arrived = event->commitString();
    if (arrived.isEmpty()) return;
    const QString taken = takenAtCursor(rule, arrived);
    if (taken != arrived) event->setCommitString(taken, event->replacementStart(), event->replacementLength());
  }

  QPointer<QLineEdit> box_;
  std::function<CharacterRule()> rule_;
};

bool hasStrayControl(const QString& text) { return std::any_of(text.cbegin(), text.cend(), isStrayControl); }

// Whatever a line edit is given loses its stray controls; the cursor stays
// after the same characters.
class StrayControlsDropped : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override {
    if (!hasStrayControl(input)) return Acceptable;
    pos -= static_cast<int>(std::count_if(input.cbegin(), input.cbegin() + pos, isStrayControl));
    input = withoutStrayControls(input);
    return Acceptable;
  }
};

// A multi-line box's document loses its stray controls whatever brings them:
// typed, pasted by key, menu or the paste() slot, dropped, composed, or set or
// inserted by the program. The removal joins the edit that brought them, so
// one undo takes back both.
constexpr char kStrayControlsHeld[] = "ui_strayControlsHeld";

class StrayControlsOutOfDocument : public QObject {
 public:
  explicit StrayControlsOutOfDocument(QTextDocument* document) : QObject(document), document_(document) {
    connect(document, &QTextDocument::contentsChange, this, &StrayControlsOutOfDocument::clean);
    clean(0, 0, document->characterCount());
  }

 private:
  void clean(int from, int, int added) {
    const int end = std::min(from + added, document_->characterCount() - 1);
    if (end <= from) return;
    QTextCursor cursor(document_);
    cursor.setPosition(from);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    const QString text = cursor.selectedText();
    if (!hasStrayControl(text)) return;
    cursor.joinPreviousEditBlock();
    // From the end, so the positions before each removal still hold.
    for (int i = static_cast<int>(text.size()) - 1; i >= 0; --i) {
      if (!isStrayControl(text[i])) continue;
      cursor.setPosition(from + i);
      cursor.setPosition(from + i + 1, QTextCursor::KeepAnchor);
      cursor.removeSelectedText();
    }
    cursor.endEditBlock();
  }

  QTextDocument* document_;
};

void holdTextBox(QAbstractScrollArea* box) {
  QTextDocument* document = qobject_cast<QTextEdit*>(box) ? static_cast<QTextEdit*>(box)->document()
                                                          : static_cast<QPlainTextEdit*>(box)->document();
  if (document->property(kStrayControlsHeld).toBool()) return;
  document->setProperty(kStrayControlsHeld, true);
  new StrayControlsOutOfDocument(document);
}

// A line edit takes the validator at its first event that can bring text (or
// its polish before it is shown); a text it already holds is cleaned then.
void holdLineEdit(QLineEdit* box) {
  if (box->validator()) return;
  box->setValidator(new StrayControlsDropped(box));
  if (hasStrayControl(box->text())) box->setText(withoutStrayControls(box->text()));
}

bool isTextBox(QObject* o) { return qobject_cast<QTextEdit*>(o) || qobject_cast<QPlainTextEdit*>(o); }

// The multi-line box an event reaches: its keys go to the box, its mouse and
// drop events to the box's viewport.
QAbstractScrollArea* textBoxOf(QObject* receiver) {
  if (isTextBox(receiver)) return static_cast<QAbstractScrollArea*>(receiver);
  auto* area = qobject_cast<QAbstractScrollArea*>(receiver->parent());
  return area && area->viewport() == receiver && isTextBox(area) ? area : nullptr;
}

class StrayControlsOut : public QObject {
 public:
  explicit StrayControlsOut(QObject* application) : QObject(application) { qApp->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Polish:
      case QEvent::FocusIn:
      case QEvent::KeyPress:
      case QEvent::InputMethod:
      case QEvent::ContextMenu:
      case QEvent::MouseButtonRelease:
      case QEvent::DragEnter:
      case QEvent::Drop: break;
      default: return false;
    }
    if (!watched->isWidgetType()) return false;
    if (auto* line = qobject_cast<QLineEdit*>(watched)) {
      holdLineEdit(line);
      return false;
    }
    // A box that shows stored text read-only may be opened for editing later.
    if (QAbstractScrollArea* box = textBoxOf(watched)) holdTextBox(box);
    return false;
  }
};

}  // namespace

bool isControl(QChar c) { return c.category() == QChar::Other_Control; }

bool isStrayControl(QChar c) { return isControl(c) && c != u'\t' && c != u'\n' && c != u'\r'; }

QString withoutStrayControls(const QString& text) {
  QString kept;
  kept.reserve(text.size());
  for (QChar c : text)
    if (!isStrayControl(c)) kept += c;
  return kept;
}

void keepStrayControlsOut() {
  static QPointer<StrayControlsOut> filter;
  if (!filter) filter = new StrayControlsOut(qApp);
}

bool CharacterRule::takes(QChar c, const QString& kept, int at, const QString& before) const {
  if (options & NoDigits) return !isDigit(c);
  if (!(options & Digits) || isDigit(c)) return true;
  if (c == u'.') return (options & Points) || ((options & OnePoint) && !kept.contains(u'.') && !before.contains(u'.'));
  if (c == u'/') return options.testFlag(Slashes);
  if (c == u'-') return (options & LeadingMinus) && at == 0 && before.isEmpty() && !kept.startsWith(u'-');
  return false;
}

QString CharacterRule::taken(const QString& text, const QString& kept, int at) const {
  QString result;
  for (QChar c : text)
    if (isControl(c) || takes(c, kept, at, result)) result += c;
  return result;
}

bool CharacterRule::judges(const QKeyEvent& key) {
  return key.modifiers() != Qt::ControlModifier && key.modifiers() != (Qt::ControlModifier | Qt::ShiftModifier);
}

QObject* holdCharacterRule(QLineEdit* box, std::function<CharacterRule()> rule) {
  return new CharacterGuard(box, std::move(rule));
}

QObject* holdCharacterRule(QLineEdit* box, CharacterRule rule) {
  return holdCharacterRule(box, [rule] { return rule; });
}

}  // namespace ui
