#pragma once
// The chart's "&View  Results" tab: the result tab strip with its nine pages
// (0 X-ray, 1 ultrasound, 2 CT, 3 laboratory, 4 heart station, 5 rehabilitation
// medicine, 6 nuclear, 7 pulmonary, 8 neurology), each loaded once per patient
// when it is first shown. The pages' grids and loaders are still to come: each
// page shows that it is not available yet, with its buttons.
#include "ChartPages.h"

#include <map>

class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace ui {
class FlexGrid;
}

namespace results {

class ResultsPage : public ChartPageBase {
 public:
  ResultsPage(StationContext& context, ChartHost& chart);
  ~ResultsPage() override;

  // Takes sub-tabs 5 to 8 out of use and shows the "View" buttons of the X-ray,
  // ultrasound and CT pages only when the hospital's nurses print results.
  void chartOpened() override;
  // Right 10 (view results); without it the user is told.
  bool maySelect() override;
  // Sets the viewer's print switch from right 16 and loads the X-ray page once per patient.
  void tabSelected() override;
  // Another patient's pages load again; sub-tab 0 is selected and sub-tab 8 goes out of use.
  void chartLoaded(const ChartPatient& patient) override;
  // With EnablePulmoResultPrint on, the pulmonary page comes into use with its
  // "View" button, its list of examinations in the interpretation's place.
  void chartActivated() override;

  // A selected result page loads when its flag is set, and clears it.
  void tabSSTab2_Click();

  // The pages to load at their next visit.
  bool XrayResultsPending = true;
  bool UltrasoundResultsPending = true;
  bool CTResultsPending = true;
  bool LabResultsPending = true;
  bool HeartResultsPending = true;
  bool PTResultsPending = true;
  bool NuclearResultsPending = true;
  bool PulmoResultsPending = true;
  bool NeuroResultsPending = true;

  QTabWidget* tabSSTab2;
  // The pages' buttons: 1 "Exit" (0 on the laboratory and heart-station pages,
  // 2 on the neurology page), 2 "View" where a page has one.
  std::map<int, QPushButton*> cmdResultX;
  std::map<int, QPushButton*> cmdResultU;
  std::map<int, QPushButton*> cmdCTexit;
  std::map<int, QPushButton*> cmdExitResultL;
  std::map<int, QPushButton*> cmdExitResultE;
  std::map<int, QPushButton*> cmdNuclear;
  std::map<int, QPushButton*> cmdPulmo;
  std::map<int, QPushButton*> cmdNeuro;
  // 10 "List of Examinations", 11 "Interpretation" of the pulmonary page.
  std::map<int, QLabel*> lblHead;
  QGroupBox* fraPulmo;
  ui::FlexGrid* mshflexPulmo;

 protected:
  // The result pages' loaders, for the chart's patient.
  virtual void LoadXrayResults() {}
  virtual void LoadUltrasoundResults() {}
  virtual void LoadCTResults() {}
  virtual void LoadLaboratoryResults() {}
  virtual void Get_HeartResults() {}
  virtual void Get_PTResults() {}
  virtual void Get_NuclearResults() {}
  virtual void LoadPulmonaryResults() {}
  virtual void LoadNeurologyExams() {}

 private:
  QWidget* buildPulmonaryPage();
  void markPagesPending();

  PatientChange patientChange_;
};

}  // namespace results
