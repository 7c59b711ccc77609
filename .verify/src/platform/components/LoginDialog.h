#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace components {

class CurrentUser;

// The login component's own dialog: employee ID, access code, OK, Cancel.
class LoginDialog : public QDialog {
  Q_OBJECT
 public:
  LoginDialog(CurrentUser& user, QWidget* parent = nullptr);

  // Why the log-in cannot go on, shown above the buttons.
  void showProblem(const QString& text);

  QLineEdit* txtEmployeeID;
  QLineEdit* txtAccessCode;
  QLabel* lblMessage;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;

 private:
  void tryLogIn();

  CurrentUser& user_;
};

}  // namespace components
