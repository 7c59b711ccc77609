#pragma once
// The report viewer window: a child of the main window that stays open beside
// the others, one new window per report.
#include <QWidget>
#include <memory>

#include "reports/ReportViewer.h"

struct StationContext;
namespace reports {
class Report;
}

// What both viewer windows hold: the viewer control filling the window, the
// group-tree choice made before the caption, and the report the window was
// given when its caption loaded it.
class ReportViewerPane {
 public:
  ReportViewerPane(StationContext& ctx, QWidget& window);

  reports::ReportViewer* viewer() const { return viewer_; }
  bool ShowGroupTree = false;
  // Sets the window's caption; the first one loads the window: renders
  // CurrentReport, shows and enables the group tree as chosen, sets the print
  // button and the zoom. Throws when the report cannot be drawn.
  void setCaption(const QString& caption, bool printEnabled, int zoom);
  // The report this window shows, whatever CurrentReport holds later.
  const std::shared_ptr<reports::Report>& report() const { return report_; }

 private:
  StationContext& ctx_;
  QWidget& window_;
  reports::ReportViewer* viewer_;
  bool loaded_ = false;
  std::shared_ptr<reports::Report> report_;
};

class frmReportViewer : public QWidget {
  Q_OBJECT

 public:
  explicit frmReportViewer(StationContext& ctx, QWidget* parent = nullptr);
  ~frmReportViewer() override;

  // Set before the caption: setting the caption loads the window.
  void setShowGroupTree(bool show) { pane_.ShowGroupTree = show; }
  void setCaption(const QString& caption);

  const std::shared_ptr<reports::Report>& report() const { return pane_.report(); }

  reports::ReportViewer* CRViewer1 = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  StationContext& ctx_;
  ReportViewerPane pane_;
};
