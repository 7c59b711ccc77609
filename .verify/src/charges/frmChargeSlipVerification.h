#pragma once
// "Charge Slip Sequence Number": shows the station's next charge-slip number
// and stores another one, moved up past numbers already used.
#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
struct StationContext;

namespace charges {

class frmChargeSlipVerification : public QDialog {
  Q_OBJECT

 public:
  explicit frmChargeSlipVerification(StationContext& context, QWidget* parent = nullptr);

  // Loads the counter into the box and the own station into the labels.
  void Form_Activate();
  // Stores the typed number, or the first free one above it, and says which.
  // An empty box or one that reads 0 stores nothing.
  void SaveNextChargeSlip();
  // The station picker: the labels take the pick; the counter is checked again.
  void imgSearch_Click();
  // 1 Save, 0 Close.
  void lblExit_Click(int Index);

  QLineEdit* txtChargeSlip;
  std::array<QLabel*, 2> lblInfo{};
  std::array<QLabel*, 2> lblStation{};
  QToolButton* imgSearch;
  std::array<QPushButton*, 2> lblExit{};
  QToolButton* imgLegend;

 protected:
  void showEvent(QShowEvent* event) override;
  // Every activation reads the counter again: another station may have moved it.
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void loadCounter();

  StationContext& context_;
};

}  // namespace charges
