#pragma once
#include "AccessCodeDialog.h"

#include <array>

class QPushButton;

// A supervisor approves an action at someone else's workstation with a user ID
// and access code. The approving ID is left in SupervisorID (empty = not
// approved) with ValidationRemarks "Allowed ".
class frmSupervisorAccessCode : public AccessCodeDialog {
  Q_OBJECT

 public:
  explicit frmSupervisorAccessCode(StationContext& context, QWidget* parent = nullptr);

  std::array<QPushButton*, 2> cmdOption;  // 0 "OK", 1 "Exit"

 public slots:
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void Accept() override;
};
