#pragma once
// "Cash Assessment Entry": the lines a cash-basis patient of the chart pays at
// the cashier, keyed department, item and quantity and priced as the chart's
// patient is. The chart fills the header and the departments it may charge.
#include "AssessmentGrid.h"
#include "AssessmentWindow.h"
#include "ChartPatient.h"
#include "PatientFund.h"
#include "WindowRegistry.h"

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
struct StationContext;

namespace assessments {

class frmCashAssessment : public AssessmentWindow, public ReopenableWindow {
  Q_OBJECT

 public:
  // args.patient is the chart's patient; without one the window cannot open.
  frmCashAssessment(StationContext& context, const WindowArgs& args, QWidget* parent = nullptr);
  ~frmCashAssessment() override;

  void takeArgs(const WindowArgs& args) override;
  QString heldStay() const override;
  QString heldPatientName() const override;
  bool hasKeyedLines() const override;

  // The reset: settings reloaded, one empty row, the fund button by the patient's fund.
  void Form_Load();

  AssessmentGrid& entry() const { return *grid_; }

  QLineEdit *txtPatient, *txtDoctor1, *txtDoctor2, *txtDoctor3, *txtId, *txtPno, *txtDateAdmitted, *txtDateDischarged,
      *txtDob, *txtRoom, *txtAge, *txtSex, *txtBloodType, *txtStatus, *txtAdiet, *txtDiagnosis;
  QTreeWidget* lvwDepartments;
  QLabel* lblDeptCode;
  QPushButton* cmdCDF;

 private:
  void buildWindow();
  void loadFund();
  void cmdCDF_Click();

  StationContext& context_;
  // The chart's patient as the chart handed it over: the look-ups and the fund
  // are this stay's, whatever the patient list picks meanwhile.
  ChartPatient patient_;
  std::unique_ptr<AssessmentGrid> grid_;
  charges::CdfFigures cdf_;
  bool loaded_ = false;
};

}  // namespace assessments
