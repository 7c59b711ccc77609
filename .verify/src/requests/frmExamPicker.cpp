/*
 * Builds the department exam pickers from one table, so a single dialog class serves six
 * departments that differ only in names, captions, catalogue and price lookup. The constructor
 * lays out an empty list, the department box and the close button and reads no data. Closing is
 * only announced: the button and reject() both emit closeRequested, and the dialog stays open
 * until a receiver hides it, as RequestTab::cmdPickerExit_Click does.
 */
#include "frmExamPicker.h"

#include "ExamList.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace requests {

// The strings stand in the order of PickerDesign's fields, so a new field must go into the same
// place in each entry. The table is built at the first call and lives until the program ends.
const std::array<PickerDesign, 6>& PickerDesigns() {
  static const std::array<PickerDesign, 6> designs{{
      {"frmPTFile", "PTExaminations", "lstListPT", "txtPtDept", "cmdPTExit", "&Close", "PT", "STATION..PTExams",
       "Select PTExamID as Code ,rateF as Amount From Build_FIle..tbCoPTExam where PTExamid = ?"},
      {"frmCTfile", "CT Scan Examinations", "lstListCT", "txtCtdept", "cmdCTExit", "&Close", "CT", "STATION..CTExams",
       "Select CtExamID as Code ,rateF as Amount From Build_FIle..tbCoCTExam where CtExamid = ?"},
      {"frmRTfile", "Pulmonary Examinations", "lstListRTS", "txtRTdept", "cmdRTExit", "&Exit", "PA",
       "STATION..RTSExams",
       "Select rtsExamID as Code ,rateF as Amount From Build_FIle..tbCoRTSExam where RTSExamid = ?"},
      {"frmAudio", "Audiometry Examinations", "lstListAudio", "txtAUDept", "cmdAUexit", "&Close", "AU",
       "STATION..AudioExams", nullptr},
      {"frmHeart", "Heart Station Examinations", "lstListHS", "txtHSDept", "cmdHSexit", "&Close", "HS",
       "STATION..HSExams", "Select HSExamID as Code ,rateF as Amount From Build_FIle..tbCoHSExam where HSExamid = ?"},
      {"frmNuclear", "Nuclear Medicine Examinations", "lstListNuclear", "txtNUDept", "cmdNUexit", "&Close", "NU",
       "STATION..NuclearExams",
       "Select NucExamID as Code ,rateF as Amount From Build_FIle..tbCoNucExam where NucExamID = ?"},
  }};
  return designs;
}

// Keeps a reference to the design, not a copy, so the design must outlive the dialog; the entries
// of PickerDesigns() do.
frmExamPicker::frmExamPicker(const PickerDesign& design, QWidget* parent) : QDialog(parent), design_(design) {
  setObjectName(design.form);
  setWindowTitle(design.caption);
  auto* layout = new QVBoxLayout(this);
  examList = new ExamList(this);
  examList->setObjectName(design.list);
  // Fixed pitch, so that the columns of the catalogue lines line up.
  QFont lines("Courier New");
  lines.setStyleHint(QFont::Monospace);
  lines.setPointSizeF(9.75);
  examList->setFont(lines);
  layout->addWidget(examList, 1);
  auto* bottom = new QHBoxLayout;
  deptBox = new QLineEdit(this);
  deptBox->setObjectName(design.deptBox);
  deptBox->setReadOnly(true);
  bottom->addWidget(deptBox, 1);
  closeButton = new QPushButton(design.closeCaption, this);
  closeButton->setObjectName(design.closeButton);
  bottom->addWidget(closeButton);
  layout->addLayout(bottom);
  connect(closeButton, &QPushButton::clicked, this, &frmExamPicker::closeRequested);
}

// Esc and the close box close as the close button does; the list stays.
void frmExamPicker::reject() { emit closeRequested(); }

}  // namespace requests
