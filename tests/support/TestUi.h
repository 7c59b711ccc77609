#pragma once
// Message boxes and modal dialogs in tests: queue the answers and the dialog
// handlers before acting, read back what the user would have seen.
#include <QList>
#include <QString>
#include <QtGlobal>
#include <initializer_list>

#include "ui/ModalRunner.h"
#include "ui/MsgBox.h"

class QPoint;
class QWidget;

namespace testsupport {

// Test mode for the scope of one test function, starting with empty queues and
// records. On leaving it fails the test when a queued answer or handler was not
// used, or when a message box or dialog was shown while a transaction was open.
class UiTestMode {
 public:
  UiTestMode();
  ~UiTestMode();
  UiTestMode(const UiTestMode&) = delete;
  UiTestMode& operator=(const UiTestMode&) = delete;
};

void queueAnswers(std::initializer_list<ui::Answer> answers);
// Every message shown since the test mode started, oldest first.
QList<ui::ShownMessage> messages();
// The latest message; an empty one (no text) when none was shown.
ui::ShownMessage lastMessage();
void onDialog(const QString& dialogClassOrObjectName, ui::ModalRunner::Handler handler);

// For its scope, every dialog became the active window at `activeAt` on the
// window system's clock, as the X server would answer.
class ServerClock {
 public:
  explicit ServerClock(quint32 activeAt);
  ~ServerClock();
  ServerClock(const ServerClock&) = delete;
  ServerClock& operator=(const ServerClock&) = delete;
};

// Keys as the window system hands them over, spontaneous and stamped, each
// pressed and released; "\r" is Enter.
void typeStamped(QWidget* into, const QString& text, quint32 stamp);

// The tool tip the widget shows for the mouse resting at `at` (its coordinates),
// empty when it shows none: a tip shown before is gone first, as a moved mouse
// lets it go.
QString toolTipAt(QWidget& widget, const QPoint& at);

}  // namespace testsupport
