#pragma once
// "Remarks and Lab Specimen": the remarks of a clinical assessment line and,
// on a laboratory line, the specimen to collect. Loaded afresh for each line;
// what it holds when it closes, by OK or not, goes back to its caller.
#include "ClinicalLookup.h"

#include <QDialog>
#include <QString>
#include <array>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class LabSampleChoice;
struct StationContext;

namespace ui {
class FlexGrid;
}

namespace assessments {

class frmClinicalAssessmentRemarks : public QDialog {
  Q_OBJECT

 public:
  explicit frmClinicalAssessmentRemarks(StationContext& context, QWidget* parent = nullptr);

  // Loads the dialog for the line, shows it modally and hands back the remarks
  // and specimen it ended with. A failure while loading is thrown.
  static ClinicalRemarks Ask(StationContext& context, const QString& examID, const QString& deptID, QWidget* parent);

  // The line's item and department, set by the caller before loading; OK empties both.
  QString ExamID;
  QString DeptID;

  // The reset of every showing: results emptied, the specimen of a laboratory
  // line found and, when it has several, their list shown.
  void Form_Load();
  void cmdSpecimen_Click();
  void mshflexSpecimen_Click();
  void cmdOption_Click();

  // What the dialog hands back: "" until set; the specimen "0" for a laboratory
  // item without one.
  const ClinicalRemarks& result() const { return result_; }

  QFrame* fraSpecimen;
  std::array<QLabel*, 3> lblSpecimen{};
  QPushButton* cmdSpecimen;
  QPlainTextEdit* txtRemarks;
  QPushButton* cmdOption;
  QFrame* Picture1;
  ui::FlexGrid* mshflexSpecimen;

 protected:
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  bool isLaboratory() const { return DeptID == "LB"; }

  StationContext& context_;
  LabSampleChoice* specimens_;
  ClinicalRemarks result_;
};

// The typed remarks as a line keeps them: trimmed, apostrophes as backquotes,
// each line break two blanks.
QString CleanClinicalRemarks(const QString& typed);

}  // namespace assessments
