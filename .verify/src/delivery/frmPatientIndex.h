#pragma once
// The posted-procedure launcher: a patient's posted delivery-room procedures, from
// which the nurse opens a procedure's delivery record (mode 0) or its operation
// chart (any other mode), each handed the stay of its row. Closing it brings the
// patient-search component back to the patient list's pick.
#include <QDialog>
#include <QString>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
struct StationContext;
namespace ui {
class FlexGrid;
}

class frmPatientIndex : public QDialog {
  Q_OBJECT

 public:
  // Mode 0: delivery records; any other value: clinical operations.
  frmPatientIndex(StationContext& context, int mode, QWidget* parent = nullptr);
  ~frmPatientIndex() override;

  // The search: finds the patient of txtHospNum (a hospital number or
  // "LAST, FIRST, MIDDLE"), fills the boxes and lists the posted procedures.
  // Returns Cancel: true when the box is empty or no patient was found.
  bool txtHospNum_Validate();
  // The search for what the opener hands over, as if the nurse had typed it.
  void searchFor(const QString& typed);
  // Opens the record of the grid's current row, then searches again.
  void grdAdmissionList_DblClick();
  void cmdRefresh_Click();
  void Command1_Click();

  QLineEdit* txtHospNum;
  QLineEdit* txtPatientName;
  std::array<QLineEdit*, 3> txtAddress{};
  QLineEdit* txtBirthDate;
  QLineEdit* txtAge;
  QLineEdit* txtSex;
  QLineEdit* txtBloodType;
  QTabWidget* tabAdmissions;
  ui::FlexGrid* grdAdmissionList;
  QPushButton* cmdRefresh;
  QPushButton* cmdClose;
  QPushButton* Command1;
  QLabel* Label3;

 public slots:
  void done(int result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Form_Load();
  void buildWindow();
  void fillPatient();
  void listPostedProcedures();
  void openDeliveryRecord(int row);
  void openOperationChart(int row);
  // The patient search brought back to the patient list's pick, which the
  // launcher's own search moved away from.
  void Form_Unload();

  // The patient the last search found, as the record windows are handed her.
  struct FoundPatient {
    QString HospNum;
    QString BirthDate;
    QString Age;
  };

  StationContext& context_;
  int mode_;
  FoundPatient found_;
  bool unloaded_ = false;
};
