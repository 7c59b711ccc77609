#pragma once
// "Assessment Entry For Clinical Department": the lines the clinical
// departments assess for the chart's patient, each with its remarks and a
// laboratory line's specimen. The chart opens it modally with the departments
// that have not cleared the patient; the window inside is the chart's
// assessment window in its clinical configuration.
#include "ChartAssessmentWindow.h"

#include "ui/EntryDialog.h"

struct StationContext;

namespace assessments {

class ClinicalAssessmentWindow : public ChartAssessmentWindow {
  Q_OBJECT

 public:
  ClinicalAssessmentWindow(StationContext& context, const WindowArgs& args, QWidget* parent);

  // The reset: settings reloaded, one empty row, the stay's saved lines listed.
  void Form_Load();

 protected:
  const AssessmentSaveForm& saveForm() const override { return saveForm_; }
  const AssessmentListForm& listForm() const override { return listForm_; }
  db::Recordset readStatus() override;
  void resetAfterSave() override;
  bool clinicalSlip() const override { return true; }

 private:
  const AssessmentSaveForm saveForm_ = AssessmentSaveForm::Clinical();
  const AssessmentListForm listForm_ = AssessmentListForm::Clinical();
};

class frmAssessmentClinical : public ui::KeyedEntriesDialog {
  Q_OBJECT

 public:
  // args.patient is the chart's patient; without one the window cannot open.
  frmAssessmentClinical(StationContext& context, const WindowArgs& args, QWidget* parent = nullptr);

  ClinicalAssessmentWindow* assessment;

  // Escape, the frame's close button, Exit and the station's exit ask while lines are keyed.
  bool hasUnsavedEntries() const override;
};

}  // namespace assessments
