#pragma once
// Internal: what test mode queues and records. Not for use outside platform_ui.
#include <QList>
#include <QQueue>
#include <QStringList>
#include <utility>

#include "ui/ModalRunner.h"
#include "ui/MsgBox.h"

namespace ui::detail {

struct TestState {
  bool on = false;
  QQueue<Answer> answers;
  QList<ShownMessage> messages;
  QQueue<std::pair<QString, ModalRunner::Handler>> handlers;
  QStringList dialogs;
  QStringList shownInTransaction;
};

TestState& testState();
// Notes a box or dialog about to be shown in test mode when a transaction is open.
void noteShown(const QString& what);

}  // namespace ui::detail
