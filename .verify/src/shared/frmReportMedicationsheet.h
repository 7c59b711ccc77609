#pragma once
// The modal report viewer, used for request forms, slips and the user log.
#include <QDialog>
#include <memory>

#include "frmReportViewer.h"

class frmReportMedicationsheet : public QDialog {
  Q_OBJECT

 public:
  explicit frmReportMedicationsheet(StationContext& ctx, QWidget* parent = nullptr);
  ~frmReportMedicationsheet() override;

  // Set before the caption: setting the caption loads the window.
  void setShowGroupTree(bool show) { pane_.ShowGroupTree = show; }
  void setCaption(const QString& caption);

  const std::shared_ptr<reports::Report>& report() const { return pane_.report(); }

  reports::ReportViewer* CRViewer1 = nullptr;

 public slots:
  void done(int result) override;

 private:
  StationContext& ctx_;
  ReportViewerPane pane_;
};
