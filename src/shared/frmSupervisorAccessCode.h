#pragma once
#include <QDialog>
#include <array>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
struct StationContext;

// A supervisor approves an action at someone else's workstation with a user ID
// and access code. The approving ID is left in SupervisorID (empty = not
// approved) with ValidationRemarks "Allowed ".
class frmSupervisorAccessCode : public QDialog {
  Q_OBJECT

 public:
  explicit frmSupervisorAccessCode(StationContext& context, QWidget* parent = nullptr);

  // The same department check as the user validation, on this window's boxes.
  bool ValidateUserAccess();

  QFrame* Shape1;
  QFrame* shpLogin;
  std::array<QLabel*, 4> lblHeading;
  QLineEdit* txtUserID;
  QLineEdit* txtAccessCode;
  std::array<QPushButton*, 2> cmdOption;  // 0 "OK", 1 "Exit"
  QGroupBox* fraRemarks;
  QPlainTextEdit* txtRemarks;
  QToolButton* Command1;

 public slots:
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Accept();

  StationContext& context_;
};
