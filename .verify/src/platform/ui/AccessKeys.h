#pragma once
// Alt and a letter: which visible controls of a window answer it, and the rule
// between a main window's menu bar and the window in front inside it: the
// control of the window in front wins, the menu bar takes only the letters
// none of its controls answers.
#include <QChar>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QAbstractButton;
class QMdiArea;
class QMenuBar;
class QWidget;

namespace ui {

// Every widget inside `parent`, depth first.
QList<QWidget*> widgetsInside(const QObject& parent);

// The letter after a single ampersand, in lower case; "&&" is a plain ampersand.
// Null where the text has none.
QChar accessKey(const QString& text);
// The text as shown: its access key's ampersand gone, "&&" one ampersand.
QString withoutAccessKey(const QString& text);

// A visible, enabled control (or a tab of a tab bar, an item of a menu bar)
// that Alt and its key acts on.
struct AccessKeyHolder {
  QChar key;
  QString text;
  QWidget* widget = nullptr;
};

// Every holder of an access key among the window's visible, enabled controls,
// the window itself included.
QList<AccessKeyHolder> accessKeyHolders(QWidget& window);

// The button, pressed by Alt and its letter as by a click, takes the focus: a
// window it opens hands the focus back to it when it closes. Connect it before
// the button's own handler.
void focusWhenPressed(QAbstractButton& button);

class StandingAside;

// Gives the window in front inside the area the first claim on Alt and a
// letter: while one of its controls answers the letter, the menu bar stands
// aside for that key, so the control acts as it would in a window of its own.
// Owned by the menu bar.
class ChildFirstAccessKeys : public QObject {
  Q_OBJECT

 public:
  static ChildFirstAccessKeys* install(QMenuBar& menuBar, QMdiArea& area);
  ~ChildFirstAccessKeys() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  ChildFirstAccessKeys(QMenuBar& menuBar, QMdiArea& area);
  // The window in front inside the area when the focus lies in it.
  QWidget* focusedChild() const;

  QPointer<QMenuBar> menuBar_;
  QPointer<QMdiArea> area_;
  StandingAside* aside_;
};

// In every window, the page in front of a tab strip answers Alt and a letter
// before the strip: while one of its controls answers the letter, the strip
// stands aside; the strip's letter selects its tab only where the page has
// none. Installed once for the application; later calls do nothing.
void pageFirstAccessKeys();

// Alt and a letter that no control answered types nothing into the focused
// box: an access key missed is never a character. Alt with Ctrl (AltGr) still
// types, and an open menu still gets its letters. Installed once for the
// application; later calls do nothing.
void altLettersTypeNothing();

}  // namespace ui
