#pragma once
// The station's key rules for typed characters. Installed on a box it filters
// that box; installed on a window it sees every key of the window's controls
// before they do. The apostrophe is dropped (or typed as a backquote) where a
// box's text may still reach SQL as text; a box whose text is only ever bound
// keeps it (a surname such as O'BRIEN). A box's character rule (digits only,
// no digits) also holds for text pasted or dropped into it.
#include <QFlags>
#include <QObject>
#include <QPointer>

#include "ui/CharacterRule.h"

class QKeyEvent;
class QWidget;

namespace ui {

class KeyFilter : public QObject {
  Q_OBJECT

 public:
  enum Option {
    NoOption = 0,
    UpperCase = 1 << 0,              // typed letters become upper case
    DigitsOnly = 1 << 1,             // typed characters other than 0-9 are dropped ...
    AllowDecimalPoint = 1 << 2,      // ... except one "." in the text
    AllowMinus = 1 << 3,             // ... except one "-" at the start of the text
    EnterMovesFocus = 1 << 4,        // Enter moves to the next control in tab order, not on buttons
    ApostropheToBackquote = 1 << 5,  // a typed apostrophe becomes a backquote instead of being dropped
    EnterPressesButton = 1 << 6,     // Enter on a focused push button presses it
    KeepApostrophe = 1 << 7,         // a typed apostrophe is kept, also by a window-wide filter over the box
    NumberKeys = 1 << 8,             // characters other than 0-9, "." and "/" are dropped (a price, a reading)
    NoDigits = 1 << 9,               // the digits 0-9 are dropped (a name)
  };
  Q_DECLARE_FLAGS(Options, Option)

  // Filters the keys typed into target and its children; owned by target. A
  // character rule installed on a line edit holds for text pasted or dropped
  // into it too (ui/CharacterRule.h); on a window it judges typed keys only.
  static KeyFilter* install(QWidget* target, Options options = NoOption);
  ~KeyFilter() override;

  Options options() const { return options_; }

  // The character code to use for a typed one: the upper case of a letter, any
  // other code unchanged.
  static int allUppers(int keyCode);
  // True for the codes of the digits 0-9.
  static bool isNumber(int keyCode);
  // The window whose keys a window-wide rule sees, and whose tab order Enter
  // follows: the top-level window, or the MDI child.
  static QWidget* keyScope(QWidget* widget);
  // A filter's answer for a typed key whose text should be `text` instead:
  // false when it is the key's own text; otherwise true, the key sent to
  // receiver again with `text` (nothing sent when it is empty).
  static bool retype(QObject* receiver, const QKeyEvent* key, const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  KeyFilter(QWidget* target, Options options);
  bool covers(QObject* receiver) const;
  QString filteredText(QObject* receiver, const QKeyEvent& key) const;

  QPointer<QWidget> target_;
  Options options_;
  CharacterRule characters_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(KeyFilter::Options)

// The station's key rules for every window, installed once for the
// application (later calls do nothing):
// - Enter on the focused button of a dialog presses it, as Space does: the
//   station's buttons take no part in a dialog's default button, and a nurse
//   who keys without a mouse must still get past every dialog;
// - the page in front of a tab strip answers Alt and a letter before the
//   strip (pageFirstAccessKeys, AccessKeys.h);
// - no text box takes NUL or another stray control character, however the
//   text arrives (keepStrayControlsOut, CharacterRule.h);
// - Alt and a letter that no control answers types nothing
//   (altLettersTypeNothing, AccessKeys.h);
// - Tab into a choice of option buttons lands on its ticked one
//   (tabReachesTickedOption, OptionGroup.h).
void useStationKeyRules();

}  // namespace ui
