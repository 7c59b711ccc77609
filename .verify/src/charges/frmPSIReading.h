#pragma once
// "OXYGEN PSI READING": how much oxygen one tank gave, as its pressure drop.
// The caller names the oxygen item and hands over its own entry grid and row;
// Save writes the initial and last readings and the tank into columns 12 to 14
// of that row and hands back the consumption. Every charge grid
// (post charges, receivables, assessments) opens it the same way, through
// TakeOxygenReadings.
#include <QDialog>
#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
struct StationContext;

namespace ui {
class FlexGrid;
}

namespace charges {

class frmPSIReading : public QDialog {
  Q_OBJECT

 public:
  explicit frmPSIReading(StationContext& context, QWidget* parent = nullptr);

  QString Code;
  QString Description;
  ui::FlexGrid* Grid = nullptr;
  int SelectedRow = 0;

  // Enter in the tank box: the tank's newest record decides which readings are typed.
  void LookUpOxygenTank();
  // Enter in the reading boxes: True when the reading passes and the focus moved on.
  bool InitialReadingEntered();
  bool LastReadingEntered();
  bool IsInitialReadingValid();
  bool IsLastReadingValid();
  // lblExit(1): the readings into the caller's row and the consumption kept.
  void Save();
  // lblExit(0): the row is not measured; no consumption.
  void CloseWithoutReadings();

  // The oxygen the saved readings show; 0 until Save, and after Close.
  qint16 consumption() const { return consumption_; }

  QLabel* lblCode;
  QLabel* lblDescription;
  QLineEdit* txtTank;
  QLineEdit* txtInitialReading;
  QLineEdit* txtLastReading;
  QLabel* lblConsumed;
  std::array<QPushButton*, 2> lblExit{};  // 0 "Close", 1 "Save"
  QLabel* imgLegend;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void openReadings(QLineEdit* focus);
  void refuse(const QString& text, QLineEdit* box);
  void writeRow(const QString& initial, const QString& last, const QString& tank);

  StationContext& context_;
  qint16 consumption_ = 0;
};

// The calling protocol of a charge grid's oxygen row: asks "Is this a PSI
// Oxygen?"; on Yes marks the row ("1" in column 11, readings emptied) and shows
// the dialog over the row. The consumption when answered Yes (0 when the
// dialog was closed without saving); nothing when answered No.
std::optional<qint16> TakeOxygenReadings(StationContext& context, ui::FlexGrid& grid, int row, QWidget* parent);

// A row's PSI mark set to mark ("1" measured, "0" not) and its readings and tank emptied.
void MarkOxygenRow(ui::FlexGrid& grid, int row, const QString& mark);

}  // namespace charges
