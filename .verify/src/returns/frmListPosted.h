#pragma once
// "List of Posted Medicines" / "List of Posted Supplies": every issue, return
// and adjustment of one stay with their totals, and the reprint of a return's
// credit-memo slip.
#include "ChartPatient.h"
#include "ReturnPosting.h"

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;
struct StationContext;

namespace ui {
class FlexGrid;
}

namespace returns {

class frmListPosted : public QDialog {
  Q_OBJECT

 public:
  // The stay's patient as the opener holds it; IDNum the stay to list (empty:
  // the window stays empty).
  frmListPosted(StationContext& context, const ChartPatient& patient, bool isCSRMode, const QString& IDNum,
                QWidget* parent = nullptr);

  void FormatPostedGrid();
  // Loads the stay's header and list; "Patient number not found." when the
  // stay cannot be read.
  void cmdFind_Click();
  void ComputePostedTotals();
  void cmdPrint_Click();

  std::array<QLabel*, 8> lblPatInfo{};
  ui::FlexGrid* flexMSHList;
  QLabel* lblTotalPosted;
  QLabel* lblTotalReturn;
  QLabel* lblAdjusted;
  QLabel* lblTotal;
  QPushButton* cmdPrint;
  QPushButton* cmdClose;

 private:
  void ReprintCreditMemo();
  void HighlightCurrentCell(bool on);
  bool onReturnedRow() const;

  StationContext& context_;
  ChartPatient patient_;
  ReturnMode mode_;
  QString idNum_;
  QString loaded_;  // the admission number loaded
  int highlighted_ = -1;
};

}  // namespace returns
