#pragma once
// The assessment windows the chart opens for its own patient: the patient's
// header, the departments the chart hands over, the entry grid by the
// window's rules, and the slip with the stay's values. The cash and clinical
// windows are each one configuration of it.
#include "AssessmentGrid.h"
#include "AssessmentWindow.h"
#include "ChartPatient.h"
#include "WindowRegistry.h"

#include <array>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
struct StationContext;

namespace assessments {

class ChartAssessmentWindow : public AssessmentWindow, public ReopenableWindow {
  Q_OBJECT

 public:
  ~ChartAssessmentWindow() override;

  void takeArgs(const WindowArgs& args) override;
  QString heldStay() const override;
  QString heldPatientName() const override;
  bool hasKeyedLines() const override;

  AssessmentGrid& entry() const { return *grid_; }
  const ChartPatient& patient() const { return patient_; }

  // Each time the window becomes the active one its list is read again.
  void Form_Activate();

  QLineEdit *txtPatient, *txtDoctor1, *txtDoctor2, *txtDoctor3, *txtId, *txtPno, *txtDateAdmitted, *txtDateDischarged,
      *txtDob, *txtRoom, *txtAge, *txtSex, *txtBloodType, *txtStatus, *txtAdiet, *txtDiagnosis;
  QTreeWidget* lvwDepartments;
  QLabel* lblDeptCode;

 protected:
  // args.patient is the chart's patient; without one the window cannot open.
  ChartAssessmentWindow(StationContext& context, const WindowArgs& args, QWidget* parent);

  // Lays the window out (the extra button goes under the list's options),
  // takes the chart's arguments and builds the grid by the rules.
  void build(const WindowArgs& args, const std::array<const char*, 5>& captions, AssessmentGridRules rules,
             QPushButton* extra = nullptr);
  // The window was handed its patient again after it was loaded.
  virtual void patientTaken() {}
  // The clinical slip carries the remarks of the assessment's lines, a reprint's
  // too, and opens in the modal viewer, as the clinical window is modal itself.
  virtual bool clinicalSlip() const { return false; }

  bool event(QEvent* event) override;

  AssessmentGrid& grid() const override { return *grid_; }
  AssessedParty party() const override;
  void printSaved(const SavedAssessment& saved, const AssessmentSigning& signing, const AssessedParty& party) override;
  void reprint(const AssessmentLine& line, const Signature& signer) override;

  // The chart's patient as the chart handed it over: the look-ups and the lines
  // are this stay's, whatever the patient list picks meanwhile.
  ChartPatient patient_;
  bool loaded_ = false;

 private:
  std::unique_ptr<AssessmentGrid> grid_;
};

}  // namespace assessments
