#pragma once
// "Cash Assessment Entry": the lines a cash-basis patient of the chart pays at
// the cashier, keyed department, item and quantity and priced as the chart's
// patient is. The chart fills the header and the departments it may charge.
#include "ChartAssessmentWindow.h"
#include "PatientFund.h"

class QPushButton;
struct StationContext;

namespace assessments {

class frmCashAssessment : public ChartAssessmentWindow {
  Q_OBJECT

 public:
  // args.patient is the chart's patient; without one the window cannot open.
  frmCashAssessment(StationContext& context, const WindowArgs& args, QWidget* parent = nullptr);
  ~frmCashAssessment() override;

  // The reset: settings reloaded, one empty row, the fund button by the patient's fund.
  void Form_Load();

  QPushButton* cmdCDF;

 protected:
  const AssessmentSaveForm& saveForm() const override { return saveForm_; }
  const AssessmentListForm& listForm() const override { return listForm_; }
  db::Recordset readStatus() override;
  void resetAfterSave() override;
  // Opened again for a patient: the fund is that patient's.
  void patientTaken() override { loadFund(); }

 private:
  void loadFund();
  void cmdCDF_Click();

  const AssessmentSaveForm saveForm_ = AssessmentSaveForm::Cash();
  const AssessmentListForm listForm_ = AssessmentListForm::Cash();
  charges::CdfFigures cdf_;
};

}  // namespace assessments
