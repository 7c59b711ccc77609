#pragma once
// The delivery room's stock monitoring: the nurse chooses the station's
// medicines or its supplies and sees what the stock room holds of them.
#include <QDialog>
#include <array>

class QLabel;
class QPushButton;
class QRadioButton;
struct StationContext;
namespace ui {
class OptionGroup;
}

namespace pharmacy {

class frmStockMonitoring : public QDialog {
  Q_OBJECT

 public:
  frmStockMonitoring(StationContext& context, QWidget* parent = nullptr);

  // 0 View, 1 Close.
  void cmdBtn_Click(int Index);

  QLabel* Label1;
  ui::OptionGroup* optLocations;
  std::array<QPushButton*, 2> cmdBtn{};

 private:
  StationContext& context_;
};

}  // namespace pharmacy
