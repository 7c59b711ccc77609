#pragma once
#include "AccessCodeDialog.h"

#include <QtGlobal>

class QPushButton;

// A second person signs an action at the workstation with a user ID and access
// code; in cancellation mode the window is taller and also takes the reason.
// The result is left in ValidatedUserID (empty = nobody signed),
// ValidatedUserName and, when cancelling, ValidationRemarks.
class frmTransaction_UserValidation : public AccessCodeDialog {
  Q_OBJECT

 public:
  explicit frmTransaction_UserValidation(StationContext& context, QWidget* parent = nullptr);

  // 0 = normal mode, 1 = cancellation/return mode. Back to 0 whenever the window
  // closes, so a caller that cancels sets it before every showing.
  qint16 PostOrCancel() const { return postOrCancel_; }
  void setPostOrCancel(qint16 value) { postOrCancel_ = value; }

  QPushButton* cmdOK;

  static constexpr int kNormalHeight = 2505;
  static constexpr int kCancellationHeight = 4155;

 public slots:
  void reject() override;
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;
  // "OK" and Enter in the code box.
  void Accept() override;

 private:
  qint16 postOrCancel_ = 0;
};
