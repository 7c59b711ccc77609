#pragma once
#include "AccessCodeDialog.h"
#include "Signatures.h"

#include <QtGlobal>
#include <optional>

class QPushButton;
struct HospitalSettings;
struct StationContext;

// A second person signs an action at the workstation with a user ID and access
// code; in cancellation mode the window is taller and also takes the reason.
// Each showing hands back its own signature: none when nobody signed.
class frmTransaction_UserValidation : public AccessCodeDialog {
  Q_OBJECT

 public:
  explicit frmTransaction_UserValidation(StationContext& context, QWidget* parent = nullptr);

  // Shows the dialog once (in cancellation mode when postOrCancel is 1).
  static std::optional<Signature> Sign(StationContext& context, QWidget* parent, qint16 postOrCancel = 0);

  // Who signed at the last showing; none when nobody did.
  const std::optional<Signature>& signature() const { return signature_; }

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
  const HospitalSettings& hospital_;
  qint16 postOrCancel_ = 0;
  std::optional<Signature> signature_;
};
