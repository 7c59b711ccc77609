#pragma once
#include <QDialog>
#include <array>

class QLabel;
struct StationContext;

// "Patient Information": name, hospital and admission number, admission date
// and room of the patient-list row last entered or picked. Display only.
class frmInfo : public QDialog {
  Q_OBJECT

 public:
  explicit frmInfo(StationContext& context, QWidget* parent = nullptr);

  // Shows the window modally.
  static void Show(StationContext& context, QWidget* parent);

  QLabel* lblPatient;
  // 0 "Hospital Number", 1 "Admission Number", 2 "Admission Date ", 3 "Room Number".
  std::array<QLabel*, 4> lblHopital{};
  std::array<QLabel*, 4> lblInfo{};

  void Form_Load();

 private:
  StationContext& context_;
};
