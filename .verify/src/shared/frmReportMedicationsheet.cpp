/*
 * Shows a report in a maximized dialog whose viewer belongs to the pane member; captions go
 * through the pane, and closing clears the context's current report.
 */
#include "frmReportMedicationsheet.h"

#include "StationContext.h"

frmReportMedicationsheet::frmReportMedicationsheet(StationContext& ctx, QWidget* parent)
    : QDialog(parent), ctx_(ctx), pane_(ctx, *this) {
  setObjectName("frmReportMedicationsheet");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setSizeGripEnabled(false);
  CRViewer1 = pane_.viewer();
  setWindowState(Qt::WindowMaximized);
}

frmReportMedicationsheet::~frmReportMedicationsheet() = default;

// Always printable, at the page's real size.
void frmReportMedicationsheet::setCaption(const QString& caption) { pane_.setCaption(caption, true, 100); }

// QDialog's accept and reject both end here, so the report is cleared from the shared context
// whichever way the window is closed, before the base class finishes the dialog.
void frmReportMedicationsheet::done(int result) {
  ctx_.CurrentReport.reset();
  QDialog::done(result);
}
