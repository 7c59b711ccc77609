/*
 * Builds a modal log-in form and keeps it open until CurrentUser::logIn lets the typed employee ID
 * and access code through. OK runs tryLogIn, which accepts the dialog only when logIn gives back
 * no refusal; a refusal or a database error goes to the message label instead. Cancel rejects the
 * dialog without asking logIn.
 */
#include "LoginDialog.h"

#include "CurrentUser.h"
#include "db/DbError.h"
#include "ui/TextFit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace components {

LoginDialog::LoginDialog(CurrentUser& user, QWidget* parent) : QDialog(parent), user_(user) {
  setObjectName("LoginDialog");
  setWindowTitle("Delivery Room - Log In");
  setModal(true);

  txtEmployeeID = new QLineEdit(this);
  txtEmployeeID->setObjectName("txtEmployeeID");
  txtEmployeeID->setMaxLength(10);
  txtAccessCode = new QLineEdit(this);
  txtAccessCode->setObjectName("txtAccessCode");
  txtAccessCode->setEchoMode(QLineEdit::Password);
  txtAccessCode->setMaxLength(20);
  lblMessage = new QLabel(this);
  lblMessage->setObjectName("lblMessage");
  lblMessage->setStyleSheet("color: #a00000;");
  lblMessage->setWordWrap(true);
  cmdOK = new QPushButton("OK", this);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setDefault(true);
  cmdCancel = new QPushButton("Cancel", this);
  cmdCancel->setObjectName("cmdCancel");

  auto* form = new QFormLayout;
  form->addRow("Employee ID", txtEmployeeID);
  form->addRow("Access code", txtAccessCode);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(lblMessage);
  layout->addLayout(buttons);
  ui::keepTitleWhole(*this);

  connect(txtEmployeeID, &QLineEdit::returnPressed, txtAccessCode, qOverload<>(&QWidget::setFocus));
  connect(cmdOK, &QPushButton::clicked, this, &LoginDialog::tryLogIn);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void LoginDialog::showProblem(const QString& text) { lblMessage->setText(text); }

void LoginDialog::tryLogIn() {
  try {
    // The result tests true only when it carries a refusal, whose text is shown as it came.
    if (auto refusal = user_.logIn(txtEmployeeID->text(), txtAccessCode->text())) {
      showProblem(*refusal);
      // The employee ID stays, so that only the code has to be typed again.
      txtAccessCode->clear();
      txtAccessCode->setFocus();
      return;
    }
  } catch (const db::DbError& e) {
    // After a database error both fields keep what was typed, so OK can simply be pressed again.
    showProblem(e.description());
    return;
  }
  accept();
}

}  // namespace components
