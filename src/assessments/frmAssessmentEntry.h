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

  AssessmentGrid& entry() const { return *grid_; }

  QLineEdit* txtName;
  QList<QLabel*> lblDepartment;
  QLabel* lblDeptCode;

 private:
  void buildWindow();

  StationContext& context_;
  QVBoxLayout* departments_ = nullptr;
  std::unique_ptr<AssessmentGrid> grid_;
};

}  // namespace assessments
