#include "ui/TypedDateTime.h"

#include "ui/DateTimePicker.h"
#include "ui/MsgBox.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QValidator>

#include <algorithm>
#include <optional>

namespace ui {

namespace {

struct Token {
  QString format;
  QChar kind;
};
// The parts a station box's form is made of; every one shows as wide as it is written.
const Token kTokens[] = {{"yyyy", 'y'}, {"MM", 'M'}, {"dd", 'd'}, {"hh", 'h'}, {"HH", 'H'},
                         {"mm", 'm'},   {"ss", 's'}, {"AP", 'a'}, {"ap", 'a'}};

bool isSeparator(QChar c) { return c == '/' || c == ':' || c == ' ' || c == '-' || c == '.'; }

// What one a box holds, in words: "date", "time" or "date and time".
QString valueWord(const QDateTimeEdit& edit) {
  const auto sections = edit.displayedSections();
  const bool hasDate = bool(sections & QDateTimeEdit::DateSections_Mask);
  const bool hasTime = bool(sections & QDateTimeEdit::TimeSections_Mask);
  return hasDate && hasTime ? QStringLiteral("date and time")
         : hasDate          ? QStringLiteral("date")
                            : QStringLiteral("time");
}

// The form as the nurse is told to type it: mm/dd/yyyy, hh:mm:ss AM/PM.
QString formHint(const QString& format) {
  QString hint = format;
  hint.replace("AP", "AM/PM").replace("ap", "AM/PM").replace("MM", "mm").replace("HH", "hh");
  return hint;
}

// The edit's own line, which the spin box keeps for its subclasses.
QLineEdit* lineOf(QDateTimeEdit* edit) {
  struct Line : QDateTimeEdit {
    static QLineEdit* of(QDateTimeEdit* box) { return (box->*(&Line::lineEdit))(); }
  };
  return Line::of(edit);
}

}  // namespace

void TypedDateTime::install(QDateTimeEdit* edit) { new TypedDateTime(edit); }

TypedDateTime::TypedDateTime(QDateTimeEdit* edit) : QObject(edit), edit_(edit), line_(lineOf(edit)) {
  // A typed value counts once it is left whole.
  edit_->setKeyboardTracking(false);
  edit_->installEventFilter(this);
}

// The box's form as parts and what it shows with none typed.
QString TypedDateTime::readForm() {
  parts_.clear();
  const QString format = edit_->displayFormat();
  QString blank;
  for (int i = 0; i < format.size();) {
    const Token* token = std::find_if(std::begin(kTokens), std::end(kTokens),
                                      [&](const Token& t) { return format.mid(i, t.format.size()) == t.format; });
    if (token == std::end(kTokens)) {
      blank += format[i++];
      continue;
    }
    parts_.append({int(i), int(token->format.size()), token->kind});
    blank += QString(token->format.size(), ' ');
    i += token->format.size();
  }
  return blank;
}

void TypedDateTime::startTyping() {
  // A value the program set since the last key ends what was typed before it.
  if (typing_ && line_->text() != typed_) endTyping();
  if (typing_) return;
  const QString blank = readForm();
  const bool showsBlank = !edit_->specialValueText().isEmpty() && edit_->dateTime() == edit_->minimumDateTime();
  typed_ = showsBlank ? blank : shownValue();
  if (typed_.size() != blank.size()) typed_ = blank;
  part_ = showsBlank ? 0 : std::clamp(edit_->currentSectionIndex(), 0, int(parts_.size()) - 1);
  count_ = 0;
  // The edit's own reading would mend each key as it comes (30 in February becomes 03);
  // while typing the text is only what was typed.
  validator_ = const_cast<QValidator*>(line_->validator());
  line_->setValidator(nullptr);
  typing_ = true;
}

void TypedDateTime::endTyping() {
  if (!typing_) return;
  typing_ = false;
  line_->setValidator(validator_);
}

QString TypedDateTime::shownValue() const {
  if (!edit_->specialValueText().isEmpty() && edit_->dateTime() == edit_->minimumDateTime())
    return edit_->specialValueText();
  return edit_->locale().toString(edit_->dateTime(), edit_->displayFormat());
}

// Shown without a word to the edit: on a cursor move it reads its text again and
// would put its value back over a part being typed.
void TypedDateTime::showTyped() {
  const QSignalBlocker quiet(line_);
  line_->setText(typed_);
  line_->setModified(true);
  line_->setCursorPosition(parts_[part_].pos + std::min(count_, parts_[part_].width));
}

int TypedDateTime::apPart() const {
  for (int i = 0; i < parts_.size(); ++i)
    if (parts_[i].kind == 'a') return i;
  return -1;
}

void TypedDateTime::clearPart() {
  const Part& part = parts_[part_];
  typed_.replace(part.pos, part.width, QString(part.width, ' '));
  count_ = 0;
}

// A two-digit part ended by its separator reads as typed: 1/ is 01. A year is never guessed.
void TypedDateTime::finishPart() {
  const Part& part = parts_[part_];
  if (count_ > 0 && count_ < part.width && part.width == 2 && part.kind != 'a') {
    const QString digits = typed_.mid(part.pos, count_);
    typed_.replace(part.pos, part.width, digits.rightJustified(part.width, '0'));
    count_ = part.width;
  }
}

bool TypedDateTime::nextPart() {
  if (part_ + 1 >= parts_.size()) return false;
  ++part_;
  count_ = 0;
  return true;
}

void TypedDateTime::moveTo(int part) {
  finishPart();
  part_ = std::clamp(part, 0, int(parts_.size()) - 1);
  count_ = 0;
}

void TypedDateTime::type(QChar c) {
  const Part& part = parts_[part_];
  const QChar letter = c.toUpper();
  if (c.isDigit()) {
    if (part.kind == 'a' || count_ >= part.width) return;
    if (count_ == 0) clearPart();
    typed_[part.pos + count_++] = c;
    if (count_ == part.width) nextPart();
  } else if ((letter == 'A' || letter == 'P') && apPart() >= 0) {
    if (part_ != apPart()) moveTo(apPart());
    clearPart();
    typed_[parts_[part_].pos] = letter;
    count_ = 1;
  } else if (letter == 'M' && part.kind == 'a' && count_ == 1) {
    typed_[part.pos + 1] = letter;
    count_ = 2;
  } else if (isSeparator(c) && count_ > 0) {
    finishPart();
    nextPart();
  }
}

// How much of a part is filled, from its start to its first blank.
int TypedDateTime::filled(int part) const {
  const Part& p = parts_[part];
  const int blank = typed_.indexOf(' ', p.pos);
  return blank < 0 || blank >= p.pos + p.width ? p.width : blank - p.pos;
}

// The last character typed goes, or the last of the part before.
void TypedDateTime::erase() {
  if (count_ == 0 && part_ > 0) count_ = filled(--part_);
  if (count_ > 0) typed_[parts_[part_].pos + --count_] = ' ';
}

bool TypedDateTime::keyPressed(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  const bool command = modifiers.testAnyFlags(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return !leave();
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: leave(); return false;
    // What was typed stays for the window to weigh: one that asks before dropping keyed work asks.
    case Qt::Key_Escape: return false;
    case Qt::Key_Backspace:
      // Begun on a value shown, the part at the caret is erased from its end.
      if (!typing_ || line_->text() != typed_) {
        startTyping();
        count_ = filled(part_);
      }
      erase();
      showTyped();
      return true;
    case Qt::Key_Delete:
      startTyping();
      clearPart();
      showTyped();
      return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
      if (!typing_ || line_->text() != typed_) return false;
      moveTo(part_ + (key == Qt::Key_Left ? -1 : 1));
      showTyped();
      return true;
    default: break;
  }
  if (command || text.isEmpty() || !text.at(0).isPrint()) return false;
  startTyping();
  for (QChar c : text) type(c);
  showTyped();
  return true;
}

bool TypedDateTime::eventFilter(QObject* watched, QEvent* event) {
  if (watched != edit_) return false;
  switch (event->type()) {
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      // A paste is read as the same keys typed.
      if (key->matches(QKeySequence::Paste))
        return keyPressed(0, Qt::NoModifier, QApplication::clipboard()->text().simplified());
      return keyPressed(key->key(), key->modifiers(), key->text());
    }
    case QEvent::ShortcutOverride:
      // A shortcut (Alt+S) acts on the value as left, typed or put in by the box's menu.
      if (static_cast<QKeyEvent*>(event)->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) leave();
      return false;
    case QEvent::FocusOut: {
      // Another window or a menu for a moment: the typing waits for her return.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (typing_ && (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)) return true;
      leave();
      return false;
    }
    case QEvent::ContextMenu: {
      // The menu's Paste puts its text in as it reads, unseen by the edit, whose own
      // reading would mend it (02/30 becomes 02/28); leaving the box weighs it as typed text.
      const QValidator* validator = line_->validator();
      line_->setValidator(nullptr);
      {
        const QSignalBlocker quiet(line_);
        static_cast<QObject*>(edit_)->event(event);
      }
      line_->setValidator(validator);
      return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
      if (typing_) leave();
      return false;
    default: return false;
  }
}

bool TypedDateTime::leave() {
  const QString text = line_->text();
  const bool typed = typing_ && text == typed_;
  endTyping();
  if (!typed && text == shownValue()) return true;
  readForm();
  const QString why = take(text);
  if (why.isEmpty()) return true;
  line_->setText(shownValue());
  line_->setModified(false);
  MsgBox::show(why, Buttons::Ok, Icon::Information, "Notification", edit_);
  return false;
}

// Why the text is refused, or empty when it was taken: the box then holds it as it reads.
QString TypedDateTime::take(const QString& text) {
  const QString word = valueWord(*edit_);
  const QString kept = shownValue().trimmed().isEmpty() ? QStringLiteral("blank") : shownValue();
  const QString stays = QStringLiteral(" The %1 stays %2.").arg(word, kept);
  const QString shown = text.trimmed();
  int year = edit_->date().year(), month = edit_->date().month(), day = edit_->date().day();
  int hour = edit_->time().hour(), minute = edit_->time().minute(), second = edit_->time().second();
  std::optional<bool> pm;
  bool whole = !parts_.isEmpty();
  for (const Part& part : parts_) {
    if (text.size() < part.pos + part.width) {
      whole = false;
      break;
    }
    const QString piece = text.mid(part.pos, part.width);
    if (part.kind == 'a') {
      const QString half = piece.trimmed().toUpper();
      if (half == "A" || half == "AM")
        pm = false;
      else if (half == "P" || half == "PM")
        pm = true;
      else
        whole = false;
      continue;
    }
    bool number = false;
    const int value = piece.toInt(&number);
    if (!number || piece.contains(' ') || piece.size() != part.width) whole = false;
    switch (part.kind.toLatin1()) {
      case 'y': year = value; break;
      case 'M': month = value; break;
      case 'd': day = value; break;
      case 'h':
      case 'H': hour = value; break;
      case 'm': minute = value; break;
      case 's': second = value; break;
      default: break;
    }
  }
  if (!whole)
    return QStringLiteral("\"%1\" is not a whole %2: type it as %3.")
               .arg(shown, word, formHint(edit_->displayFormat())) +
           stays;
  if (pm) {
    if (hour < 1 || hour > 12) return QStringLiteral("\"%1\" is not a %2.").arg(shown, word) + stays;
    hour = hour % 12 + (*pm ? 12 : 0);
  }
  const QTime time(hour, minute, second);
  if (!time.isValid() || month < 1 || month > 12 || day < 1 || day > 31)
    return QStringLiteral("\"%1\" is not a %2.").arg(shown, word) + stays;
  const QDate date(year, month, day);
  if (!date.isValid())
    return QStringLiteral("There is no %1/%2/%3: %4 %3 has %5 days.")
               .arg(month, 2, 10, QChar('0'))
               .arg(day, 2, 10, QChar('0'))
               .arg(year)
               .arg(QLocale::c().monthName(month))
               .arg(QDate(year, month, 1).daysInMonth()) +
           stays;
  const auto sections = edit_->displayedSections();
  const bool hasDate = bool(sections & QDateTimeEdit::DateSections_Mask);
  const bool hasTime = bool(sections & QDateTimeEdit::TimeSections_Mask);
  // Compared as the box holds it: a day alone, a time alone, or both.
  const QDateTime value(hasDate ? date : edit_->date(), hasTime ? time : edit_->time(), Qt::UTC);
  const QDateTime least(hasDate ? edit_->minimumDate() : edit_->date(), hasTime ? edit_->minimumTime() : edit_->time(),
                        Qt::UTC);
  const QDateTime last(hasDate ? edit_->maximumDate() : edit_->date(), hasTime ? edit_->maximumTime() : edit_->time(),
                       Qt::UTC);
  // The least value of a box that shows it blank stands for the blank, never for a typed value.
  if (!edit_->specialValueText().isEmpty() && value <= least)
    return QStringLiteral("%1 is not a %2 this box takes.").arg(shown, word) + stays;
  if (value < least || value > last) {
    const QString format = edit_->displayFormat();
    return QStringLiteral("%1 is not a %2 this box takes: from %3 to %4.")
               .arg(shown, word, edit_->locale().toString(least, format), edit_->locale().toString(last, format)) +
           stays;
  }
  // The picker's own earliest and latest value, which it keeps however the value comes.
  if (const auto* picker = qobject_cast<const DateTimePicker*>(edit_); picker && !picker->takes(value))
    return QStringLiteral("%1 is not a %2 this box takes: %3.")
               .arg(edit_->locale().toString(value, edit_->displayFormat()), word, picker->boundsText()) +
           stays;
  if (hasDate && !hasTime)
    edit_->setDate(date);
  else if (hasTime && !hasDate)
    edit_->setTime(time);
  else
    edit_->setDateTime(QDateTime(date, time, edit_->timeSpec()));
  line_->setText(shownValue());
  return {};
}

}  // namespace ui
