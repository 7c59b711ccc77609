#pragma once
// How a date or time box reads what is typed into it. Each part of the box's form
// (month, day, year, hours, minutes, seconds, AM/PM) is keyed in place and shown as
// typed; a part is done when its digits are all typed or its separator is, and one
// AM/PM letter is the whole word. When the box is left (Tab, Return, a click, a step,
// a shortcut), a whole value that exists and lies in the box's range is taken as it
// reads; anything else (a day the month does not have, a part half typed) leaves the
// box on the value it had, and a message says what was typed and what the box keeps.
#include <QObject>
#include <QString>
#include <QVector>

class QDateTimeEdit;
class QLineEdit;
class QValidator;

namespace ui {

class TypedDateTime : public QObject {
  Q_OBJECT

 public:
  // The box reads typed text this way from now on; the rule lives as long as the box.
  static void install(QDateTimeEdit* edit);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Part {
    int pos;
    int width;
    QChar kind;  // M d y h H m s, a for AM/PM
  };

  explicit TypedDateTime(QDateTimeEdit* edit);

  bool keyPressed(int key, Qt::KeyboardModifiers modifiers, const QString& text);
  QString readForm();
  void startTyping();
  void endTyping();
  void type(QChar c);
  int filled(int part) const;
  void erase();
  void finishPart();
  bool nextPart();
  void clearPart();
  void moveTo(int part);
  void showTyped();
  int apPart() const;
  QString shownValue() const;
  // Takes the text in the box, or puts the value back and says why: false when refused.
  bool leave();
  QString take(const QString& text);

  QDateTimeEdit* edit_;
  QLineEdit* line_;
  QValidator* validator_ = nullptr;
  QVector<Part> parts_;
  QString typed_;
  int part_ = 0;
  int count_ = 0;
  bool typing_ = false;
};

}  // namespace ui
