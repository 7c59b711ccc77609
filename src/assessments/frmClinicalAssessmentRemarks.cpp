/*
 * Asks for the remarks of a clinical charge line and, for a laboratory department, the specimen.
 * Ask sets the exam and department, loads the dialog, runs it and hands back the result. Form_Load
 * empties that result and must run after both codes are set, since they decide whether the
 * specimen part shows and what its list holds. Picking from the list updates the specimen in the
 * result, while the remarks enter it only through the OK button.
 */
#include "frmClinicalAssessmentRemarks.h"

#include "CommonServices.h"
#include "LabSampleChoice.h"
#include "StationContext.h"
#include "ui/FlexGrid.h"
#include "ui/ListKeys.h"
#include "ui/ModalRunner.h"
#include "ui/MsgBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace assessments {

namespace {

constexpr int kMaxRemarks = 100;

}  // namespace

// Trimming comes first, so line breaks at either end vanish instead of turning into blanks.
// "It's", a line break and "ok" come out as "It`s  ok", with two blanks.
QString CleanClinicalRemarks(const QString& typed) {
  QString remarks = typed.trimmed();
  remarks.replace(u'\'', u'`');
  // A typed line break is a carriage return and a line feed, each a blank.
  remarks.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // Has to follow the folding of the pairs above: replaced first, the carriage return of a pair
  // would add a third blank to the line feed's two.
  remarks.replace(u'\r', u' ');
  remarks.replace(QStringLiteral("\n"), QStringLiteral("  "));
  return remarks;
}

frmClinicalAssessmentRemarks::frmClinicalAssessmentRemarks(StationContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), context_(context) {
  setObjectName("frmClinicalAssessmentRemarks");
  setWindowTitle("Remarks and Lab Specimen");
  auto* layout = new QVBoxLayout(this);

  specimens_ = new LabSampleChoice(context_, this, "Click on the list to select a specimen");
  fraSpecimen = specimens_->fraSpecimen;
  lblSpecimen[0] = specimens_->lblSpecimen[0];
  lblSpecimen[1] = specimens_->lblSpecimen[1];
  cmdSpecimen = specimens_->cmdSpecimen;
  Picture1 = specimens_->Picture1;
  mshflexSpecimen = specimens_->mshflexSpecimen;
  layout->addWidget(fraSpecimen);

  lblSpecimen[2] = new QLabel("Remarks", this);
  lblSpecimen[2]->setObjectName("lblSpecimen(2)");
  layout->addWidget(lblSpecimen[2]);
  txtRemarks = new QPlainTextEdit(this);
  txtRemarks->setObjectName("txtRemarks");
  txtRemarks->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  connect(txtRemarks, &QPlainTextEdit::textChanged, this, [this] {
    const QString text = txtRemarks->toPlainText();
    // setPlainText below fires textChanged again; this return ends that second round, as the text
    // is then within the limit. The cursor is moved afterwards because setPlainText puts it back
    // at the start.
    if (text.size() <= kMaxRemarks) return;
    txtRemarks->setPlainText(text.left(kMaxRemarks));
    txtRemarks->moveCursor(QTextCursor::End);
  });
  layout->addWidget(txtRemarks);

  cmdOption = new QPushButton("&Ok", this);
  cmdOption->setObjectName("cmdOption");
  cmdOption->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOption);
  layout->addLayout(buttons);
  resize(420, 220);

  connectGuarded(cmdOption, &QPushButton::clicked, this, [this] { cmdOption_Click(); });
  // The list the button shows takes the keys: arrows pick, Enter chooses.
  connectGuarded(cmdSpecimen, &QPushButton::clicked, this, [this] {
    cmdSpecimen_Click();
    specimens_->focusList();
  });
  connectGuarded(mshflexSpecimen, &ui::FlexGrid::click, this, [this] { mshflexSpecimen_Click(); });
  connectGuarded(specimens_->specimenKeys, &ui::ListKeys::chosen, this, [this] { mshflexSpecimen_Click(); });
}

// A failure while loading reaches the caller, whose guard puts the line back as it was.
ClinicalRemarks frmClinicalAssessmentRemarks::Ask(StationContext& context, const QString& examID, const QString& deptID,
                                                  QWidget* parent) {
  frmClinicalAssessmentRemarks dialog(context, parent);
  dialog.ExamID = examID;
  dialog.DeptID = deptID;
  dialog.Form_Load();
  ui::ModalRunner::exec(dialog);
  // Read whichever way the dialog closed. After Escape it still holds the specimen that loading or
  // a pick put there, but no remarks.
  return dialog.result();
}

void frmClinicalAssessmentRemarks::Form_Load() {
  result_ = {};
  lblSpecimen[1]->setEnabled(true);
  cmdSpecimen->setEnabled(true);
  specimens_->clear();
  // Outside the laboratory the specimen part is hidden, and cmdOption_Click does not insist on a
  // specimen.
  if (!isLaboratory()) {
    fraSpecimen->setEnabled(false);
    fraSpecimen->setVisible(false);
    return;
  }
  fraSpecimen->setEnabled(true);
  fraSpecimen->setVisible(true);
  specimens_->load(ExamID);
  result_.specimenID = specimens_->code();
  cmdSpecimen_Click();
}

void frmClinicalAssessmentRemarks::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Form_Load runs before the dialog is shown, when the layout has not yet given the widgets their
  // final places, so the list is placed again here. Spontaneous events, such as a restored window,
  // come from the window system and do not reopen it.
  if (!event->spontaneous() && isLaboratory()) RunGuarded(this, [this] { cmdSpecimen_Click(); });
}

// The list lies over the dialog's right part, from the specimen row down over the remarks.
void frmClinicalAssessmentRemarks::cmdSpecimen_Click() {
  // The list starts a third of the way across and stops 8 pixels short of the right edge: at a
  // width of 420 it begins at 140 and is 272 wide.
  const int left = width() / 3;
  specimens_->showList(ExamID, QRect(left, fraSpecimen->y(), width() - left - 8, txtRemarks->geometry().bottom()));
}

void frmClinicalAssessmentRemarks::mshflexSpecimen_Click() {
  specimens_->pickCurrent();
  result_.specimenID = specimens_->code();
  cmdOption->setFocus();
}

void frmClinicalAssessmentRemarks::mousePressEvent(QMouseEvent* event) {
  // A click beside the list closes it without a choice.
  specimens_->hideList();
  QDialog::mousePressEvent(event);
}

void frmClinicalAssessmentRemarks::cmdOption_Click() {
  // Both the code and the shown text must be filled; otherwise the dialog stays open and the list
  // comes back with the focus.
  if (isLaboratory() && (result_.specimenID.isEmpty() || lblSpecimen[1]->text().isEmpty())) {
    ui::MsgBox::show("Please select specimen!", ui::Buttons::Ok, ui::Icon::Warning, "Notification", this);
    cmdSpecimen_Click();
    specimens_->focusList();
    return;
  }
  // Blank remarks are skipped, which leaves the empty value Form_Load set.
  if (!txtRemarks->toPlainText().trimmed().isEmpty()) result_.remarks = CleanClinicalRemarks(txtRemarks->toPlainText());
  ExamID.clear();
  DeptID.clear();
  accept();
}

}  // namespace assessments
