#pragma once
// The chart's "&Clinical Summary" tab: the patient's personal information and
// every admission and visit up to the chart's stay, loaded once per patient
// when first shown. A picked row prints its clinical summary report or builds
// its summary document on screen.
#include "ChartPages.h"

#include <QObject>
#include <map>

class QLabel;
class QPushButton;
class QTextEdit;

namespace ui {
class FlexGrid;
}

namespace documentation {

class SummaryPage : public QObject, public ChartPageBase {
  Q_OBJECT

 public:
  SummaryPage(StationContext& context, ChartHost& chart);

  // Loads the summary when it is due, once.
  void tabSelected() override;
  // Another patient's summary is due again.
  void chartLoaded(const ChartPatient& patient) override;

  void mshflexClin_Click();
  // Builds the summary document of the grid's current row.
  void cmdView_Click();
  void cmdRefresh_Click();
  void cmdPrint_Click();

  // The summary to load at the next visit.
  bool SummaryPending = true;
  // The admission number of the last clicked row, for Print.
  QString SummaryAdmissionNo;
  // 9, 12 to 18: the personal information's values.
  std::map<int, QLabel*> lblClinHEad;
  QTextEdit* rtbClinical;
  ui::FlexGrid* mshflexClin;
  // 0 "&View", 1 "Exit".
  std::map<int, QPushButton*> cmdClinical;
  // 0 "Refresh", 1 "Print".
  std::map<int, QPushButton*> cmdClinicalOption;

 protected:
  virtual void LoadClinicalSummaryTab();

 private:
  void layOutGrid();
  void showPersonalInformation();

  PatientChange patientChange_;
};

}  // namespace documentation
