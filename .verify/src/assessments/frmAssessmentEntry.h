#pragma once
// "ASSESSMENT ENTRY": the lines a walk-in customer, known only by the name
// typed here, pays at the cashier. The main window fills the departments.
#include "AssessmentGrid.h"
#include "AssessmentWindow.h"
#include "WindowRegistry.h"

#include <QList>
#include <memory>

class QLabel;
class QLineEdit;
class QVBoxLayout;
struct StationContext;

namespace assessments {

class frmAssessmentEntry : public AssessmentWindow {
  Q_OBJECT

 public:
  frmAssessmentEntry(StationContext& context, const WindowArgs& args, QWidget* parent = nullptr);
  ~frmAssessmentEntry() override;

  // "lblDepartment": one "code\tname" entry per department, each shown as "code - name".
  void takeArgs(const WindowArgs& args);
  // The reset: the name emptied, settings reloaded, one empty row.
  void Form_Load();
  // A department is one whose label starts with the code.
  bool IsAssessmentDepartment(const QString& code) const;
  void txtName_Enter();

  AssessmentGrid& entry() const { return *grid_; }

  QLineEdit* txtName;
  QList<QLabel*> lblDepartment;
  QLabel* lblDeptCode;

 protected:
  AssessmentGrid& grid() const override { return *grid_; }
  const AssessmentSaveForm& saveForm() const override { return saveForm_; }
  const AssessmentListForm& listForm() const override { return listForm_; }
  AssessedParty party() const override;
  QString customerName() const override;
  db::Recordset readStatus() override;
  void resetAfterSave() override;
  void printSaved(const SavedAssessment& saved, const AssessmentSigning& signing, const AssessedParty& party) override;
  void reprint(const AssessmentLine& line, const Signature& signer) override;
  void focusCustomerName() override;

 private:
  void buildWindow();

  const AssessmentSaveForm saveForm_ = AssessmentSaveForm::WalkIn();
  const AssessmentListForm listForm_ = AssessmentListForm::WalkIn();
  QVBoxLayout* departments_ = nullptr;
  std::unique_ptr<AssessmentGrid> grid_;
};

}  // namespace assessments
