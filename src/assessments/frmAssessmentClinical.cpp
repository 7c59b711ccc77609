/*
 * Puts the clinical department's charge entry into a chart window and wraps that window in a
 * dialog. The window builds itself with the clinical grid rules, then runs Form_Load, which
 * reloads the hospital settings, resets the grid and loads the status list. After a save the entry
 * grid is cleared and the same load runs again.
 */
#include "frmAssessmentClinical.h"

#include "CommonServices.h"
#include "StationContext.h"
#include "db/Connection.h"
#include "ui/ChildWindows.h"
#include "ui/FlexGrid.h"
#include "ui/ScreenFit.h"

#include <QGroupBox>
#include <QRect>
#include <QVBoxLayout>
#include <algorithm>

namespace assessments {

ClinicalAssessmentWindow::ClinicalAssessmentWindow(StationContext& context, const WindowArgs& args, QWidget* parent)
    : ChartAssessmentWindow(context, args, parent) {
  setObjectName("ClinicalAssessmentWindow");
  build(args, {"&Save", "&Ignore", "E&xit", "&Refresh", "&Delete"}, AssessmentGridRules::Clinical());
  fraList->setTitle("List of Charges Entered");
  Form_Load();
  // Set last, so nothing that runs during the build or the first load finds the window marked as
  // loaded.
  loaded_ = true;
}

void ClinicalAssessmentWindow::Form_Load() {
  LoadHospitalInfo(context_);
  entry().Reset();
  RunGuarded(this, [this] { LoadAssessmentStatusList(); });
}

db::Recordset ClinicalAssessmentWindow::readStatus() {
  return context_.connection().call("STATION..sp_Nurse_Clinical_AssessmentStatus", {patient_.IDNum, "DR"});
}

void ClinicalAssessmentWindow::resetAfterSave() {
  mshflexEntry->clear();
  Form_Load();
}

frmAssessmentClinical::frmAssessmentClinical(StationContext& context, const WindowArgs& args, QWidget* parent)
    : QDialog(parent) {
  setObjectName("frmAssessmentClinical");
  setWindowTitle(args.caption.isEmpty() ? QStringLiteral("Assessment Entry For Clinical Department") : args.caption);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  assessment = new ClinicalAssessmentWindow(context, args, this);
  layout->addWidget(assessment);
  resize(1000, 700);
}

void frmAssessmentClinical::reject() {
  // Keyed lines hold the dialog open until the user agrees to drop them; without any it closes
  // unasked.
  if (assessment->hasKeyedLines() && !ui::mayDropUnsavedEntries(this)) return;
  QDialog::reject();
}

}  // namespace assessments
