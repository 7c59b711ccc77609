#pragma once
#include "db/Connection.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace components {

// The PhilHealth CF4 entry of one stay: what the caller sets, then ShowEntry.
class clsCF4 {
 public:
  explicit clsCF4(db::Connection* connection) : connection_(connection) {}
  virtual ~clsCF4() = default;

  QString IDNum;
  QString StationID;
  QString Title;
  bool ShowPrint = true;
  QString HospitalName;
  QString HospitalAddress;
  QString ReportPath;
  QString EmployeeCode;

  // Shows the entry of IDNum modally. Throws when the classes were not
  // initialised with the database.
  virtual void ShowEntry(QWidget* parent = nullptr);

 private:
  db::Connection* connection_;
};

// The login component's member object that supplies the CF4 entry.
class ORVANEClasses {
 public:
  explicit ORVANEClasses(std::function<db::Connection&()> connection) : connection_(std::move(connection)) {}

  bool UseClasses = false;
  // Prepares the classes on the login's connection.
  void InitWithDB() { database_ = &connection_(); }
  bool initialised() const { return database_ != nullptr; }

  // A fresh entry object each time.
  std::unique_ptr<components::clsCF4> clsCF4() const { return std::make_unique<components::clsCF4>(database_); }

 private:
  std::function<db::Connection&()> connection_;
  db::Connection* database_ = nullptr;
};

// The CF4 entry window: the clinical notes PhilHealth asks for, kept per stay.
class frmCF4Entry : public QDialog {
  Q_OBJECT

 public:
  frmCF4Entry(db::Connection& connection, const clsCF4& entry, QWidget* parent = nullptr);

  QLabel* lblHospital;
  QLabel* lblPatient;
  QPlainTextEdit* txtChiefComplaint;
  QPlainTextEdit* txtPresentIllness;
  QPlainTextEdit* txtCourseInWard;
  QPushButton* cmdSave;
  QPushButton* cmdClose;

 private:
  void load();
  void save();

  db::Connection& connection_;
  const clsCF4& entry_;
};

}  // namespace components
