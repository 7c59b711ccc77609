#pragma once
// "Search Patient" of the receivable window: discharged admissions or visits
// by last name, hospital number or admission number, billed rows blue and
// cash-basis rows red. A pick checks that the account still takes late charges
// and hands the stay back; it changes none of the patient list's shared values.
#include "ReceivablePatient.h"

#include <QDialog>
#include <QImage>
#include <array>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
struct StationContext;

namespace ui {
class FlexGrid;
}

namespace charges {

class frmSearchRecievable : public QDialog {
  Q_OBJECT

 public:
  explicit frmSearchRecievable(StationContext& context, QWidget* parent = nullptr);

  enum Column { ColHospNum = 1, ColIDNum, ColName, ColAdmitted, ColDischarged, ColBilled };

  // The last pick, emptied when a pick starts; empty numbers when none stood.
  const ReceivablePick& pick() const { return pick_; }
  // True while "In Patient" is chosen.
  bool inPatients() const;

  std::array<QLineEdit*, 3> txtSearch{};  // last name, hospital number, admission number
  std::array<QRadioButton*, 2> optPatientType{};
  QPushButton* Command1;  // "&Search"
  QPushButton* Command2;  // "&Close"
  ui::FlexGrid* mshflexList;
  QProgressBar* ProgressBar1;
  QLabel* lblMessage;

  void SearchReceivablePatients();
  // Double-click or Enter on the list: the current row.
  void PickRow();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void ResetReceivableList();
  void MarkReceivableRows();
  void layoutList();

  StationContext& context_;
  ReceivablePick pick_;
  QString patientType_ = "I";  // of the rows listed: "I" or "O"
  QImage Image4;
};

}  // namespace charges
