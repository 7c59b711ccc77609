#pragma once
#include <QString>

// Who signed an action in the user-validation dialog.
struct Signature {
  QString userId;    // trimmed
  QString userName;  // "LAST, FIRST MIDDLE"
  // The reason of a cancellation on one line; empty outside cancellation mode.
  QString reason;
};

// The supervisor who approved an action in the supervisor dialog.
struct SupervisorApproval {
  QString supervisorId;  // trimmed
  QString supervisorName;
  // What the approved write records as its remarks.
  QString remarks = QStringLiteral("Allowed ");
};
