#pragma once
#include "AccessCodeDialog.h"
#include "Signatures.h"

#include <array>
#include <optional>

class QPushButton;

// A supervisor approves an action at someone else's workstation with a user ID
// and access code. Each showing hands back its own approval: none when refused or left.
class frmSupervisorAccessCode : public AccessCodeDialog {
  Q_OBJECT

 public:
  explicit frmSupervisorAccessCode(UserSession& session, QWidget* parent = nullptr);

  std::array<QPushButton*, 2> cmdOption;  // 0 "OK", 1 "Exit"

  // Shows the dialog once.
  static std::optional<SupervisorApproval> Approve(UserSession& session, QWidget* parent);

  // The approval of the last showing; none when nobody approved.
  const std::optional<SupervisorApproval>& approval() const { return approval_; }

 public slots:
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void Accept() override;

 private:
  std::optional<SupervisorApproval> approval_;
};
