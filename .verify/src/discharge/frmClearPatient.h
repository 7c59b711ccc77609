#pragma once
// "Clear Patient": one discharge notice with its patient and stay; the delivery
// room clears the patient for discharge with a remark. A cleared notice is shown
// read-only.
#include <QDialog>
#include <QString>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
struct UserSession;

namespace discharge {

class frmClearPatient : public QDialog {
  Q_OBJECT

 public:
  // The admission number of the notice to show and clear.
  frmClearPatient(UserSession& session, const QString& IDNum, QWidget* parent = nullptr);

  // Shows the notice; without one every box stays empty and nothing can be
  // saved. A failure shows the standard error message.
  void Form_Load();
  void cmdSave_Click();

  static constexpr int kClearRemarksLength = 30;

  QLineEdit* txtHospNo;
  QLineEdit* txtAdmNo;
  QLineEdit* txtAdmDate;
  QLineEdit* txtRoomNo;
  QLineEdit* txtDoctor;
  QLineEdit* txtSname;
  QLineEdit* txtFname;
  QLineEdit* txtMname;
  QLineEdit* txtNoticeDate;
  QLineEdit* txtOrderDate;
  QLineEdit* txtDischargeNurse;
  QPlainTextEdit* txtRemarks;
  QLineEdit* txtClearDate;
  QLineEdit* txtClearedBy;
  QPlainTextEdit* txtClearRemarks;
  QPushButton* cmdSave;
  QPushButton* cmdIgnore;

 private:
  void limitClearRemarks();

  UserSession& session_;
  QString idNum_;
};

}  // namespace discharge
