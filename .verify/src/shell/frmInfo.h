#pragma once
#include <QDialog>
#include <array>
#include <optional>

class QLabel;
struct ListedPatient;
struct StationContext;

// "Patient Information": name, hospital and admission number, admission date
// and room of the patient-list row it is handed. Display only.
class frmInfo : public QDialog {
  Q_OBJECT

 public:
  explicit frmInfo(StationContext& context, QWidget* parent = nullptr);

  // Shows the window modally, on the row's patient; empty without one.
  static void Show(StationContext& context, const std::optional<ListedPatient>& row, QWidget* parent);

  QLabel* lblPatient;
  // 0 "Hospital Number", 1 "Admission Number", 2 "Admission Date ", 3 "Room Number".
  std::array<QLabel*, 4> lblHopital{};
  std::array<QLabel*, 4> lblInfo{};

  void Form_Load(const ListedPatient& row);

 private:
  StationContext& context_;
};
