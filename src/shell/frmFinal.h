#pragma once
#include "ChartHost.h"
#include "ChartPatient.h"
#include "WindowRegistry.h"
#include "ui/ChildWindows.h"

#include <QString>
#include <QTimer>
#include <QWidget>
#include <array>
#include <map>
#include <memory>
#include <optional>

class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
struct StationContext;

// The chart window "Clinical Procedures": the working window for one patient.
// It loads the chart patient once per opening (and again on F5) and hands it to
// its pages and to the windows it opens; the header boxes show it. Its tab
// strip hosts the page each feature registered for a tab (ChartPage). One
// instance, a child window of the main window.
class frmFinal : public QWidget, public ChartHost, public ui::AsksBeforeClosing {
  Q_OBJECT

 public:
  using enum ChartTab;

  explicit frmFinal(StationContext& context, QWidget* parent = nullptr);
  ~frmFinal() override;

  // The open chart, or a new one, loaded (Form_Load) but not shown yet.
  static frmFinal& DefaultInstance(StationContext& context);
  // Shows the chart as a child of the main window (a window of its own
  // without one) and brings it forward.
  void ShowChild();
  // True when the chart is for these numbers (blanks around them ignored).
  bool ShowsPatient(const QString& HospNum, const QString& IDNum) const;
  // Takes the numbers of the patient to load; the header load (Timer1) reads
  // them. The patient the chart already shows stays as loaded.
  void OpenPatient(const QString& HospNum, const QString& IDNum);

  // Selects a tab of the tab strip, as the user's click does.
  void selectTab(int tab);
  // The page hosted in the tab. A page is built at its tab's first showing, or
  // when first asked for here: it then catches up with what the chart told the
  // pages before (set-up, the patient's load, the activation).
  ChartPage& page(int tab) const;
  // True once the tab's page was built.
  bool pageBuilt(int tab) const { return pages_.at(std::size_t(tab)) != nullptr; }

  // ---- what pages and opened windows may ask of the chart
  const ChartPatient& patient() const override { return patient_; }
  bool closeChart() override { return cmdExit_Click(); }
  void unloadChart() override;
  bool mayDropKeyedEntries() override;
  void runChartAction(const QString& action) override;
  void reloadStatusLists() override;
  bool hasPendingRequests() const override;
  bool hasUnsentOrders() const override;
  // True while a page holds a note, a reading, a profile text or an operation
  // request keyed and not saved.
  bool hasUnsavedEntries() const;
  void reloadStationReports() override;
  void showProgress(int percent) override;
  void setActionEnabled(int index, bool enabled) override;

  // ---- load and header
  void Form_Load();
  // The chart's unload: stops its timers and gives up the one instance; the
  // window then closes.
  void Form_Unload();
  void Timer1_Timer();
  void LoadPatientChart();

  // ---- precautions and exit
  void tmrPrecautions_Timer();
  void tmrBlinkPrecautions_Timer();
  void cmdPrecautions_Click();
  // The way back to the patient list. True when the chart was closed.
  bool cmdExit_Click();

  // ---- tabs: the page's rights check, then its selection; a refused tab goes back to the request tab
  void tabSSTab1_Click();
  // Tells every page that the chart became the active window.
  void Form_Activate();

  // ---- action bar, department gates and hot keys
  void cmdNextPatient_Click(int Index);
  // The central-supply request with its gates (F7 and the supplies menu).
  void CSR();
  // Key codes are the function-key numbers of the keyboard (F5 = 116 ... F11 = 122).
  void Form_KeyDown(int& KeyCode, int Shift);
  void Form_KeyPress(int& KeyAscii);

  // ---- header
  QLineEdit* txtId;
  QLineEdit* txtPno;
  QLineEdit* txtPatient;
  QLineEdit* txtSex;
  QLineEdit* txtStatus;
  QLineEdit* txtDob;
  QLineEdit* txtAge;
  QLineEdit* txtBloodType;
  QLineEdit* txtRoom;
  QLineEdit* txtPxAccount;
  QLineEdit* txtDateAdmitted;
  QLineEdit* txtDateDischarged;
  QLineEdit* txtDoctor1;
  QLineEdit* txtDoctor2;
  QLineEdit* txtDoctor3;
  QLineEdit* txtDiagnosis;
  QLineEdit* txtAdiet;
  // 0 "PHIC TYPE ", 1 the PhilHealth text of the patient.
  std::array<QLabel*, 2> lblPhilhealth{};
  QPushButton* cmdPrecautions;
  QPushButton* cmdExit;
  // The action bar, indexes 1 to 9.
  std::map<int, QPushButton*> cmdNextPatient;
  QFrame* pctMeter;
  QLabel* lblMeter;
  QProgressBar* ProgressBarMeter;
  QTabWidget* tabSSTab1;

  // ---- timers and chart values
  QTimer Timer1;
  QTimer tmrPrecautions;
  QTimer tmrBlinkPrecautions;
  // Phase 0 to 11 of the blink cycle; a new blinking period resumes where the last stopped.
  int PrecautionsBlinkPhase = 0;
 signals:
  // The chart patient was loaded (also after a reload).
  void patientLoaded(const ChartPatient& patient);
  // The user left the chart by its exit.
  void closed();

 protected:
  // The close button and the station's exit ask while a page holds entries
  // keyed and not saved; unloadChart asks nothing.
  void closeEvent(QCloseEvent* event) override;
  bool askToClose() override;
  bool event(QEvent* event) override;

 private:
  QWidget* buildHeader();
  QWidget* buildActionBar();
  // Makes the tab's page (the registered one, else an empty one), puts its
  // widget in its tab and tells it what the chart told the pages so far.
  ChartPage& hostPage(int tab) const;
  // Calls the pages built so far, in their tabs' order.
  template <class Call>
  void forBuiltPages(Call call) const {
    for (const auto& page : pages_)
      if (page) call(*page);
  }
  void showHeader();
  // After a load the focus is on the page shown: its first control, unless the
  // nurse has put it on one of the page's controls already.
  void focusShownPage();
  void enableForPatient();
  void applyPhilhealthLabel();
  void setButtonBackColor(const QColor& color);
  // Wires the action bar and the key preview.
  void installActionBar();
  void RequestPharmacy();
  void PostDRCharges();
  void OpenCashAssessment();
  // Fills and shows a charge or assessment child window for the chart patient.
  void openChargeWindow(const QString& windowName, const QString& caption);
  // What a window opened from the chart is handed.
  WindowArgs argsFor(const QString& caption, const QVariantMap& values = {});
  void statementOfAccount();

  StationContext& context_;
  ChartPatient patient_;
  // The page of each tab, by tab; the request tab's made with the chart, every
  // other one at its first showing.
  mutable std::array<std::unique_ptr<ChartPage>, ChartTabCount> pages_;
  // What a page built later catches up with.
  bool opened_ = false;
  bool loaded_ = false;
  bool activated_ = false;
  bool unloaded_ = false;
  // The tab shown was chosen before the patient was read (the list's links).
  bool tabSelectedBeforeLoad_ = false;
};
