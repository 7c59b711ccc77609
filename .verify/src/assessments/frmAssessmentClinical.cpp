/*
 * Gives the chart's assessment window its clinical configuration and wraps it in the dialog the
 * chart opens. The inner window does the keying, saving and listing; the dialog adds the caption,
 * the size and the question about unsaved lines, which it answers from the inner window's grid.
 */
#include "frmAssessmentClinical.h"

#include "CommonServices.h"
#include "StationContext.h"
#include "db/Connection.h"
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
  // Set last, so that nothing during build or the first load counts as a later hand-over or
  // activation.
  loaded_ = true;
}

void ClinicalAssessmentWindow::Form_Load() {
  LoadHospitalInfo(context_);
  entry().Reset();
  // The saved lines are listed at every reset, so also right after a save, where the cash and
  // walk-in windows only disable their list.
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
    : KeyedEntriesDialog(parent) {
  setObjectName("frmAssessmentClinical");
  setWindowTitle(args.caption.isEmpty() ? QStringLiteral("Assessment Entry For Clinical Department") : args.caption);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  assessment = new ClinicalAssessmentWindow(context, args, this);
  layout->addWidget(assessment);
  // As wide as the station's window it opens over (the screen's free width
  // without one), so the list shows each line's date and status whole.
  const QRect area = ui::availableArea(*this);
  const int width = parent ? parent->window()->width() : area.width();
  // Over a window 1600 wide on a screen with 1280 free, the dialog opens 1280 wide; it is 700 high
  // unless the screen has less.
  resize(std::min(width, area.width()), std::min(700, area.height()));
}

bool frmAssessmentClinical::hasUnsavedEntries() const { return assessment->hasKeyedLines(); }

}  // namespace assessments
