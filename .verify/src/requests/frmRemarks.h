#pragma once
// "Remarks Entry": the modal step every exam passes on its way into the order
// list. It collects Routine or Stat, remarks, the reason of procedure, and for a
// laboratory exam the specimen and the morning pick-up, for an ultrasound or
// X-ray exam the portable machine. Enter hands them back; Esc abandons the exam.
#include "ChartPatient.h"

#include <QDialog>
#include <QString>
#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class LabSampleChoice;
struct StationContext;

namespace ui {
class FlexGrid;
}

namespace requests {

// What the remarks dialog hands back for an accepted exam.
struct ExamRemarks {
  QString statFlag;  // "Y" for Stat, "N" for Routine
  QString remarks;
  QString reason;
  QString specimenCode;  // "0" for an exam without a specimen
  bool amPickUp = false;
  bool portableMachine = false;
};

// The exam the remarks are asked for.
struct RemarksExam {
  QString dept;       // the department the dialog is set up for; empty for none
  QString labExamID;  // a laboratory exam's code, whose specimen is then asked; empty for any other
  QString name;       // shown above the choices
};

class frmRemarks : public QDialog {
  Q_OBJECT

 public:
  // patient is the chart's: its stay and its transplant and dialysis status,
  // which the accept saves again; chart is the chart window whose caption the
  // banner reload marks.
  frmRemarks(StationContext& context, const ChartPatient& patient, QWidget& chart, QWidget* parent = nullptr);

  // Prepares and shows the dialog for the exam. The remarks when the exam was
  // accepted; nothing when abandoned.
  static std::optional<ExamRemarks> Ask(StationContext& context, const ChartPatient& patient, QWidget& chart,
                                        QWidget* parent, const RemarksExam& exam);

  // Set by the caller before Form_Load; accept empties both, Esc empties DeptID.
  QString DeptID;
  // The laboratory exam whose specimen is asked; empty: no specimen to choose.
  QString ExamID;
  // The exam's name, shown above the options so the nurse sees what she is ordering.
  QString ExamName;

  // Prepares the dialog for DeptID and ExamID (the specimen of a laboratory
  // exam). Database failures reach the caller.
  void Form_Load();

  // What the last showing handed back; nothing when it was abandoned.
  const std::optional<ExamRemarks>& result() const { return result_; }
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
  bool reasonMissing() const;
  void takeStatusCodes();

  void applyStatOption();

  StationContext& context_;
  const QString idNum_;
  // The chart patient's status as the hidden boxes give it back.
  TransplantDialysis status_;
  QWidget& chart_;
  LabSampleChoice* specimens_;
  std::optional<ExamRemarks> result_;
};

}  // namespace requests
