#pragma once
#include <QDialog>
#include <QString>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
struct SharedComponents;

// The doctor who requests the items being saved; empty when none was given.
struct RequestingDoctor {
  QString code;
  QString name;
};

// Asks who requests the items being saved. Opens with the code of the patient's
// attending doctor the opener hands over; a doctor without a code is entered as
// "0" with a typed name. OK hands the doctor back; closed any other way the
// dialog gives none.
class frmRequestingDoctor : public QDialog {
  Q_OBJECT

 public:
  frmRequestingDoctor(SharedComponents& shared, const QString& attendingDoctorCode, QWidget* parent = nullptr);

  // Shows the dialog; the doctor confirmed with OK, empty otherwise.
  static RequestingDoctor Ask(SharedComponents& shared, const QString& attendingDoctorCode, QWidget* parent);

  // The doctor confirmed at the last showing; empty until OK.
  const RequestingDoctor& doctor() const { return doctor_; }

  QLabel* lblRequestingDoctor;
  QLabel* lblDash;
  // 0 = the doctor's name (editable only for code "0"), 1 = the doctor code.
  std::array<QLineEdit*, 2> txtRequestingDoctor;
  QToolButton* cmdReqDoc;
  QPushButton* cmdOption;

  // Checks the code box; true when the box may be left.
  bool ValidateRequestingDoctor();

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLineEdit* codeBox() const { return txtRequestingDoctor[1]; }
  QLineEdit* nameBox() const { return txtRequestingDoctor[0]; }
  bool validate(bool warnOfMissingName);
  void showDoctor();
  void cmdReqDoc_Click();
  void cmdOption_Click();
  void leaving(QLineEdit* box);

  SharedComponents& shared_;
  const QString attendingDoctorCode_;
  RequestingDoctor doctor_;
  bool validating_ = false;
  // The code box text the last successful check accepted, and the last one
  // it refused.
  QString checkedCode_;
  QString refusedCode_;
};
