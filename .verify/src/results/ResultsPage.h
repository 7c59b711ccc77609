#pragma once
// The chart's "&View  Results" tab: the result tab strip with its nine pages
// (0 X-ray, 1 ultrasound, 2 CT, 3 laboratory, 4 heart station, 5 rehabilitation
// medicine, 6 nuclear, 7 pulmonary, 8 neurology), each loaded once per patient
// when it is first shown, each listing the chart patient's results.
#include "ChartPages.h"
#include "DepartmentResults.h"
#include "HeartResults.h"
#include "RadiologyResults.h"

#include <array>
#include <map>

class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTextEdit;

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

  // A radiology grid's row click: the result's details and interpretation, and
  // the "View" button enabled; a grid without results clears them and disables it.
  void mshflexXray_Click();
  void mshflexUltra_Click();
  void mshflexCT_Click();
  // 0 "Refresh", 1 "Exit", 2 "View" (prints the current row's result); each
  // first sets the viewer's print switch from right 16.
  void cmdResultX_Click(int Index);
  void cmdResultU_Click(int Index);
  void cmdCTExit_Click(int Index);

  // The laboratory page: a list row click keeps the row's charge slip and
  // enables the viewer buttons; 0 "View Result Per Exam", 1 "View Result Per
  // ChargeSlip"; the switch between the list and the cumulative table; a table
  // row with normal values offers the exam's graph; 0 "Exit", 1 "Refresh".
  void mshflexLab_Click();
  void cmdLabView_Click(int Index);
  void cmdTabular_Click();
  void mshflexLabTabular_Click();
  void cmdExitResultL_Click(int Index);

  // The department pages' row clicks: the heart station's details (and its
  // "View" enabled), the rehabilitation texts, the nuclear and pulmonary details
  // and interpretation, the neurology "View" enabled.
  void mshflexHeart_Click();
  void mshflexPT_Click();
  void mshflexNuclear_Click();
  void mshflexPulmo_Click();
  void mshflexNeuro_Click();
  // A double-click on an ECG or pulmonary heart-station result copies its
  // reading into the report work rows.
  void mshflexHeart_DblClick();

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
  // The radiology pages: the lists, the interpretations, and the detail labels
  // of all three (captions and values; see RadiologyKind).
  ui::FlexGrid* mshflexXray;
  ui::FlexGrid* mshflexUltra;
  ui::FlexGrid* mshflexCT;
  QTextEdit* txtXrayInterp;
  QTextEdit* txtUltraInterp;
  QTextEdit* txtCTInterp;
  std::map<int, QLabel*> lblXrayInfo;
  // The laboratory page.
  ui::FlexGrid* mshflexLab;
  ui::FlexGrid* mshflexLabTabular;
  std::map<int, QPushButton*> cmdLabView;
  QPushButton* cmdTabular;
  // The trimmed Reference of the list row clicked last.
  QString SelectedCSNumber;

  // The heart-station page: captions 0 to 5, the clicked result's values 6 to 11.
  ui::FlexGrid* mshflexHeart;
  std::map<int, QLabel*> lblHEart;
  // The rehabilitation page: the result, initial evaluation and endorsement.
  ui::FlexGrid* mshflexPT;
  std::map<int, QTextEdit*> txtPT;
  // The nuclear and pulmonary pages: captions 0 to 4, values 5 to 9, the interpretation.
  ui::FlexGrid* mshflexNuclear;
  std::map<int, QLabel*> lblNuclearInfo;
  QTextEdit* txtNucInterp;
  std::map<int, QLabel*> lblPulmoInfo;
  QTextEdit* txtPulmoInterpretation;
  ui::FlexGrid* mshflexNeuro;

  // The pages' buttons: "Refresh" at 0 (1 on the laboratory and heart-station
  // pages), "Exit" at 1 (0 on the laboratory and heart-station pages, 2 on the
  // neurology page), "View" at 2 (1 on the neurology page) where a page has one.
  std::map<int, QPushButton*> cmdResultX;
  std::map<int, QPushButton*> cmdResultU;
  std::map<int, QPushButton*> cmdCTExit;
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
  // The result pages' loaders, for the chart's patient: each empties its page
  // (list, details, the View that acts on a picked row) before it reads, so a
  // failing read leaves nothing of the patient shown before.
  virtual void LoadXrayResults();
  virtual void LoadUltrasoundResults();
  virtual void LoadCTResults();
  virtual void LoadLaboratoryResults();
  virtual void Get_HeartResults();
  virtual void Get_PTResults();
  virtual void Get_NuclearResults();
  virtual void LoadPulmonaryResults();
  virtual void LoadNeurologyExams();

 private:
  // One radiology page's controls with its kind.
  struct RadiologyPage {
    const RadiologyKind* kind;
    ui::FlexGrid* grid;
    QTextEdit* interpretation;
    std::map<int, QPushButton*>* buttons;
  };

  QWidget* buildRadiologyPage(RadiologyPage& page);
  QWidget* buildLaboratoryPage();
  QWidget* buildHeartPage();
  QWidget* buildRehabilitationPage();
  // The nuclear and pulmonary pages: the details beside the interpretation,
  // the list beside them; fraPulmo frames the pulmonary interpretation.
  QWidget* buildReaderPage(bool pulmonary);
  QWidget* buildNeurologyPage();
  // A reader page's details and interpretation from the list's current row.
  // The heart station's View: the row's forms by its letter, or its package's
  // exams when it has none; the button goes off after.
  void viewHeartResult();
  HeartPrint heartPrint(int row) const;
  // The pulmonary View: an arterial blood gas ("A") row's result.
  void printBloodGas();
  // The neurology View: an EEG (section "A") or the EMG and NCV report with its data.
  void printNeurologyResult();
  void showReaderRow(const ui::FlexGrid& grid, std::map<int, QLabel*>& labels, QTextEdit& interpretation);
  void clearReaderDetails(std::map<int, QLabel*>& labels, QTextEdit& interpretation);
  void markPagesPending();
  void loadRadiology(RadiologyPage& page);
  void clearDetails(const RadiologyKind& kind);
  void radiologyRowClick(RadiologyPage& page);
  void radiologyButtonClick(RadiologyPage& page, int index);
  void showLaboratoryList(bool list);

  std::array<RadiologyPage, 3> radiology_;
  // The list row the viewer buttons act on: clicked since the last load, else -1.
  int clickedLabRow_ = -1;
  PatientChange patientChange_;
};

}  // namespace results
