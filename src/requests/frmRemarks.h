#pragma once
// "Remarks Entry": the modal step every exam passes on its way into the order
// list. It collects Routine or Stat, remarks, the reason of procedure, and for a
// laboratory exam the specimen and the morning pick-up, for an ultrasound or
// X-ray exam the portable machine. Its results go to context.Remarks (and the
// specimen to LabSpecimenCode); Esc abandons the exam.
#include "ChartPatient.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
struct StationContext;

namespace ui {
class FlexGrid;
}

namespace requests {

class frmRemarks : public QDialog {
  Q_OBJECT

 public:
  // patient is the chart's: its stay and its transplant and dialysis status,
  // which the accept saves again; chart is the chart window whose caption the
  // banner reload marks.
  frmRemarks(StationContext& context, const ChartPatient& patient, QWidget& chart, QWidget* parent = nullptr);

  // Set by the caller before Form_Load; accept empties both, Esc empties DeptID.
  QString DeptID;
  QString ExamID;
  // The exam's name, shown above the options so the nurse sees what she is ordering.
  QString ExamName;

  // Prepares the dialog for DeptID and ExamID (the specimen of a laboratory
  // exam); the caller then adjusts controls and shows it. Database failures
  // reach the caller.
  void Form_Load();
  void Command1_Click();
  void cmdSpecimen_Click();
  void mshflexSpecimen_Click();
  void chkAMPickUp_Click();

  QLabel* lblExam;
  std::array<QRadioButton*, 2> Option1{};
  QCheckBox* chkAMPickUp;
  QFrame* fraSpecimen;
  std::array<QLabel*, 2> lblSpecimen{};
  QPushButton* cmdSpecimen;
  QCheckBox* chkPortable;
  QPlainTextEdit* txtRemarks;
  QPlainTextEdit* txtReason;
  QPushButton* Command1;
  QFrame* Picture1;
  ui::FlexGrid* mshflexSpecimen;
  QComboBox* cboTransplant;
  QComboBox* cboDialysis;
  QLabel* lblLBExamID;

 public slots:
  // Esc: the exam is abandoned.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void Form_Activate();
  void Option1_Click(int Index);
  void resetSpecimenGrid();
  bool reasonMissing() const;
  void takeStatusCodes();

  StationContext& context_;
  const QString idNum_;
  // The chart patient's status as the hidden boxes give it back.
  TransplantDialysis status_;
  QWidget& chart_;
};

}  // namespace requests
