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

class frmReportViewer : public QWidget {
  Q_OBJECT

 public:
  explicit frmReportViewer(StationContext& ctx, QWidget* parent = nullptr);
  ~frmReportViewer() override;

  // Set before the caption: setting the caption loads the window.
  void setShowGroupTree(bool show) { ShowGroupTree = show; }
  void setCaption(const QString& caption);

  // The report this window shows, whatever CurrentReport holds later.
  const std::shared_ptr<reports::Report>& report() const { return report_; }

  reports::ReportViewer* CRViewer1 = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Form_Load();

  StationContext& ctx_;
  bool ShowGroupTree = false;
  bool loaded_ = false;
  std::shared_ptr<reports::Report> report_;
};

// The load step both viewer windows share: renders ctx.CurrentReport into
// `viewer`, shows and enables the group tree as asked, sets the print button
// and the zoom. Returns the report shown. Throws when the report cannot be drawn.
std::shared_ptr<reports::Report> LoadReportViewer(StationContext& ctx, reports::ReportViewer& viewer,
                                                  bool showGroupTree, bool printEnabled, int zoom);
