#pragma once
// The modal report viewer, used for request forms, slips and the user log.
#include <QDialog>
#include <memory>

#include "reports/ReportViewer.h"

struct StationContext;
namespace reports {
class Report;
}

class frmReportMedicationsheet : public QDialog {
  Q_OBJECT

 public:
  explicit frmReportMedicationsheet(StationContext& ctx, QWidget* parent = nullptr);
  ~frmReportMedicationsheet() override;

  // Set before the caption: setting the caption loads the window.
  void setShowGroupTree(bool show) { ShowGroupTree = show; }
  void setCaption(const QString& caption);

  const std::shared_ptr<reports::Report>& report() const { return report_; }

  reports::ReportViewer* CRViewer1 = nullptr;

 public slots:
  void done(int result) override;

 private:
  void Form_Load();

  StationContext& ctx_;
  bool ShowGroupTree = false;
  bool loaded_ = false;
  std::shared_ptr<reports::Report> report_;
};
