#pragma once
// A box's character rule: the characters it takes (digits, a point, a slash
// where a price or a reading takes one; no digits in a name). Typing is the
// measure: text pasted by key, menu or middle button, dropped or composed goes
// in as if its characters had been typed one by one, so it brings no
// character the box would refuse from the keyboard.
#include <QFlags>
#include <QString>
#include <functional>

class QKeyEvent;
class QLineEdit;
class QObject;

namespace ui {

struct CharacterRule {
  enum Option {
    AnyCharacter = 0,
    Digits = 1 << 0,        // 0-9, and only what the options below add:
    Points = 1 << 1,        //   "." anywhere
    OnePoint = 1 << 2,      //   one "." in the text
    Slashes = 1 << 3,       //   "/" anywhere
    LeadingMinus = 1 << 4,  //   one "-" at the start of the text
    NoDigits = 1 << 5,      // every character but 0-9 (a name)
  };
  Q_DECLARE_FLAGS(Options, Option)

  Options options = AnyCharacter;

  // The station's number keys: digits, "." and "/", as many as typed.
  static CharacterRule numberKeys() { return {Options(Digits) | Points | Slashes}; }

  bool refusesAny() const { return options != AnyCharacter; }
  // True when c goes in at `at` of `kept` (the box's text outside what the new
  // text replaces) after `before`, the characters of the same text taken so far.
  bool takes(QChar c, const QString& kept, int at, const QString& before) const;
  // The characters of text that go in at `at` of `kept`, in order. Control
  // characters pass (isControl): a typed key's text may be an editing key.
  QString taken(const QString& text, const QString& kept = {}, int at = 0) const;

  // True when the rule judges the key's text: a box takes no text typed with
  // Ctrl or Ctrl+Shift (a shortcut), any other text it does.
  static bool judges(const QKeyEvent& key);
};

Q_DECLARE_OPERATORS_FOR_FLAGS(CharacterRule::Options)

// Holds box to the rule for text that arrives otherwise than typed: pasted
// (Ctrl+V or Shift+Insert, the context menu, the middle button), dropped, or
// composed by an input method. `rule` is asked at each arrival, so a box that
// changes rules (a grid's box moving between columns) stays held to the one in
// force. Typed keys stay with the key filter that installs this. The hold is
// owned by box; deleting it, as whoever answers `rule` does before it goes, ends it.
QObject* holdCharacterRule(QLineEdit* box, std::function<CharacterRule()> rule);
QObject* holdCharacterRule(QLineEdit* box, CharacterRule rule);

// The one rule for text entering any box, however it arrives:
// - a control character (C0, DEL, C1) is what a typed key brings as an editing
//   key (Backspace, Enter, Tab), never judged by a box's character rule;
// - a stray control, NUL and every other control character but Tab, LF and CR,
//   never stays in a box: no key a nurse means types it, and a stored text may
//   hold one only because another program put it there;
// - everything else is text: letters beyond the basic plane (an emoji) and
//   direction marks go in and stay, unless the box's character rule refuses
//   them as it refuses any character that is no digit.
bool isControl(QChar c);
bool isStrayControl(QChar c);
QString withoutStrayControls(const QString& text);

// Keeps stray control characters out of every text box of the application,
// however text arrives: a line edit drops them from whatever it is given, a
// multi-line box's document from whatever changes it (typed, pasted by key,
// menu or the paste() slot, dropped, composed, or set or inserted by the
// program); text a box held before it was first shown or focused is cleaned
// then. Installed once, by useStationKeyRules.
void keepStrayControlsOut();

}  // namespace ui
