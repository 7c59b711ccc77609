/*
 * Shows a report in a window of its own. ReportViewerPane fills the window with the viewer control
 * and adds the closing keys; its first setCaption renders whatever CurrentReport holds, so the
 * report and ShowGroupTree must be set before the caption. frmReportViewer is a plain widget
 * around such a pane and empties CurrentReport when it closes.
 */
#include "frmReportViewer.h"

#include <QCloseEvent>
#include <QDialog>
#include <QKeySequence>
#include <QMdiSubWindow>
#include <QShortcut>
#include <QVBoxLayout>

#include "CommonServices.h"
#include "StationContext.h"
#include "reports/RenderedReport.h"
#include "reports/Report.h"
#include "reports/ReportError.h"
#include "reports/ReportRenderer.h"

ReportViewerPane::ReportViewerPane(StationContext& ctx, QWidget& window)
    : ctx_(ctx), window_(window), viewer_(new reports::ReportViewer(&window)) {
  viewer_->setObjectName("CRViewer1");
  viewer_->setGuard([&window](const std::function<void()>& action) { RunGuarded(&window, action); });
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(viewer_);
  window.resize(900, 650);
  // Every viewer closes the same ways, inside the main window or over it. A
  // frame inside the main window closes on the platform's close keys itself:
  // a second shortcut on them would leave both unanswered.
  const bool framed = ctx.MdiArea && !qobject_cast<QDialog*>(&window);
  const QList<QKeySequence> frameKeys = framed ? QKeySequence::keyBindings(QKeySequence::Close) : QList<QKeySequence>();
  for (const QKeySequence& keys :
       {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_F4), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
    if (frameKeys.contains(keys)) continue;
    // The frame is looked up at the key press, since the window can be put into one after this
    // constructor has run.
    auto* shortcut = new QShortcut(keys, &window, [&window] {
      auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget());
      if (frame)
        frame->close();
      else
        window.close();
    });
    // Limits the keys to the viewer that has the focus; with Qt's default window context, several
    // viewers in one main window would make them ambiguous.
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
  }
}

void ReportViewerPane::setCaption(const QString& caption, bool printEnabled, int zoom) {
  window_.setWindowTitle(caption);
  if (loaded_) return;
  std::shared_ptr<reports::Report> report = ctx_.CurrentReport;
  if (!report) throw reports::ReportError("No report is open.");
  viewer_->setReport(reports::renderReport(*report, ctx_.connection()));
  viewer_->setGroupTreeVisible(ShowGroupTree);
  viewer_->setGroupTreeEnabled(ShowGroupTree);
  viewer_->setPrintEnabled(printEnabled);
  viewer_->setZoomWithinWidth(zoom);
  report_ = std::move(report);
  // Set last, so after a failed rendering the next caption tries again.
  loaded_ = true;
}

frmReportViewer::frmReportViewer(StationContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx), pane_(ctx, *this) {
  setObjectName("frmReportViewer");
  CRViewer1 = pane_.viewer();
}

frmReportViewer::~frmReportViewer() = default;

void frmReportViewer::setCaption(const QString& caption) { pane_.setCaption(caption, ctx_.ViewerPrintEnabled, 125); }

void frmReportViewer::closeEvent(QCloseEvent* event) {
  // The pane holds its own reference, so report() still answers after this.
  ctx_.CurrentReport.reset();
  QWidget::closeEvent(event);
}
