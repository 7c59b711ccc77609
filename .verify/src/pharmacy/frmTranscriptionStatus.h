#pragma once
// The transcription lines of the chart's stay with their status, from which a
// line the pharmacy has not processed yet is revoked.
//
// Opened modally through the registry with the stay (WindowArgs::patient).
#include <QDialog>
#include <array>

#include "ChartPatient.h"

class QGroupBox;
class QLabel;
class QPushButton;
struct StationContext;
struct WindowArgs;

namespace ui {
class FlexGrid;
}

namespace pharmacy {

class frmTranscriptionStatus : public QDialog {
  Q_OBJECT

 public:
  frmTranscriptionStatus(StationContext& context, const WindowArgs& args);

  // 0 Revoke the current line, 1 Exit.
  void cmdOption_Click(int Index);

  ui::FlexGrid* MSHFlexAssess;
  QGroupBox* Frame1;
  QLabel* lblMessage;
  std::array<QPushButton*, 2> cmdOption{};

 private:
  // Reads the stay's lines into the list; a failure shows the standard error.
  void loadLines();
  void revokeLine();

  StationContext& context_;
  ChartPatient patient_;
};

}  // namespace pharmacy
