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

// What a cancellation or return records of its signing: the user who signed,
// the approving supervisor (empty when none was asked), the remarks it stores
// ("Allowed" once a supervisor approved, else the signer's reason) and the
// signer's reason, kept whether or not a supervisor approved.
struct CancellationSigners {
  QString userId;
  QString supervisorId;
  QString remarks;
  QString reason;
};
CancellationSigners SignersOf(const Signature& signature, const std::optional<SupervisorApproval>& approval);
