#pragma once
#include <QDialog>
#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
struct StationContext;

// A second person signs an action at the workstation with a user ID and access
// code; in cancellation mode the window is taller and also takes the reason.
// The result is left in ValidatedUserID (empty = nobody signed),
// ValidatedUserName and, when cancelling, ValidationRemarks.
class frmTransaction_UserValidation : public QDialog {
  Q_OBJECT

 public:
  explicit frmTransaction_UserValidation(StationContext& context, QWidget* parent = nullptr);

  // 0 = normal mode, 1 = cancellation/return mode. Back to 0 whenever the window
  // closes, so a caller that cancels sets it before every showing.
  qint16 PostOrCancel() const { return postOrCancel_; }
  void setPostOrCancel(qint16 value) { postOrCancel_ = value; }

  // Checks the typed pair for the station's department and leaves the user's
  // name in ValidatedUserName (empty when refused).
  bool ValidateUserAccess();

  QFrame* Shape1;
  QFrame* shpLogin;
  std::array<QLabel*, 4> lblHeading;
  QLineEdit* txtUserID;
  QLineEdit* txtAccessCode;
  QGroupBox* fraRemarks;
  QPlainTextEdit* txtRemarks;
  QToolButton* Command1;
  QPushButton* cmdOK;

  static constexpr int kNormalHeight = 2505;
  static constexpr int kCancellationHeight = 4155;

 public slots:
  void reject() override;
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void cmdOK_Click();
  void Command1_Click();

  StationContext& context_;
  qint16 postOrCancel_ = 0;
};

// The department check both validation dialogs use: the name (last, first
// middle) of the user who may sign for the station's department with that
// access code, nothing otherwise. Only the enciphered code is compared.
std::optional<QString> CheckUserDepartmentAccess(StationContext& context, const QString& userId,
                                                 const QString& accessCode);

// "Unauthorized User for this department(DR-Delivery Room)".
QString UnauthorizedUserMessage(const StationContext& context);
