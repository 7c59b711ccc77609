#pragma once
// The one way the station shows a message box. In test mode nothing blocks: each
// message is recorded and answered from a queue the test filled in advance.
#include <QList>
#include <QObject>
#include <QString>

class QWidget;

namespace ui {

class MsgBox {
  Q_GADGET

 public:
  enum class Icon { None, Information, Warning, Critical, Question };
  Q_ENUM(Icon)
  enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
  Q_ENUM(Buttons)
  enum class Answer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };
  Q_ENUM(Answer)

  struct ShownMessage {
    QString text;   // exactly as the caller gave it, CR LF included
    QString title;  // empty when the box took the application's title
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    Answer answer = Answer::Ok;
    Answer defaultButton = Answer::Ok;  // the button Enter presses
  };

  // An empty title shows the application's title. A CR LF in the text breaks the line.
  // Enter presses the first button.
  static Answer show(const QString& text, Buttons buttons, Icon icon, const QString& title, QWidget* parent = nullptr);
  // The same with Enter pressing defaultButton (one of the box's buttons), as a
  // question whose safe answer is No asks. In test mode it is also the answer
  // when nothing is queued.
  static Answer show(const QString& text, Buttons buttons, Icon icon, const QString& title, QWidget* parent,
                     Answer defaultButton);

  // The same switch as ui::setTestMode, reachable where message-box code looks for it.
  static void setTestMode(bool on);

  // Test mode: the next show() answers with this. Throws std::logic_error at that
  // show() when the answer is not one of the box's buttons.
  static void queueAnswer(Answer answer);
  static int pendingAnswers();
  static QList<ShownMessage> shown();
  static void clearShown();

  // What a box answers in test mode when nothing is queued: its first button.
  static Answer defaultAnswer(Buttons buttons);
};

using Icon = MsgBox::Icon;
using Buttons = MsgBox::Buttons;
using Answer = MsgBox::Answer;
using ShownMessage = MsgBox::ShownMessage;

}  // namespace ui
