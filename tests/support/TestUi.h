#pragma once
// Message boxes and modal dialogs in tests: queue the answers and the dialog
// handlers before acting, read back what the user would have seen.
#include <QList>
#include <QString>
#include <initializer_list>

#include "ui/ModalRunner.h"
#include "ui/MsgBox.h"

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

}  // namespace testsupport
